#include "Video/Recording/VeridanIntervalDisplay.h"

#include <QDebug>

VeridanIntervalDisplay::VeridanIntervalDisplay()
{
    timeLapseMode = true;
}

VeridanIntervalDisplay::~VeridanIntervalDisplay()
{
    // processFrame is ours: no addFrame call may still be inside it.
    waitUntilIdle();
}

int VeridanIntervalDisplay::initializeLapse(QString, int width, int height, int framesPerSecond,
                                            int)
{
    qDebug() << "VeridanIntervalDisplay::initializeLapse" << width << "x" << height << "at"
             << framesPerSecond << "fps: time-lapse recording is not available";
    return 0;
}

void VeridanIntervalDisplay::processFrame(cv::Mat)
{
    captureRequested = false;
}
