/*
 * Records a microphone through two inputs on the same device: one feeds the level meter all the
 * time, the other is pulled until a recording starts and then pushes into a raw temporary file.
 * initializeAudio has to succeed first, since it creates both inputs and fixes the format.
 * Stopping, by call or by timer, converts the raw file to a temporary WAV file, reads that into
 * memory and emits it with a proposed name. Each new meter level repaints the widget as a red bar.
 */
#include "Video/Recording/AudioInput.h"

#include "Video/Recording/AudioInfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryFile>
#include <QTimer>
#include <QtEndian>

namespace {

// Size of the buffer readMore fills, and so the most it takes in one call.
constexpr int transferBytes = 4096;
constexpr int conversionBlock = 2048;

// A temporary file of the system's temporary folder; null when that folder is unusable
// (Qt then gives an empty path, which would put the file at the root).
std::unique_ptr<QTemporaryFile> openTemporaryFile(const char *suffix)
{
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    // QTemporaryFile replaces the six X with characters that make the name unique, and deletes the
    // file when the object is destroyed.
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/veridan-audio-XXXXXX") + QLatin1String(suffix));
    if (!file->open())
        return nullptr;
    return file;
}

void appendLittleEndian32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLittleEndian16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// Builds the 44 bytes that precede the samples. For 44100 Hz, mono, 16 bits, a frame has 2 bytes
// and the byte rate is 88200.
QByteArray wavHeader(quint32 dataSize, int sampleRate, int channels, int bitsPerSample)
{
    const int blockAlign = channels * bitsPerSample / 8;
    QByteArray header;
    header.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the samples.
    appendLittleEndian32(header, dataSize + 36);
    header.append("WAVEfmt ", 8);
    // The format chunk is 16 bytes long, and the 1 that follows marks plain PCM.
    appendLittleEndian32(header, 16);
    appendLittleEndian16(header, 1);
    appendLittleEndian16(header, quint16(channels));
    appendLittleEndian32(header, quint32(sampleRate));
    appendLittleEndian32(header, quint32(sampleRate * blockAlign));
    appendLittleEndian16(header, quint16(blockAlign));
    appendLittleEndian16(header, quint16(bitsPerSample));
    header.append("data", 4);
    appendLittleEndian32(header, dataSize);
    return header;
}

} // namespace

AudioInput::AudioInput(const QString &folder, QWidget *parent, std::unique_ptr<AudioBackend> backend)
    : QWidget(parent)
    , backend(backend ? std::move(backend) : createQtAudioBackend())
    , folder(folder + QLatin1Char('/'))
    , buffer(transferBytes, 0)
    , autoStop(new QTimer(this))
    , clock([] { return QDateTime::currentDateTime(); })
{
    qDebug() << "AudioInput::AudioInput";
    qDebug() << "AudioInput::AudioInput" << folder;
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    autoStop->setSingleShot(true);
    autoStop->setInterval(maximumRecordingMs);
    connect(autoStop, &QTimer::timeout, this, &AudioInput::stopRecording);
}

AudioInput::~AudioInput()
{
    qDebug() << "AudioInput::~AudioInput";
    // The inputs go first because they write into levelMeter and rawFile; either must not
    // disappear under a running input. Deleting the meter here also takes it off this widget's
    // child list, so it is not deleted twice.
    recordingInput.reset();
    meterInput.reset();
    delete levelMeter;
    levelMeter = nullptr;
    qDebug() << "AudioInput::~AudioInput" << "END";
}

void AudioInput::setClock(std::function<QDateTime()> newClock)
{
    clock = std::move(newClock);
}

void AudioInput::setLevel(double value)
{
    level = value;
    update();
}

// The header can state 16-bit signed and 8-bit unsigned PCM; other encodings are not
// recorded.
bool AudioInput::acceptsFormat(const AudioFormat &candidate) const
{
    if (candidate.codec() != QLatin1String("audio/pcm") || candidate.channelCount() < 1
        || candidate.sampleRate() < 1)
        return false;
    if (candidate.sampleSize() == 16)
        return candidate.sampleType() == AudioFormat::SignedInt && candidate.byteOrder() == AudioFormat::LittleEndian;
    // Byte order is not checked, as a one-byte sample has none.
    return candidate.sampleSize() == 8 && candidate.sampleType() == AudioFormat::UnSignedInt;
}

void AudioInput::reportNoDevice()
{
    QMessageBox::information(this, tr("No Audio Device"), tr("No Audio Device detected!"), QMessageBox::Ok);
}

