// The four side windows of the main window: "Compare Image", "Compare Live", "Interval
// Display" and "DXF Edit and Overlay". At most one is open; each is a top-level child of
// the main window, fed the pictures chosen in the strip and deleted later when it asks to
// be closed. Closing restores what opening changed.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/Logger.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Compare/LiveSideWindow.h"
#include "Compare/Dxf/DxfWindow.h"
#include "Compare/ImageComparisonWidget.h"
#include "Compare/LiveComparisonWidget.h"
#include "Compare/OverlayComparisonWidget.h"
#include "Gallery/PicturesWidget.h"
#include "Imaging/LensCorrectionData.h"
#include "Imaging/PictureLimits.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/VeridanVideoHandler.h"

#include "ui_MainWindowCameraControls.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolButton>

#include <memory>

namespace {

void log(const QString &member)
{
    Logger::getInstance().Log(QStringLiteral("VeridanMainWindow::") + member, "VeridanMainWindowSideWindows.cpp", 0);
}

// The compare button's modes.
constexpr int liveCompareMode = 0;
// Besides the live mode, this is the only value connectCapiCompareMenu acts on; the overlay and
// DXF modes are passed to switchCompareMenu alone.
constexpr int pictureCompareMode = 1;
constexpr int overlayMode = 2;
constexpr int dxfMode = 4;

// The live comparison needs frames at least this wide.
constexpr int smallestLiveCompareWidth = 10;

} // namespace

// The flags, not the pointers, decide whether a window is open; the show and destroy methods
// change them together with the pointers.
bool VeridanMainWindow::sideWindowOpen() const
{
    return compareWindowOpen || overlayWindowOpen || liveComparisonOpen || dxfWindowOpen;
}

// Doubles as the guard of the show methods: true means a side window is already open, whichever
// kind it is, and the caller must not create another. Asking for DXF while Compare Image is open
// therefore raises Compare Image.
bool VeridanMainWindow::raiseSideWindow()
{
    QWidget *open = nullptr;
    if (compareWindowOpen)
        open = compareWindow;
    else if (overlayWindowOpen)
        open = overlayComparisonWindow;
    else if (liveComparisonOpen)
        open = liveComparison;
    else if (dxfWindowOpen)
        open = dxfOverlayWindow;
    // A flag set without its window still answers true, so no second window is made; with no flag
    // set the answer is false.
    if (!open)
        return sideWindowOpen();
    // Asked for again, the open window comes to the front instead of a second one.
    if (open->isMinimized())
        open->showNormal();
    open->show();
    open->raise();
    open->activateWindow();
    return true;
}

// A tool window of the main window: the window manager keeps it above the main window.
void VeridanMainWindow::makeSideWindow(QWidget *window)
{
    // Changing a window flag hides a widget that is already visible, so this has to come before
    // show.
    window->setWindowFlag(Qt::Tool);
    window->setWindowIcon(windowIcon());
}

void VeridanMainWindow::showAsSideWindow(QWidget *window)
{
    makeSideWindow(window);
    window->show();
}

void VeridanMainWindow::switchCompareMenu(int mode)
{
    // The old connections go while compareMenuMode still holds the old mode, and the new ones are
    // made only after it has changed.
    disconnectCompareMenu();
    compareMenuMode = mode;
    connectCompareMenu();
}

// ---- Compare Image ------------------------------------------------------------------------

void VeridanMainWindow::showCompareWindow(bool placeOverPicture)
{
    // destroying is tested first, so no window is raised or created while the main window is going
    // away.
    if (destroying || raiseSideWindow())
        return;
    log(QStringLiteral("showCompareWindow"));
    compareWindow = new ImageComparisonWidget(this, placeOverPicture);
    compareWindow->setWindowTitle(tr("Compare Image"));
    // The window does not delete itself: it signals, and destroyCompareWindow clears the flag and
    // pointer before scheduling the deletion.
    connect(compareWindow, &ImageComparisonWidget::destroySignal, this, &VeridanMainWindow::destroyCompareWindow);
    connect(compareWindow, &ImageComparisonWidget::itemDroppedSignal, this, &VeridanMainWindow::generateDropData);
    connect(compareWindow, &ImageComparisonWidget::saveImage, this, &VeridanMainWindow::saveOverlayImage);
    compareWindowOpen = true;
    showAsSideWindow(compareWindow);
    if (placeOverPicture)
        compareWindow->setGeometry(ui->centralwidget->geometry());
    switchCompareMenu(pictureCompareMode);
    capiCompareMenuMode = pictureCompareMode;
    connectCapiCompareMenu();
}

