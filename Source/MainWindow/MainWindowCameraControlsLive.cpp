// Live video: start, freeze, stop, the camera and still views, and the route of the
// live frames to the main view or to the DXF or overlay window.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/CameraCaptureBox.h"
#include "App/DEZFingerWidgets.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Compare/LiveSideWindow.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "View/ContrastAdjustmentVideo.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <exception>
#include <memory>

namespace {

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// The colon in front makes these paths of the Qt resource system; the template default below is an
// ordinary relative path.
const char freezeIcon[] = ":/Tessal/images/transparent icons/freeze.png";
const char liveIcon[] = ":/Tessal/images/transparent icons/live-play-white.png";
const char barCodeTemplateDefault[] = "Templates/Default-Barcode-Template.xlsx";

} // namespace

// ---------------------------------------------------------------- start and freeze

void MainWindowCameraControls::playVideo()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::playVideo", __LINE__);
    // viewMode 0 stands for live video and other values for a still picture, so a call while video
    // is live does nothing. Calls during teardown or a device restart are dropped.
    if (viewMode == 0 || destroying || restarting)
        return;
    if (!captureController) {
        log(QStringLiteral("no capture controller"), "MainWindowCameraControls::playVideo", __LINE__);
        return;
    }

    // exitOk returns to the select mode; a pan mode chosen before the freeze stays.
    const bool keepPanning = sceneData.activeTool == VeridanLiveScene::panMode;
    sideFileTable = false;
    exitOk();
    // The question runs events: a restart may have taken the controller, or another call
    // gone live, meanwhile.
    if (!captureController || viewMode == 0) {
        log(QStringLiteral("no capture controller after the question, or already live"),
            "MainWindowCameraControls::playVideo", __LINE__);
        return;
    }
    // A false saveFlag after exitOk means that the still picture stays: the device is not opened
    // again and viewMode keeps its value, but the steps after this branch still run.
    if (!sceneData.saveFlag) {
        log(QStringLiteral("sceneData.saveFlag == false"), "MainWindowCameraControls::playVideo", __LINE__);
    } else {
        clearTable();
        applyCurrentMagnification();
        saveCountingValues();

        const QString name = nameOfDevice(deviceIndex);

        // Opening the device again may change the grabber's frame size while it delivers.
        // Until frameWidth/frameHeight (read with every frame) and the side window follow
        // below, its frames reach no receiver.
        disconnectLiveRoute();
        captureController->stopTracking();
        // The returned size drives the rest of the start. initCameraView judges by it whether the
        // camera counts as connected, and the scene, the labels and the side window take it over.
        const QSize opened = session->openCamera(deviceIndex);
        const int width = opened.width();
        const int height = opened.height();

        if (!cameraConnected) {
            log(QStringLiteral("Init Camera View"), "MainWindowCameraControls::playVideo", __LINE__);
            initCameraView(width, height);
            deviceName = name;
            if (cameraConnected)
                log(QStringLiteral("playVideo(): cameraConnected = true;"),
                    "MainWindowCameraControls::playVideo", __LINE__);
        } else if (zoomPercent < 0) {
            automaticallyDetectDevice();
            return;
        } else {
            log(QStringLiteral("start"), "MainWindowCameraControls::deleteImageView", __LINE__);
            // Must run before initCameraView: it clears the scene in currentScene, which is still
            // the one of the still picture here, while initCameraView moves currentScene on to
            // liveScene.
            deleteImageView();
            initCameraView(width, height);
            // initCameraView sets zoomPercent to 100 and then calls zoomFit, so the percentage is
            // read back from the view's horizontal scale. The cast cuts off decimals: a scale of
            // 0.756 gives 75.
            if (liveView)
                zoomPercent = int(liveView->transform().m11() * 100);
            showZoomPercent();
        }

        // A device that did not open gives no frame size: nothing is shown live, and the
        // next playVideo initialises the view again.
        if (!cameraConnected) {
            log(QStringLiteral("device gave no frame size"), "MainWindowCameraControls::playVideo", __LINE__);
            // initCameraView has already set viewMode to 0. Without this line the guard at the top
            // would turn the next playVideo away.
            viewMode = 1;
        } else {
            setPlayPauseChecked(false);
            ui->LightButton->setChecked(false);
            setPlayAction(true);
            ui->actionCamera_Pin->setEnabled(resolutionSelectable());
            ui->actionCamera_Properties->setEnabled(deviceName != QLatin1String("DFG/USB2pro"));
            ui->LightButton->setEnabled(true);
            if (keepPanning) {
                ui->actionPanning->setChecked(true);
                mousePanCursor();
            } else {
                ui->actionSelect->setChecked(true);
                mouseSelectCursor();
            }
            // The sizes must be in place before the route is connected and tracking starts,
            // because the receivers run directly on each emitted frame.
            frameWidth = width;
            frameHeight = height;
            handFrameSizeToRouteWindow();
            connectLiveRoute();
            if (formatLabel)
                formatLabel->setText(tr("Format: ") + QString::number(width) + QLatin1Char('x')
                                     + QString::number(height));
            viewMode = 0;
            ui->actionInfo->setChecked(false);
            ui->actionInfo->setEnabled(false);
            if (deviceLabel)
                deviceLabel->setText(tr("Device Name: ") + deviceName);
            captureController->startTracking();
            setDefCalibration(frameWidth);
            calibratedFrameWidth = frameWidth;
            // Comes after setDefCalibration, so that a selected magnification is applied last.
            if (magnification_group && magnification_group->checkedAction())
                setCalibration(magnification_group->checkedAction());
            // Lifts the hold that pauseVideo put on playUnlessPaused. It is reached only when the
            // device gave a frame size, so a failed start keeps the hold.
            userPaused = false;
            log(QStringLiteral("######Live Image running#####"), "MainWindowCameraControls::playVideo",
                __LINE__);
        }
    }

    // Also reached with a kept picture or a device that gave no frame size, so the buttons follow
    // viewMode and not the request. Checked means a still picture.
    setPlayPauseChecked(viewMode != 0);
    if (pictureStrip && pictureStrip->isFocusStackingActive() && pictureStrip->focusStackingPanel())
        pictureStrip->focusStackingPanel()->removeImages();
    scaleCalibrationToFrameWidth();
    log(QStringLiteral("end"), "MainWindowCameraControls::playVideo", __LINE__);
}

