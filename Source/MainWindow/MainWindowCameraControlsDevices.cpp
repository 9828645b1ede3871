// Capture-device choice and the life of the capture controller.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/CameraCaptureBox.h"
#include "App/DEZFingerWidgets.h"
#include "App/DeviceNames.h"
#include "App/ZaruzaveButtons.h"
#include "App/Logger.h"
#include "App/VeridanCameraPreferences.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "MainWindow/FullVersionMenu.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LibraryCameras/DEZResolution.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

} // namespace

// The new controller has no QObject parent, so no parent deletes it; whoever receives the pointer
// must see to its release.
VeridanVideoHandler *MainWindowCameraControls::createCaptureController()
{
    return new VeridanVideoHandler;
}

QString MainWindowCameraControls::nameOfDevice(int index) const
{
    return session->nameOfDevice(index);
}

// Runs a nested event loop, so slots of this window can run before it returns. Callers must
// afterwards check layerDestroying and whatever pointers they go on using, as switchOnCamera and
// restartCamera do. A wait of zero or less returns without handling a single event.
void MainWindowCameraControls::waitProcessingEvents(int ms)
{
    // Sleeps between events instead of polling for them: the deadline timer's own event
    // ends the last sleep, and the cores stay with the capture threads meanwhile.
    if (ms <= 0)
        return;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Qt's default coarse timer may be off by about five percent; the precise type keeps to
    // milliseconds.
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(ms);
    // The flag is looked at after each batch of events, so a teardown that begins during the wait
    // cuts it short instead of running out the full time.
    while (deadline.isActive() && !layerDestroying)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Turning a record button off ends its recording.
void MainWindowCameraControls::stopRecordingsWithWait()
{
    // The cast gives both entries the same base pointer type, which the braced list needs. Either
    // box may be missing and is then skipped.
    for (CameraCaptureBox *box : {captureBox.get(), static_cast<CameraCaptureBox *>(fingerBox)}) {
        if (!box)
            continue;
        for (QToolButton *button : {box->captureVideoButton, box->timeLapseButton}) {
            if (button && button->isChecked()) {
                // setChecked emits toggled() but not clicked(), so the recording can end here only
                // through something that follows the button's checked state.
                button->setChecked(false);
                // The second of event handling is spent per button that was on: nothing recording
                // costs no time, while one video and one time lapse together cost about two
                // seconds.
                waitProcessingEvents(1000);
            }
        }
    }
}

void MainWindowCameraControls::stopAllRecordings()
{
    stopBoxRecordings();
}

// markCategoryInitiated decides the log line: true logs the caller's closing word, false logs that
// the category was initiated before. Both detections call this last, after the restart has been
// requested.
void MainWindowCameraControls::writeInitiatedMarker(const QString &categoryName, const char *logEnd)
{
    if (CameraSession::markCategoryInitiated(categoryName))
        log(QString::fromLatin1(logEnd), "MainWindowCameraControls::writeInitiatedMarker", __LINE__);
    else
        log(QStringLiteral("Product is already initiated with default settings"),
            "MainWindowCameraControls::writeInitiatedMarker", __LINE__);
}

// Both detections start alike: measurements may go, recordings stop, the attached
// devices are listed and the device to start chosen.
CameraSession::StartChoice MainWindowCameraControls::detectAttachedDevices(bool preferStored)
{
    sceneData.saveFlag = true;
    stopRecordingsWithWait();
    // This comes after the wait for the recordings, so the list reflects what is attached once
    // they have ended.
    const CameraSession::StartChoice choice = session->startChoice(currentModule, preferStored);
    deviceCount = session->devices().size();
    return choice;
}

// Picks a device without regard to a stored one and restarts on it. autoDetectRunning stays set
// after this method returns, because the new controller may come later from destroyed();
// switchOnCamera clears it at its end. Until then a second detection, videoPin and
// selectUhdResolution return at once.
void MainWindowCameraControls::automaticallyDetectDevice()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::automaticallyDetectDevice", __LINE__);
    if (autoDetectRunning)
        return;
    if (automatedStackingActive)
        initializeautomatedFS();
    if (overlayWindowOpen())
        return;
    autoDetectRunning = true;
    const CameraSession::StartChoice choice = detectAttachedDevices(false);
    // Must be set before the restart, since switchOnCamera creates the controller from
    // deviceIndex.
    deviceIndex = choice.deviceIndex;
    restartCamera();
    writeInitiatedMarker(choice.category.name, "End");
}

