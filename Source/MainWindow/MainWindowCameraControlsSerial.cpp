// The serial zoom camera in the main window: connecting and disconnecting its control
// object from the side menu, its panel and preset bar in the main form, its dialog, the
// prompt when no camera answers and the reaction to a camera that stops answering.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/DeviceNames.h"
#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSplashScreen>
#include <QTimer>

namespace {

// Connects and disconnects the serial camera control and ties it to the side menu, the main form
// and the focus-stacking panel. Requests pass through runCameraRequest, because the work pumps
// events and another click or signal can arrive in the middle. Connecting has two stages:
// connectCameraSettings obtains the control, then updateCameraControlsGUI either places its
// widgets and opens its dialog or drops it when no camera answered. Disconnecting undoes this, but
// in focus-stacking mode the control survives until everything is disconnected. cameraSettingsMode
// and focusStackingMode steer these choices.
constexpr int settleWaitMs = 100;
constexpr int failureDisconnectDelayMs = 100;

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// A free function has no tr(), so the class name is given as the translation context by hand.
QString connectedToolTip()
{
    return QCoreApplication::translate("MainWindowCameraControls",
                                       "Mouse Right Click: Disconnect\nMouse Left Click: Show Camera Controls Dialog");
}

QString idleToolTip()
{
    return QCoreApplication::translate("MainWindowCameraControls", "Camera Controls");
}

} // namespace

CameraControls *MainWindowCameraControls::createCameraControls(QAbstractButton *lensCorrectionButton)
{
    return new CameraControls(lensCorrectionButton);
}

// ---------------------------------------------------------------- re-entry

// The session runs one request at a time; one that comes in meanwhile waits for it.
void MainWindowCameraControls::runCameraRequest(CameraSession::SerialRequest request)
{
    session->serialRequest(request, [this](CameraSession::SerialRequest next) {
        // A request that had to wait may get its turn after the window has begun to go down; it is
        // then dropped.
        if (layerDestroying)
            return;
        switch (next) {
        case CameraSession::SerialRequest::Connect:
            connectCameraSettings();
            break;
        case CameraSession::SerialRequest::Disconnect:
            disconnectCameraSettings();
            break;
        case CameraSession::SerialRequest::DisconnectAll:
            disconnectAllCameraControls();
            break;
        case CameraSession::SerialRequest::None:
            break;
        }
    });
}

void MainWindowCameraControls::cameraSettings(bool show)
{
    log(QStringLiteral("show %1").arg(show), "MainWindowCameraControls::cameraSettings", __LINE__);
    runCameraRequest(show ? CameraSession::SerialRequest::Connect : CameraSession::SerialRequest::Disconnect);
}

// Goes further than cameraSettings(false): DisconnectAll also ends focus stacking and releases a
// control kept for it.
void MainWindowCameraControls::disconnectCameraControls()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::disconnectCameraControls", __LINE__);
    runCameraRequest(CameraSession::SerialRequest::DisconnectAll);
}

// ---------------------------------------------------------------- connecting

void MainWindowCameraControls::setCameraButtonConnected(bool connected)
{
    if (!sideMenu)
        return;
    // The checked state has to be set by code, because eventFilter consumes the left and right
    // presses and the button never toggles itself through them.
    sideMenu->cameraControlsButton->setChecked(connected);
    sideMenu->cameraControlsButton->setToolTip(connected ? connectedToolTip() : idleToolTip());
}

// First step of both connecting and disconnecting. Reconnection is switched off so that it does
// not interfere while the control changes, and the stacking button stays disabled until the caller
// enables it again.
void MainWindowCameraControls::pauseReconnectionAndSettle()
{
    if (captureController)
        captureController->setCameraAutoReconnect(false);
    // Events are processed during this wait, so the window can start closing inside it;
    // connectCameraSettings therefore tests layerDestroying afterwards.
    waitProcessingEvents(settleWaitMs);
    if (sideMenu)
        sideMenu->focusStackingButton->setEnabled(false);
}

// The control is sender and context of these connections, so they end with it. Being direct, each
// slot runs inside the control's emit.
void MainWindowCameraControls::connectPictureSignals()
{
    // Contrast and flips reach the capture controller only while live video is shown.
    connect(cameraControls, &CameraControls::contrastChanged, cameraControls,
            [this](int value) { updateCameraContrast(value); }, Qt::DirectConnection);
    connect(cameraControls, &CameraControls::updateHFlip, cameraControls,
            [this](int state) { updateCameraHorizontalFlip(state); }, Qt::DirectConnection);
    connect(cameraControls, &CameraControls::updateVFlip, cameraControls,
            [this](int state) { updateCameraVerticalFlip(state); }, Qt::DirectConnection);
}

