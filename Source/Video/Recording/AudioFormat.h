#pragma once

#include <QMetaType>
#include <QString>

// The sample format of a sound input: what the microphone recorder asks for and what the
// sound system answers. Our own value type, so the recorder needs no sound library; the
// Qt Multimedia module converts it to the toolkit's format one for one.
class AudioFormat
{
public:
    enum SampleType { Unknown, SignedInt, UnSignedInt, Float };
    enum Endian { BigEndian, LittleEndian };

    int sampleRate() const { return rate; }
    void setSampleRate(int samplesPerSecond) { rate = samplesPerSecond; }
    int channelCount() const { return channels; }
    void setChannelCount(int count) { channels = count; }
    int sampleSize() const { return bits; }
    void setSampleSize(int bitsPerSample) { bits = bitsPerSample; }
    QString codec() const { return codecName; }
    void setCodec(const QString &name) { codecName = name; }
    Endian byteOrder() const { return order; }
    void setByteOrder(Endian byteOrder) { order = byteOrder; }
    SampleType sampleType() const { return type; }
    void setSampleType(SampleType sampleType) { type = sampleType; }

    bool operator==(const AudioFormat &other) const
    {
        return rate == other.rate && channels == other.channels && bits == other.bits
               && codecName == other.codecName && order == other.order && type == other.type;
    }
    bool operator!=(const AudioFormat &other) const { return !(*this == other); }

private:
    int rate = -1;
    int channels = -1;
    int bits = -1;
    QString codecName;
    Endian order = LittleEndian;
    SampleType type = Unknown;
};

Q_DECLARE_METATYPE(AudioFormat)