// Has three outcomes. A stored device is restarted as it is, without the initiated marker. If the
// user must choose, a message leads to chooseDevice. Otherwise the proposed device is started and
// its category marked, as in automaticallyDetectDevice.
void MainWindowCameraControls::detectSettingsDevice()
{
    if (overlayWindowOpen())
        return;
    if (automatedStackingActive)
        initializeautomatedFS();
    const CameraSession::StartChoice choice = detectAttachedDevices(true);
    if (choice.stored) {
        deviceIndex = choice.deviceIndex;
        log(QStringLiteral("found previous stored device"), "MainWindowCameraControls::detectSettingsDevice",
            __LINE__);
        restartCamera();
        return;
    }
    if (choice.askUser) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        tr("No VERIDAN video capture hardware found. Please select Input device."), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("noHardwareBox"));
        box.setWindowIcon(windowIcon());
        for (QAbstractButton *button : box.buttons())
            button->setFixedSize(90, 25);
        box.exec();
        // chooseDevice sets the index and restarts the camera itself, so nothing more may follow
        // here.
        chooseDevice();
        return;
    }
    deviceIndex = choice.deviceIndex;
    restartCamera();
    writeInitiatedMarker(choice.category.name, "end");
}

void MainWindowCameraControls::chooseDevice()
{
    stopAllRecordings();
    if (automatedStackingActive)
        initializeautomatedFS();
    sceneData.saveFlag = true;

    QStringList entries = session->listDevices();
    deviceCount = entries.size();
    // The placeholder only gives the dialog a line to show. deviceCount was taken before it and
    // stays 0.
    if (entries.isEmpty())
        entries << tr("No video capture hardware.");

    bool ok = false;
    const QString picked = QInputDialog::getItem(this, tr("Input Device"), tr("Device:"), entries, 0,
                                                 false, &ok,
                                                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ok) {
        const int index = session->pickDevice(picked);
        // A negative index means that the picked text matched no device; index and name then keep
        // their earlier values.
        if (index >= 0) {
            deviceIndex = index;
            deviceName = session->nameOfDevice(index);
        }
    }
    // Runs after a cancel too, which restarts the device that was already chosen.
    restartCamera();
}

// Prepares the window for a new frame size and restarts the capture when the size was stored. The
// size travels by way of the stored settings under deviceName, not as an argument to the restart.
void MainWindowCameraControls::changeResolution(int width, int height)
{
    // click() is used rather than setChecked(false) so that handlers of clicked() run as well and
    // the correction is switched off as if by the user.
    if (sideMenu && sideMenu->distortionCorrectionButton
        && sideMenu->distortionCorrectionButton->isChecked())
        sideMenu->distortionCorrectionButton->click();
    overlayCaptionFont.setPointSize(
        CameraDeviceChoice::captionPointSize(width, overlayCaptionFont.pointSize()));

    // When storeResolution returns false there is no restart. videoPin learns which case occurred
    // by looking at the restart gate.
    if (CameraSession::storeResolution(deviceName, width, height))
        restartCamera();
}

int MainWindowCameraControls::chooseDeviceResolution()
{
    // The lines the device's node lists; a device that lists none of its own (a capture
    // card, a camera-library camera) takes every line.
    return showResolutionDialog(session->listedChoices());
}

bool MainWindowCameraControls::runCameraResolutionDialog()
{
    auto *dialog = new DEZResolution(this, deviceName, currentModule);
    dialog->setObjectName(QStringLiteral("cameraResolutionDialog"));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The dialog is a child of this window, so without this each opening would leave another one
    // alive until the window itself goes.
    dialog->deleteLater();
    return accepted;
}

bool MainWindowCameraControls::listsSeveralFrameSizes() const
{
    return session->listsSeveralFrameSizes();
}

