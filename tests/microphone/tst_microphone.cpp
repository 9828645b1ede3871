// The microphone recorder over a scripted sound system: the WAV conversion and its
// header for the recorded format, the level meter by sample type, the device choice,
// one hand-over per recording (also after the automatic stop), the temporary capture
// files, and a capture file that cannot be opened.
#include "FakeAudio.h"
#include "ModalDialogs.h"
#include "Video/Recording/AudioInfo.h"
#include "Video/Recording/AudioInput.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

using TestSupport::FakeBackend;
using TestSupport::FakeSound;
using TestSupport::FakeSource;
using TestSupport::named;
using TestSupport::onModal;

// Qt Test carries column values in QVariant, which needs the type registered. QList<AudioDevice>
// follows from its element type, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AudioDevice)

namespace {

AudioFormat pcmFormat(int rate, int channels, int bits, AudioFormat::SampleType type,
                       AudioFormat::Endian order = AudioFormat::LittleEndian)
{
    AudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleSize(bits);
    format.setSampleType(type);
    format.setByteOrder(order);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

// A short write counts as failure too. The file closes on return, so the bytes are flushed before
// the converter opens it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so callers compare the contents or the size.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WAV header fields are little-endian. The offset is not checked here: the array must hold at
// least four bytes from there on.
quint32 field32(const QByteArray &wav, int offset)
{
    return qFromLittleEndian<quint32>(wav.constData() + offset);
}

quint16 field16(const QByteArray &wav, int offset)
{
    return qFromLittleEndian<quint16>(wav.constData() + offset);
}

// Neighbouring bytes differ and the pattern repeats only after 256 bytes, so a lost or shifted
// byte shows up in a comparison. Byte 37, for example, is 259 and wraps to 3.
QByteArray pcmRamp(int bytes)
{
    QByteArray pcm(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        pcm[i] = char(i * 7);
    return pcm;
}

// Chooses the first offered device, as a user pressing OK would.
void chooseOfferedDevice(QStringList *offered = nullptr)
{
    // Has to be set up before initializeAudio(), which does not return while its dialog is open.
    // The list behind offered must live until then.
    onModal<QInputDialog>([offered](QInputDialog *dialog) {
        if (offered)
            *offered = dialog->comboBoxItems();
        dialog->accept();
    });
}

} // namespace

class MicrophoneTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Has to stay the first test: Qt Test runs the slots in the order of declaration, and a
    // library loaded by an earlier one would remain mapped.
    void soundSystemLoadsWithTheFirstRecorder();

    void wavOfRawFile_data();
    void wavOfRawFile();
    void wavFailures();
    void wavStatesTheRecordedFormat();
    void levelBySampleType_data();
    void levelBySampleType();

    void noUsableDevice_data();
    void noUsableDevice();
    void cancelledChoice();
    void twoDevicesOfOneName();
    void foreignNearestFormatIsRefused();

    void recordingHandsOverOneWav();
    void automaticStopThenUserStop();
    void nearestFormatRecording();
    void captureFileCannotBeOpened();
    void callersFilesStayUntouched();
    void deletingTheRecorderCancelsTheStop();

private:
    std::unique_ptr<AudioInput> recorder(FakeSound &sound);
    std::unique_ptr<AudioInput> startedRecorder(FakeSound &sound);

    std::unique_ptr<QTemporaryDir> folder;
};

// captureFileCannotBeOpened sets TMPDIR and leaves early when a check fails; unsetting it here
// keeps that folder from reaching the next test.
void MicrophoneTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    qunsetenv("TMPDIR");
}