void MainWindowCameraControls::playUnlessPaused()
{
    // The hold lasts until playVideo itself gets video running, so a command that must override
    // the user's pause has to call playVideo directly.
    if (userPaused) {
        log(QStringLiteral("paused by the user: live video stays paused"),
            "MainWindowCameraControls::playUnlessPaused", __LINE__);
        return;
    }
    playVideo();
}

void MainWindowCameraControls::pauseVideo()
{
    // Stands before the guard, so that the recording and time-lapse buttons are released even when
    // the picture is already still.
    stopBoxRecordings();
    if (viewMode == 1 || viewMode == 2 || destroying)
        return;
    if (!captureController) {
        log(QStringLiteral("no capture controller"), "MainWindowCameraControls::pauseVideo", __LINE__);
        return;
    }
    log(QStringLiteral("liveFlag = true"), "MainWindowCameraControls::pauseVideo", __LINE__);
    sceneData.currentImageName = QStringLiteral("Untitled");

    // Tracking and the view timer stop before the image is fetched, so that no newer frame comes
    // in between. Without a live view, changeScene receives a null image.
    captureController->stopTracking();
    QImage frozen;
    if (liveView) {
        liveView->stopTimer();
        frozen = liveView->getFreezedImage();
    }
    changeScene(frozen);

    // The magnifications stay disabled for the frozen frame until initCameraView enables them
    // again.
    ui->menuMagnifications->setEnabled(false);
    if (magnification_group)
        magnification_group->setEnabled(false);
    setPlayAction(false);
    ui->actionInfo->setEnabled(true);
    ui->actionCamera_Pin->setEnabled(false);
    ui->actionCamera_Properties->setEnabled(false);
    setPlayPauseChecked(true);

    // The frozen frame carries no restored counts.
    sideFileTable = false;
    saveCountingValues();
    // playPauseVideoSwitch notes the gauge before it calls this method and switches it on again
    // afterwards. After a direct call of pauseVideo nothing here brings it back.
    if (ui->GiantButton->isChecked())
        gaugeItemClicked(false);
    if (automatedStackingActive)
        initializeautomatedFS();

    if (formatLabel)
        formatLabel->setText(tr("Format: ") + QString::number(frameWidth) + QLatin1Char('x')
                             + QString::number(frameHeight));
    if (imageView)
        imageView->setCursor(Qt::ArrowCursor);
    viewMode = 1;
    // Makes playUnlessPaused refuse to start. stopVideo, by contrast, leaves this flag as it was.
    userPaused = true;
    log(QStringLiteral("######Freezed image running#####"), "MainWindowCameraControls::pauseVideo",
        __LINE__);
    scaleCalibrationToFrameWidth();
}