// Asks for 16-bit mono at 44100 Hz, lets the user pick a device, falls back to the nearest format
// the device offers, and starts both inputs. Every return of false comes before an input is
// created.
bool AudioInput::initializeAudio()
{
    qDebug() << "AudioInput::initializeAudio";
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(AudioFormat::SignedInt);
    format.setByteOrder(AudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    qDebug() << "AudioInput::initializeAudio" << "Audio";

    QList<AudioDevice> devices;
    QStringList names;
    // Without a backend the list is empty, which ends in the same message as a machine without a
    // microphone.
    const QList<AudioDevice> listed = backend ? backend->inputDevices() : QList<AudioDevice>();
    for (const AudioDevice &candidate : listed) {
        if (candidate.isNull || candidate.name.isEmpty())
            continue;
        // Both lists grow together, so an index into names is also valid in devices.
        devices.append(candidate);
        names.append(candidate.name);
    }
    if (devices.isEmpty()) {
        reportNoDevice();
        return false;
    }

    bool chosen = false;
    const QString name = QInputDialog::getItem(this, tr("Choose Audio Input"), tr("Device:"), names, 0, false,
                                               &chosen, Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    if (!chosen)
        return false;
    // indexOf gives -1 for a name that is not listed; qMax turns that into the first device.
    device = devices.at(qMax(0, names.indexOf(name)));
    qDebug() << "AudioInput::initializeAudio" << "Audio" << device.name;

    if (!backend->isFormatSupported(device, format)) {
        qWarning() << "Default format not supported - trying to use nearest";
        format = backend->nearestFormat(device, format);
    }
    // The nearest format may be one the WAV header cannot state, for example float samples, so the
    // final format is checked whichever way it was found.
    if (!acceptsFormat(format)) {
        reportNoDevice();
        return false;
    }

    levelMeter = new AudioInfo(format, this);
    connect(levelMeter, &AudioInfo::update, this, &AudioInput::refreshDisplay);
    recordingInput = backend->createInput(device, format, this);
    meterInput = backend->createInput(device, format, this);
    // The notifier is known only as a QObject, so the signal is connected by its text signature
    // rather than by a member pointer.
    if (QObject *notifier = recordingInput->notifier())
        connect(notifier, SIGNAL(stateChanged(QAudio::State)), this, SLOT(stateChanged(QAudio::State)));

    // The meter must be open before an input pushes into it, because QIODevice refuses writes
    // while closed.
    levelMeter->start();
    meterInput->start(levelMeter);
    // Without a sink the input returns a device to read from; readMore drains it until a recording
    // starts.
    pulledDevice = recordingInput->start();
    if (pulledDevice)
        connect(pulledDevice, &QIODevice::readyRead, this, &AudioInput::readMore);
    return true;
}

// Passes sound from the pulled device on to the level meter. It does nothing while pulledDevice is
// null, as during a recording.
void AudioInput::readMore()
{
    if (!recordingInput || !pulledDevice)
        return;
    // Limited to the buffer's size: with 10000 bytes ready, 4096 are read.
    const qint64 wanted = qMin<qint64>(recordingInput->bytesReady(), transferBytes);
    const qint64 got = pulledDevice->read(buffer.data(), wanted);
    if (got > 0)
        levelMeter->write(buffer.constData(), got);
}

bool AudioInput::startRecording()
{
    qDebug() << "AudioInput::startRecording";
    if (recording || !recordingInput)
        return false;
    // Opened before the input is touched, so a failure leaves the input running as it was.
    rawFile = openTemporaryFile(".raw");
    if (!rawFile) {
        qDebug() << "File open Failed";
        return false;
    }
    qDebug() << "File Created";
    // The input is about to push into the file, so the device it handed out earlier must no longer
    // be read.
    pulledDevice = nullptr;
    recordingInput->start(rawFile.get());
    recording = true;
    autoStop->start();
    return true;
}

void AudioInput::stopRecording()
{
    qDebug() << "AudioInput::stopRecording";
    if (!recording)
        return;
    autoStop->stop();
    // The input has to stop before its file is closed, or it would write into a closed device.
    // Restarting it without a sink detaches it from rawFile, which is destroyed below.
    recordingInput->stop();
    recordingInput->start();
    // Closing flushes the buffered samples, so the conversion, which opens the file again by name,
    // sees them all.
    rawFile->close();

    const std::unique_ptr<QTemporaryFile> wavFile = openTemporaryFile(".wav");
    QByteArray data;
    if (wavFile) {
        // Only the unique name is needed here; convertRawToWav opens the path itself. The object
        // stays alive so that the file is deleted at the end of this method.
        wavFile->close();
        const QByteArray rawPath = QFile::encodeName(rawFile->fileName());
        const QByteArray wavPath = QFile::encodeName(wavFile->fileName());
        if (convertRawToWav(rawPath.constData(), wavPath.constData(), format.sampleRate(), format.channelCount(),
                            format.sampleSize())
            == 0) {
            QFile wav(wavFile->fileName());
            if (wav.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                data = wav.readAll();
        }
    }
    // Deletes the raw file if the conversion failed and left it in place.
    rawFile.reset();

    const QString fileName = QStringLiteral("A") + clock().toString(QStringLiteral("ddMMyyyy_hhmmss"))
        + QStringLiteral(".wav");
    // Cleared before the signal, so a directly connected slot can start the next recording. The
    // signal is also sent after a failed conversion, then with empty data.
    recording = false;
    emit recordingDone(fileName, data);
}

int AudioInput::convertRawToWav(const char *rawPath, const char *wavPath, int sampleRate, int channels,
                                int bitsPerSample)
{
    QFile raw(QFile::decodeName(rawPath));
    if (!raw.open(QIODevice::ReadOnly))
        return -2;
    // At least 1, because the size is divided by it: one channel of 4 bits would give 0.
    const qint64 blockAlign = qMax(1, channels * bitsPerSample / 8);
    // A trailing partial sample frame is dropped; the header counts at most 4 GiB.
    const qint64 dataSize = qMin<qint64>(raw.size() / blockAlign * blockAlign, 0xFFFFFFFFLL - 36) / blockAlign
        * blockAlign;
    QFile wav(QFile::decodeName(wavPath));
    if (!wav.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -3;
    // The size cap keeps the header's sums within 32 bits: 4294967259 becomes 4294967258 for
    // 2-byte frames, and adding 36 gives 4294967294.
    bool written = wav.write(wavHeader(quint32(dataSize), sampleRate, channels, bitsPerSample)) == 44;
    QByteArray block(conversionBlock, Qt::Uninitialized);
    // Copies in blocks, the last one shorter: 5000 bytes go as 2048, 2048 and 904. A short write
    // clears written and ends the loop.
    for (qint64 copied = 0; written && copied < dataSize;) {
        const qint64 got = raw.read(block.data(), qMin<qint64>(conversionBlock, dataSize - copied));
        if (got <= 0)
            break;
        written = wav.write(block.constData(), got) == got;
        copied += got;
    }
    // Closing writes out what is still buffered, so an error such as a full disk may show only
    // now; hence the check comes after it.
    wav.close();
    if (!written || wav.error() != QFileDevice::NoError) {
        wav.remove();
        return -3;
    }
    raw.close();
    // Reached only with a complete close of the WAV file, so the samples are not given up before
    // that.
    raw.remove();
    return 0;
}

void AudioInput::pressedRecordig()
{
    qDebug() << "AudioInput::pressedRecordig";
}

void AudioInput::showCanvas()
{
    canvas = !canvas;
}

void AudioInput::refreshDisplay()
{
    if (levelMeter)
        level = levelMeter->level();
    // Paints at once, while setLevel only schedules a paint.
    repaint();
}

void AudioInput::notified()
{
    qDebug() << "AudioInput::notified";
    if (recordingInput)
        qDebug() << "bytesReady = " << recordingInput->bytesReady() << ", "
                 << "elapsedUSecs = " << recordingInput->elapsedUSecs() << ", "
                 << "processedUSecs = " << recordingInput->processedUSecs();
}

void AudioInput::stateChanged(QAudio::State state)
{
    qDebug() << "state = " << int(state);
}

void AudioInput::paintEvent(QPaintEvent *)
{
    qDebug() << "AudioInput::paintEvent";
    QPainter painter(this);
    painter.setPen(Qt::black);
    const QRect frame = painter.viewport();
    // The last two arguments are width and height, so the outline starts 10 pixels in and its size
    // is taken from the right and bottom edges.
    painter.drawRect(QRect(frame.left() + 10, frame.top() + 10, frame.right() - 20, frame.bottom() - 20));
    if (level == 0.0)
        return;
    // Scales the room inside the outline by the level: for a widget 220 pixels wide, right is 219,
    // the room is 219 - 20 - 11 = 188, and level 0.5 gives a bar of 94.
    const int bar = int((frame.right() - 20 - (frame.left() + 11)) * level);
    painter.fillRect(frame.left() + 11, frame.top() + 10, bar, frame.height() - 21, Qt::red);
}
