#include "MainWindow/MainWindowCameraControls.h"

#include "Camera/CameraControls.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Imaging/FocusStackingEngine.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "MainWindow/FullVersionMenu.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QBitmap>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QToolButton>

#include <memory>

MainWindowCameraControls::MainWindowCameraControls(QWidget *parent)
    : MainwindowMeasurements(parent)
{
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

    connect(sideMenu->distortionCorrectionButton, &QToolButton::clicked, this,
            [this](bool on) { setLensCorrection(on); });

    connectStackedPictures();
    barCodeTemplatePath();
}

MainWindowCameraControls::~MainWindowCameraControls()
{
    layerDestroying = true;
    if (cameraControls) {
        QObject::disconnect(cameraControls, nullptr, this, nullptr);
        delete cameraControls;
        cameraControls = nullptr;
    }
    delete cameraSearchSplash;
    cameraSearchSplash = nullptr;
    if (captureController) {
        QObject::disconnect(captureController, nullptr, this, nullptr);
        captureController->stopCameraThread();
        delete captureController;
        captureController = nullptr;
    }
}

// Made when a camera search first shows it: most runs never search.
QSplashScreen *MainWindowCameraControls::searchSplash()
{
    if (cameraSearchSplash)
        return cameraSearchSplash;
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
    return cameraSearchSplash;
}

void MainWindowCameraControls::hideSearchSplash()
{
    if (cameraSearchSplash)
        cameraSearchSplash->hide();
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

bool MainWindowCameraControls::resolutionSelectable() const
{
    return (captureController && captureController->hasSelectableResolution())
           || isUsbCameraName(deviceName) || isScopeCameraName(deviceName);
}

// Stand-ins until the serial camera control, the focus stacking and the automatic
// calibration of the camera layer exist.
void MainWindowCameraControls::updateVideoAdjustment() {}
void MainWindowCameraControls::hideCameraPanelControls(bool) {}
bool MainWindowCameraControls::checkDisplay() { return true; }
void MainWindowCameraControls::changeCameraSettings() {}

void MainWindowCameraControls::readCameraValues()
{
    if (cameraControls && (cameraSettingsMode || focusStackingMode))
        cameraControls->readCameraValues();
}

void MainWindowCameraControls::changeFocus(bool nearer)
{
    if (!cameraControls)
        return;
    cameraControls->changeAutoFocus(0);
    if (nearer)
        cameraControls->incrFocusValue();
    else
        cameraControls->decrFocusValue();
}
void MainWindowCameraControls::handleCameraZoomKey(QKeyEvent *, bool) {}
void MainWindowCameraControls::toggleAutoFocus() {}
