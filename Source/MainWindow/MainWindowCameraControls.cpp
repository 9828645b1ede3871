/*
 * Connects the main window's actions and keys to a CameraSession, which does the camera work and
 * owns the capture controller and the camera control. The constructor creates the session, gives
 * it the functions that make those two objects and wires the menu actions. Later calls either go
 * to the session, whose outcome may lead to a lock notice, or to the camera control when there is
 * one. The destructor cuts the signal connections before the session deletes its objects.
 */
#include "MainWindow/MainWindowCameraControls.h"

#include "Camera/CameraControls.h"
#include "Camera/VeridanCameraControls.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Imaging/FocusStackingEngine.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "MainWindow/FullVersionMenu.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QSlider>
#include <QBitmap>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QToolButton>

#include <memory>

// The initialisers after the session read its fields, and C++ runs them in the order of
// declaration in the class. The session must therefore stay declared ahead of those members.
MainWindowCameraControls::MainWindowCameraControls(QWidget *parent)
    : MainwindowMeasurements(parent),
      session(std::make_unique<CameraSession>(nullptr, &captureController)),
      autoDetectRunning(session->autoDetectRunning),
      automatedStackingActive(session->automatedStackingActive),
      cameraFailurePending(session->cameraFailurePending),
      saveStackingFrames(session->saveStackingFrames),
      autoCalibrationName(session->autoCalibrationName),
      cameraSettingsMode(session->cameraSettingsMode),
      focusStackingMode(session->focusStackingMode),
      restartGate(session->restartGate),
      switchingOn(session->switchingOn),
      controllerMade(session->controllerMade),
      stackingEngine(session->stackingEngine),
      cameraControls(session->cameraControls)
{
    // The window's makers, which tests replace.
    session->controllerMaker = [this] { return createCaptureController(); };
    // The makers capture this window, so they must not be called after it is gone; the session is
    // destroyed in this class's destructor.
    session->controlsMaker = [this](QAbstractButton *button) { return createCameraControls(button); };
    // Shown once the start that found it has ended.
    connect(session.get(), &CameraSession::resolutionRefused, this, &MainWindowCameraControls::showRefusedResolution,
            Qt::QueuedConnection);
    connect(session.get(), &CameraSession::resetDue, this, &VeridanMainWindow::resetK50CameraValues);

    // A unique connection keeps one click from running the slot twice if the same connection
    // exists already. Qt can detect this for member functions, but not for lambdas.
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

    // The button is checkable, so clicked() carries its new state: pressed in switches the
    // correction on, released switches it off.
    connect(sideMenu->distortionCorrectionButton, &QToolButton::clicked, this,
            [this](bool on) { setLensCorrection(on); });

    connectStackedPictures();
    barCodeTemplatePath();
}

MainWindowCameraControls::~MainWindowCameraControls()
{
    // Set first, so code reached during the teardown can tell that this layer is going.
    layerDestroying = true;
    // Disconnected while the object still exists. Signals sent as the session shuts down would
    // otherwise arrive in a window that is half destroyed.
    if (cameraControls)
        QObject::disconnect(cameraControls, nullptr, this, nullptr);
    // The splash is a child of the window and would go with it later. Deleting it here removes it
    // from the parent's children, so it is not deleted twice, and the null pointer keeps
    // hideSearchSplash() harmless.
    delete cameraSearchSplash;
    cameraSearchSplash = nullptr;
    if (captureController)
        QObject::disconnect(captureController, nullptr, this, nullptr);
    // The session stops and deletes the controller and the camera control.
    session.reset();
}

// Made when a camera search first shows it: most runs never search.
QSplashScreen *MainWindowCameraControls::searchSplash()
{
    if (cameraSearchSplash)
        return cameraSearchSplash;
    // The JPEG has no alpha, so its mask is empty and the splash stays a rectangle.
    const QPixmap splashPicture(QStringLiteral(":/Tessal/images/color icons/K50-4.jpg"));
    cameraSearchSplash = new QSplashScreen(splashPicture);
    // The window flags are passed along because setParent() without them would turn the splash
    // into an embedded child widget instead of a window of its own.
    cameraSearchSplash->setParent(this, cameraSearchSplash->windowFlags());
    cameraSearchSplash->setWindowModality(Qt::ApplicationModal);
    cameraSearchSplash->setMask(splashPicture.mask());
    QFont splashFont(QStringLiteral("Verdana"), 12, 75);
    splashFont.setStretch(125);
    cameraSearchSplash->setFont(splashFont);
    cameraSearchSplash->showMessage(tr("Searching for VERIDAN Camera......"),
                                    Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    // Returned hidden on first use; showing it is up to the caller, and later calls return the
    // same object in whatever state it is in.
    cameraSearchSplash->hide();
    return cameraSearchSplash;
}

void MainWindowCameraControls::hideSearchSplash()
{
    // Tests the pointer instead of calling searchSplash(), which would create the splash just to
    // hide it.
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
    return session->resolutionSelectable(deviceName);
}

void MainWindowCameraControls::updateVideoAdjustment()
{
    // The update goes to the camera control while serial control is in use; in other cases the
    // call does nothing.
    if (cameraControls && serialControlInUse())
        cameraControls->updateVideoAdjustment();
}

// Outside the camera-settings mode the panel keeps only its focus and zoom columns.
void MainWindowCameraControls::hideCameraPanelControls(bool hide)
{
    if (!cameraControls)
        return;
    // The full panel needs all three: camera-settings mode, no request to hide and an open lock. A
    // call with hide set to false therefore still hides the controls while the lock is closed.
    cameraControls->setPanelControlsVisible(cameraSettingsMode && !hide && !CameraSession::lockClosed());
}

// Notices on the picture would be hidden behind an open camera dialog.
bool MainWindowCameraControls::checkDisplay()
{
    // True means a notice can be seen. That includes having no camera control or no dialog yet,
    // and the order of the tests guards each pointer before it is used.
    return !cameraControls || !cameraControls->dialog || !cameraControls->dialog->isVisible();
}

// The camera control reports another camera resolution.
void MainWindowCameraControls::changeCameraSettings()
{
    k50resolutionChanged();
}

void MainWindowCameraControls::readCameraValues()
{
    // Reading makes sense in the two modes that work with the values; otherwise the camera is not
    // asked.
    if (cameraControls && (cameraSettingsMode || focusStackingMode))
        cameraControls->readCameraValues();
}

void MainWindowCameraControls::changeFocus(bool nearer)
{
    showOutcome(session->stepFocus(nearer));
}

// Up and Down zoom while held; with Ctrl one fine step.
void MainWindowCameraControls::handleCameraZoomKey(QKeyEvent *event, bool pressed)
{
    if (!event)
        return;
    // Ctrl counts if the window has tracked it as held or if the event itself reports it, so
    // either source is enough for a fine step.
    const bool fineStep = ctrlHeld || event->modifiers().testFlag(Qt::ControlModifier);
    // Releases are passed on as well as presses, since a zoom that runs while the key is held must
    // learn when to stop.
    const CameraSession::Outcome outcome = session->zoomKey(event, pressed, fineStep);
    // The release of a locked key needs no second notice.
    if (pressed || outcome != CameraSession::Outcome::Locked)
        showOutcome(outcome);
}

void MainWindowCameraControls::toggleAutoFocus()
{
    showOutcome(session->toggleAutoFocus());
}

void MainWindowCameraControls::showOutcome(CameraSession::Outcome outcome)
{
    // Locked is the one outcome that produces a notice; the others pass silently, so callers can
    // hand over any result.
    if (outcome == CameraSession::Outcome::Locked)
        showCameraLockedNotice();
}
