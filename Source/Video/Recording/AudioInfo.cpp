/*
 * Measures sound as it is written: each write takes the peak of the block, divides it by the
 * largest magnitude of the format and emits update, after which level() holds the new value.
 * Nothing is stored, so the device can be written to without end. start() has to open it before
 * the first write.
 */
#include "Video/Recording/AudioInfo.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

AudioInfo::AudioInfo(const AudioFormat &format, QObject *parent)
    : QIODevice(parent)
    , format(format)
    , maxAmplitude(maximumAmplitude(format))
{
    qDebug() << "AudioInfo::AudioInfo";
}

AudioInfo::~AudioInfo()
{
    qDebug() << "AudioInfo::~AudioInfo";
}

void AudioInfo::start()
{
    open(QIODevice::WriteOnly);
}

void AudioInfo::stop()
{
    close();
}

// Only 8-bit and 16-bit integers are measured; a 0 from here also keeps blockLevel from dividing
// by zero.
quint32 AudioInfo::maximumAmplitude(const AudioFormat &format)
{
    const bool isSigned = format.sampleType() == AudioFormat::SignedInt;
    const bool isUnsigned = format.sampleType() == AudioFormat::UnSignedInt;
    switch (format.sampleSize()) {
    case 8:
        return isSigned ? 127 : isUnsigned ? 255 : 0;
    case 16:
        return isSigned ? 32767 : isUnsigned ? 65535 : 0;
    default:
        return 0;
    }
}

double AudioInfo::blockLevel(const AudioFormat &format, const char *data, qint64 length)
{
    const quint32 maximum = maximumAmplitude(format);
    if (maximum == 0 || format.channelCount() < 1)
        return 0;
    const int bytesPerSample = format.sampleSize() / 8;
    // Rounds down to whole frames: 11 bytes of 16-bit stereo give 5 samples, then 2 frames, so 4
    // samples are read.
    const qint64 samples = length / bytesPerSample / format.channelCount() * format.channelCount();
    const bool isSigned = format.sampleType() == AudioFormat::SignedInt;
    const bool bigEndian = format.byteOrder() == AudioFormat::BigEndian;
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    quint32 peak = 0;
    for (qint64 i = 0; i < samples; ++i) {
        const uchar *sample = bytes + i * bytesPerSample;
        quint32 magnitude = 0;
        if (bytesPerSample == 1) {
            magnitude = isSigned ? quint32(std::abs(int(qint8(sample[0])))) : sample[0];
        } else {
            const quint16 raw = bigEndian ? qFromBigEndian<quint16>(sample) : qFromLittleEndian<quint16>(sample);
            magnitude = isSigned ? quint32(std::abs(int(qint16(raw)))) : raw;
        }
        peak = std::max(peak, magnitude);
    }
    // The most negative sample exceeds the maximum by one (32768 against 32767), so the peak is
    // capped to keep the level at 1.
    return double(std::min(peak, maximum)) / double(maximum);
}

qint64 AudioInfo::readData(char *, qint64)
{
    return 0;
}

qint64 AudioInfo::writeData(const char *data, qint64 length)
{
    if (maxAmplitude != 0)
        currentLevel = blockLevel(format, data, length);
    emit update();
    // The whole block is reported as taken even when its format is not measured, so the writing
    // side never sees a short write.
    return length;
}
