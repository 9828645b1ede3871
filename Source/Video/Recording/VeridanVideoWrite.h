#pragma once

#include "Video/Recording/VideoWrite.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Records live frames into "<prefix><yyyyMMdd_hhmmss>.avi". Each handed-over frame is
// copied into a short queue; one writer task of the global thread pool encodes the queue
// empty and ends. One recorder per recording: initializeVideo once, addFrame per frame,
// delete to finish the file.
//
// The file plays at the rate its frames came in: a recording of a second or more whose
// rate differs by more than 2 % from the one it was started with (a camera just started
// is measured slower than it runs, a busy encoder drops frames from its queue) gets the
// rate of the frames it holds over the time they came in, in whole frames a second, in
// the header when it is finished, so it plays about as long as it took. Time-lapse
// recordings keep theirs.
class VeridanVideoWrite : public QObject
{
    Q_OBJECT

public:
    VeridanVideoWrite();
    ~VeridanVideoWrite() override;

    // Per-frame hook of the time-lapse mode; nothing here.
    virtual void processFrame(cv::Mat frame);

    // Recordings from a slower camera are refused.
    static constexpr int lowestFrameRate = 5;

    // true when the file is open. Refused below 201 x 201 pixels or 5 frames a second.
    bool initializeVideo(QString pathPrefix, int width, int height, int framesPerSecond,
                         int qualityLevel);

    // rgb: width x height x 3 bytes, read before the call returns. A frame of another
    // size than the recording's is dropped.
    void addFrame(uchar *rgb, int width, int height);

    // The clock that names the file; the local time unless replaced (before initializeVideo).
    void setClock(std::function<QDateTime()> clock);

    QString outputPath() const { return outputFilePath; }
    int acceptedFrameCount() const;
    int queuedFrameCount() const;

    std::atomic<bool> readyForFrame{false};

signals:
    void stopRecording();

protected:
    // The writer task's one call per frame; a subclass may hold or observe it.
    virtual void encodeQueuedFrame(const cv::Mat &frame);

    // Blocks until no addFrame call and no writer task runs. A subclass that overrides
    // a virtual the writer or addFrame calls must call this first in its destructor.
    void waitUntilIdle();

    void writeQueuedFrames();

    VideoWrite encoder;
    bool timeLapseMode = false;
    QString fileName;
    QString pathPrefix;
    std::deque<cv::Mat> frameQueue;
    mutable std::mutex queueMutex;
    std::condition_variable queueCondition;
    int frameCount = 0;
    int droppedFrameCount = 0;
    int frameLimit = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool writerIdle = true;

private:
    QString uniqueFileName(const QDateTime &start) const;
    static int readFrameLimit(int framesPerSecond);
    bool acceptsFrameSize(int width, int height);

    std::function<QDateTime()> clock;
    QString outputFilePath;
    int declaredRate = 0;
    qint64 firstFrameAt = -1; // steady clock, microseconds
    qint64 lastFrameAt = -1;
    int runningAddFrameCalls = 0;
    QSet<quint64> reportedFrameSizes;
};
