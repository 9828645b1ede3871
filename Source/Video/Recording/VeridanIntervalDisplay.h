#pragma once

#include "Video/Recording/VeridanVideoWrite.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

namespace Ui {
class intervaldisplay_form;
}

// Records a time-lapse video: the user picks an interval and a total time in the "Time Lapse
// Video" dialog; at every interval one live frame goes into a video of 15 frames a second
// and, when chosen, into a numbered JPEG beside it. When the total time has passed,
// stopLapseRecording() tells the live view to end the recording.
class VeridanIntervalDisplay : public VeridanVideoWrite
{
    Q_OBJECT

public:
    VeridanIntervalDisplay();
    ~VeridanIntervalDisplay() override;

    // Shows the dialog, then starts the video and the timers. 1 started; 0 refused (fewer
    // than five intervals fit, or the video could not be started); 2 the dialog was cancelled.
    virtual int initializeLapse(QString pathPrefix, int width, int height, int framesPerSecond,
                                int qualityLevel);

    // Runs in the thread of the addFrame call that queued the frame.
    void processFrame(cv::Mat frame) override;

    // Set at every interval; the live view hands over the next frame when it finds it set.
    std::atomic<bool> captureRequested{false};

    // Test seam: both timers run at their durations times scale (before initializeLapse).
    void setTimerScale(double scale);

    QString framesFolderPath() const { return framesFolder; }
    bool intervalTimerActive() const { return intervalTimer.isActive(); }
    bool endTimerActive() const { return endTimer.isActive(); }

signals:
    void stopLapseRecording();
    void startTime();

public slots:
    void enableProcess();
    void endProcess();
    void startTimeSlots();
    void helpFunc();

private:
    int scaledMilliseconds(float milliseconds) const;
    void createFramesFolder();
    void saveFrame(const cv::Mat &rgb);

    bool saveFrames = false;
    std::atomic<int> frameNumber{1};
    float totalTimeMs = 0;
    float intervalMs = 0;
    QTimer intervalTimer;
    QString framesFolder;
    QTimer endTimer;
    double timerScale = 1.0;
    std::unique_ptr<Ui::intervaldisplay_form> form;
    QDialog dialog;
};