// Takes one of three routes: a USB camera gets its adjustment window, a control kept by focus
// stacking is used again, and otherwise a new one is created. If a control exists outside stacking
// mode, only the buttons are brought up to date.
void MainWindowCameraControls::connectCameraSettings()
{
    if (!sideMenu)
        return;
    // A USB camera needs no serial control, so the button is left unchecked. The adjustment window
    // opens only for a connected camera in live view.
    if (isUsbCameraName(deviceName)) {
        setCameraButtonConnected(false);
        if (cameraConnected && viewMode == 0 && captureController)
            captureController->showAdjustment(QStringLiteral("Camera Controls"));
        return;
    }
    pauseReconnectionAndSettle();
    if (layerDestroying)
        return;
    setCameraButtonConnected(true);

    // The control is already there, so there is no search and no splash, and
    // updateCameraControlsGUI is called directly instead of after a signal.
    if (focusStackingMode && cameraControls) {
        connectPictureSignals();
        QCoreApplication::processEvents();
        disableZoomControls();
        updateCameraControlsGUI();
        if (captureController)
            captureController->setCameraAutoReconnect(true);
        QCoreApplication::processEvents();
    } else if (!cameraControls) {
        searchSplash()->show();
        // Lets the splash paint before the control is created.
        QCoreApplication::processEvents();
        session->createCameraControls(sideMenu->distortionCorrectionButton);
        connectPictureSignals();
        // Blocks further clicks during the search; updateCameraControlsGUI enables the button
        // again and hides the splash.
        sideMenu->cameraControlsButton->setEnabled(false);
        // Queued, so the report is handled from the event loop and not in the middle of the code
        // that emits it.
        connect(cameraControls, &CameraControls::cameraControlsUpdated, this,
                &VeridanMainWindow::cameraSettingsControlsEnabled, Qt::QueuedConnection);
        connect(cameraControls, &CameraControls::helpClicked, this, [this] { getCameraControlsHelp(); },
                Qt::DirectConnection);
    }
    // Pairs with the disabling in pauseReconnectionAndSettle.
    sideMenu->focusStackingButton->setEnabled(true);
}

// Index 0 puts the panel at the top of its column, while the preset bar goes to the end of its
// row. Adding them to the layouts changes their parent, which removeCameraWidgets has to undo.
void MainWindowCameraControls::placeCameraWidgets()
{
    ui->verticalLayout_4->insertWidget(0, cameraControls->panel);
    cameraControls->panel->show();
    session->fillPresetBarOnFirstConnection();
    ui->horizontalLayout->addWidget(cameraControls->presets);
    cameraControls->presets->show();
}

// Has to run before dropCameraControls, while the control and its widget pointers can still be
// reached. Without a control it does nothing.
void MainWindowCameraControls::removeCameraWidgets()
{
    if (!cameraControls)
        return;
    // The layouts made them children of this window; they go back to the control, which
    // deletes them, so a window closed before the control's deferred deletion frees
    // nothing the control still holds.
    if (cameraControls->panel) {
        ui->verticalLayout_4->removeWidget(cameraControls->panel);
        cameraControls->panel->hide();
        cameraControls->panel->setParent(nullptr);
    }
    if (cameraControls->presets) {
        ui->horizontalLayout->removeWidget(cameraControls->presets);
        cameraControls->presets->hide();
        cameraControls->presets->setParent(nullptr);
    }
}