void VeridanMainWindow::openCompareWindow(const QStringList &files)
{
    log(QStringLiteral("openCompareWindow"));
    showCompareWindow(false);
    // Still false when another kind of side window was open and got raised instead; the files are
    // then not shown. A compare window that was already open is reused.
    if (!compareWindowOpen)
        return;
    // The lower right quarter of the primary screen.
    compareWindow->showNormal();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // QRect::right is the last pixel inside, hence the + 1. A 1920 x 1080 screen at 0,0 has
        // right 1919 and bottom 1079, which gives a 960 x 540 window placed at 960,540.
        const int width = (area.right() - area.left() + 1) / 2;
        const int height = (area.bottom() - area.top() + 1) / 2;
        compareWindow->setGeometry(area.left() + width, area.top() + height, width, height);
    }
    // One or two files get the two-picture layout; any other count, including none, gets four.
    if (files.size() == 1 || files.size() == 2)
        compareWindow->twoViewFunc();
    else
        compareWindow->fourViewFunc();
    // Earlier pictures are cleared before the loop, because a reused window may still hold some.
    compareWindow->clearWindow();
    compareWindow->update();
    for (const QString &file : files) {
        // A file that cannot be read gives a null image and is skipped; the rest still load.
        const QImage picture = PictureLimits::read(file);
        if (!picture.isNull())
            compareWindow->changeScene(picture);
    }
}

// The flag and pointer are cleared before the window is hidden, so a second close request arriving
// meanwhile stops at the guard. deleteLater is needed because this can run from the window's own
// signal, and deleting the sender at once would destroy it while it is still executing.
void VeridanMainWindow::destroyCompareWindow()
{
    if (!compareWindowOpen)
        return;
    log(QStringLiteral("destroyCompareWindow"));
    compareWindowOpen = false;
    ImageComparisonWidget *window = compareWindow;
    compareWindow = nullptr;
    window->hide();
    window->deleteLater();
    pauseVideo();
}

// ---- Compare Live -------------------------------------------------------------------------

QList<QAction *> VeridanMainWindow::liveComparisonActions() const
{
    if (capillaroscopyOpen)
        return {ui->actionPlay, ui->actionSnap, ui->actionShow_Gauge, ui->actionRectangle, ui->actionGrid};
    return {ui->actionPlay, ui->actionSnap, ui->actionCross, ui->actionRectangle, ui->actionGrid, ui->actionRuler};
}

