#pragma once

#include "Video/Recording/VeridanVideoWrite.h"

#include <QString>

#include <atomic>

// Records a time-lapse video: one live frame per interval into a video of 15 frames a
// second. The interval dialog and its timers are not built yet, so initializeLapse refuses
// and no time-lapse recording starts; tests subclass it to stand in for a running one.
class VeridanIntervalDisplay : public VeridanVideoWrite
{
    Q_OBJECT

public:
    VeridanIntervalDisplay();
    ~VeridanIntervalDisplay() override;

    // 1 started, 0 refused, 2 the dialog was cancelled.
    virtual int initializeLapse(QString pathPrefix, int width, int height, int framesPerSecond,
                                int qualityLevel);

    // A handed-over frame is queued: the request it answered is done.
    void processFrame(cv::Mat frame) override;

    // Set when the next live frame is wanted; read by the live view before it hands one over.
    std::atomic<bool> captureRequested{false};

signals:
    void stopLapseRecording();
};