namespace {

// Linux lists the files mapped into the process in /proc/self/maps. Where that cannot be read the
// answer is false, and the check for the loaded library fails.
bool libraryMapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// First, before anything of this test asks for the sound system: the recorder's own code
// needs no sound library; Qt Multimedia comes with the module, on the first request.
void MicrophoneTest::soundSystemLoadsWithTheFirstRecorder()
{
    QVERIFY(!libraryMapped("libQt5Multimedia"));
    QVERIFY(!libraryMapped("libveridan_qtmultimedia"));
    const std::unique_ptr<AudioBackend> backend = createQtAudioBackend();
    QVERIFY(backend);
    QVERIFY(libraryMapped("libQt5Multimedia"));
    // Whatever this machine has: a list (perhaps empty), and a recorder that says so.
    const QList<AudioDevice> devices = backend->inputDevices();
    for (const AudioDevice &device : devices)
        QVERIFY(device.index >= 0);
}

// The backend reports its sources through the caller's FakeSound. Tests declare it before the
// recorder, so that it is destroyed after it.
std::unique_ptr<AudioInput> MicrophoneTest::recorder(FakeSound &sound)
{
    return std::make_unique<AudioInput>(folder->path(), nullptr, std::make_unique<FakeBackend>(sound));
}

// Returns a recorder that has its device but is not recording yet; tests call startRecording()
// themselves. Null means that initialization failed. The fixed clock makes the file name
// predictable: 14 March 2026, 09:30:05 becomes A14032026_093005.wav.
std::unique_ptr<AudioInput> MicrophoneTest::startedRecorder(FakeSound &sound)
{
    auto input = recorder(sound);
    chooseOfferedDevice();
    if (!input->initializeAudio())
        return nullptr;
    input->setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)); });
    return input;
}

void MicrophoneTest::wavOfRawFile_data()
{
    QTest::addColumn<int>("rawSize");
    QTest::addColumn<int>("dataSize");
    QTest::newRow("1001 bytes") << 1001 << 1000;
    QTest::newRow("empty") << 0 << 0;
}

// A mono 16-bit sample takes 2 bytes, so the odd last byte of 1001 is dropped and 1000 remain. The
// file is then 1044 bytes long with a RIFF size of 1036, and the byte rate is 44100 * 2 = 88200.
void MicrophoneTest::wavOfRawFile()
{
    QFETCH(int, rawSize);
    QFETCH(int, dataSize);
    const QByteArray pcm = pcmRamp(rawSize);
    const QString raw = folder->filePath("in.raw");
    const QString wav = folder->filePath("out.wav");
    QVERIFY(writeFile(raw, pcm));
    QCOMPARE(AudioInput::convertRawToWav(QFile::encodeName(raw).constData(), QFile::encodeName(wav).constData(), 44100),
             0);
    const QByteArray bytes = readFile(wav);
    QCOMPARE(bytes.size(), 44 + dataSize);
    // Gives the hex digits in the order the bytes have in the file. On a little-endian machine
    // 1036, or 0x40c, is swapped to 0x0c040000; the padding restores leading zeros that number()
    // leaves out.
    const auto hex32 = [](quint32 value) {
        return QByteArray::number(qToBigEndian(value), 16).rightJustified(8, '0');
    };
    const QByteArray header = QByteArray("RIFF").toHex() + hex32(quint32(dataSize + 36))
        + QByteArray("WAVEfmt ").toHex() + "10000000" "0100" "0100" "44ac0000" "88580100" "0200" "1000"
        + QByteArray("data").toHex() + hex32(quint32(dataSize));
    QCOMPARE(bytes.left(44).toHex(), header);
    QCOMPARE(bytes.mid(44), pcm.left(dataSize));
    // A successful conversion removes its input, which matters to callers that still need the raw
    // file.
    QVERIFY(!QFile::exists(raw));

    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (rawSize > 0 && !ffprobe.isEmpty()) {
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels", "-of",
                              "csv=p=0", wav});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("pcm_s16le,44100,1"));
    }
}

