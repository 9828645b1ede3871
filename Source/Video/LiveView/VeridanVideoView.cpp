#include "Video/LiveView/VeridanVideoView.h"

#include "App/Logger.h"
#include "Imaging/ImageEditing.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/Recording/VeridanIntervalDisplay.h"
#include "Video/Recording/VeridanVideoWrite.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

constexpr int renderIntervalMs = 15;
constexpr int fpsIntervalMs = 1000;
constexpr int recorderStopDelayMs = 1000;
constexpr int lapseFramesPerSecond = 15;
// Larger than any capture size; keeps the byte counts of a frame far inside int.
constexpr int largestFrameSide = 16384;

const char pushButtonStyle[] =
    "QPushButton{background-color:#5097b5;color:white;min-width:70px;max-width:70px;"
    "min-height:25px;max-height:25px;}"
    "QPushButton:hover{background-color:#c0c0c0;color:black;}"
    "QPushButton:pressed{background-color:#b3b3b3;color:black;}";

} // namespace

VeridanVideoView::VeridanVideoView(VeridanLiveScene *scene, QLabel *label)
    : VeridanViewHandler(scene),
      renderTimer(new QTimer(this)),
      fpsTimer(new QTimer(this)),
      liveScene(scene),
      fpsLabel(label),
      waitingFrames(std::make_shared<std::atomic<int>>(0))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(renderTimer, &QTimer::timeout, this, &VeridanVideoView::doUpdate);
    renderTimer->start(renderIntervalMs);
    fpsTimer->setTimerType(Qt::PreciseTimer);
    connect(fpsTimer, &QTimer::timeout, this, &VeridanVideoView::printFps);
    fpsTimer->start(fpsIntervalMs);
    qDebug() << "VeridanVideoView::VeridanVideoView";
}

VeridanVideoView::~VeridanVideoView()
{
    averagingFrames.clear();
    displayBuffers.clear();
    renderTimer->stop();
    fpsTimer->stop();
    qDebug() << "VeridanVideoView::~VeridanVideoView";
}

// ---- frames

void VeridanVideoView::updateImage(uchar *frame, int width, int height)
{
    if (!frame || width <= 0 || height <= 0 || width > largestFrameSide || height > largestFrameSide)
        return;
    // The display copy is made here, in the format a pixmap takes as it is; the render tick
    // then only hands it over.
    QImage display = displayCopy(frame, width, height);
    if (display.isNull())
        return;

    QSharedPointer<VeridanVideoWrite> videoTarget;
    QSharedPointer<VeridanIntervalDisplay> lapseTarget;
    {
        QMutexLocker lock(&viewLock);
        currentImage.swap(display); // an undrawn older frame is dropped (freed below)
        shownWidth = width;
        shownHeight = height;
        if (recording && videoWriter && videoWriter->readyForFrame)
            videoTarget = videoWriter;
        // One frame per request, however many frames arrive before the recorder takes it.
        if (lapseRecording && lapseWriter && lapseWriter->captureRequested.exchange(false))
            lapseTarget = lapseWriter;
    }
    if (!videoTarget && !lapseTarget)
        return;

    // One copy for both recorders; the grabber's memory is not read after this call.
    const QByteArray rgb(reinterpret_cast<const char *>(frame), width * height * 3);
    if (videoTarget)
        postFrame(videoTarget, rgb, width, height);
    if (lapseTarget && !postFrame(lapseTarget, rgb, width, height))
        lapseTarget->captureRequested = true;
}

