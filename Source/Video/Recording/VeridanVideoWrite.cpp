/*
 * Takes live frames from the calling thread and encodes them in a background task, into a file
 * named after the start time. addFrame copies a frame into a queue and starts a thread pool task
 * when none is running; the task feeds the queue to the encoder and ends once it is empty. One
 * mutex guards the queue, the counters and the idle flag, and its condition variable tells
 * waitUntilIdle when both sides have finished. The destructor relies on that wait before it works
 * out the rate the file should play at.
 */
#include "Video/Recording/VeridanVideoWrite.h"

#include "App/VeridanCustom.h"

#include <QDebug>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <climits>
#include <cmath>

namespace {

const QString recordFileNameKey = QStringLiteral("Video Record Filename");
const QString timeLimitKey = QStringLiteral("Video Recording Time Limit");

// More waiting frames than this and the oldest is dropped before the next is appended.
constexpr size_t dropThreshold = 5;

constexpr int smallestFrameSide = 201;

// Packs a size into one number for the set of reported sizes, width in the upper half, so 640 x
// 480 and 480 x 640 differ. Without the cast to quint32 a negative height would overwrite the
// width's bits with its sign.
quint64 sizeKey(int width, int height)
{
    return (quint64(quint32(width)) << 32) | quint32(height);
}

} // namespace

VeridanVideoWrite::VeridanVideoWrite() = default;

VeridanVideoWrite::~VeridanVideoWrite()
{
    waitUntilIdle();
    std::lock_guard<std::mutex> lock(queueMutex);
    const qint64 span = lastFrameAt - firstFrameAt;
    // Frames dropped from a full queue are not in the file: the rest fill the same time.
    const int writtenCount = frameCount - droppedFrameCount;
    // Under two written frames there is no gap to measure, and a span under 1000000 microseconds
    // is too short to correct the rate.
    if (timeLapseMode || writtenCount < 2 || declaredRate <= 0 || span < 1000000)
        return;
    // Frames are counted by the gaps between them: 101 written frames over 4 s have 100 gaps,
    // which gives 25 a second.
    const double measured = (writtenCount - 1) * 1e6 / double(span);
    // In whole frames a second: ffmpeg guesses a far-off rate for some fractional ones
    // (30.59 read as 27) and then reports clashing timestamps when it converts the file.
    const long wholeRate = std::lround(measured);
    // Started at 30, a measured 25 is off by more than 0.6 and replaces it, while 30.5 stays
    // within the margin. The rate must be set here, before the encoder member is destroyed,
    // because its destructor writes it into the file.
    if (std::abs(measured - declaredRate) > 0.02 * declaredRate && wholeRate >= 1 && wholeRate != declaredRate)
        encoder.setPlayedRate(uint32_t(wholeRate), 1);
}

void VeridanVideoWrite::processFrame(cv::Mat)
{
}

void VeridanVideoWrite::setClock(std::function<QDateTime()> clock)
{
    this->clock = std::move(clock);
}

bool VeridanVideoWrite::initializeVideo(QString pathPrefix, int width, int height,
                                        int framesPerSecond, int qualityLevel)
{
    if (width < smallestFrameSide || height < smallestFrameSide)
        return false;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        frameWidth = width;
        frameHeight = height;
    }
    if (framesPerSecond < lowestFrameRate)
        return false;
    qDebug() << "VeridanVideoWrite::initializeVideo" << " framerate-->" << framesPerSecond;

    const QDateTime start = clock ? clock() : QDateTime::currentDateTime();
    this->pathPrefix = pathPrefix;
    // Needs pathPrefix, set just above, to look for files already there.
    fileName = uniqueFileName(start);
    VeridanCustom::setSettingValue(QString(), recordFileNameKey, fileName);
    outputFilePath = pathPrefix + fileName;
    qDebug() << "VideoWriter at " << framesPerSecond;

    const int limit = readFrameLimit(framesPerSecond);
    const bool opened = encoder.Init(width, height, framesPerSecond,
                                     outputFilePath.toUtf8().constData(), qualityLevel);
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        frameLimit = limit;
        writerIdle = true;
        declaredRate = framesPerSecond;
    }
    readyForFrame = true;
    return opened;
}

// "yyyyMMdd_hhmmss.avi", or with "_1", "_2", ... when a recording of the same second
// already has that name, so no earlier recording is overwritten.
QString VeridanVideoWrite::uniqueFileName(const QDateTime &start) const
{
    const QString stem = start.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
                         + start.toString(QStringLiteral("hhmmss"));
    QString name = stem + QStringLiteral(".avi");
    for (int suffix = 1;; ++suffix) {
        // exists() follows a link and is false for one whose target is gone, so links are tested
        // separately and count as a name taken.
        const QFileInfo candidate(pathPrefix + name);
        if (!candidate.exists() && !candidate.isSymLink())
            return name;
        name = stem + QLatin1Char('_') + QString::number(suffix) + QStringLiteral(".avi");
    }
}