void MainWindowCameraControls::playPauseVideoSwitch()
{
    if (destroying)
        return;
    // While the calibration dialog is open on the still picture, the switch is refused. The click
    // may already have flipped a button, so both are set back to checked, the state for a still
    // picture.
    if (currentScene == measurementScene && measurementScene
        && measurementScene->isCalibrationDialogOpen()) {
        ui->actionPlay->setChecked(true);
        if (captureBox)
            captureBox->playPauseButton->setChecked(true);
        return;
    }
    // Read before the switch, because pauseVideo calls gaugeItemClicked(false) and playVideo
    // selects the select or pan action. The tools could not be restored below from the state left
    // afterwards.
    const bool rectangleOn = ui->DensityButton->isChecked() || ui->actionRectangle->isChecked();
    const bool gaugeOn = ui->GiantButton->isChecked();
    log(QStringLiteral("videoState %1").arg(viewMode), "MainWindowCameraControls::playPauseVideoSwitch",
        __LINE__);

    // An exception must not leave the buttons out of step: it is logged, and the code below sets
    // them from whatever viewMode was reached. Only types derived from std::exception are caught.
    try {
        if (viewMode != 0)
            playVideo();
        else
            pauseVideo();
    } catch (const std::exception &error) {
        log(QString::fromLocal8Bit(error.what()), "MainWindowCameraControls::playPauseVideoSwitch", __LINE__);
    }
    // Checked while a still picture stays on screen (also when the user kept it).
    setPlayPauseChecked(viewMode != 0);

    if (rectangleOn)
        resetRectangleTool();
    if (gaugeOn) {
        // currentScene may be a different scene than before the switch. Its gauge is removed
        // before gaugeItemClicked(true) starts the tool again; a null scene, or one of another
        // type, fails the cast and is skipped.
        if (auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene))
            scene->deleteGiant();
        gaugeDoOnce = true;
        gaugeItemClicked(true);
    }
}

void MainWindowCameraControls::stopVideo()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::stopVideo", __LINE__);
    stopBoxRecordings();
    // Only the state and the controls change here: no frame is frozen, no scene is replaced and
    // userPaused keeps its value, so playUnlessPaused may still start video later. When the
    // picture is already still, only the recording buttons above are affected.
    if (viewMode == 0) {
        if (captureController && captureController->adjustment())
            captureController->adjustment()->hide();
        setPlayAction(false);
        ui->actionCamera_Pin->setEnabled(false);
        ui->actionCamera_Properties->setEnabled(false);
        viewMode = 1;
    }
    log(QStringLiteral("end"), "MainWindowCameraControls::stopVideo", __LINE__);
}

// ---------------------------------------------------------------- camera and still views

