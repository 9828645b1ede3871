#include "Video/VeridanVideoHandler.h"

#include "App/AbandonedThreads.h"
#include "App/Logger.h"
#include "Video/LensCorrectionFile.h"
#include "Video/VeridanFrameGrabber.h"
#include "View/ContrastAdjustmentVideo.h"

#include <QDebug>
#include <QIcon>

namespace {

// Stop attempts of 100 ms each before the thread is given up as stuck.
constexpr int stopAttempts = 26;
// From this attempt on the thread's event loop is asked to quit as well.
constexpr int quitFromAttempt = 11;

} // namespace

// A grabber whose run loop did not end within its deadline. Its delivery thread has ended and
// nothing is connected to it any more; the run loop reaches only the grabber's own members
// and the capture layer, so the grabber stays alive until the loop ends and then deletes
// itself (finished is delivered to the GUI thread, where the grabber lives). The end of the
// program waits for it (AbandonedThreads).
static void abandonGrabber(VeridanFrameGrabber *grabber)
{
    AbandonedThreads::add(grabber);
    QObject::connect(grabber, &QThread::finished, grabber, &QObject::deleteLater);
    if (grabber->isFinished())
        grabber->deleteLater();
}

VeridanVideoHandler::VeridanVideoHandler()
    : VeridanVideoHandler(new VeridanFrameGrabber)
{
}

VeridanVideoHandler::VeridanVideoHandler(VeridanFrameGrabber *frameGrabber)
    : QObject(nullptr), grabber(frameGrabber)
{
    qDebug() << "Started the capture thread";
    connectGrabber();
    newAdjustment();
}

VeridanVideoHandler::~VeridanVideoHandler()
{
    qDebug() << "VeridanVideoHandler::~VeridanVideoHandler";
    // Normally stopCameraThread ended the grabber already; otherwise it happens here, before
    // anything the grabber's threads reach goes.
    if (grabber && !abandoned)
        stopCameraThread();
    delete adjustmentWindow;
    if (grabber) {
        if (grabber->isRunning())
            abandonGrabber(grabber);
        else
            delete grabber;
    }
}

void VeridanVideoHandler::connectGrabber()
{
    // Queued: the delivery thread only publishes; the frame is taken on this object's thread.
    connect(grabber, &VeridanFrameGrabber::frameReady, this,
            &VeridanVideoHandler::deliverNewestFrame, Qt::QueuedConnection);
    connect(grabber, &VeridanFrameGrabber::resolutionChanged, this,
            &VeridanVideoHandler::changeResolution);
    connect(grabber, &VeridanFrameGrabber::snapImage, this,
            qOverload<>(&VeridanVideoHandler::notifyMainWindow));
    connect(grabber, &VeridanFrameGrabber::cameraSignalFailed, this,
            &VeridanVideoHandler::cameraSignalFailed);
    connect(grabber, &VeridanFrameGrabber::checkPlay, this, &VeridanVideoHandler::checkPlay);
}

// ---------------------------------------------------------------- camera start and stop

void VeridanVideoHandler::initCamera(int device)
{
    qDebug() << "VeridanVideoHandler::initCamera" << device;
    if (!hasLiveGrabber())
        return;
    grabber->initCamera(device);
    deviceIndex = device;
}

void VeridanVideoHandler::initCamera(int device, int width, int height)
{
    qDebug() << "VeridanVideoHandler::initCamera" << device << "width and height" << width
             << height;
    if (!hasLiveGrabber())
        return;
    grabber->initCamera(device, width, height);
    deviceIndex = device;
}

void VeridanVideoHandler::startTracking()
{
    qDebug() << "VeridanVideoHandler::startTracking";
    if (!hasLiveGrabber())
        return;
    if (!grabber->isCapturing())
        grabber->start(QThread::InheritPriority);
    grabber->startCapture();
    qDebug() << "About to start the capture thread";
}

void VeridanVideoHandler::stopTracking()
{
    qDebug() << "VeridanVideoHandler::stopTracking";
    if (hasLiveGrabber())
        grabber->stopCapture();
}

void VeridanVideoHandler::stopThread()
{
    qDebug() << "VeridanVideoHandler::stopThread";
    if (hasLiveGrabber())
        grabber->stopThread();
}

void VeridanVideoHandler::terminateCamera()
{
    qDebug() << "VeridanVideoHandler::terminateCamera";
    if (hasLiveGrabber())
        grabber->terminateCamera();
}

void VeridanVideoHandler::stopCameraThread()
{
    qDebug() << "VeridanVideoHandler::stopCameraThread";
    if (!grabber)
        return;
    grabber->stopCapture();
    grabber->stopThread();
    if (adjustmentWindow)
        adjustmentWindow->hide();
    removeAdjustment();

    if (abandoned)
        return;

    int attempts = 0;
    while (grabber->isRunning()) {
        if (attempts == stopAttempts) {
            // Never terminated by force. The delivery thread ends all the same, and the
            // grabber keeps to itself from here on (abandonGrabber).
            Logger::getInstance().Log("The frame grabber thread does not end",
                                      "VeridanVideoHandler::stopCameraThread", __LINE__);
            grabber->stopDelivery();
            disconnect(grabber, nullptr, this, nullptr);
            abandoned = true;
            emit cameraClosingFailure();
            return;
        }
        ++attempts;
        qDebug() << "Still running";
        grabber->stopThread();
        if (attempts >= quitFromAttempt)
            grabber->quit();
        grabber->wait(100);
    }
    // Both threads have ended before this returns: no frame reaches a receiver afterwards.
    grabber->stopDelivery();
    delete grabber;
    grabber = nullptr;
    qDebug() << "END";
}