// Moves the one live view out of the main window into the comparison window instead of making a
// second view. All conditions are checked before anything is changed, so an early return leaves
// nothing to undo. What is hidden and disabled here is put back by destroyCompareLiveWindow.
void VeridanMainWindow::showCompareLiveWindow()
{
    if (destroying || raiseSideWindow())
        return;
    log(QStringLiteral("showCompareLiveWindow"));
    if (!cameraConnected || !captureController || !liveView)
        return;
    exitOk();
    // exitOk leaves its outcome in sceneData: a cancelled exit or a picture still unsaved keeps
    // the comparison from opening.
    if (sceneData.exitCancelled || !sceneData.saveFlag)
        return;
    if (captureController->getFrameWidth() < smallestLiveCompareWidth)
        return;

    auto *window = new LiveComparisonWidget(this);
    window->setWindowTitle(tr("Compare Live"));
    fullView();
    ui->menubar->hide();
    ui->actionOpen->setEnabled(false);
    playVideo();
    ui->actionCompare_Image->setEnabled(false);
    window->setToolbarActions(liveComparisonActions());

    using W = VeridanMainWindow;
    connect(window, &LiveComparisonWidget::destroySignal, this, &W::destroyCompareLiveWindow);
    connect(window, &LiveComparisonWidget::spaceSignal, this, &W::playPauseVideoSwitch);
    connect(window, &LiveComparisonWidget::hideDestSignal, this, &W::hideDestFolder);
    connect(window, &LiveComparisonWidget::itemDroppedSignal, this, &W::generateDropData);
    connect(window, &LiveComparisonWidget::captureImageWithMeasurements, this, &W::saveImageClicked);
    connect(window, &LiveComparisonWidget::captureImageWithoutMeasurements, this, &W::captureImageClicked);

    makeSideWindow(window);
    const int width = captureController->getFrameWidth();
    const int height = captureController->getFrameHeight();
    Logger::getInstance().Log(QStringLiteral("Compare Live frame %1 x %2").arg(width).arg(height),
                              "VeridanMainWindow::showCompareLiveWindow", __LINE__);
    // takeWidget makes the scroll area give up the view without deleting it, so the comparison
    // window can take it over.
    liveScrollArea->takeWidget();
    window->attachLiveImage(liveView, width, height);

    const QRect central = ui->centralwidget->geometry();
    // Height 0 is raised to the smallest the window allows, and the real height can then be read
    // back to centre it. With a screen 1080 high and a window of 400, the top lands at 540 - 200 -
    // 30 = 310.
    window->setGeometry(central.left(), central.top(), central.width(), 0);
    int screenHeight = central.height();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenHeight = screen->geometry().height();
    window->setGeometry(central.left(), screenHeight / 2 - window->height() / 2 - 30, central.width(), 0);
    window->update();

    // Set only once the live view is attached, as the close and drop handlers use the pointer
    // without a test whenever the flag is true.
    liveComparison = window;
    liveComparisonOpen = true;
    window->show();
    switchCompareMenu(liveCompareMode);
    capiCompareMenuMode = liveCompareMode;
    connectCapiCompareMenu();
}

// Does nothing when the view is already in its scroll area, so repeated calls do no harm.
void VeridanMainWindow::returnLiveView()
{
    if (!liveView || !liveScrollArea || liveScrollArea->widget() == liveView)
        return;
    liveView->setParent(nullptr);
    // The scroll area becomes the parent again, so deleting the comparison window no longer takes
    // the live view with it. A widget given to a visible scroll area stays hidden until it is
    // shown, hence the show that follows.
    liveScrollArea->setWidget(liveView);
    liveView->show();
}

void VeridanMainWindow::destroyCompareLiveWindow()
{
    if (!liveComparisonOpen)
        return;
    log(QStringLiteral("destroyCompareLiveWindow"));
    ui->actionCompare_Image->setEnabled(true);
    log(QStringLiteral("changeImageVisiblity"));
    changeImageVisiblity(true);
    ui->menubar->show();
    ui->actionOpen->setEnabled(true);
    // Has to happen before the window is deleted, since the live view would otherwise go with it
    // as its child.
    returnLiveView();
    liveComparisonOpen = false;
    LiveComparisonWidget *window = liveComparison;
    liveComparison = nullptr;
    window->hide();
    window->deleteLater();
    // Play and fit come last, when the live view is back in the main window and can be fitted to
    // it.
    playVideo();
    zoomFit();
}

// ---- Interval Display ---------------------------------------------------------------------

