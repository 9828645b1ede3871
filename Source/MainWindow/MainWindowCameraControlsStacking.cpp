// Focus stacking in the main window: the mode with its side panel and the serial camera's
// panel, and the automated pass in which the camera steps its focus and each frame on
// screen is fused into a running stack, saved and shown at the end.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/DeviceNames.h"
#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "Imaging/FocusStackingEngine.h"
#include "Imaging/ImageEditing.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/SnapshotNaming.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Platform/Files/SafePictureWriter.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplashScreen>
#include <QToolButton>

#include <memory>

namespace {

// Used for frames and for the stacked result alike; QImageWriter takes a quality from 0 to 100.
constexpr int stackingPictureQuality = 75;
// Added to the bar for each frame the camera announces. QProgressBar ignores a value outside its
// range, so a very long series leaves the bar where it stands instead of overrunning it.
constexpr int progressStep = 4;

void trace(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// A null panel or a panel without its label is accepted, so the pass can hand over the result of
// stackingPanel() untested.
void showStatus(FocusStackingWidget *panel, const char *colour, const QString &text)
{
    if (!panel || !panel->statusLabel)
        return;
    panel->statusLabel->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(colour)));
    panel->statusLabel->setText(text);
}

void setProgress(FocusStackingWidget *panel, int value)
{
    if (panel && panel->progressBar)
        panel->progressBar->setValue(value);
}

} // namespace

// Asked for anew at each use instead of being kept, because the strip owns the panel's coming and
// going. The result is null without a strip.
FocusStackingWidget *MainWindowCameraControls::stackingPanel() const
{
    return pictureStrip ? pictureStrip->focusStackingPanel() : nullptr;
}

// ---------------------------------------------------------------- the mode

void MainWindowCameraControls::enableFocusStackingGUI(bool on)
{
    // The widgets are switched here first and the camera second: the panel enters or leaves the
    // layout, then focusStacking() takes on or releases the serial camera.
    trace(on ? QStringLiteral("on") : QStringLiteral("off"), "MainWindowCameraControls::enableFocusStackingGUI",
          __LINE__);
    if (destroying || !sideMenu || !pictureStrip)
        return;
    // Locked while the mode changes. focusStacking() unlocks it as its last step, even when the
    // mode still waits for the camera search.
    sideMenu->cameraControlsButton->setEnabled(false);
    // Closing the table can bring back the folder view or the stacking panel, so it must come
    // before the show and hide calls of the branches below.
    if (ui->actionTable->isChecked())
        measurementTableClicked(false);

    if (on) {
        sideMenu->focusStackingButton->setChecked(true);
        pictureStrip->initFocusStacking();
        FocusStackingWidget *panel = stackingPanel();
        ui->folderView->hide();
        // The panel stands directly above the strip.
        ui->verticalLayout_4->removeWidget(pictureStrip);
        // addWidget() appends at the end of the layout, so the strip is taken out and added again
        // after the panel.
        ui->verticalLayout_4->addWidget(panel);
        ui->verticalLayout_4->addWidget(pictureStrip);
        // The mode starts without the automated buttons; updateFSGUI() turns them on once a camera
        // is known to be connected.
        showAutomatedStackingButtons(panel, false);
        // The unique connection matters because initializeautomatedFS() both starts and cancels:
        // connected twice, it would run twice for a single click.
        connect(panel, &FocusStackingWidget::automateFocus, this, &VeridanMainWindow::initializeautomatedFS,
                Qt::UniqueConnection);
        connect(panel, &FocusStackingWidget::checkPlay, this, &VeridanMainWindow::playVideo, Qt::UniqueConnection);
    } else {
        if (FocusStackingWidget *panel = stackingPanel()) {
            // The null slot cuts every connection from this signal to the window, whichever method
            // it leads to.
            QObject::disconnect(panel, &FocusStackingWidget::automateFocus, this, nullptr);
            QObject::disconnect(panel, &FocusStackingWidget::checkPlay, this, nullptr);
            ui->verticalLayout_4->removeWidget(panel);
            panel->hide();
        }
        pictureStrip->removeFocusStacking();
        ui->folderView->show();
        sideMenu->focusStackingButton->setChecked(false);
    }
    // Called once the panel is in place, because updateFSGUI() may be reached from here at once
    // and sets the buttons on that panel.
    focusStacking(on);
}

