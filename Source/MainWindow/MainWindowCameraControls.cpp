#include "MainWindow/MainWindowCameraControls.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QBitmap>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>

#include <memory>

MainWindowCameraControls::MainWindowCameraControls(QWidget *parent)
    : MainwindowMeasurements(parent)
{
    // The JPEG has no alpha, so its mask is empty and the splash stays a rectangle.
    const QPixmap splashPicture(QStringLiteral(":/Tessal/images/color icons/K50-4.jpg"));
    cameraSearchSplash = new QSplashScreen(splashPicture);
    cameraSearchSplash->setParent(this, cameraSearchSplash->windowFlags());
    cameraSearchSplash->setWindowModality(Qt::ApplicationModal);
    cameraSearchSplash->setMask(splashPicture.mask());
    QFont splashFont(QStringLiteral("Verdana"), 12, 75);
    splashFont.setStretch(125);
    cameraSearchSplash->setFont(splashFont);
    cameraSearchSplash->showMessage(tr("Searching for VERIDAN Camera......"),
                                    Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    cameraSearchSplash->hide();

    connect(ui->actionInput_Device, &QAction::triggered, this, &VeridanMainWindow::chooseDevice,
            Qt::UniqueConnection);
    connect(ui->actionDetectDevice, &QAction::triggered, this,
            &VeridanMainWindow::automaticallyDetectDevice, Qt::UniqueConnection);
    connect(ui->actionPlay, &QAction::triggered, this, &VeridanMainWindow::playPauseVideoSwitch,
            Qt::UniqueConnection);
    connect(ui->actionStop, &QAction::triggered, this, &VeridanMainWindow::stopVideo,
            Qt::UniqueConnection);
    connect(ui->actionPause, &QAction::triggered, this, &VeridanMainWindow::pauseVideo,
            Qt::UniqueConnection);
    connect(ui->actionCamera_Pin, &QAction::triggered, this, &VeridanMainWindow::videoPin,
            Qt::UniqueConnection);
    // videoProperties is no meta-method, so this one cannot be unique; the constructor
    // runs once.
    connect(ui->actionCamera_Properties, &QAction::triggered, this, [this] { videoProperties(); });
}

MainWindowCameraControls::~MainWindowCameraControls()
{
    layerDestroying = true;
    delete cameraSearchSplash;
    cameraSearchSplash = nullptr;
    if (captureController) {
        QObject::disconnect(captureController, nullptr, this, nullptr);
        captureController->stopCameraThread();
        delete captureController;
        captureController = nullptr;
    }
}

void MainWindowCameraControls::videoProperties()
{
    if (!captureController) {
        Logger::getInstance().Log("no capture controller", "MainWindowCameraControls::videoProperties",
                                  __LINE__);
        return;
    }
    captureController->showDeviceProperties(static_cast<int>(winId()));
}

// Least live-video start until the live-video control exists: open the device at the
// stored size when it is the stored device, prepare the view, start delivery.
void MainWindowCameraControls::playVideo()
{
    Logger::getInstance().Log("start", "MainWindowCameraControls::playVideo", __LINE__);
    if (viewMode == 0)
        return;
    if (!captureController) {
        Logger::getInstance().Log("no capture controller", "MainWindowCameraControls::playVideo",
                                  __LINE__);
        return;
    }
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    const QString storedDevice = store->value(QStringLiteral("Device Name")).toString();
    const int storedHeight = store->value(QStringLiteral("Frame_Height"), 0).toInt();
    const int storedWidth = store->value(QStringLiteral("Frame_Width"), 0).toInt();
    store->endGroup();
    const QString name = nameOfDevice(deviceIndex);
    if (!name.isEmpty() && storedDevice == name && storedHeight >= 1 && storedWidth >= 1)
        captureController->initCamera(deviceIndex, storedWidth, storedHeight);
    else
        captureController->initCamera(deviceIndex);
    // A device that did not open gives no frame size: the camera stays unconnected and
    // the next restart replaces this controller.
    if (captureController->getFrameWidth() < 1 || captureController->getFrameHeight() < 1) {
        Logger::getInstance().Log("device gave no frame size", "MainWindowCameraControls::playVideo",
                                  __LINE__);
        return;
    }

    if (!cameraConnected) {
        Logger::getInstance().Log("Init Camera View", "MainWindowCameraControls::playVideo", __LINE__);
        initCameraView(captureController->getFrameWidth(), captureController->getFrameHeight());
        deviceName = name;
        cameraConnected = true;
        Logger::getInstance().Log("playVideo(): cameraConnected = true;",
                                  "MainWindowCameraControls::playVideo", __LINE__);
    } else if (zoomPercent < 0) {
        automaticallyDetectDevice();
        return;
    }
    ui->actionCamera_Pin->setEnabled(resolutionSelectable());
    ui->actionCamera_Properties->setEnabled(deviceName != QLatin1String("DFG/USB2pro"));
    frameWidth = captureController->getFrameWidth();
    frameHeight = captureController->getFrameHeight();
    viewMode = 0;
    captureController->startTracking();
    if (frameWidth > 0) {
        setDefCalibration(frameWidth);
        calibratedFrameWidth = frameWidth;
    }
    Logger::getInstance().Log("######Live Image running#####", "MainWindowCameraControls::playVideo",
                              __LINE__);
}

void MainWindowCameraControls::pauseVideo()
{
    if (viewMode == 1 || viewMode == 2)
        return;
    if (!captureController) {
        Logger::getInstance().Log("no capture controller", "MainWindowCameraControls::pauseVideo",
                                  __LINE__);
        return;
    }
    captureController->stopTracking();
    viewMode = 1;
    Logger::getInstance().Log("######Freezed image running#####", "MainWindowCameraControls::pauseVideo",
                              __LINE__);
}

void MainWindowCameraControls::playPauseVideoSwitch()
{
    if (viewMode == 0)
        pauseVideo();
    else
        playVideo();
}

void MainWindowCameraControls::initCameraView(int width, int height)
{
    zoomPercent = 100;
    frameWidth = width;
    frameHeight = height;
    cameraConnected = true;
}

bool MainWindowCameraControls::resolutionSelectable() const
{
    return (captureController && captureController->hasSelectableResolution())
           || isUsbCameraName(deviceName) || isScopeCameraName(deviceName);
}

// Stand-ins until the camera layer exists.
void MainWindowCameraControls::addContrastWidget(bool) {}
bool MainWindowCameraControls::isAutomatedStackingActive() { return false; }
void MainWindowCameraControls::updateVideoAdjustment() {}
void MainWindowCameraControls::updateCameraSettingsButtons() {}
void MainWindowCameraControls::addPresetWidget(bool) {}
void MainWindowCameraControls::saveFocusStackingImage(const QImage &) {}
void MainWindowCameraControls::openCameraSettings() {}
bool MainWindowCameraControls::checkLensCorrection(bool) { return false; }
void MainWindowCameraControls::hideCameraControlWidgets() {}
void MainWindowCameraControls::saveCalibrationSettings() {}
void MainWindowCameraControls::hideCameraPanelControls(bool) {}
void MainWindowCameraControls::updateAutoCalibrationError() {}
double MainWindowCameraControls::getCalibrationErrorFactor() { return 1.0; }
void MainWindowCameraControls::readCameraValues() {}
void MainWindowCameraControls::initImageView() {}
void MainWindowCameraControls::deleteImageView() {}
void MainWindowCameraControls::scaleCalibrationToFrameWidth() {}
bool MainWindowCameraControls::checkDisplay() { return true; }
void MainWindowCameraControls::disconnectCameraControls() {}
void MainWindowCameraControls::dxfLiveEnabled() {}
void MainWindowCameraControls::dxfLiveDisabled() {}
void MainWindowCameraControls::resetAutoCalibrationError() {}
void MainWindowCameraControls::overlayLiveEnabled() {}
void MainWindowCameraControls::overlayLiveDisabled() {}
void MainWindowCameraControls::enableFocusStackingGUI(bool) {}
void MainWindowCameraControls::colorBasedObjectCounting() {}
void MainWindowCameraControls::enableRecording() {}
void MainWindowCameraControls::stopVideoRecording() {}
void MainWindowCameraControls::recordVideo(bool) {}
void MainWindowCameraControls::recordLapseVideo(bool) {}
void MainWindowCameraControls::enableLapseRecording() {}
void MainWindowCameraControls::stopLapseRecording() {}
void MainWindowCameraControls::cameraFailure() {}
void MainWindowCameraControls::changeCameraSettings() {}
void MainWindowCameraControls::setAutoMagnification(double, double, const QString &) {}
void MainWindowCameraControls::processAutomatedFocusStacking() {}
void MainWindowCameraControls::initializeautomatedFS() {}
void MainWindowCameraControls::automateFocusStacking() {}
void MainWindowCameraControls::cameraSettings(bool) {}
void MainWindowCameraControls::cameraSettingsControlsEnabled() {}
void MainWindowCameraControls::focusStacking(bool) {}
void MainWindowCameraControls::changeFocus(bool) {}
void MainWindowCameraControls::focusStackingControlsEnabled() {}
bool MainWindowCameraControls::setPassword(const QString &) { return false; }
void MainWindowCameraControls::disableZoomControls() {}
void MainWindowCameraControls::handleCameraZoomKey(QKeyEvent *, bool) {}
void MainWindowCameraControls::toggleAutoFocus() {}