void VeridanMainWindow::showOverlayWindow()
{
    if (destroying || raiseSideWindow())
        return;
    log(QStringLiteral("showOverlayWindow"));
    playVideo();
    overlayComparisonWindow = new OverlayComparisonWidget(this);
    overlayComparisonWindow->setWindowTitle(QStringLiteral("Interval Display"));
    connect(overlayComparisonWindow, &OverlayComparisonWidget::destroySignal, this, &VeridanMainWindow::destroyOverlayWindow);
    connect(overlayComparisonWindow, &OverlayComparisonWidget::itemDroppedSignal, this, &VeridanMainWindow::generateDropData);
    connect(overlayComparisonWindow, &OverlayComparisonWidget::saveOverlay, this, &VeridanMainWindow::saveOverlayImage);
    overlayWindowOpen = true;
    showAsSideWindow(overlayComparisonWindow);
    // Set before overlayLiveEnabled, so the target is known when the live route is switched on.
    // Closing goes the other way: the route is switched off first, then the pointer is cleared.
    overlayWindow = overlayComparisonWindow;
    overlayLiveEnabled();
    overlayComparisonWindow->setGeometry(ui->centralwidget->geometry());
    switchCompareMenu(overlayMode);
}

void VeridanMainWindow::destroyOverlayWindow()
{
    if (!overlayWindowOpen)
        return;
    log(QStringLiteral("destroyOverlayWindow"));
    // The route goes back first; its stopLive waits out a frame copy in flight.
    overlayLiveDisabled();
    overlayWindow = nullptr;
    overlayWindowOpen = false;
    OverlayComparisonWidget *window = overlayComparisonWindow;
    overlayComparisonWindow = nullptr;
    // Hidden at once but deleted only from the event loop, because the close request can come from
    // this window's own signal.
    window->hide();
    window->deleteLater();
    pauseVideo();
}

// ---- DXF Edit and Overlay -----------------------------------------------------------------

void VeridanMainWindow::showDXFWindow()
{
    if (destroying || raiseSideWindow())
        return;
    log(QStringLiteral("showDXFWindow"));
    if (viewMode != 0)
        playVideo();
    // Receives the calibration and unit as they are now; later changes reach it through
    // updateDxfCalibration.
    dxfOverlayWindow = new DxfWindow(this, calibration, unit);
    dxfOverlayWindow->setWindowTitle(QStringLiteral("DXF Edit and Overlay"));
    // Comes after the window is created, because addPresetWidget leaves the preset bar where it is
    // when there is no DXF window.
    addPresetWidget(true);
    connect(dxfOverlayWindow, &DxfWindow::destroySignal, this, &VeridanMainWindow::destroyDXFOverlayWindow);
    // Saved as PNG whatever picture format is set for snapshots.
    connect(dxfOverlayWindow, &DxfWindow::saveDXFOverlayImage, this,
            [this](const QImage &picture) { saveOverlayImageAs(picture, QStringLiteral(".png")); });
    connectCameraControlsRequest(dxfOverlayWindow);
    dxfWindowOpen = true;
    makeSideWindow(dxfOverlayWindow);
    // The main window's tool panels stay disabled while the DXF window is open;
    // destroyDXFOverlayWindow enables them again.
    enableToolPanels(false);
    dxfOverlayWindow->show();
    // As with the overlay, the target pointer is in place before the live route is switched on.
    dxfWindow = dxfOverlayWindow;
    dxfLiveEnabled();
    dxfOverlayWindow->setGeometry(ui->centralwidget->geometry());
    switchCompareMenu(dxfMode);
}

void VeridanMainWindow::destroyDXFOverlayWindow()
{
    if (dxfWindowOpen) {
        log(QStringLiteral("destroyDXFOverlayWindow"));
        // The route goes back first; its stopLive waits out a frame copy in flight.
        dxfLiveDisabled();
        dxfWindow = nullptr;
        DxfWindow *window = dxfOverlayWindow;
        window->hide();
        dxfWindowOpen = false;
        enableToolPanels(true);
        // The window lets go of the preset bar before the main form takes it back, and both happen
        // before deleteLater, since a bar still inside the window would be deleted with it.
        window->addPresetWidget(nullptr, false);
        addPresetWidget(false);
        disconnect(window, nullptr, this, nullptr);
        // Cuts all remaining receivers, so the window can signal nobody between now and its
        // delayed deletion.
        disconnect(window, nullptr, nullptr, nullptr);
        dxfOverlayWindow = nullptr;
        window->deleteLater();
        pauseVideo();
        // Runs last, after pauseVideo, because a matching graticule switches to the full screen
        // view.
        restoreGraticule();
    }
    log(QStringLiteral("destroyDXFOverlayWindow END"));
}