void VeridanVideoHandler::killVideoCapture()
{
    // Ending the thread by force could leave the device and the locks in any state; the
    // thread is asked to stop instead.
    qDebug() << "VeridanVideoHandler::killVideoCapture";
    if (hasLiveGrabber())
        grabber->stopThread();
}

// ---------------------------------------------------------------- queries and forwards

int VeridanVideoHandler::getFrameWidth() const
{
    return grabber ? grabber->getFrameWidth() : 0;
}

int VeridanVideoHandler::getFrameHeight() const
{
    return grabber ? grabber->getFrameHeight() : 0;
}

void VeridanVideoHandler::setFrameWidth(int width)
{
    qDebug() << "VeridanVideoHandler::setFrameWidth" << width;
    if (hasLiveGrabber())
        grabber->setWidth(width);
}

void VeridanVideoHandler::setFrameHeight(int height)
{
    qDebug() << "VeridanVideoHandler::setFrameHeight" << height;
    if (hasLiveGrabber())
        grabber->setHeight(height);
}

bool VeridanVideoHandler::hasSelectableResolution() const
{
    return hasLiveGrabber() && grabber->hasSelectableResolution();
}

bool VeridanVideoHandler::isThreadStarted() const
{
    return hasLiveGrabber() && grabber->isCapturing();
}

void VeridanVideoHandler::setCameraAutoReconnect(bool on)
{
    if (hasLiveGrabber())
        grabber->setCameraAutoReconnect(on);
}

void VeridanVideoHandler::showDeviceProperties(int parentWindow)
{
    if (hasLiveGrabber())
        grabber->showDeviceProperties(parentWindow);
}

void VeridanVideoHandler::videoPin()
{
    qDebug() << "VeridanVideoHandler::videoPin";
    if (hasLiveGrabber())
        grabber->videoPin();
}

bool VeridanVideoHandler::updateLensCorrection(bool on)
{
    qDebug() << "VeridanVideoHandler::updateLensCorrection" << on;
    if (!hasLiveGrabber())
        return !on;
    if (!on) {
        grabber->setLensCorrection(false);
        return true;
    }
    LensCorrectionFile file;
    QString reason;
    if (!file.load(LensCorrectionFile::defaultPath(), &reason)) {
        qDebug() << "VeridanVideoHandler::updateLensCorrection:" << reason;
        return false;
    }
    std::shared_ptr<const UndistortMaps> maps =
        file.buildMaps(grabber->getFrameWidth(), grabber->getFrameHeight());
    if (!maps || !file.isEnabled())
        return false;
    grabber->setUndistortMaps(std::move(maps));
    grabber->setLensCorrection(true);
    return true;
}

void VeridanVideoHandler::addPresetConnections(const QList<QAbstractButton *> &buttons)
{
    if (adjustmentWindow)
        adjustmentWindow->addPresetConnections(buttons);
}

bool VeridanVideoHandler::isSavedInPreset() const
{
    return adjustmentWindow && adjustmentWindow->isSavedInPreset();
}

void VeridanVideoHandler::toggleAutoExposure()
{
    if (adjustmentWindow)
        adjustmentWindow->toggleAutoExposure();
}

void VeridanVideoHandler::updateCameraParameters()
{
    if (adjustmentWindow)
        adjustmentWindow->updateCameraParameters();
}

void VeridanVideoHandler::updateContrast(int value)
{
    if (adjustmentWindow)
        adjustmentWindow->setContrast(value);
}

void VeridanVideoHandler::updateHorizontalFlip(int state)
{
    if (adjustmentWindow)
        adjustmentWindow->horizontalFlip(state);
}

void VeridanVideoHandler::updateVerticalFlip(int state)
{
    if (adjustmentWindow)
        adjustmentWindow->verticalFlip(state);
}

void VeridanVideoHandler::showAdjustment(const QString &text)
{
    qDebug() << "VeridanVideoView Show Adjustment" << text;
    if (adjustmentWindow)
        adjustmentWindow->showAdjustment();
}

void VeridanVideoHandler::updateDeviceSettings(const QString &moduleName)
{
    if (!adjustmentWindow)
        return;
    adjustmentWindow->setContrast(moduleName);
    updateFlip(moduleName);
}

void VeridanVideoHandler::updateFlip(const QString &moduleName)
{
    if (adjustmentWindow)
        adjustmentWindow->setFlip(moduleName);
}

void VeridanVideoHandler::newAdjustment()
{
    if (!hasLiveGrabber())
        return;
    adjustmentWindow = new ContrastAdjustmentVideo(grabber);
    adjustmentWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
    adjustmentWindow->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
}

void VeridanVideoHandler::removeAdjustment()
{
    if (!adjustmentWindow)
        return;
    adjustmentWindow->accept();
    delete adjustmentWindow;
    adjustmentWindow = nullptr;
}

void VeridanVideoHandler::resetAdjustment()
{
    if (adjustmentWindow)
        adjustmentWindow->resetFlip();
}

// ---------------------------------------------------------------- relays

void VeridanVideoHandler::notifyMainWindow(uchar *image)
{
    emit updateVideoSignal(image);
}

void VeridanVideoHandler::deliverNewestFrame()
{
    if (!grabber || abandoned)
        return;
    int width = 0;
    int height = 0;
    if (!grabber->takeFrame(shownFrame, width, height))
        return;
    // A frame of an earlier set-up is dropped: receivers read the size in force now.
    if (width != grabber->getFrameWidth() || height != grabber->getFrameHeight())
        return;
    ++deliveredFrames;
    emit updateVideoSignal(shownFrame.data());
}

void VeridanVideoHandler::notifyMainWindow()
{
    qDebug() << "Snap Image from CaptureController";
    emit snapImage();
}

void VeridanVideoHandler::changeResolution()
{
    emit resolutionChanged();
}