void MainWindowCameraControls::initCameraView(int width, int height)
{
    log(QStringLiteral("start"), "MainWindowCameraControls::initCameraView", __LINE__);
    currentScene = liveScene;
    attachGraticule();
    if (liveScene)
        liveScene->showCameraMagnification();
    if (liveView) {
        // The number and the view's transform are reset together, because the label shows the
        // first while the picture follows the second.
        zoomPercent = 100;
        liveView->resetTransform();
        liveView->startTimer();
        // An invalid size, such as the -1 x -1 of a default QSize, leaves the scene rectangle and
        // the view size as they were.
        if (width > 0 && height > 0) {
            liveScene->setSceneRect(0, 0, width, height);
            liveView->setFixedSize(width, height);
        }
    }
    // The frame is the picture the zoom commands and the calibration apply to.
    imageWidth = width;
    imageHeight = height;
    if (imageView)
        imageView->setCursor(Qt::CrossCursor);
    // Set first and taken back at the end: the calls below run with the camera marked as
    // connected, and the test after zoomFit clears the mark when the width or height is below 1.
    // playVideo reads the mark to tell a working device from a failed one.
    cameraConnected = true;
    showZoomPercent();

    ui->actionLiveCompare->setEnabled(true);
    changeImageVisiblity(true);
    viewMode = 0;
    zoomFit();

    if (width < 1 || height < 1)
        cameraConnected = false;
    ui->menuMagnifications->setEnabled(true);
    if (magnification_group)
        magnification_group->setEnabled(true);
}

void MainWindowCameraControls::initImageView()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::initImageView", __LINE__);
    // stopVideo updates the play action and the camera actions only while viewMode is 0, so it has
    // to run before viewMode is set below.
    if (viewMode == 0)
        stopVideo();
    zoomPercent = 100;
    showZoomPercent();
    currentScene = measurementScene;
    if (measurementScene) {
        if (imageFromFile)
            measurementScene->hideCameraMagnification();
        else
            measurementScene->showCameraMagnification();
    }
    // After stopVideo the value is already 1; the assignment matters when the view comes from
    // another still state, such as 2.
    viewMode = 1;
}

void MainWindowCameraControls::deleteImageView()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::deleteImageView", __LINE__);
    // The graticule is detached before the items are cleared, and initCameraView attaches it again
    // for the live scene.
    detachGraticule();
    if (auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene)) {
        scene->removeMeasurementLine();
        scene->clearAllItems();
        scene->deleteScene();
    }
    if (imageView)
        imageView->resetAdjustment();
    // The state counts as live from here on, before any frame arrives; playVideo calls
    // initCameraView straight after this method.
    viewMode = 0;
}

void MainWindowCameraControls::showZoomPercent()
{
    if (zoomLabel)
        zoomLabel->setText(tr("Digital Zoom: ") + QString::number(zoomPercent) + QLatin1Char('%'));
    // A factor of 0 or below keeps the previous text. One decimal is shown, so 12.34 becomes
    // 12.3x.
    if (magFactorValue > 0)
        screenMagnification = QString::number(magFactorValue, 'f', 1) + QLatin1Char('x');
}

// With no magnification selected, live video is uncalibrated.
void MainWindowCameraControls::applyCurrentMagnification()
{
    // A negative index means that nothing is selected. An index for which no action is found ends
    // in the same uncalibrated state.
    QAction *current = magnificationIndex >= 0 ? magnificationAction(magnificationIndex) : nullptr;
    if (!current) {
        calibrated = false;
        // A factor of 1.0 with the unit pixels keeps lengths as pixel counts. sceneData gets the
        // same three values, so that the window and its scenes agree.
        calibration = 1.0;
        unit = tr("pixels");
        sceneData.calibrated = false;
        sceneData.calibration = 1.0;
        sceneData.unit = unit;
        if (pixelSizeLabel)
            pixelSizeLabel->setText(tr("Calibrated Pixel Size: Uncalibrated"));
        if (magnificationLabel)
            magnificationLabel->setText(tr("Magnification: Not selected"));
        return;
    }
    current->setChecked(true);
    setCalibration(current);
}