// No part of the program writes "Graticule" or "Graticule Image": the restore only reads
// what another program or an earlier version left in the store.
void VeridanMainWindow::restoreGraticule()
{
    // Nothing happens unless the flag is present and true and a readable picture is stored with
    // it. The picture is then shown only if it has exactly the live scene's size.
    std::unique_ptr<QSettings> store(LensCorrectionData::openStore());
    if (!store->contains(QStringLiteral("Graticule")) || !store->value(QStringLiteral("Graticule")).toBool())
        return;
    const QImage picture = store->value(QStringLiteral("Graticule Image")).value<QImage>();
    if (picture.isNull())
        return;
    // Cleared before the size is checked, so a stored picture is tried once: one that doesn't fit
    // won't bring up the warning again at the next close.
    store->setValue(QStringLiteral("Graticule"), false);
    // Destroying the store writes the change out now, before the warning below can hold this
    // method in its modal loop.
    store.reset();
    graticulePicture = QPixmap::fromImage(picture);
    if (graticulePicture.isNull())
        return;
    // Without a live scene the size is -1 x -1, which no picture matches, so the warning branch is
    // taken.
    const QSizeF liveSize = liveScene ? liveScene->sceneRect().size() : QSizeF();
    const QSizeF pictureSize(graticulePicture.size());
    if (qFuzzyCompare(pictureSize.width(), liveSize.width()) && qFuzzyCompare(pictureSize.height(), liveSize.height())) {
        {
            // The check mark is set without the action's signals, so no handler of it runs. The
            // inner braces end the blocking before fullScreenView.
            const QSignalBlocker blocker(ui->actionGraticule);
            ui->actionGraticule->setChecked(true);
        }
        graticuleShown = true;
        fullScreenView();
        return;
    }
    // A picture of the wrong size is dropped and the shown flag cleared before the modal warning
    // opens, so nothing that runs meanwhile finds it.
    graticulePicture = QPixmap();
    graticuleShown = false;
    showGraticuleSizeWarning(tr("The loaded image need to have the same size as live image ") + QStringLiteral("(")
                             + QString::number(liveSize.width(), 'g', 6) + QStringLiteral("x")
                             + QString::number(liveSize.height(), 'g', 6) + QStringLiteral(")")
                             + tr("The image size is ") + QString::number(picture.width()));
    ui->actionGraticule->setChecked(false);
}

void VeridanMainWindow::showGraticuleSizeWarning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Error"), text, QMessageBox::Ok, this);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    box.exec();
}

void VeridanMainWindow::hideDestFolder()
{
    if (folderTree)
        folderTree->hide();
}

// ---- pictures into the open window --------------------------------------------------------

void VeridanMainWindow::generateDropData()
{
    // Works out the path of the picture dragged from the strip and stores it in the open side
    // window; no picture is loaded here. The capillaroscopy module has its own strip, so folder
    // and item come from there while it is open. Without a current item nothing is passed on.
    QString folder;
    QString item;
    if (capillaroscopyOpen) {
        if (!examinationStripItem(folder, item))
            return;
    } else {
        const QListWidgetItem *current = pictureStrip ? pictureStrip->currentItem() : nullptr;
        if (!current)
            return;
        folder = sourceFolder;
        item = current->text();
    }
    if (item.isEmpty())
        return;
    // The folder may come with or without its trailing separator.
    const QString path = QDir(folder).filePath(item);
    // At most one of the four flags is set, so one window gets the path.
    if (compareWindowOpen)
        compareWindow->setFilePath(path);
    if (liveComparisonOpen)
        liveComparison->setFilePath(path);
    if (overlayWindowOpen)
        overlayComparisonWindow->setFilePath(path);
    if (dxfWindowOpen)
        dxfOverlayWindow->setFilePath(path);
}

