#pragma once

#include <QString>
#include <QVector>

// What a test needs to know about a written video file, read back through libavformat
// and libavcodec on their own, independent of the code that wrote it.
struct VideoFileFacts
{
    bool opened = false;
    QString formatName;
    int streamCount = 0;
    int codecId = 0;
    int timeBaseNum = 0;
    int timeBaseDen = 0;
    int width = 0;
    int height = 0;
    int level = 0;
    QString pixelFormat;
    QVector<qint64> dts;
    QVector<qint64> durations;
    int decodedFrames = 0;
    int decodeErrors = 0;

    int packetCount() const { return dts.size(); }
};

// Reads every packet of the first video stream and decodes it.
VideoFileFacts readVideoFile(const QString &path);

// The codec id of H.264 in the linked libavcodec.
int h264CodecId();

// Leaves only the codec libraries' error lines in the test's output.
void quietCodecLogs();