void MainWindowCameraControls::setPlayAction(bool live)
{
    // The argument is the present state, while the text and icon name what the next click does:
    // live video offers the freeze, a still picture offers the live image.
    if (live) {
        ui->actionPlay->setText(tr("Freeze Live Image"));
        ui->actionPlay->setToolTip(tr("Freeze Live Image [Space]"));
        ui->actionPlay->setIcon(QIcon(QString::fromLatin1(freezeIcon)));
    } else {
        ui->actionPlay->setText(tr("Show Live Image"));
        ui->actionPlay->setToolTip(tr("Show Live Image [Space]"));
        ui->actionPlay->setIcon(QIcon(QString::fromLatin1(liveIcon)));
    }
}

void MainWindowCameraControls::setPlayPauseChecked(bool checked)
{
    // Both boxes carry the same button and must agree. The cast gives the list one element type,
    // and a box that does not exist is skipped.
    for (CameraCaptureBox *box : {captureBox.get(), static_cast<CameraCaptureBox *>(fingerBox)}) {
        if (box)
            box->playPauseButton->setChecked(checked);
    }
}

void MainWindowCameraControls::stopBoxRecordings()
{
    for (CameraCaptureBox *box : {captureBox.get(), static_cast<CameraCaptureBox *>(fingerBox)}) {
        if (!box)
            continue;
        // Nothing is stopped directly. Unchecking a checked button makes Qt emit its toggled
        // signal, and ending the recording or time lapse is left to whatever is connected to that
        // signal.
        for (QToolButton *button : {box->captureVideoButton, box->timeLapseButton}) {
            if (button->isChecked())
                button->setChecked(false);
        }
    }
}

// ---------------------------------------------------------------- frame routing

LiveSideWindow *MainWindowCameraControls::routeWindow(LiveRoute route) const
{
    // Null stands for the main view and also for a side window that does not exist.
    // connectLiveRoute and disconnectLiveRoute both fall back to updateLiveScene then, so they
    // remain a matching pair.
    switch (route) {
    case LiveRoute::DxfWindow:
        return dxfWindow;
    case LiveRoute::OverlayWindow:
        return overlayWindow;
    case LiveRoute::MainView:
        break;
    }
    return nullptr;
}

// Every route connection is unique, so no path connects a receiver twice.
void MainWindowCameraControls::connectLiveRoute()
{
    if (!captureController)
        return;
    // The direct type runs the receiver inside the emit, in the emitting thread, so the raw frame
    // pointer is used before the emitter goes on. A receiver therefore must not assume that it
    // runs in the GUI thread. Combining the two flags needs the cast back to ConnectionType.
    const auto type = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    if (LiveSideWindow *window = routeWindow(liveRoute)) {
        // This joins signal to signal: the window's frame target emits updateScene with the same
        // pointer for each frame, without a slot in between.
        connect(captureController, SIGNAL(updateVideoSignal(uchar*)), window->frameTarget(),
                SIGNAL(updateScene(uchar*)), type);
        return;
    }
    connect(captureController, &VeridanVideoHandler::updateVideoSignal, this,
            &VeridanMainWindow::updateLiveScene, type);
}

void MainWindowCameraControls::disconnectLiveRoute()
{
    if (!captureController)
        return;
    // The pair to cut is found through the present liveRoute, so this must run before liveRoute
    // changes. Disconnecting a pair that is not connected does nothing, which lets callers use it
    // without testing first.
    if (LiveSideWindow *window = routeWindow(liveRoute))
        disconnect(captureController, SIGNAL(updateVideoSignal(uchar*)), window->frameTarget(),
                   SIGNAL(updateScene(uchar*)));
    else
        disconnect(captureController, &VeridanVideoHandler::updateVideoSignal, this,
                   &VeridanMainWindow::updateLiveScene);
}

// The size comes from the grabber, which changes it only while no frame is delivered.
void MainWindowCameraControls::handFrameSizeToRouteWindow()
{
    // The main route has no window to inform. For a side route, callers run this before
    // connectLiveRoute, so that the window knows the size when its first frame arrives.
    LiveSideWindow *window = routeWindow(liveRoute);
    if (!window)
        return;
    if (captureController)
        window->setFrameSize(captureController->getFrameWidth(), captureController->getFrameHeight());
    else
        window->setFrameSize(frameWidth, frameHeight);
}

