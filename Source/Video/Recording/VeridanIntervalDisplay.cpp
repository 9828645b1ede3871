/*
 * Runs a time-lapse recording from a dialog and two timers on top of the normal video writer.
 * initializeLapse reads the user's times, starts the video and then the timers. The interval timer
 * only raises captureRequested; the frame arrives later through addFrame, which calls processFrame
 * to lower the flag and, if wanted, save a JPEG. The end timer stops both timers and signals that
 * the recording is over.
 */
#include "Video/Recording/VeridanIntervalDisplay.h"

#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "Platform/Files/SafePictureWriter.h"
#include "ui_intervaldisplay_form.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {

// Fewer intervals than this in the total time and the lapse is refused.
constexpr float leastIntervals = 5;

} // namespace

VeridanIntervalDisplay::VeridanIntervalDisplay()
    : form(new Ui::intervaldisplay_form)
{
    // Makes the base class call processFrame from addFrame, ignore the recording time limit and
    // leave the declared frame rate in the file.
    timeLapseMode = true;
    form->setupUi(&dialog);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    connect(&intervalTimer, &QTimer::timeout, this, &VeridanIntervalDisplay::enableProcess);
    connect(&endTimer, &QTimer::timeout, this, &VeridanIntervalDisplay::endProcess);
    connect(form->ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(form->cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(form->help, &QPushButton::clicked, this, &VeridanIntervalDisplay::helpFunc);
    connect(this, &VeridanIntervalDisplay::startTime, this, &VeridanIntervalDisplay::startTimeSlots);
}

VeridanIntervalDisplay::~VeridanIntervalDisplay()
{
    intervalTimer.stop();
    endTimer.stop();
    // processFrame is ours: no addFrame call may still be inside it.
    waitUntilIdle();
}

void VeridanIntervalDisplay::setTimerScale(double scale)
{
    timerScale = scale;
}

int VeridanIntervalDisplay::initializeLapse(QString pathPrefix, int width, int height,
                                            int framesPerSecond, int qualityLevel)
{
    if (dialog.exec() != QDialog::Accepted)
        return 2;
    intervalMs = float(form->intervalTime->value() * 1000.0);
    // With the extra second the last interval still falls inside the total: 1 minute becomes 61000
    // ms, so at 10 s intervals the tick due at 60 s comes before the end.
    totalTimeMs = float(form->totalTime->value() * 60000.0 + 1000.0);
    saveFrames = form->frame_checkBox->isChecked();
    // For a total of 1 minute, 12 s intervals need 60000 ms and pass, while 15 s intervals need
    // 75000 ms, more than the 61000 available, and are refused.
    if (intervalMs * leastIntervals > totalTimeMs) {
        qDebug() << "VeridanIntervalDisplay::initializeLapse refused: interval" << intervalMs
                 << "ms over" << totalTimeMs << "ms";
        return 0;
    }

    // Nothing runs for a video that never started.
    if (!initializeVideo(pathPrefix, width, height, framesPerSecond, qualityLevel)) {
        Logger::getInstance().Log(QStringLiteral("Time-lapse video of %1 x %2 at %3 fps could not be started: %4")
                                      .arg(width).arg(height).arg(framesPerSecond).arg(outputPath()),
                                  "VeridanIntervalDisplay::initializeLapse", __LINE__);
        return 0;
    }
    // Comes after initializeVideo because the folder takes its name from outputPath(). If the
    // folder cannot be made, the video goes on regardless.
    if (saveFrames)
        createFramesFolder();
    emit startTime();
    return 1;
}

// Named like the video (with the suffix it may have got for a name already taken), next to it.
void VeridanIntervalDisplay::createFramesFolder()
{
    QString folder = outputPath();
    if (folder.endsWith(QStringLiteral(".avi")))
        folder.chop(4);
    framesFolder = folder;
    // A folder that already exists is used as it is, so frames of the same number in it may be
    // replaced.
    if (QFileInfo(folder).isDir() || QDir().mkdir(folder))
        return;
    Logger::getInstance().Log(QStringLiteral("Time-lapse frames folder could not be created: %1")
                                  .arg(folder),
                              "VeridanIntervalDisplay::createFramesFolder", __LINE__);
}

void VeridanIntervalDisplay::startTimeSlots()
{
    qDebug() << "VeridanIntervalDisplay::startTimeSlots";
    intervalTimer.setTimerType(Qt::PreciseTimer);
    endTimer.setTimerType(Qt::PreciseTimer);
    intervalTimer.start(scaledMilliseconds(intervalMs));
    endTimer.start(scaledMilliseconds(totalTimeMs));
}

int VeridanIntervalDisplay::scaledMilliseconds(float milliseconds) const
{
    // The fraction is cut off, and the minimum of 1 keeps a small scale from giving 0, at which a
    // QTimer fires on each pass of the event loop: 5000 ms at 0.0001 is 0.5, so it becomes 1.
    return qMax(1, int(double(milliseconds) * timerScale));
}

void VeridanIntervalDisplay::enableProcess()
{
    // A flag, not a counter: intervals that pass before a frame is delivered are merged into one
    // capture.
    captureRequested = true;
}

void VeridanIntervalDisplay::endProcess()
{
    qDebug() << "VeridanIntervalDisplay::endProcess";
    intervalTimer.stop();
    // One end per recording, however late the live view's stop comes.
    endTimer.stop();
    // Only announces the end; the video file is finished when this object is deleted.
    emit stopLapseRecording();
}

void VeridanIntervalDisplay::helpFunc()
{
    HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("TimeLapseVideo.htm"));
}

void VeridanIntervalDisplay::processFrame(cv::Mat frame)
{
    captureRequested = false;
    if (saveFrames)
        saveFrame(frame);
}

// The number is used up whether or not the file could be written.
void VeridanIntervalDisplay::saveFrame(const cv::Mat &rgb)
{
    // fetch_add returns the value before the increment, so the first file is 1.jpg, and calls from
    // different threads cannot get the same number.
    const int number = frameNumber.fetch_add(1);
    const QString path = framesFolder + QLatin1Char('/') + QString::number(number)
                         + QStringLiteral(".jpg");
    // Stays the logged reason when the type check below fails; a failed write replaces it.
    QString error = QStringLiteral("the frame is not 8-bit RGB");
    if (rgb.type() == CV_8UC3) {
        // RGB as the grabber delivers it; quality 95 as the frames have always had.
        const cv::Mat pixels = rgb.isContinuous() ? rgb : rgb.clone();
        // The image borrows the pixels, so they must outlive the write. The row length is passed
        // because Qt would otherwise assume rows padded to 4 bytes: 201 pixels take 603 bytes
        // here, not 604.
        const QImage picture(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGB888);
        SafePictureWriter writer(path, "jpg");
        writer.writer().setQuality(95);
        if (writer.write(picture))
            return;
        error = writer.errorString();
    }
    Logger::getInstance().Log(QStringLiteral("Time-lapse frame could not be written: %1 (%2)")
                                  .arg(path, error),
                              "VeridanIntervalDisplay::saveFrame", __LINE__);
}