// Unlike generateDropData this also loads the picture: the path is stored first because
// changeScene without an argument gets no picture from here. False means no side window is open
// and the caller must deal with the file itself.
bool VeridanMainWindow::comparisonWindowTakesFile(const QString &path)
{
    if (liveComparisonOpen) {
        liveComparison->setFilePath(path);
        liveComparison->changeScene();
    } else if (compareWindowOpen) {
        compareWindow->setFilePath(path);
        compareWindow->changeScene();
    } else if (overlayWindowOpen) {
        overlayComparisonWindow->setFilePath(path);
        overlayComparisonWindow->changeScene();
    } else if (dxfWindowOpen) {
        dxfOverlayWindow->setFilePath(path);
        dxfOverlayWindow->changeScene();
    } else {
        return false;
    }
    return true;
}

// True means an open side window has claimed the picture, even when the live comparison ignores it
// because liveComparisonToo is false; the caller should then not show it elsewhere.
bool VeridanMainWindow::sideWindowTakesImage(const QImage &image, bool liveComparisonToo)
{
    if (liveComparisonOpen) {
        // The live comparison takes only the capillaroscopy module's pictures; it shows
        // nothing else new meanwhile.
        if (liveComparisonToo)
            liveComparison->changeScene(image);
    } else if (compareWindowOpen) {
        compareWindow->changeScene(image);
    } else if (overlayWindowOpen) {
        overlayComparisonWindow->changeScene(image);
    } else if (dxfWindowOpen) {
        dxfOverlayWindow->changeScene(image);
    } else {
        return false;
    }
    return true;
}

void VeridanMainWindow::connectCapiCompareMenu()
{
    QToolButton *button = ui->CompareMenu;
    // setDefaultAction also adds the action to the button's own list, so without this removal the
    // earlier one would remain there beside the new one.
    if (QAction *current = button->defaultAction())
        button->removeAction(current);
    if (capiCompareMenuMode == liveCompareMode)
        button->setDefaultAction(ui->actionLiveCompare);
    else if (capiCompareMenuMode == pictureCompareMode)
        button->setDefaultAction(ui->actionCompare_Image);
}

void VeridanMainWindow::updateDxfCalibration()
{
    // Without a DXF window there is nothing to update, as a new one gets the current values when
    // it is created.
    if (dxfWindowOpen)
        dxfOverlayWindow->updateCalibration(calibration, unit);
}

// Before the window's state is stored: the open side window closes as its own close
// would, so the live view and the frame route are back in the main window.
void VeridanMainWindow::closeSideWindows()
{
    // The destroy methods clear their flags, so a later test here finds a closed window closed.
    if (liveComparisonOpen)
        destroyCompareLiveWindow();
    if (compareWindowOpen)
        destroyCompareWindow();
    if (overlayWindowOpen) {
        // If closeWindow already led to destroyOverlayWindow through the window's signal, the flag
        // is false and the direct call returns at its guard; otherwise that call does the closing.
        // The DXF window follows the same pattern.
        overlayComparisonWindow->closeWindow();
        destroyOverlayWindow();
    }
    if (dxfWindowOpen) {
        dxfOverlayWindow->closeWindow();
        destroyDXFOverlayWindow();
    }
}

// In camera-settings mode the serial camera's preset bar moves into the DXF window while
// it is open, and back into the main form's tool row afterwards.
void MainWindowCameraControls::addPresetWidget(bool inDxfWindow)
{
    // Outside camera-settings mode, or without a preset bar, both directions do nothing, so the
    // DXF methods can call this without checking.
    if (!cameraSettingsMode || !cameraControls || !cameraControls->presets)
        return;
    if (inDxfWindow) {
        if (dxfOverlayWindow)
            dxfOverlayWindow->addPresetWidget(cameraControls->presets, true);
        return;
    }
    // Adding the bar to this layout moves it under the main form, and a widget that changes parent
    // is hidden until shown again.
    ui->horizontalLayout->addWidget(cameraControls->presets);
    cameraControls->presets->show();
}