void MainWindowCameraControls::enableSideRoute(LiveRoute route)
{
    // Without the window the present route stays as it is, and frames go on to their old receiver.
    if (!routeWindow(route))
        return;
    // The old connection goes before the new one is made: a frame emitted in between
    // reaches no receiver, never two.
    disconnectLiveRoute();
    // The assignment must stand between the two halves: disconnectLiveRoute needs the old value,
    // and the calls below need the new one. Switching straight from one side window to the other
    // works the same way.
    liveRoute = route;
    handFrameSizeToRouteWindow();
    connectLiveRoute();
}

void MainWindowCameraControls::disableSideRoute(LiveRoute route, bool dropWindowSignals)
{
    LiveSideWindow *window = routeWindow(route);
    // Only the window that holds the route may give it up. If the DXF window was enabled and the
    // overlay window after it, a later dxfLiveDisabled returns here and the overlay window keeps
    // its frames.
    if (!window || liveRoute != route)
        return;
    window->stopLive();
    // The null signal and slot cut all connections from the frame target to this object, while
    // those to other receivers stay. Only the DXF window asks for this.
    if (dropWindowSignals)
        disconnect(window->frameTarget(), nullptr, this, nullptr);
    // Runs while liveRoute still names the side window; after the next line it would look for the
    // main view's connection and leave the window's own in place.
    disconnectLiveRoute();
    liveRoute = LiveRoute::MainView;
    connectLiveRoute();
}

void MainWindowCameraControls::dxfLiveEnabled()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::dxfLiveEnabled", __LINE__);
    enableSideRoute(LiveRoute::DxfWindow);
}

void MainWindowCameraControls::dxfLiveDisabled()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::dxfLiveDisabled", __LINE__);
    disableSideRoute(LiveRoute::DxfWindow, true);
}

void MainWindowCameraControls::overlayLiveEnabled()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::overlayLiveEnabled", __LINE__);
    enableSideRoute(LiveRoute::OverlayWindow);
}

void MainWindowCameraControls::overlayLiveDisabled()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::overlayLiveDisabled", __LINE__);
    disableSideRoute(LiveRoute::OverlayWindow, false);
}

// ---------------------------------------------------------------- panels and small members

void MainWindowCameraControls::addContrastWidget(bool show)
{
    log(QStringLiteral("start"), "MainWindowCameraControls::addContrastWidget", __LINE__);
    // The panel comes from the controller's adjustment, so a missing controller or adjustment
    // gives null and the code below has no panel to move.
    QWidget *panel = captureController && captureController->adjustment()
                         ? captureController->adjustment()->compactPanel()
                         : nullptr;
    if (cameraConnected && panel) {
        if (show) {
            // Inserting also makes the panel a child of the widget that holds the layout; index 0
            // puts it on top.
            ui->verticalLayout_4->insertWidget(0, panel);
            contrastWidgetShown = true;
            panel->setVisible(true);
        } else {
            panel->hide();
            if (contrastWidgetShown) {
                // The adjustment window owns the panel; the layout only lent it a place.
                ui->verticalLayout_4->removeWidget(panel);
                // removeWidget ends only the layout's hold. Without this call the panel would
                // remain a child of the widget that holds the layout and be deleted together with
                // it.
                panel->setParent(nullptr);
                contrastWidgetShown = false;
            }
        }
    } else if (!show && contrastWidgetShown) {
        // The controller went first and took its panel along.
        contrastWidgetShown = false;
    }
    QCoreApplication::processEvents();
}

void VeridanMainWindow::showContrastWidget(bool show)
{
    if (contrastPanel)
        contrastPanel->setVisible(show);
}

void VeridanMainWindow::snapShortcutFunc()
{
    Logger::getInstance().Log("start", "VeridanMainWindow::snapShortcutFunc", __LINE__);
    // Moves the keyboard focus to the main window, away from the child widget that had it; no
    // picture is taken here.
    setFocus(Qt::OtherFocusReason);
}