// The codes tell the two failures apart: -2 for a raw file that cannot be read, -3 for an output
// that cannot be created. In the second case the raw file must survive, as it still holds the
// sound.
void MicrophoneTest::wavFailures()
{
    const QByteArray missing = QFile::encodeName(folder->filePath("missing.raw"));
    QCOMPARE(AudioInput::convertRawToWav(missing.constData(), QFile::encodeName(folder->filePath("a.wav")).constData(),
                                         44100),
             -2);
    const QString raw = folder->filePath("kept.raw");
    QVERIFY(writeFile(raw, pcmRamp(100)));
    const QByteArray unwritable = QFile::encodeName(folder->filePath("no/such/folder/b.wav"));
    QCOMPARE(AudioInput::convertRawToWav(QFile::encodeName(raw).constData(), unwritable.constData(), 44100), -3);
    QCOMPARE(readFile(raw), pcmRamp(100));
}

// A stereo 16-bit frame takes 4 bytes, so 4003 bytes are cut to 4000 and the byte rate is 48000 *
// 4 = 192000. The checked offsets are channels, rate, byte rate, frame size, bits and data size.
void MicrophoneTest::wavStatesTheRecordedFormat()
{
    const QString raw = folder->filePath("stereo.raw");
    const QString wav = folder->filePath("stereo.wav");
    QVERIFY(writeFile(raw, pcmRamp(4003)));
    QCOMPARE(AudioInput::convertRawToWav(QFile::encodeName(raw).constData(), QFile::encodeName(wav).constData(),
                                         48000, 2, 16),
             0);
    const QByteArray bytes = readFile(wav);
    QCOMPARE(field16(bytes, 22), quint16(2));
    QCOMPARE(field32(bytes, 24), quint32(48000));
    QCOMPARE(field32(bytes, 28), quint32(192000));
    QCOMPARE(field16(bytes, 32), quint16(4));
    QCOMPARE(field16(bytes, 34), quint16(16));
    QCOMPARE(field32(bytes, 40), quint32(4000));
}

// The level is the largest sample magnitude over the type's maximum. Unsigned samples count from
// zero, not from their midpoint, so U8 silence gives 128 / 255. S8 0x81 is -127 and gives 1.0,
// big-endian 0x0102 is 258, and 24-bit samples are not measured and give 0.
void MicrophoneTest::levelBySampleType_data()
{
    QTest::addColumn<AudioFormat>("format");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<double>("level");
    QByteArray s16(8, 0);
    qToLittleEndian<qint16>(-16384, s16.data() + 2);
    qToLittleEndian<qint16>(1200, s16.data() + 4);
    QTest::newRow("S16 peak 16384") << pcmFormat(44100, 1, 16, AudioFormat::SignedInt) << s16 << 16384.0 / 32767.0;
    QTest::newRow("U8 silence") << pcmFormat(8000, 1, 8, AudioFormat::UnSignedInt) << QByteArray(64, char(128))
                                << 128.0 / 255.0;
    QTest::newRow("S8 -127") << pcmFormat(8000, 1, 8, AudioFormat::SignedInt) << QByteArray::fromHex("0081")
                             << 1.0;
    QTest::newRow("U16 big-endian") << pcmFormat(8000, 1, 16, AudioFormat::UnSignedInt, AudioFormat::BigEndian)
                                    << QByteArray::fromHex("0102") << 0x0102 / 65535.0;
    QTest::newRow("24-bit") << pcmFormat(48000, 1, 24, AudioFormat::SignedInt) << QByteArray::fromHex("ffff7f")
                            << 0.0;
}

// The meter must accept the whole block and report once per write, whatever the sample type, even
// where the level stays 0.
void MicrophoneTest::levelBySampleType()
{
    QFETCH(AudioFormat, format);
    QFETCH(QByteArray, block);
    QFETCH(double, level);
    AudioInfo meter(format);
    meter.start();
    QSignalSpy updates(&meter, &AudioInfo::update);
    QCOMPARE(meter.write(block), qint64(block.size()));
    QCOMPARE(updates.count(), 1);
    QVERIFY2(qAbs(meter.level() - level) < 1e-9, qPrintable(QString::number(meter.level())));
}

void MicrophoneTest::noUsableDevice_data()
{
    QTest::addColumn<QList<AudioDevice>>("devices");
    QTest::newRow("none") << QList<AudioDevice>{};
    QTest::newRow("only a null device") << QList<AudioDevice>{AudioDevice{QString(), 0, true}};
    QTest::newRow("unnamed device") << QList<AudioDevice>{AudioDevice{QString(), 0, false}};
}

