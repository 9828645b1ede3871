#pragma once

#include "View/VeridanViewHandler.h"

#include <QImage>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTimer;
class VeridanIntervalDisplay;
class VeridanLiveScene;
class VeridanVideoWrite;

// The widget that shows live video. The capture controller hands each frame to updateImage
// on the GUI thread; the render timer draws the newest one every 15 ms and counts the frames drawn
// per second. While recording, every frame also goes to the video recorder and, when it asks
// for one, to the time-lapse recorder.
//
// Recorders are shared with the pool tasks that feed them: a recorder is deleted (on the GUI
// thread, which closes its file) only when the view and every task have let go of it.
class VeridanVideoView : public VeridanViewHandler
{
    Q_OBJECT
    Q_PROPERTY(bool firstFrameShown READ hasShownAFrame)

public:
    using LapseRecorderFactory = std::function<VeridanIntervalDisplay *()>;
    using VideoRecorderFactory = std::function<VeridanVideoWrite *()>;

    // Neither the scene nor the label is owned.
    VeridanVideoView(VeridanLiveScene *scene, QLabel *fpsLabel);
    ~VeridanVideoView() override;

    // frame: width x height RGB pixels, rows of 3 x width bytes, read before the call returns.
    void updateImage(uchar *frame, int width, int height);

    void startTimer();
    void stopTimer();
    // The once-a-second frame-rate count stops; framesPerSecond keeps its last value.
    void stopFrameRateTimer();
    // The picture on screen.
    QImage getFreezedImage() const;
    void clearScene();

    virtual int widthView();
    virtual int heightView();

    // False when refused; the reason is logged, shown and kept in refusalReason().
    bool initializeVideo(QString pathPrefix, int width, int height, int qualityLevel);
    QString refusalReason() const { return refusal; }
    // 1 started, 0 refused, 2 cancelled by the user.
    int initializeLapse(QString pathPrefix, int width, int height, int qualityLevel);

    // Averages the next 3 (threeFrames) or 5 drawn pictures into one stored picture.
    void setFrameAveraging(bool threeFrames);

    // How initializeLapse makes its recorder; tests hand in their own.
    void setLapseRecorderFactory(LapseRecorderFactory factory);
    // How initializeVideo makes its recorder; tests hand in their own (a fixed clock).
    void setVideoRecorderFactory(VideoRecorderFactory factory);

    int framesPerSecond() const { return measuredFps; }
    bool hasShownAFrame() const { return firstFrameShown; }
    bool isRecording() const;
    bool isLapseRecording() const;
    VeridanVideoWrite *videoRecorder() const;
    VeridanIntervalDisplay *lapseRecorder() const;

    // Frames kept for recorders whose pool tasks have not run yet; beyond it frames are
    // dropped rather than piled up behind a busy pool.
    static constexpr int maximumWaitingFrames = 8;

signals:
    // Once per view, when the first live picture reaches the screen.
    void firstFrameDrawn(int width, int height);
    void stopVideoRecording();
    void stopTimeLapseRecording();
    void recordingRefused(const QString &reason);

public slots:
    void doUpdate();
    void printFps();
    void toggleRecording();
    void toggleLapseRecording();
    void clearVideoWrite(QObject *destroyed);
    void clearLapseWrite(QObject *destroyed);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void stopRecording(QSharedPointer<VeridanVideoWrite> recorder);
    void refuseRecording(int width, int height);
    void stopLapseRecording(QSharedPointer<VeridanIntervalDisplay> recorder);
    bool postFrame(const QSharedPointer<VeridanVideoWrite> &recorder, const QByteArray &rgb,
                   int width, int height);
    QImage displayCopy(const uchar *frame, int width, int height);
    QImage renderShownPicture(int width, int height);
    void collectAveragedPicture(const QImage &picture);

    QImage currentImage; // display copy of the newest undrawn frame (RGB32)
    // Display images reused once the pixmap drawn from them is gone: one on screen, one
    // waiting, one being written.
    static constexpr size_t displayBufferCount = 3;
    std::vector<QImage> displayBuffers;
    QTimer *renderTimer = nullptr;
    QTimer *fpsTimer = nullptr;
    std::atomic<int> frameCounter{0};
    int measuredFps = 0;
    QString refusal;
    bool firstFrameShown = false;
    VeridanLiveScene *liveScene = nullptr;
    QLabel *fpsLabel = nullptr;
    int shownWidth = 0;
    int shownHeight = 0;
    QSharedPointer<VeridanVideoWrite> videoWriter;
    QSharedPointer<VeridanIntervalDisplay> lapseWriter;
    bool recording = false;
    bool lapseRecording = false;
    std::vector<cv::Mat> averagingFrames;
    bool averagingActive = false;
    int averagingCount = 4;
    mutable QMutex viewLock;
    LapseRecorderFactory lapseRecorderFactory;
    VideoRecorderFactory videoRecorderFactory;
    std::shared_ptr<std::atomic<int>> waitingFrames;
};