// Takes one of three roads. USB and scope cameras use the DEZResolution dialog and restart if it
// is accepted. A device with a selectable size, or with several listed sizes, gets the line choice
// and goes through changeResolution. For the rest the action is disabled and the controller's own
// videoPin is called.
void MainWindowCameraControls::videoPin()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::videoPin", __LINE__);
    if (autoDetectRunning)
        return;
    if (isUsbCameraName(deviceName) || isScopeCameraName(deviceName)) {
        if (runCameraResolutionDialog())
            restartCamera();
        else
            log(QStringLiteral("Goes here? Canceled"), "MainWindowCameraControls::videoPin", __LINE__);
        return;
    }
    if (!captureController) {
        log(QStringLiteral("no capture controller"), "MainWindowCameraControls::videoPin", __LINE__);
        return;
    }
    if (captureController->hasSelectableResolution() || listsSeveralFrameSizes()) {
        ui->actionCamera_Pin->setEnabled(true);
        const CameraDeviceChoice::ResolutionChoice choice =
            CameraDeviceChoice::resolutionForChoice(chooseDeviceResolution());
        // The controller is tested again because it may have been removed while the choice was
        // being made.
        if (!choice.valid || !captureController)
            return;
        captureController->frameRate = choice.frameRate;
        // The next start checks that the device took the size.
        session->expectResolution(QSize(choice.width, choice.height), QSize(frameWidth, frameHeight));
        changeResolution(choice.width, choice.height);
        // A busy gate here means that changeResolution began a restart, whose start still needs
        // the expected size. A free gate means that none is pending, and the expectation would
        // otherwise be held against some later, unrelated start.
        if (!restartGate.isBusy())
            session->forgetExpectedResolution(); // nothing changed: no start to check
        return;
    }
    ui->actionCamera_Pin->setEnabled(false);
    captureController->videoPin();
}

// A K50 or K70 set to 2160p gets a capture of the same size when the device offers it.
void MainWindowCameraControls::selectUhdResolution()
{
    if (autoDetectRunning || !cameraControls || !cameraConnected || !captureController)
        return;
    if (!cameraControls->cameraReady() || !cameraControls->isUhdResolutionSelected())
        return;
    const CameraDeviceChoice::ResolutionChoice uhd = CameraDeviceChoice::resolutionForChoice(0);
    // The height test also keeps this from restarting over and over. If choice 0 is 2160 lines
    // high, a capture at 1080 is switched once; when called again at 2160, the method returns
    // here.
    if (!captureController->hasSelectableResolution() || frameHeight == uhd.height)
        return;
    log(QStringLiteral("switching to %1x%2").arg(uhd.width).arg(uhd.height),
        "MainWindowCameraControls::selectUhdResolution", __LINE__);
    captureController->frameRate = uhd.frameRate;
    changeResolution(uhd.width, uhd.height);
}

// Makes the next controller and brings the window in line with its device. It is reached directly
// from restartCamera when no controller exists, or from the old controller's destroyed(). The
// order matters: controller, connections, calibration, play, then the steps that depend on
// deviceName.
void MainWindowCameraControls::switchOnCamera()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::switchOnCamera", __LINE__);
    if (layerDestroying)
        return;
    // A second call (a second destroyed(), a call by name) never makes a second controller.
    if (captureController || switchingOn) {
        log(QStringLiteral("controller exists or is being made"),
            "MainWindowCameraControls::switchOnCamera", __LINE__);
        return;
    }
    // restartCamera has already claimed the gate on its way here. A call from elsewhere claims it
    // now, so that restarts requested during the wait below are held back and finish() has a
    // request to close.
    if (!restartGate.isBusy())
        restartGate.request();
    // captureController is still null during the wait below, so this flag alone turns away a
    // second call in that time.
    switchingOn = true;
    ui->actionCamera_Pin->setEnabled(false);
    changeImageVisiblity(true);
    if (liveView)
        liveView->clearScene();
    // The wait lets a removed controller's deletion and its device's release settle; the
    // first controller of a run has none before it.
    if (controllerMade)
        waitProcessingEvents(200);
    if (layerDestroying)
        return;

    log(QStringLiteral("captureController Initialized"), "MainWindowCameraControls::switchOnCamera",
        __LINE__);
    // Must leave captureController set: the connections and getFrameWidth below use it without a
    // null check.
    session->createController(deviceIndex);
    restartGate.controllerCreated();
    // Cleared only once the controller exists, so the guard at the top holds without a gap.
    switchingOn = false;
    connectCaptureController();

    viewMode = 1;
    // A device that gave no frame size yet keeps the width of the last calibration.
    if (const int width = captureController->getFrameWidth(); width > 0) {
        setDefCalibration(width);
        calibratedFrameWidth = width;
    }
    playUnlessPaused();
    zoomFit();

    // The preset bar, tooltip, serial buttons and contrast panel below are all chosen by this
    // name, so it has to be refreshed first.
    deviceName = nameOfDevice(deviceIndex);
    showPresetBarForDevice();
    if (resolutionSelectable()) {
        ui->actionCamera_Pin->setEnabled(true);
        ui->actionCamera_Pin->setToolTip(CameraDeviceChoice::resolutionToolTip(deviceName));
    } else {
        ui->actionCamera_Pin->setEnabled(false);
    }
    if (captureController)
        captureController->updateDeviceSettings(currentModule);
    showSerialCameraButtons();
    handPresetButtonsToController();
    if (captureController && isIndustrialCameraName(deviceName) && !capiCaseOpen) {
        captureController->updateCameraParameters();
        addContrastWidget(true);
    }
    if ((cameraSettingsMode || focusStackingMode) && cameraControls)
        readCameraValues();

    autoDetectRunning = false;
    log(QStringLiteral("Camera Values ENd"), "MainWindowCameraControls::switchOnCamera", __LINE__);
    // True when a restart was asked for while this one was under way. It is served last, when the
    // controller is complete and the gate can accept a new request.
    if (restartGate.finish()) {
        log(QStringLiteral("serving a restart requested meanwhile"),
            "MainWindowCameraControls::switchOnCamera", __LINE__);
        restartCamera();
    }
}