// The message box handler is set up first, because the box blocks initializeAudio() until it is
// closed. No source may be opened in these cases.
void MicrophoneTest::noUsableDevice()
{
    QFETCH(QList<AudioDevice>, devices);
    FakeSound sound;
    sound.devices = devices;
    auto input = recorder(sound);
    QString title, text;
    onModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    QVERIFY(!input->initializeAudio());
    QCOMPARE(title, QStringLiteral("No Audio Device"));
    QCOMPARE(text, QStringLiteral("No Audio Device detected!"));
    QVERIFY(sound.sources.isEmpty());
}

void MicrophoneTest::cancelledChoice()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    auto input = recorder(sound);
    // A box would be closed and noted by this watcher, which ends with the test.
    bool boxShown = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->accept();
        }
    });
    watcher.start(5);
    onModal<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); });
    QVERIFY(!input->initializeAudio());
    // Cancelling is the user's decision, so it fails like a missing device but without the
    // message.
    QVERIFY(!boxShown);
    QVERIFY(sound.sources.isEmpty());
}

// The null device is left out of the offer, so positions there differ from those in the device
// list: entry 0 is the device with index 1. Equal names are kept as separate entries.
void MicrophoneTest::twoDevicesOfOneName()
{
    FakeSound sound;
    sound.devices = {AudioDevice{QString(), 0, true}, named("USB Mic", 1), named("USB Mic", 2), named("Line", 3)};
    auto input = recorder(sound);
    QStringList offered;
    chooseOfferedDevice(&offered);
    QVERIFY(input->initializeAudio());
    QCOMPARE(offered, (QStringList{"USB Mic", "USB Mic", "Line"}));
    QCOMPARE(sound.sources.size(), 2);
    QCOMPARE(sound.recordingSource()->device.index, 1);
}

// When the wanted format is not supported, the nearest one is considered, but 32-bit float is
// turned down with the message used for a missing device. Both dialog handlers are set up in
// advance because both dialogs open inside one call.
void MicrophoneTest::foreignNearestFormatIsRefused()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    sound.formatSupported = false;
    sound.nearest = pcmFormat(44100, 1, 32, AudioFormat::Float);
    auto input = recorder(sound);
    chooseOfferedDevice();
    QString text;
    onModal<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        box->accept();
    });
    QVERIFY(!input->initializeAudio());
    QCOMPARE(text, QStringLiteral("No Audio Device detected!"));
}

// Two blocks of 5000 and 3820 bytes must arrive as one WAV with 8820 data bytes, in order and
// handed over once. Stopping also ends the timer, set to 180000 ms or three minutes, and removes
// the temporary files.
void MicrophoneTest::recordingHandsOverOneWav()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    auto input = startedRecorder(sound);
    QVERIFY(input);
    QSignalSpy done(input.get(), &AudioInput::recordingDone);
    QVERIFY(input->startRecording());
    QVERIFY(input->isRecording());
    QVERIFY(input->automaticStopTimer()->isActive());
    QCOMPARE(input->automaticStopTimer()->interval(), 180000);
    const QByteArray pcm = pcmRamp(8820);
    sound.recordingSource()->push(pcm.left(5000));
    sound.recordingSource()->push(pcm.mid(5000));
    input->stopRecording();

    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("A14032026_093005.wav"));
    const QByteArray wav = done.at(0).at(1).toByteArray();
    QCOMPARE(wav.size(), 44 + pcm.size());
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(field32(wav, 24), quint32(44100));
    QCOMPARE(wav.mid(44), pcm);
    QVERIFY(!input->isRecording());
    QVERIFY(!input->automaticStopTimer()->isActive());
    QVERIFY(QDir(QDir::tempPath()).entryList({"veridan-audio-*"}, QDir::Files).isEmpty());
}