// The frame as an RGB32 image, written into a display buffer nobody else holds any more (the
// pixmap drawn from it has been replaced and no copy of the picture was kept). A fresh 4K image
// per frame would take new pages from the system for every frame.
QImage VeridanVideoView::displayCopy(const uchar *frame, int width, int height)
{
    const QSize size(width, height);
    // The pixmaps let go of their images on the GUI thread; only there is "nobody else holds
    // it" settled.
    const bool reuse = QThread::currentThread() == thread();
    if (!reuse || (!displayBuffers.empty() && displayBuffers.front().size() != size))
        displayBuffers.clear();
    auto free = std::find_if(displayBuffers.begin(), displayBuffers.end(),
                             [](const QImage &buffer) { return buffer.isDetached(); });
    QImage fresh;
    if (free == displayBuffers.end()) {
        fresh = QImage(size, QImage::Format_RGB32);
        if (fresh.isNull())
            return fresh;
    }
    // Written while this is its only holder, so bits() copies nothing.
    QImage &target = free != displayBuffers.end() ? *free : fresh;
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 is written as B, G, R, 255 bytes");
    cv::cvtColor(cv::Mat(height, width, CV_8UC3, const_cast<uchar *>(frame), size_t(width) * 3),
                 cv::Mat(height, width, CV_8UC4, target.bits(), size_t(target.bytesPerLine())),
                 cv::COLOR_RGB2BGRA);
    if (reuse && !fresh.isNull() && displayBuffers.size() < displayBufferCount)
        displayBuffers.push_back(fresh);
    return target;
}

bool VeridanVideoView::postFrame(const QSharedPointer<VeridanVideoWrite> &recorder,
                                 const QByteArray &rgb, int width, int height)
{
    if (waitingFrames->fetch_add(1) >= maximumWaitingFrames) {
        waitingFrames->fetch_sub(1);
        return false;
    }
    // The task keeps the recorder alive until it has run, whatever the view does meanwhile.
    std::shared_ptr<std::atomic<int>> waiting = waitingFrames;
    QThreadPool::globalInstance()->start([recorder, rgb, width, height, waiting] {
        recorder->addFrame(reinterpret_cast<uchar *>(const_cast<char *>(rgb.constData())), width,
                           height);
        waiting->fetch_sub(1);
    });
    return true;
}

void VeridanVideoView::doUpdate()
{
    QImage image;
    int width = 0;
    int height = 0;
    {
        QMutexLocker lock(&viewLock);
        if (currentImage.isNull())
            return;
        image.swap(currentImage);
        width = shownWidth;
        height = shownHeight;
    }
    liveScene->setLivePixmap(QPixmap::fromImage(std::move(image)));
    if (averagingActive)
        collectAveragedPicture(renderShownPicture(width, height));
    ++frameCounter;
    if (!firstFrameShown) {
        firstFrameShown = true;
        Logger::getInstance().Log(QStringLiteral("First live frame drawn: %1 x %2").arg(width).arg(height),
                                  "VeridanVideoView::doUpdate", __LINE__);
        emit firstFrameDrawn(width, height);
    }
}

void VeridanVideoView::printFps()
{
    measuredFps = frameCounter.exchange(0);
    if (!fpsLabel)
        return;
    // The field keeps the width of a three-digit rate, so it is never cut for a moment when
    // the rate gains a digit, and the status bar does not shift as the rate changes.
    fpsLabel->setText(tr("Frame Rate: %1 fps").arg(888));
    fpsLabel->setMinimumWidth(fpsLabel->sizeHint().width());
    fpsLabel->setText(tr("Frame Rate: %1 fps").arg(measuredFps));
}

void VeridanVideoView::startTimer()
{
    qDebug() << "VeridanVideoView::startTimer";
    renderTimer->start(renderIntervalMs);
}

void VeridanVideoView::stopTimer()
{
    qDebug() << "VeridanVideoView::stopTimer";
    renderTimer->stop();
}

QImage VeridanVideoView::getFreezedImage() const
{
    return liveScene->livePixmap().toImage();
}

void VeridanVideoView::clearScene()
{
    qDebug() << "VeridanVideoView::clearScene";
    QMutexLocker lock(&viewLock);
    liveScene->removeImageSavedText();
    liveScene->setLivePixmap(QPixmap());
    currentImage = QImage();
}

int VeridanVideoView::widthView()
{
    qDebug() << "VeridanVideoView::widthView";
    QMutexLocker lock(&viewLock);
    return shownWidth;
}