void MainWindowCameraControls::askForExternalProperties()
{
    QMessageBox box(QMessageBox::Question, tr("No VERIDAN Camera!"),
                    QStringLiteral("No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ). Do you want to open an "
                                   "external camera properties window?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("noCameraBox"));
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(pushButtonStyleSheet());
    box.setDefaultButton(QMessageBox::Yes);
    // The connection is tested after the box closes, since the camera can go away while the
    // question is open.
    if (box.exec() == QMessageBox::Yes && cameraConnected && captureController)
        captureController->showDeviceProperties(static_cast<int>(winId()));
}

// What happens depends on two flags. Outside stacking a missing camera drops the control and ends
// here, while a found one gets panel, presets and calibration signals. In stacking mode the method
// goes on even without a camera, but places no widgets.
void MainWindowCameraControls::updateCameraControlsGUI()
{
    if (!sideMenu || !cameraControls)
        return;
    sideMenu->cameraControlsButton->setEnabled(true);
    hideSearchSplash();
    // This is the control's own flag for its serial camera, not the window's member of the same
    // name.
    const bool found = cameraControls->cameraConnected;

    if (!focusStackingMode && !found) {
        setCameraButtonConnected(false);
        // Dropped before the question appears, because the box runs an event loop in which a
        // half-connected control could still be used.
        dropCameraControls();
        if (captureController)
            captureController->setCameraAutoReconnect(true);
        askForExternalProperties();
        return;
    }
    if (!focusStackingMode)
        placeCameraWidgets();
    // The automatic stacking button is shown only when a camera answered and the panel exists.
    if (FocusStackingWidget *stacking = pictureStrip ? pictureStrip->focusStackingPanel() : nullptr;
        found && stacking) {
        showAutomatedStackingButtons(stacking, true);
    }
    if (found && !focusStackingMode) {
        // This method can run more than once for the same control; unique connections keep each
        // signal from reaching its slot twice.
        connect(cameraControls, &CameraControls::grabAFSImage, this, &VeridanMainWindow::automateFocusStacking,
                Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::processAutomatedFocusStacking, this,
                &VeridanMainWindow::processAutomatedFocusStacking, Qt::UniqueConnection);
    }
    // The result is ignored on purpose of the flow: a refused password only keeps the dialog shut,
    // and the connection is completed all the same.
    showCameraDialogUnlocked();

    // From here on a right click on the camera button disconnects, and a left click only opens the
    // dialog.
    cameraSettingsMode = true;
    updateCameraControlFlags();
    connect(cameraControls, &CameraControls::disconnectCamera, this, &VeridanMainWindow::disconnectCameraControls,
            Qt::UniqueConnection);
    if (!focusStackingMode)
        connectCalibrationSignals();
    // toggle() would switch an active display off, hence the test first.
    if (!ui->actionMeasurement_Display->isChecked())
        ui->actionMeasurement_Display->toggle();
    // click() also emits clicked, which setChecked() would not do, so handlers of that signal run
    // as if the user had pressed the button.
    if (!sideMenu->distortionCorrectionButton->isChecked())
        sideMenu->distortionCorrectionButton->click();
}

// The control's magnification, failure and resolution reports, then its field of view.
void MainWindowCameraControls::connectCalibrationSignals()
{
    connect(cameraControls, &CameraControls::setAutoCalibration, this, &VeridanMainWindow::setAutoMagnification,
            Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::cameraSignalFailure, this, &VeridanMainWindow::cameraFailure,
            Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::changeCameraSettings, this, &VeridanMainWindow::k50resolutionChanged,
            Qt::UniqueConnection);
    // Read last, so that reports triggered by the reading find their slots connected.
    cameraControls->readCameraValues();
}

// With automatic stacking on offer the other button reads "Manual" to set the two apart; on its
// own it reads "Run". Either button may be absent.
void MainWindowCameraControls::showAutomatedStackingButtons(FocusStackingWidget *stacking, bool shown)
{
    if (stacking->autoButton)
        stacking->autoButton->setVisible(shown);
    if (stacking->manualButton)
        stacking->manualButton->setText(shown ? tr("Manual") : tr("Run"));
}

// After the password when the lock is on; back to live video first.
bool MainWindowCameraControls::showCameraDialogUnlocked()
{
    // Passes at once when the lock is off. After a cancelled or wrong password neither the view
    // mode nor the dialog is touched.
    if (!setPassword())
        return false;
    if (viewMode != 0)
        playPauseVideoSwitch();
    if (cameraControls)
        cameraControls->showCameraDialog();
    return true;
}

// ---------------------------------------------------------------- disconnecting

void MainWindowCameraControls::dropCameraControls()
{
    session->dropCameraControls(this);
    // The flags are copies of the session's state, so they have to be read again after the control
    // is gone.
    updateCameraControlFlags();
}

// Index 0 holds the session's VISCA state and index 1 its framed-camera state. Nothing refreshes
// them by itself, so call this after a change of control or mode.
void MainWindowCameraControls::updateCameraControlFlags()
{
    cameraControlFlags[0] = session->viscaCameraInUse();
    cameraControlFlags[1] = session->framedCameraInUse();
}

void MainWindowCameraControls::disconnectCameraSettings()
{
    if (!sideMenu)
        return;
    pauseReconnectionAndSettle();
    // During the reset that follows a resolution change the control is kept: the button is shown
    // as connected again and nothing is torn down.
    if (session->resettingAfterResolutionChange()) {
        setCameraButtonConnected(true);
        sideMenu->focusStackingButton->setEnabled(true);
        return;
    }
    setCameraButtonConnected(false);
    if (cameraControls) {
        cameraControls->hideCameraDialog();
        // Cut before the teardown, so the control cannot ask for another disconnect while it is
        // being removed.
        QObject::disconnect(cameraControls, &CameraControls::disconnectCamera, this, nullptr);
    }
    cameraFailurePending = false;
    cameraSettingsMode = false;
    updateCameraControlFlags();
    // In stacking mode the control stays alive without its dialog, and connectCameraSettings can
    // pick it up again.
    if (!focusStackingMode) {
        removeCameraWidgets();
        dropCameraControls();
        removeAutoCalibration();
        // Clicked only when checked, as a click on an unchecked button would turn the correction
        // on.
        if (sideMenu->distortionCorrectionButton->isChecked())
            sideMenu->distortionCorrectionButton->click();
    }
    if (captureController)
        captureController->setCameraAutoReconnect(true);
    sideMenu->focusStackingButton->setEnabled(true);
}

// The order matters: disconnectCameraSettings runs while focusStackingMode is still set and so
// leaves a stacking control alone. The block after it then removes that control and clears the
// mode.
void MainWindowCameraControls::disconnectAllCameraControls()
{
    if (cameraSettingsMode)
        disconnectCameraSettings();
    if (sideMenu && sideMenu->focusStackingButton->isChecked()) {
        if (focusStackingMode && cameraControls) {
            removeCameraWidgets();
            dropCameraControls();
        }
        focusStackingMode = false;
        updateCameraControlFlags();
        if (FocusStackingWidget *stacking = pictureStrip ? pictureStrip->focusStackingPanel() : nullptr)
            showAutomatedStackingButtons(stacking, false);
    }
    // Also needed when only stacking was active, because disconnectCameraSettings does not reach
    // its own call in stacking mode.
    removeAutoCalibration();
}

// ---------------------------------------------------------------- dialog, failure, help

void MainWindowCameraControls::openCameraSettings()
{
    // Without a connection this only starts one; the dialog follows from updateCameraControlsGUI.
    // For a USB camera the mode is not set by connecting, so the next click asks for the
    // adjustment window again.
    if (!cameraSettingsMode) {
        cameraSettings(true);
        return;
    }
    if (cameraControls)
        showCameraDialogUnlocked();
}

void MainWindowCameraControls::cameraFailure()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::cameraFailure", __LINE__);
    // A running automated stack is not interrupted by a box; the failure is only noted, and a
    // later disconnect clears the note.
    if (automatedStackingActive) {
        cameraFailurePending = true;
        return;
    }
    // The facade repeats its failure; one box and one disconnect per control.
    if (!cameraControls || failureReportedFor == cameraControls)
        return;
    // Set before exec(), whose event loop can deliver the repeated failure signal while the box is
    // still open.
    failureReportedFor = cameraControls;
    QMessageBox box(QMessageBox::Information, tr("Camera Failure!"),
                    tr("Camera failed to respond! Try reconnecting the serial port!"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("cameraFailureBox"));
    box.exec();
    // Only the control that failed is disconnected, and not while the window closes.
    QTimer::singleShot(failureDisconnectDelayMs, this, [this, failed = QPointer<CameraControls>(cameraControls)] {
        // The QPointer turns null if the control is deleted during the delay, and the comparison
        // catches a new control that has taken its place.
        if (failed && failed == cameraControls && !closing && !layerDestroying)
            disconnectCameraControls();
    });
}

// Only hides the windows; cameraSettingsMode is left alone, so the camera stays connected.
void MainWindowCameraControls::hideCameraControlWidgets()
{
    FocusStackingWidget *stacking = pictureStrip ? pictureStrip->focusStackingPanel() : nullptr;
    if (sideMenu && sideMenu->focusStackingButton->isChecked() && stacking)
        stacking->hide();
    if (cameraSettingsMode && cameraControls)
        cameraControls->hideCameraDialog();
}

void MainWindowCameraControls::getCameraControlsHelp()
{
    HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("SettinguptheCameraandtheLens.htm"));
}

void MainWindowCameraControls::detectAnomaly()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::detectAnomaly", __LINE__);
}

// Left and right presses on the camera button are handled here and consumed: left opens the dialog
// or connects, right switches between connected and disconnected.
bool MainWindowCameraControls::eventFilter(QObject *watched, QEvent *event)
{
    // The destroying test comes first, so the side menu is not touched during teardown.
    if (!destroying && sideMenu && watched == sideMenu->cameraControlsButton
        && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            openCameraSettings();
            return true;
        }
        if (press->button() == Qt::RightButton) {
            cameraSettings(!cameraSettingsMode);
            return true;
        }
    }
    // Only the right button is taken; a left press on the barcode button goes on to the base class
    // and works as usual.
    if (!destroying && sideMenu && watched == sideMenu->barcodeButton && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        changeBarCodeCustomTemplatePath();
        return true;
    }
    return MainwindowMeasurements::eventFilter(watched, event);
}