// Maker USB cameras (not the capillaroscopy ones) adjust by the contrast presets and have
// no serial camera control.
void MainWindowCameraControls::showPresetBarForDevice()
{
    const bool usbCamera = isUsbCameraName(deviceName);
    const bool capillaroscopyCamera = isCapillaroscopyCameraName(deviceName);
    // A capillaroscopy camera that also counts as a USB camera gets no preset bar, yet its serial
    // controls are still disconnected below.
    showContrastWidget(usbCamera && !capillaroscopyCamera);
    if (usbCamera)
        disconnectCameraControls();
}

// The preset buttons P1, P2, U1 and U2 of the preset panel go to the controller's adjustment
// in that order and start unchecked.
void MainWindowCameraControls::handPresetButtonsToController()
{
    // Without a controller the preferences are still updated and the buttons still reset.
    if (captureController)
        captureController->addPresetConnections(contrastPresetButtons());
    updateNewPreferences();
    resetContrastPresetButtons();
}

// USB cameras have no serial zoom camera: no camera-controls or lens-correction button.
// Once the window has loaded its full side menu, a restart (F12, a new device or size)
// leaves the buttons as the user has them.
void MainWindowCameraControls::showSerialCameraButtons()
{
    if (capiCaseOpen || !sideMenu)
        return;
    const bool usbCamera = isUsbCameraName(deviceName) || isScopeCameraName(deviceName)
                           || isGenericUvcCameraName(deviceName);
    // Open camera controls are closed for a USB camera even after the window has loaded; only the
    // visibility below is left alone from then on.
    if (usbCamera && sideMenu->cameraControlsButton->isChecked())
        cameraSettings(false);
    if (windowLoaded)
        return;
    sideMenu->cameraControlsButton->setVisible(!usbCamera);
    sideMenu->distortionCorrectionButton->setVisible(!usbCamera);
}

void MainWindowCameraControls::connectCaptureController()
{
    VeridanVideoHandler *controller = captureController;
    // disconnectCaptureController does not remove this connection, so a failure reported while the
    // controller is closing can still reach restartSoftware.
    connect(controller, &VeridanVideoHandler::cameraClosingFailure, this,
            &VeridanMainWindow::restartSoftware);
    // By the route in force: a DXF or overlay window showing live video keeps its frames.
    connectLiveRoute();
    connect(controller, &VeridanVideoHandler::cameraSignalFailed, this,
            &VeridanMainWindow::capillaroscopyDeviceFailure);
    connect(controller, &VeridanVideoHandler::snapImage, this, &VeridanMainWindow::captureImageClicked);
    // With a direct connection the lambda runs in the emitting thread and is done before the emit
    // returns. The controller as context ends the connection together with the controller.
    connect(controller, &VeridanVideoHandler::checkPlay, controller, [this] { playUnlessPaused(); },
            Qt::DirectConnection);
}

// The null slot removes every connection from that signal to this window, whichever slot it led
// to. destroyed() is left out on purpose of the restart: removeCaptureController has just
// connected it, and the next controller depends on it.
void MainWindowCameraControls::disconnectCaptureController()
{
    if (!captureController)
        return;
    disconnectLiveRoute();
    disconnect(captureController, &VeridanVideoHandler::updateVideoSignal, this, nullptr);
    disconnect(captureController, &VeridanVideoHandler::snapImage, this, nullptr);
    disconnect(captureController, &VeridanVideoHandler::cameraSignalFailed, this, nullptr);
}