// After the automatic stop has handed over the recording, the user's stop must do nothing, or the
// same sound would arrive twice. The size is 44 header bytes plus 400 of sound.
void MicrophoneTest::automaticStopThenUserStop()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    auto input = startedRecorder(sound);
    QVERIFY(input);
    QSignalSpy done(input.get(), &AudioInput::recordingDone);
    QVERIFY(input->startRecording());
    sound.recordingSource()->push(pcmRamp(400));
    // Raises the timer's signal by name instead of waiting three minutes; the direct connection
    // runs the recorder's handler before the call returns.
    QMetaObject::invokeMethod(input->automaticStopTimer(), "timeout", Qt::DirectConnection);
    QCOMPARE(done.count(), 1);
    input->stopRecording();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(1).toByteArray().size(), 444);
}

// The WAV must state the format really recorded, not the one first asked for. With 4-byte stereo
// frames, 1922 bytes are cut to 1920.
void MicrophoneTest::nearestFormatRecording()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    sound.formatSupported = false;
    sound.nearest = pcmFormat(48000, 2, 16, AudioFormat::SignedInt);
    auto input = startedRecorder(sound);
    QVERIFY(input);
    QCOMPARE(input->recordingFormat().sampleRate(), 48000);
    QSignalSpy done(input.get(), &AudioInput::recordingDone);
    QVERIFY(input->startRecording());
    sound.recordingSource()->push(pcmRamp(1922));
    input->stopRecording();
    const QByteArray wav = done.at(0).at(1).toByteArray();
    QCOMPARE(field16(wav, 22), quint16(2));
    QCOMPARE(field32(wav, 24), quint32(48000));
    QCOMPARE(field32(wav, 28), quint32(192000));
    QCOMPARE(field16(wav, 32), quint16(4));
    QCOMPARE(field32(wav, 40), quint32(1920));
}

// On Unix, Qt takes its temporary folder from TMPDIR, so a folder that does not exist makes the
// capture file fail to open. The recorder must stay idle, with no timer running, and a later stop
// must hand over nothing.
void MicrophoneTest::captureFileCannotBeOpened()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    auto input = startedRecorder(sound);
    QVERIFY(input);
    qputenv("TMPDIR", QFile::encodeName(folder->filePath("no/such/folder")));
    QVERIFY(!input->startRecording());
    qunsetenv("TMPDIR");
    QVERIFY(!input->isRecording());
    QVERIFY(!input->automaticStopTimer()->isActive());
    QSignalSpy done(input.get(), &AudioInput::recordingDone);
    input->stopRecording();
    QCOMPARE(done.count(), 0);
}

// The two files lie in the folder given to the recorder; neither capturing nor converting may
// overwrite or remove them.
void MicrophoneTest::callersFilesStayUntouched()
{
    QVERIFY(writeFile(folder->filePath("test.raw"), "the user's raw notes"));
    QVERIFY(writeFile(folder->filePath("test.wav"), "the user's sound"));
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    auto input = startedRecorder(sound);
    QVERIFY(input);
    QSignalSpy done(input.get(), &AudioInput::recordingDone);
    QVERIFY(input->startRecording());
    sound.recordingSource()->push(pcmRamp(100));
    input->stopRecording();
    QCOMPARE(done.count(), 1);
    QCOMPARE(readFile(folder->filePath("test.raw")), QByteArray("the user's raw notes"));
    QCOMPARE(readFile(folder->filePath("test.wav")), QByteArray("the user's sound"));
}

// The pointer turning null shows that the timer is destroyed with the recorder, so it cannot fire
// for an object that no longer exists.
void MicrophoneTest::deletingTheRecorderCancelsTheStop()
{
    FakeSound sound;
    sound.devices = {named("Mic", 0)};
    auto input = startedRecorder(sound);
    QVERIFY(input);
    QVERIFY(input->startRecording());
    QPointer<QTimer> stop = input->automaticStopTimer();
    QVERIFY(stop->isActive());
    input.reset();
    QVERIFY(stop.isNull());
}

QTEST_MAIN(MicrophoneTest)
#include "tst_microphone.moc"