// The limit is stored in minutes as a real number ("1.5"); absent, unreadable or not
// above 0 means no limit.
int VeridanVideoWrite::readFrameLimit(int framesPerSecond)
{
    bool isNumber = false;
    const double minutes = readSettingValue(QString(), timeLimitKey).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(minutes) || minutes <= 0)
        return 0;
    // 1.5 minutes at 15 frames a second make 1350 frames.
    const double frames = std::round(double(framesPerSecond) * minutes * 60.0);
    // Tested before the conversion, since turning a double too large for int into one is
    // undefined.
    if (frames >= double(INT_MAX))
        return INT_MAX;
    // A tiny limit can round to 0, which would mean no limit: 0.0001 minutes at 15 frames a second
    // is 0.09 frames. It becomes 1 instead.
    return qMax(1, int(frames));
}

bool VeridanVideoWrite::acceptsFrameSize(int width, int height)
{
    int recordingWidth = 0;
    int recordingHeight = 0;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        if (width == frameWidth && height == frameHeight && width > 0 && height > 0)
            return true;
        if (reportedFrameSizes.contains(sizeKey(width, height)))
            return false;
        // Remembered so that a stream of wrongly sized frames logs one line for each size, not one
        // for each frame. The sizes are copied out and the line is written after the lock is
        // released.
        reportedFrameSizes.insert(sizeKey(width, height));
        recordingWidth = frameWidth;
        recordingHeight = frameHeight;
    }
    qDebug() << "VeridanVideoWrite::addFrame dropped frames of" << width << "x" << height
             << "in a recording of" << recordingWidth << "x" << recordingHeight;
    return false;
}

void VeridanVideoWrite::addFrame(uchar *rgb, int width, int height)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // Counted from the very start, so waitUntilIdle also waits for a call that has not queued
        // its frame yet. The matching decrement at the end is reached for refused frames too.
        ++runningAddFrameCalls;
    }
    readyForFrame = false;

    cv::Mat copy;
    // The inner Mat only wraps the caller's bytes, in rows without padding; clone() makes the copy
    // that may outlive the call. A null pointer or a wrong size leaves copy empty, and no frame is
    // queued or counted.
    if (rgb && acceptsFrameSize(width, height))
        copy = cv::Mat(height, width, CV_8UC3, rgb, size_t(width) * 3).clone();

    bool startWriter = false;
    bool limitReached = false;
    if (!copy.empty()) {
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            // Tested before the append, so up to six frames can wait; with six waiting, the oldest
            // makes room for the new one.
            if (frameQueue.size() > dropThreshold) {
                frameQueue.pop_front();
                ++droppedFrameCount;
            }
            frameQueue.push_back(copy);
        }
        queueCondition.notify_all();

        std::lock_guard<std::mutex> lock(queueMutex);
        // Only the call that finds the writer idle starts a task, so there is one writer at a time
        // and the frames are encoded in queue order.
        if (writerIdle) {
            writerIdle = false;
            startWriter = true;
        }
        ++frameCount;
        lastFrameAt = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
        if (firstFrameAt < 0)
            firstFrameAt = lastFrameAt;
        // Equality makes the signal go out once, though frames may still arrive after it. Frames
        // later dropped from the queue count towards the limit as well.
        limitReached = frameLimit > 0 && frameCount == frameLimit;
    }
    if (startWriter)
        QtConcurrent::run(QThreadPool::globalInstance(), [this] { writeQueuedFrames(); });
    if (limitReached && !timeLapseMode)
        emit stopRecording();
    readyForFrame = true;
    // Called without the lock, so a slow hook does not hold up the writer. copy shares its pixels
    // with the queued frame, so the hook must not change them.
    if (timeLapseMode && !copy.empty())
        processFrame(copy);

    std::lock_guard<std::mutex> lock(queueMutex);
    --runningAddFrameCalls;
    // Notified while the lock is held: once it is free, a destructor in waitUntilIdle may go on
    // and destroy the condition variable.
    queueCondition.notify_all();
}

void VeridanVideoWrite::writeQueuedFrames()
{
    for (;;) {
        cv::Mat next;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (frameQueue.empty()) {
                // The empty queue and the idle flag are handled under one lock. Otherwise addFrame
                // could append a frame in between, see a busy writer and leave the frame waiting
                // with no task to take it.
                writerIdle = true;
                queueCondition.notify_all();
                return;
            }
            next = frameQueue.front();
            frameQueue.pop_front();
        }
        // Encoding happens outside the lock, so addFrame can go on queueing meanwhile.
        encodeQueuedFrame(next);
    }
}

void VeridanVideoWrite::encodeQueuedFrame(const cv::Mat &frame)
{
    encoder.writeFrame(frame);
}

void VeridanVideoWrite::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(queueMutex);
    // Both conditions are needed: an idle writer alone is not enough while an addFrame call may
    // still start one.
    queueCondition.wait(lock, [this] { return runningAddFrameCalls == 0 && writerIdle; });
}

int VeridanVideoWrite::acceptedFrameCount() const
{
    std::lock_guard<std::mutex> lock(queueMutex);
    // Includes frames that were queued and later dropped, so it can exceed the number in the file.
    return frameCount;
}

int VeridanVideoWrite::queuedFrameCount() const
{
    std::lock_guard<std::mutex> lock(queueMutex);
    return int(frameQueue.size());
}
