#pragma once

#include "Video/Recording/AudioFormat.h"

#include <QIODevice>

// A write-only device that measures the level of the sound written into it, for the
// microphone recorder's level meter.
class AudioInfo : public QIODevice
{
    Q_OBJECT

public:
    AudioInfo(const AudioFormat &format, QObject *parent = nullptr);
    ~AudioInfo() override;

    void start();
    void stop();

    // 0 … 1: the block's peak magnitude over the format's largest.
    double level() const { return currentLevel; }

    // The largest magnitude of the format's samples, 0 for formats that are not measured.
    static quint32 maximumAmplitude(const AudioFormat &format);
    // The level of one block of samples in format.
    static double blockLevel(const AudioFormat &format, const char *data, qint64 length);

signals:
    void update();

protected:
    qint64 readData(char *data, qint64 maxLength) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    AudioFormat format;
    quint32 maxAmplitude = 0;
    double currentLevel = 0;
};