int VeridanVideoView::heightView()
{
    qDebug() << "VeridanVideoView::heightView";
    QMutexLocker lock(&viewLock);
    return shownHeight;
}

// ---- averaging

void VeridanVideoView::setFrameAveraging(bool threeFrames)
{
    qDebug() << "VeridanVideoView::setFrameAveraging" << threeFrames;
    averagingFrames.clear();
    averagingActive = true;
    averagingCount = threeFrames ? 2 : 4;
}

// The picture as the view shows it, overlays included, at the frame's size.
QImage VeridanVideoView::renderShownPicture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(), QRect(), Qt::KeepAspectRatio);
    return picture;
}

void VeridanVideoView::collectAveragedPicture(const QImage &picture)
{
    if (picture.isNull())
        return;
    averagingFrames.push_back(ImageEditing::QImage2Mat(picture, true));
    if (int(averagingFrames.size()) <= averagingCount)
        return;
    averagingActive = false;
    const QImage merged = ImageEditing::mergeFrames(averagingFrames);
    averagingFrames.clear();
    liveScene->forwardResultImage(merged);
}

// ---- video recording

bool VeridanVideoView::initializeVideo(QString pathPrefix, int width, int height,
                                       int qualityLevel)
{
    qDebug() << "VeridanVideoView::initializeVideo" << QStringLiteral("%1x%2").arg(width).arg(height);
    QSharedPointer<VeridanVideoWrite> recorder(
        videoRecorderFactory ? videoRecorderFactory() : new VeridanVideoWrite, &QObject::deleteLater);
    if (!recorder->initializeVideo(pathPrefix, width, height, measuredFps, qualityLevel)) {
        refuseRecording(width, height);
        return false;
    }
    connect(recorder.data(), &VeridanVideoWrite::stopRecording, this,
            &VeridanVideoView::stopVideoRecording);
    QMutexLocker lock(&viewLock);
    videoWriter = recorder;
    recording = true;
    return true;
}