void MainWindowCameraControls::focusStacking(bool on)
{
    trace(on ? QStringLiteral("on") : QStringLiteral("off"), "MainWindowCameraControls::focusStacking", __LINE__);
    if (!sideMenu)
        return;
    if (on)
        enterFocusStacking();
    else
        leaveFocusStacking();
    sideMenu->cameraControlsButton->setEnabled(true);
}

void MainWindowCameraControls::enterFocusStacking()
{
    // There are three ways on: wait for a search already running, set the mode up at once, or
    // start a search and set it up when the control reports.
    sideMenu->focusStackingButton->setChecked(true);
    // These cameras have no serial control, and the camera-settings mode has made it already.
    const bool controlNotNeeded = isUsbCameraName(deviceName) || isScopeCameraName(deviceName)
                                  || isGenericUvcCameraName(deviceName);
    // A control that neither mode has claimed yet comes from an earlier click whose search has not
    // reported. That click may have connected the same slot already; the unique flag then adds
    // nothing, so the setup runs once per report.
    if (cameraControls && !cameraSettingsMode && !focusStackingMode) {
        // A search is under way; the mode is set up once it has ended.
        connect(cameraControls, &CameraControls::cameraControlsUpdated, this,
                &VeridanMainWindow::focusStackingControlsEnabled,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    // For a camera without serial control, updateFSGUI() returns at its first test:
    // focusStackingMode is not set, but the zoom, resolution and reconnect steps around it still
    // run.
    if (cameraSettingsMode || cameraControls || controlNotNeeded) {
        focusStackingControlsEnabled();
        return;
    }
    // Stays locked until focusStackingControlsEnabled() unlocks it, so a second click cannot start
    // another search.
    sideMenu->focusStackingButton->setEnabled(false);
    searchSplash()->show();
    // Gives the splash a chance to paint before the camera control is created.
    QCoreApplication::processEvents();
    session->createCameraControls(sideMenu->distortionCorrectionButton);
    // Queued, because the slot may drop the camera control and must not do so from inside that
    // object's own signal.
    connect(cameraControls, &CameraControls::cameraControlsUpdated, this,
            &VeridanMainWindow::focusStackingControlsEnabled, Qt::QueuedConnection);
    connect(cameraControls, &CameraControls::helpClicked, this, [this] { getCameraControlsHelp(); });
}

void MainWindowCameraControls::leaveFocusStacking()
{
    // This also covers leaving during the camera search: focusStackingMode is not set yet, and
    // updateFSGUI() drops the control later when it finds the button unchecked.
    if (!focusStackingMode)
        return;
    if (session->resettingAfterResolutionChange()) {
        // Leaving now would cut the camera's reset short; the next click tries again.
        sideMenu->focusStackingButton->setChecked(true);
        return;
    }
    if (cameraControls) {
        // The camera finishes a running series on its own; its signals reach nobody.
        QObject::disconnect(cameraControls, &CameraControls::grabAFSImage, this, nullptr);
        QObject::disconnect(cameraControls, &CameraControls::processAutomatedFocusStacking, this, nullptr);
    }
    // Runs whether or not a pass is under way, so the Auto and manual buttons are back to normal
    // for the next entry.
    endAutomatedPass();
    // A camera failure held back for the pass is discarded here, not reported, since the mode it
    // belongs to is ending.
    cameraFailurePending = false;
    focusStackingMode = false;
    updateCameraControlFlags();
    // The control is shared with the camera-settings mode. While that mode is on, the control and
    // its widgets stay, and only the stacking signals have been cut.
    if (!cameraSettingsMode && cameraControls) {
        removeCameraWidgets();
        dropCameraControls();
        removeAutoCalibration();
        // A click instead of setChecked(), so that the button's clicked signal is sent as well.
        // updateFSGUI() switches the correction on in the same way.
        if (distortionCorrectionChecked())
            sideMenu->distortionCorrectionButton->click();
    }
}

// After the camera search, or at once when the control exists or is not needed.
void MainWindowCameraControls::focusStackingControlsEnabled()
{
    trace(QStringLiteral("start"), "MainWindowCameraControls::focusStackingControlsEnabled", __LINE__);
    QCoreApplication::processEvents();
    if (sideMenu)
        sideMenu->focusStackingButton->setEnabled(true);
    disableZoomControls();
    updateFSGUI();
    if (!cameraSettingsMode)
        selectUhdResolution();
    if (captureController)
        captureController->setCameraAutoReconnect(true);
    QCoreApplication::processEvents();
}

void MainWindowCameraControls::updateFSGUI()
{
    if (!cameraControls || !sideMenu)
        return;
    hideSearchSplash();
    const bool found = cameraControls->cameraConnected;
    // In the camera-settings mode the control and its widgets belong to that mode, so nothing is
    // dropped or placed here. A camera that is not connected can then get past this block, which
    // is why found is tested again below.
    if (!cameraSettingsMode) {
        if (!sideMenu->focusStackingButton->isChecked()) {
            // The mode was left while the camera was searched for.
            dropCameraControls();
            return;
        }
        if (!found) {
            QMessageBox box(QMessageBox::Information, tr("No VERIDAN Camera!"),
                            tr("No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!"),
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("noStackingCameraBox"));
            box.setWindowIcon(windowIcon());
            box.exec();
            // The panel stays open without its automated buttons, and the mode flag is not set.
            dropCameraControls();
            return;
        }
        placeCameraWidgets();
    }
    if (FocusStackingWidget *panel = stackingPanel(); found && panel)
        showAutomatedStackingButtons(panel, true);
    if (cameraControls->presets)
        cameraControls->presets->show();
    // Cleared before the frame signals are connected, since both of their slots turn a call away
    // while this flag is false.
    automatedStackingActive = false;
    if (cameraControls->panel)
        cameraControls->panel->show();
    if (!cameraSettingsMode)
        connectCalibrationSignals();
    // updateFSGUI() can run again for the same control, when the mode is entered anew beside the
    // camera settings for example. A second connection would put each frame into the stack twice.
    connect(cameraControls, &CameraControls::grabAFSImage, this, &VeridanMainWindow::automateFocusStacking,
            Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::processAutomatedFocusStacking, this,
            &VeridanMainWindow::processAutomatedFocusStacking, Qt::UniqueConnection);
    // Until this line leaveFocusStacking() finds nothing to undo. updateCameraControlFlags()
    // follows each change of the flag, here and there.
    focusStackingMode = true;
    updateCameraControlFlags();
    // The click toggles, so the state is tested first; otherwise a correction that is already on
    // would be switched off.
    if (!distortionCorrectionChecked())
        sideMenu->distortionCorrectionButton->click();
}

// ---------------------------------------------------------------- the pass

void MainWindowCameraControls::initializeautomatedFS()
{
    // One button serves both ways: automatedStackingActive decides whether this call cancels the
    // running pass or starts a new one.
    trace(automatedStackingActive ? QStringLiteral("cancel") : QStringLiteral("start"),
          "MainWindowCameraControls::initializeautomatedFS", __LINE__);
    FocusStackingWidget *panel = stackingPanel();
    if (automatedStackingActive) {
        // The camera is stopped before the pass is closed. A step that still arrives afterwards is
        // turned away at the top of automateFocusStacking().
        if (cameraControls)
            cameraControls->stopAutomatedFocusStacking();
        endAutomatedPass();
        if (panel && panel->statusLabel)
            panel->statusLabel->clear();
        setProgress(panel, 0);
        return;
    }
    if (!cameraControls)
        return;
    // Frames are read from the live view, which viewMode 0 stands for, so any other view is
    // switched first.
    if (viewMode != 0)
        playPauseVideoSwitch();
    // The pass must be open before the camera starts, because the first frame arrives within that
    // call and automateFocusStacking() drops it unless the flag and the engine are set.
    session->beginAutomatedPass();
    if (panel && panel->autoButton)
        panel->autoButton->setText(tr("Cancel"));
    if (panel && panel->manualButton)
        panel->manualButton->setEnabled(false);
    // Grabs the first frame before it returns.
    cameraControls->startAutomatedFocusStacking();
    if (panel) {
        panel->clearImageWidget();
        showStatus(panel, "green", QStringLiteral("Processing Please Wait...."));
        // Overwrites the step already added by the first frame. Ten further frames then bring the
        // bar to 5 + 10 * 4 = 45.
        setProgress(panel, 5);
    }
    session->readFrameSaving();
}

void MainWindowCameraControls::automateFocusStacking()
{
    // A step after a cancel or after the mode was left.
    if (!automatedStackingActive || !stackingEngine)
        return;
    // Tracking and the view's timer are paused around the read and resumed in the reverse order.
    if (captureController)
        captureController->stopTracking();
    if (liveView)
        liveView->stopTimer();
    // The step counts even when no frame can be read below, so the bar follows the camera's series
    // and not the size of the stack.
    if (FocusStackingWidget *panel = stackingPanel(); panel && panel->progressBar)
        panel->progressBar->setValue(panel->progressBar->value() + progressStep);
    const QImage frame = liveView ? liveView->getFreezedImage() : QImage();
    // Resumed before the null test, so that a missing frame cannot leave the view and the tracking
    // stopped.
    if (liveView)
        liveView->startTimer();
    if (captureController)
        captureController->startTracking();
    // A missing frame is logged and skipped; the pass goes on with the next step.
    if (frame.isNull()) {
        trace(QStringLiteral("no frame on screen"), "MainWindowCameraControls::automateFocusStacking", __LINE__);
        return;
    }
    // Stacked before it is saved, because a failed save ends the pass through
    // stopPassAfterFailedFrame().
    session->addStackingFrame(frame);
    if (saveStackingFrames)
        saveFocusStackingImage(frame);
}

void MainWindowCameraControls::processAutomatedFocusStacking()
{
    trace(QStringLiteral("start"), "MainWindowCameraControls::processAutomatedFocusStacking", __LINE__);
    // The end of a series can still be announced after a cancel, when there is no pass left to
    // finish.
    if (!automatedStackingActive || !stackingEngine)
        return;
    FocusStackingWidget *panel = stackingPanel();
    const QImage picture = stackedPicture(panel);
    if (picture.isNull()) {
        // Nothing to show: the pass ends here, so the lens correction and a camera failure
        // are not held back by it.
        showStatus(panel, "red", tr("Processing Failed!"));
        endAutomatedPass();
        reportPendingCameraFailure();
        return;
    }
    setProgress(panel, 100);
    applyStackingLensCorrection();
    // Must come before the save: saveFocusStackingImage() takes a picture for a mere frame as long
    // as automatedStackingActive is set.
    endAutomatedPass();
    // Shown before it is saved, so the result is on screen even if writing it fails.
    changeScene(picture);
    saveFocusStackingImage(picture);
    // After the listing, which clears the panel's status.
    showStatus(panel, "green", tr("Processed!"));
    reportPendingCameraFailure();
}

QImage MainWindowCameraControls::stackedPicture(FocusStackingWidget *panel)
{
    // The null image is the sign of failure for processAutomatedFocusStacking(), which then
    // reports it and ends the pass.
    if (!session->stackHasResult())
        return QImage();
    showStatus(panel, "green", tr("Please wait while it may take up to 15 seconds..."));
    setProgress(panel, 95);
    // Read only now, at the end of the series, so the choice can still be changed while frames are
    // coming in.
    const bool sharpen = panel && panel->enhancedButton && panel->enhancedButton->isChecked();
    setProgress(panel, 99);
    return session->stackedPicture(sharpen);
}

void MainWindowCameraControls::endAutomatedPass()
{
    // The common end for a cancel, a finished or failed pass and leaving the mode. It restores the
    // two buttons changed by initializeautomatedFS(); stopping the camera and setting the status
    // text are left to the caller.
    session->endAutomatedPass();
    FocusStackingWidget *panel = stackingPanel();
    if (panel && panel->autoButton)
        panel->autoButton->setText(tr("Auto"));
    if (panel && panel->manualButton)
        panel->manualButton->setEnabled(true);
}

void MainWindowCameraControls::reportPendingCameraFailure()
{
    if (!cameraFailurePending)
        return;
    // Cleared before the call, so that coming back here from within cameraFailure() does not
    // report the same failure again.
    cameraFailurePending = false;
    cameraFailure();
}

// Turns the stored camera settings into the key of an entry in lensOperations. The flag pointer
// must not be null, as it is written before the type is looked at.
QString MainWindowCameraControls::stackingLensOperationFor(int cameraType, bool k50AltResolution,
                                                           bool k70AltResolution, int maxWorkingDistance,
                                                           bool *flag)
{
    // Only the exact value 1 counts as long; the default of 0 does not.
    const bool longWorkingDistance = maxWorkingDistance == 1;
    // The HLZ routines take no pass flag.
    *flag = !CameraControls::isHLZCamera(cameraType);
    switch (cameraType) {
    case 1:
        return QStringLiteral("P70lensCorrection");
    case 2:
        return k50AltResolution ? QStringLiteral("K50AltResLensCorrection") : QStringLiteral("K50lensCorrection");
    // This type depends on two settings: with the alternative resolution, a working distance
    // setting of 1 gives K70900AltResLensCorrection and 0 gives K702160PlensCorrection.
    case 3:
        if (k70AltResolution)
            return longWorkingDistance ? QStringLiteral("K70900AltResLensCorrection")
                                       : QStringLiteral("K702160PlensCorrection");
        return longWorkingDistance ? QStringLiteral("K70900lensCorrection") : QStringLiteral("K70lensCorrection");
    case 4:
        return QStringLiteral("P75lensCorrection");
    case 5:
        return QStringLiteral("HLZPlensCorrection");
    case 6:
        return k70AltResolution ? QStringLiteral("HLZKAltResLensCorrection") : QStringLiteral("HLZKlensCorrection");
    case 7:
        return QStringLiteral("HLZPXlensCorrection");
    case 8:
        return QStringLiteral("HLZKXlensCorrection");
    case 9:
        return QStringLiteral("M48lensCorrection");
    default:
        return QString();
    }
}

void MainWindowCameraControls::applyStackingLensCorrection()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Three things are needed: the option switched on, one of the two camera modes active, and a
    // stored model. A missing model would otherwise be read as type 0, which has no operation.
    if (!store->value(QStringLiteral("Enable Lens Correction"), false).toBool()
        || (!focusStackingMode && !cameraSettingsMode) || !store->contains(QStringLiteral("Camera Model")))
        return;
    bool flag = true;
    const QString operation =
        stackingLensOperationFor(store->value(QStringLiteral("Camera Model")).toInt(),
                                 store->value(QStringLiteral("K50CameraresVal"), false).toBool(),
                                 store->value(QStringLiteral("K70CameraresVal"), false).toBool(),
                                 store->value(QStringLiteral("MaxWorkingDistanceCamera"), 0).toInt(), &flag);
    // A name without an entry, or with an empty one, is passed over without a message, so a new
    // camera type needs both a case above and an entry in the map.
    const auto found = lensOperations.constFind(operation);
    if (found != lensOperations.constEnd() && *found)
        (*found)(frameWidth, frameHeight, flag);
}

// ---------------------------------------------------------------- saving

void MainWindowCameraControls::saveFocusStackingImage(const QImage &image)
{
    const QString folder = workFolder();
    const QString name =
        SnapshotNaming::unusedName(folder, SnapshotNaming::workFolderName(imagePrefix, QDateTime::currentDateTime()),
                                   snapImageFormat);
    // Frames are saved while the pass runs; what comes after it is the stacked result.
    const bool result = focusStackingMode && !automatedStackingActive;
    // The parts are joined as they are, so the folder has to end with a separator and the format
    // has to bring its own dot.
    const QString file = folder + name + snapImageFormat;
    // Empty means success further down. That is why a failed write without an error text is given
    // one of its own.
    QString failure;
    if (folder.isEmpty() || name.isEmpty())
        failure = QStringLiteral("no free name");
    else if (!writeStackingPicture(file, image, &failure))
        failure = failure.isEmpty() ? QStringLiteral("write failed") : failure;
    if (!failure.isEmpty()) {
        const QString what = result ? QStringLiteral("the stacked picture") : QStringLiteral("a frame");
        trace(QStringLiteral("Could not write %1 %2: %3").arg(what, file, failure),
              "MainWindowCameraControls::saveFocusStackingImage", __LINE__);
        // A failed result only needs a message, while a failed frame also stops the pass. A
        // picture that is neither is just logged.
        if (result) {
            showStackingSaveFailure(tr("Failed to save the stacked picture!"), file, failure);
        } else if (automatedStackingActive) {
            stopPassAfterFailedFrame();
            showStackingSaveFailure(tr("Failed to save a frame of the automated focus stacking! The pass was "
                                       "stopped; the pictures saved before it are kept."),
                                    file, failure);
            reportPendingCameraFailure();
        }
        return;
    }
    // Only the result is added to the strip; saved frames are left in the folder without being
    // listed.
    if (result && pictureStrip)
        pictureStrip->addFocusStackingImage(folder, name + snapImageFormat);
}

// The failure text is set only when false is returned and may be empty even then; the caller fills
// it in.
bool MainWindowCameraControls::writeStackingPicture(const QString &file, const QImage &image, QString *failure)
{
    SafePictureWriter out(file, SnapshotNaming::writerFormat(snapImageFormat));
    QImageWriter &writer = out.writer();
    writer.setQuality(stackingPictureQuality);
    writer.setOptimizedWrite(true);
    if (metadataBlock) {
        PictureMetadataBlock::Header header;
        header.device = deviceName;
        // The size is taken from the picture itself and not from the window's frame size.
        header.width = image.width();
        header.height = image.height();
        header.screenMagnification = screenMagnification;
        metadataBlock->saveTable(&writer, header);
    }
    if (out.write(image))
        return true;
    *failure = out.errorString();
    return false;
}

void MainWindowCameraControls::stopPassAfterFailedFrame()
{
    // Stopped before the message box: its event loop would otherwise let the camera's
    // timer grab and save further frames behind it.
    if (cameraControls)
        cameraControls->stopAutomatedFocusStacking();
    endAutomatedPass();
    FocusStackingWidget *panel = stackingPanel();
    // The bar goes back to 0 as after a cancel, but here the status keeps the failure visible
    // instead of being cleared.
    showStatus(panel, "red", tr("Processing Failed!"));
    setProgress(panel, 0);
}

void MainWindowCameraControls::showStackingSaveFailure(const QString &text, const QString &file,
                                                       const QString &failure)
{
    // exec() blocks in an event loop of its own until the box is closed, so callers settle the
    // state of the pass first. The text has three lines: the message, the file and the reason.
    QMessageBox box(QMessageBox::Warning, tr("Error!"),
                    text + QLatin1Char('\n') + file + QLatin1Char('\n') + failure, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("stackingSaveFailureBox"));
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(DialogStyle::pushButtons());
    box.exec();
}