// Ends the capture without arranging a successor; only the destroyed() connection made by
// removeCaptureController leads on to a new controller. Recordings are stopped first, while the
// grabber threads still run.
void MainWindowCameraControls::terminateCamera()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::terminateCamera", __LINE__);
    stopAllRecordings();
    cameraConnected = false;
    // Both grabber threads end before any receiver is let go.
    if (captureController)
        captureController->stopCameraThread();
    disconnectCaptureController();
    session->releaseController(true);
}

void MainWindowCameraControls::removeCaptureController()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::removeCaptureController", __LINE__);
    // Has to be connected before terminateCamera releases the controller, or destroyed() could
    // pass unheard and no new controller would be made.
    if (captureController)
        connect(captureController, &QObject::destroyed, this,
                qOverload<>(&VeridanMainWindow::switchOnCamera));
    if (isIndustrialCameraName(deviceName) && !capiCaseOpen)
        addContrastWidget(false);
    terminateCamera();
}

// Replaces the controller in steps: claim the gate, stop video and threads, let events settle,
// then remove the old controller. With an old controller present, the new one is made by
// switchOnCamera on destroyed(), so callers must not assume that it exists on return.
void MainWindowCameraControls::restartCamera()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::restartCamera", __LINE__);
    if (layerDestroying)
        return;
    // The gate lets one restart run at a time. A request refused here is picked up by finish() at
    // the end of switchOnCamera.
    if (!restartGate.request()) {
        log(QStringLiteral("a restart is under way; it serves this request"),
            "MainWindowCameraControls::restartCamera", __LINE__);
        return;
    }
    if (!captureController) {
        switchOnCamera();
        log(QStringLiteral("END"), "MainWindowCameraControls::restartCamera", __LINE__);
        return;
    }
    // With or without a connected camera: one road, the next controller from destroyed().
    stopVideo();
    captureController->stopCameraThread();
    // Events that the threads queued before stopping are handled here, while their receivers are
    // still connected; the connections go only in removeCaptureController.
    waitProcessingEvents(500);
    if (layerDestroying)
        return;
    removeCaptureController();
    log(QStringLiteral("Remove"), "MainWindowCameraControls::restartCamera", __LINE__);
    log(QStringLiteral("END"), "MainWindowCameraControls::restartCamera", __LINE__);
}

void MainWindowCameraControls::restartSoftware()
{
    // During a normal close the error is not shown and no state is saved; the program just leaves
    // with code 0.
    if (closing) {
        QCoreApplication::exit(0);
        return;
    }
    // Saved before the message, which blocks until answered, so the state is kept even if the
    // program is ended while the box is open.
    saveProgState();
    QMessageBox box(QMessageBox::Critical, tr("System Error!"),
                    tr("An unknown error has occurred. VERIDAN software will be restarted!"),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("systemErrorBox"));
    box.exec();
    QApplication::closeAllWindows();
    QCoreApplication::exit(10);
}

// Only a USB camera brings up the message, and detection waits until it is closed. Other devices
// go straight to detection, which does nothing if one is already running.
void MainWindowCameraControls::capillaroscopyDeviceFailure()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::capillaroscopyDeviceFailure", __LINE__);
    if (isUsbCameraName(deviceName)) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        tr("Capillaroscopy device is disconnected!\nPress Enter or F12 to restore"),
                        QMessageBox::Ok);
        box.setObjectName(QStringLiteral("restoreBox"));
        box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
        QAbstractButton *restore = box.button(QMessageBox::Ok);
        restore->setText(tr("Restore"));
        // Set after the text, because setText replaces a button's shortcut with the one in the
        // text, or clears it. The keypad modifier is needed for the Enter key of the number pad.
        restore->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Enter));
        box.exec();
    }
    automaticallyDetectDevice();
}

void MainWindowCameraControls::k50resolutionChanged()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::k50resolutionChanged", __LINE__);
    session->scheduleResetAfterResolutionChange();
}

void MainWindowCameraControls::resetK50CameraValues()
{
    // Without a side menu the reset itself is skipped too, not just the button changes.
    if (!sideMenu)
        return;
    log(QStringLiteral("start"), "MainWindowCameraControls::resetK50CameraValues", __LINE__);
    // Both buttons stay disabled until the reset returns, so neither can be clicked in the middle
    // of it. They are enabled afterwards whatever their state was before.
    sideMenu->focusStackingButton->setEnabled(false);
    sideMenu->cameraControlsButton->setEnabled(false);
    // The reset clears the camera's resolution-change mark, so it can be disconnected again.
    session->resetAfterResolutionChange();
    sideMenu->focusStackingButton->setEnabled(true);
    sideMenu->cameraControlsButton->setEnabled(true);
}