// A refused recording always says why: a log line and a message the user sees (not modal, so
// live video goes on behind it).
void VeridanVideoView::refuseRecording(int width, int height)
{
    QString reason;
    if (measuredFps < VeridanVideoWrite::lowestFrameRate)
        reason = tr("The video recording was not started: the camera delivers %1 frames per "
                    "second, at least %2 are needed.")
                     .arg(measuredFps)
                     .arg(VeridanVideoWrite::lowestFrameRate);
    else
        reason = tr("The video recording was not started: the video file could not be "
                    "created for %1 x %2 frames.")
                     .arg(width)
                     .arg(height);
    Logger::getInstance().Log(reason, "VeridanVideoView::initializeVideo", __LINE__);
    refusal = reason;
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("VERIDAN"), reason,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("recordingRefusedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    emit recordingRefused(reason);
}

void VeridanVideoView::stopFrameRateTimer()
{
    fpsTimer->stop();
}

void VeridanVideoView::toggleRecording()
{
    qDebug() << "VeridanVideoView::toggleRecording";
    QSharedPointer<VeridanVideoWrite> stopping;
    {
        QMutexLocker lock(&viewLock);
        recording = false;
        stopping = videoWriter;
    }
    if (!stopping)
        return;
    disconnect(stopping.data(), &VeridanVideoWrite::stopRecording, this,
               &VeridanVideoView::stopVideoRecording);
    // The delay lets the last queued frames reach the file; this shot keeps its own
    // recorder, so a recording started meanwhile is left alone.
    QTimer::singleShot(recorderStopDelayMs, this, [this, stopping] { stopRecording(stopping); });
}

void VeridanVideoView::stopRecording(QSharedPointer<VeridanVideoWrite> recorder)
{
    qDebug() << "VeridanVideoView::stopRecording";
    connect(recorder.data(), &QObject::destroyed, this, &VeridanVideoView::clearVideoWrite);
    QMutexLocker lock(&viewLock);
    if (videoWriter == recorder)
        videoWriter.reset();
    // The last reference (this one or a waiting task's) deletes it on the GUI thread.
}

void VeridanVideoView::clearVideoWrite(QObject *destroyed)
{
    QMutexLocker lock(&viewLock);
    if (videoWriter.data() == destroyed)
        videoWriter.reset();
}

void VeridanVideoView::setVideoRecorderFactory(VideoRecorderFactory factory)
{
    videoRecorderFactory = std::move(factory);
}

// ---- time-lapse recording

void VeridanVideoView::setLapseRecorderFactory(LapseRecorderFactory factory)
{
    lapseRecorderFactory = std::move(factory);
}

int VeridanVideoView::initializeLapse(QString pathPrefix, int width, int height, int qualityLevel)
{
    qDebug() << "VeridanVideoView::initializeLapse" << QStringLiteral("%1x%2").arg(width).arg(height);
    QSharedPointer<VeridanIntervalDisplay> recorder(
        lapseRecorderFactory ? lapseRecorderFactory() : new VeridanIntervalDisplay,
        &QObject::deleteLater);
    connect(recorder.data(), &VeridanIntervalDisplay::stopLapseRecording, this,
            &VeridanVideoView::stopTimeLapseRecording);
    {
        QMutexLocker lock(&viewLock);
        lapseWriter = recorder;
    }
    const int result =
        recorder->initializeLapse(pathPrefix, width, height, lapseFramesPerSecond, qualityLevel);
    if (result == 1) {
        QMutexLocker lock(&viewLock);
        lapseRecording = true;
        return 1;
    }
    // A recorder that never started must not report an end later.
    qDebug() << "Stop Recording";
    disconnect(recorder.data(), nullptr, this, nullptr);
    {
        QMutexLocker lock(&viewLock);
        if (lapseWriter == recorder)
            lapseWriter.reset();
    }
    return result == 0 ? 0 : 2;
}

void VeridanVideoView::toggleLapseRecording()
{
    qDebug() << "VeridanVideoView::toggleLapseRecording";
    QSharedPointer<VeridanIntervalDisplay> stopping;
    {
        QMutexLocker lock(&viewLock);
        lapseRecording = false;
        stopping = lapseWriter;
    }
    if (!stopping)
        return;
    disconnect(stopping.data(), &VeridanIntervalDisplay::stopLapseRecording, this,
               &VeridanVideoView::stopTimeLapseRecording);
    QTimer::singleShot(recorderStopDelayMs, this,
                       [this, stopping] { stopLapseRecording(stopping); });
}

void VeridanVideoView::stopLapseRecording(QSharedPointer<VeridanIntervalDisplay> recorder)
{
    qDebug() << "VeridanVideoView::stopLapseRecording";
    connect(recorder.data(), &QObject::destroyed, this, &VeridanVideoView::clearLapseWrite);
    QMutexLocker lock(&viewLock);
    if (lapseWriter == recorder)
        lapseWriter.reset();
}

void VeridanVideoView::clearLapseWrite(QObject *destroyed)
{
    QMutexLocker lock(&viewLock);
    if (lapseWriter.data() == destroyed)
        lapseWriter.reset();
}

// ---- state for the main window and tests

bool VeridanVideoView::isRecording() const
{
    QMutexLocker lock(&viewLock);
    return recording;
}

bool VeridanVideoView::isLapseRecording() const
{
    QMutexLocker lock(&viewLock);
    return lapseRecording;
}

VeridanVideoWrite *VeridanVideoView::videoRecorder() const
{
    QMutexLocker lock(&viewLock);
    return videoWriter.data();
}

VeridanIntervalDisplay *VeridanVideoView::lapseRecorder() const
{
    QMutexLocker lock(&viewLock);
    return lapseWriter.data();
}

// ---- drag and drop

void VeridanVideoView::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void VeridanVideoView::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void VeridanVideoView::dropEvent(QDropEvent *event)
{
    event->accept();
    QMessageBox box;
    box.setText(tr("Dropped"));
    box.setStyleSheet(QLatin1String(pushButtonStyle));
    box.exec();
}