bool MainWindowCameraControls::updateCameraContrast(int value)
{
    // False tells the caller that the value did not reach the camera, because none is connected,
    // the picture is still or there is no controller. The value is not stored for later. The two
    // flip methods below follow the same rule.
    if (!cameraConnected || viewMode != 0 || !captureController)
        return false;
    captureController->updateContrast(value);
    return true;
}

bool MainWindowCameraControls::updateCameraHorizontalFlip(int state)
{
    if (!cameraConnected || viewMode != 0 || !captureController)
        return false;
    captureController->updateHorizontalFlip(state);
    return true;
}

bool MainWindowCameraControls::updateCameraVerticalFlip(int state)
{
    if (!cameraConnected || viewMode != 0 || !captureController)
        return false;
    captureController->updateVerticalFlip(state);
    return true;
}

void MainWindowCameraControls::colorBasedObjectCounting()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::colorBasedObjectCounting", __LINE__);
    // The colour is picked on a still picture, so live video is frozen first. Going through the
    // switch instead of pauseVideo also restores an active rectangle or gauge tool and sets the
    // play buttons.
    if (viewMode == 0)
        playPauseVideoSwitch();
    // The count goes into the measurement table, shown as for a measuring tool.
    measurementTableClicked(true);
    if (imageView)
        imageView->showColorPicker();
}

void MainWindowCameraControls::cameraSettingsControlsEnabled()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::cameraSettingsControlsEnabled", __LINE__);
    QCoreApplication::processEvents();
    disableZoomControls();
    updateCameraControlsGUI();
    if (captureController)
        captureController->setCameraAutoReconnect(true);
    // Focus stacking keeps the resolution in use; only the plain camera settings mode selects
    // another one here.
    if (!focusStackingMode)
        selectUhdResolution();
    QCoreApplication::processEvents();
}

bool MainWindowCameraControls::isAutomatedStackingActive()
{
    return automatedStackingActive;
}

void MainWindowCameraControls::updateCameraSettingsButtons()
{
    if (!capiCaseOpen)
        showSerialCameraButtons();
}

QString MainWindowCameraControls::barCodeTemplatePath()
{
    // An empty setting falls back to the default template. Besides returning the path, the call
    // refreshes the tooltip of the barcode button, so calling it after the setting changed brings
    // both up to date.
    const QString stored = readSettingValue(QStringLiteral("BarCodeScanner"), QStringLiteral("path"));
    const QString path = stored.isEmpty() ? QString::fromLatin1(barCodeTemplateDefault) : stored;
    if (sideMenu)
        sideMenu->barcodeButton->setToolTip(
            tr("Scan the barcode and save the ID to the Excel workbook template\n") + path);
    return path;
}

// The picture strip's focus-stacked result is stored, then shown as the still picture.
void MainWindowCameraControls::connectStackedPictures()
{
    if (!pictureStrip)
        return;
    // The direct type matters because the signal passes a reference to the sender's image, which
    // has to be alive while the lambda runs. Qt cannot make a connection to a lambda unique, so a
    // second call for the same strip would handle each result twice. The connection ends with the
    // strip, its context object.
    connect(pictureStrip, &PicturesWidget::resultFocusStackedImage, pictureStrip,
            [this](QImage &image) {
                resultImageStacking(image);
                // The copy has its own pixels, so the shown picture does not depend on the
                // sender's image once the signal returns.
                changeDEZScene(image.copy());
            },
            Qt::DirectConnection);
}


void MainWindowCameraControls::showRefusedResolution(const QSize &asked, const QSize &kept)
{
    // exec runs an event loop of its own, so no box is opened once teardown has begun.
    if (destroying || layerDestroying)
        return;
    QMessageBox box(QMessageBox::Warning, tr("Device Resolution"),
                    tr("The camera refused the resolution %1 x %2.\nLive video goes on at %3 x %4.")
                        .arg(asked.width())
                        .arg(asked.height())
                        .arg(kept.width())
                        .arg(kept.height()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("resolutionRefusedBox"));
    box.exec();
}
