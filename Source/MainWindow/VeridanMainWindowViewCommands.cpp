// The view commands of the two picture areas: zoom, fit, 100 %, full screen, panning,
// paging in full screen and the pan and select modes.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/Logger.h"
#include "Compare/Dxf/DxfWindow.h"
#include "Compare/ImageComparisonWidget.h"
#include "Compare/LiveComparisonWidget.h"
#include "Compare/OverlayComparisonWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanDockWidget.h"
#include "Platform/CapsLockState.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/VeridanVideoHandler.h"
#include "View/VeridanSceneHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cmath>

namespace {

// These codes are written to sceneData.activeTool, lastTool and chosenTool. Only the pan code is
// read back here: enterFullScreen keeps it when it is already active.
const int fullScreenTool = 21;
const int panTool = 23;
const int selectTool = 1;
// zoomIn and zoomOut repeat this step as the integer fractions 6/5 and 5/6 for their scroll
// positions, so a change here must be made there too, or the centre drifts.
const double zoomStep = 1.2;
// Both limits are compared with the percentage before a step, so a step taken exactly at a limit
// still goes through: 10000 becomes 12000, and only then does zooming in stop.
const int largestZoomPercent = 10000;
const int smallestZoomPercent = 10;

void trace(const QString &message)
{
    Logger::getInstance().Log(message, "VeridanMainWindow", __LINE__);
}

// The fraction is cut off, and QScrollBar clamps what it is given to its own range. Callers may
// therefore pass a negative or too large position and end up at the edge.
void setScroll(QScrollBar *bar, double value)
{
    bar->setValue(static_cast<int>(value));
}

} // namespace

bool VeridanMainWindow::isCapsLockOn()
{
    return CapsLockState::isOn();
}

// The order matters only while both areas are visible. Zooming asks for the live area first,
// panning for the still one. With neither visible the result is null, which callers must test.
VeridanViewScrollArea *VeridanMainWindow::visiblePictureArea(bool liveFirst) const
{
    VeridanViewScrollArea *first = liveFirst ? liveScrollArea : imageScrollArea;
    VeridanViewScrollArea *second = liveFirst ? imageScrollArea : liveScrollArea;
    if (first && first->isVisible())
        return first;
    if (second && second->isVisible())
        return second;
    return nullptr;
}

bool VeridanMainWindow::liveZoomPossible() const
{
    // A camera whose set-up failed reports 0 x 0; a factor from it would stay broken.
    return captureController && liveView && captureController->getFrameWidth() >= 1
        && captureController->getFrameHeight() >= 1;
}

void VeridanMainWindow::showDigitalZoom()
{
    if (zoomLabel)
        zoomLabel->setText(tr("Digital Zoom: ") + QString::number(zoomPercent) + QLatin1Char('%'));
}

void VeridanMainWindow::refreshMagnificationText()
{
    // A value of 0 leaves the previous text standing. Otherwise one decimal is kept, so 12.34
    // becomes "12.3x".
    if (magFactorValue != 0)
        screenMagnification = QString::number(magFactorValue, 'f', 1) + QLatin1Char('x');
}

// Multiplies the current zoom by the given factor, so 1 changes nothing in size and 1.2 enlarges
// by a fifth. The view's transform, the accumulated factor, the widget's fixed size and the shown
// percentage have to move together, since the scroll areas and the next step build on them.
void VeridanMainWindow::zoom(double factor)
{
    // A factor of 0 would collapse the accumulated zoom for good, as no later multiplication could
    // bring it back.
    if (liveComparisonOpen || factor == 0 || destroying)
        return;
    // A zoom by hand ends the fitted state, so refitOnResize no longer overrides the chosen size
    // when the window changes.
    pictureFitted = false;
    // The still picture is also the target in view mode 0 as long as no camera is connected.
    if (viewMode != 0 || !cameraConnected) {
        if (!imageView)
            return;
        trace(QStringLiteral("zoom step: %1, image Zoom Coeff: %2").arg(factor).arg(zoomFactor));
        imageView->update();
        imageView->show();
        imageView->scale(factor, factor);
        zoomFactor *= factor;
        // The size comes from the picture's own size and the accumulated factor, not from the
        // widget's present width, so the cut-off fractions of earlier steps don't add up.
        imageView->setFixedWidth(static_cast<int>(imageWidth * zoomFactor));
        imageView->setFixedHeight(static_cast<int>(imageHeight * zoomFactor));
        zoomPercent = static_cast<int>(zoomFactor * 100);
    } else {
        if (!liveZoomPossible())
            return;
        liveViewWidth = static_cast<int>(liveViewWidth * factor);
        liveViewHeight = static_cast<int>(liveViewHeight * factor);
        liveView->scale(factor, factor);
        liveZoomFactor *= factor;
        liveView->setFixedWidth(static_cast<int>(captureController->getFrameWidth() * liveZoomFactor));
        liveView->setFixedHeight(static_cast<int>(captureController->getFrameHeight() * liveZoomFactor));
        liveView->update();
        zoomPercent = static_cast<int>(liveZoomFactor * 100);
    }
    if (currentScene)
        currentScene->update();
    showDigitalZoom();
    refreshMagnificationText();
}

// Enlarges around the middle of the window. The scroll positions are read before zoom changes the
// sizes and set again afterwards, and the zoom button then takes zooming in as its default action.
void VeridanMainWindow::zoomIn()
{
    trace(QStringLiteral("VeridanMainWindow::zoomIn"));
    if (liveComparisonOpen || zoomPercent > largestZoomPercent)
        return;
    VeridanViewScrollArea *area = visiblePictureArea(true);
    const int vertical = area ? area->verticalScrollBar()->value() : 0;
    const int horizontal = area ? area->horizontalScrollBar()->value() : 0;
    zoom(zoomStep);
    if (area) {
        const int halfHeight = ui->centralwidget->height() / 2;
        const int halfWidth = ui->centralwidget->width() / 2;
        // The middle of the visible part lies at half the height plus the scroll position. It
        // moves outwards by 6/5, then the half is taken off again. With a half of 300 and a
        // position of 100, 400 becomes 480 and the new position is 180. Multiplying before
        // dividing keeps the integer result exact to the pixel.
        area->verticalScrollBar()->setValue((halfHeight + vertical) * 6 / 5 - halfHeight);
        area->horizontalScrollBar()->setValue((halfWidth + horizontal) * 6 / 5 - halfWidth);
    }
    zoomMode = 0;
    connectZoomMenu();
}

void VeridanMainWindow::zoomOut()
{
    trace(QStringLiteral("VeridanMainWindow::zoomOut"));
    if (liveComparisonOpen || zoomPercent < smallestZoomPercent)
        return;
    VeridanViewScrollArea *area = visiblePictureArea(true);
    const int vertical = area ? area->verticalScrollBar()->value() : 0;
    const int horizontal = area ? area->horizontalScrollBar()->value() : 0;
    zoom(1 / zoomStep);
    if (area) {
        const int halfHeight = ui->centralwidget->height() / 2;
        const int halfWidth = ui->centralwidget->width() / 2;
        // The reverse of zoomIn: with a half of 300 and a position of 180, 480 shrinks to 400 and
        // the position returns to 100. Near the top the result can be negative, which the scroll
        // bar clamps to its minimum.
        area->verticalScrollBar()->setValue((halfHeight + vertical) * 5 / 6 - halfHeight);
        area->horizontalScrollBar()->setValue((halfWidth + horizontal) * 5 / 6 - halfWidth);
    }
    zoomMode = 1;
    connectZoomMenu();
}

// Zooms around the pointer rather than the window's middle. It leaves zoomMode alone, so the zoom
// button keeps its action.
void VeridanMainWindow::zoomWheel(QPoint viewPos, QPoint areaPos, int delta)
{
    trace(QStringLiteral("VeridanMainWindow::zoomWheel %1").arg(delta));
    if (liveComparisonOpen || destroying)
        return;
    // With Caps Lock on and the focus panels open the wheel drives the focus instead, and the zoom
    // stays as it is.
    if (delta != 0 && isCapsLockOn() && cameraFocusPanelsOpen()) {
        changeFocus(delta > 0);
        return;
    }
    // Each limit blocks only its own direction, so the wheel can still lead back from beyond it.
    if ((delta > 0 && zoomPercent > largestZoomPercent) || (delta < 0 && zoomPercent < smallestZoomPercent))
        return;
    // A delta of 120 gives 1.25, and -120 gives its inverse 0.8, so one notch back undoes one
    // notch forward.
    double factor = 1 + std::abs(delta) / 480.0;
    if (delta < 0)
        factor = 1 / factor;
    zoom(factor);
    VeridanViewScrollArea *area = visiblePictureArea(true);
    if (!area)
        return;
    // The point under the pointer moves to its old view position times the factor; taking off the
    // pointer's place in the area keeps it under the pointer. At 400 in the view and 100 in the
    // area, a factor of 1.25 gives a scroll position of 400.
    setScroll(area->verticalScrollBar(), viewPos.y() * factor - areaPos.y());
    setScroll(area->horizontalScrollBar(), viewPos.x() * factor - areaPos.x());
}

double VeridanMainWindow::calculateZoomFactor(double heightRatio, double widthRatio) const
{
    trace(QStringLiteral("facHeight: %1 facWidth: %2").arg(heightRatio).arg(widthRatio));
    // The larger ratio belongs to the side that is tighter, so its inverse lets both sides fit.
    // Ratios of 1.25 in height and 2 in width give 0.5. Both must be above zero, which zoomFit
    // checks first.
    return heightRatio > widthRatio ? 1 / heightRatio : 1 / widthRatio;
}

// Fits the picture by going back to full size and scaling once from there, so the result doesn't
// depend on the zoom before. Its early returns come before any change and leave the present zoom
// untouched.
void VeridanMainWindow::zoomFit()
{
    trace(QStringLiteral("VeridanMainWindow::zoomFit"));
    if (liveComparisonOpen || destroying || !imageView || !liveView)
        return;
    const bool still = viewMode != 0;
    // The still picture fits the area it is shown in (the live one shares its place).
    QWidget *reference = fullScreen ? ui->centralwidget
        : (still && imageScrollArea->isVisible() ? static_cast<QWidget *>(imageScrollArea)
                                                 : static_cast<QWidget *>(liveScrollArea));
    // Applies pending layout changes now, otherwise the reference could still report the size it
    // had before panels were hidden or shown.
    if (QLayout *layout = ui->centralwidget->layout())
        layout->activate();
    const int pictureW = still ? imageWidth : (captureController ? captureController->getFrameWidth() : 0);
    const int pictureH = still ? imageHeight : (captureController ? captureController->getFrameHeight() : 0);
    // Fitting nothing, or into nothing, would leave a factor of 0 or infinity behind.
    if (pictureW < 1 || pictureH < 1 || reference->width() < 1 || reference->height() < 1)
        return;

    // Must run before the scaling: it resets the transform and the factor to 1, so multiplying by
    // the fit gives the fit itself. It also clears pictureFitted, which is why that flag is set
    // only at the end.
    fullView();
    ui->centralwidget->update();
    const double heightRatio = double(pictureH) / reference->height();
    const double widthRatio = double(pictureW) / reference->width();
    // The picture stays half a percent below the tighter side. A 2020 x 1000 picture in a 1010 x
    // 800 area has ratios of 2 and 1.25, so the fit is 0.4975, the view becomes 1004 x 497 and the
    // label shows 49%.
    const double fit = calculateZoomFactor(heightRatio, widthRatio) * 0.995;
    if (still) {
        trace(QStringLiteral("zoomFactor: %1 %2 %3").arg(fit).arg(heightRatio).arg(widthRatio));
        imageView->scale(fit, fit);
        zoomFactor *= fit;
        imageView->setFixedSize(static_cast<int>(imageWidth * fit), static_cast<int>(imageHeight * fit));
        zoomPercent = static_cast<int>(zoomFactor * 100);
        if (auto *scene = qobject_cast<VeridanSceneHandler *>(imageView->scene()))
            scene->setFittingZoom(fit);
    } else {
        trace(QStringLiteral("zoom Factor: %1 %2 %3").arg(fit).arg(heightRatio).arg(widthRatio));
        // fullView has just set these two to the camera's frame size, so the product is the fitted
        // size and can be used for the widget directly.
        liveViewWidth = static_cast<int>(liveViewWidth * fit);
        liveViewHeight = static_cast<int>(liveViewHeight * fit);
        liveView->scale(fit, fit);
        liveZoomFactor *= fit;
        liveView->setFixedSize(liveViewWidth, liveViewHeight);
        zoomPercent = static_cast<int>(liveZoomFactor * 100);
        if (auto *scene = qobject_cast<VeridanSceneHandler *>(liveView->scene()))
            scene->setFittingZoom(liveZoomFactor);
        if (currentScene)
            currentScene->update();
        liveView->show();
    }
    showDigitalZoom();
    refreshMagnificationText();
    zoomMode = 2;
    pictureFitted = true;
    connectZoomMenu();
}

// Resizing comes as a run of events. The first one queues a single refit and the rest are dropped
// until it has run.
void VeridanMainWindow::refitOnResize()
{
    if (!pictureFitted || refitQueued || destroying)
        return;
    refitQueued = true;
    // The zero timer fires once control is back in the event loop. With the window as context
    // object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this]() {
        refitQueued = false;
        // Checked again because a zoom or fullView in the meantime may have ended the fitted
        // state.
        if (pictureFitted)
            zoomFit();
    });
}

// Shows the picture at one screen unit per picture pixel and clears the fitted state. zoomFit also
// uses it as its starting point, so a change here alters the fit as well.
void VeridanMainWindow::fullView()
{
    trace(QStringLiteral("VeridanMainWindow::fullView"));
    if (destroying || !imageView)
        return;
    pictureFitted = false;
    zoomPercent = 100;
    if (viewMode != 0) {
        zoomFactor = 1.0;
        showDigitalZoom();
        refreshMagnificationText();
        imageView->resetTransform();
        imageView->setFixedSize(imageWidth, imageHeight);
        imageView->update();
        imageView->show();
        return;
    }
    showDigitalZoom();
    // Without a usable frame size the label already reads 100%, but the live view and its factor
    // stay as they were.
    if (!liveZoomPossible())
        return;
    liveZoomFactor = 1.0;
    liveView->resetTransform();
    refreshMagnificationText();
    liveViewWidth = captureController->getFrameWidth();
    liveViewHeight = captureController->getFrameHeight();
    // The scene covers exactly the frame, so scene coordinates equal frame pixels.
    if (currentScene)
        currentScene->setSceneRect(0, 0, liveViewWidth, liveViewHeight);
    liveView->setFixedSize(liveViewWidth, liveViewHeight);
    liveView->show();
}

void VeridanMainWindow::resizeImageArea()
{
    trace(QStringLiteral("VeridanMainWindow::resizeImageArea"));
    if (!liveZoomPossible() || !imageView)
        return;
    // A window without a native handle yet has no screen of its own, so the primary one stands in.
    QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize desktop = screen->geometry().size();
    // Width and height are scaled separately, so the picture fills the screen without keeping its
    // proportions: 1280 x 1024 on 1920 x 1080 gives 1.5 and about 1.05.
    const double sx = double(desktop.width()) / captureController->getFrameWidth();
    const double sy = double(desktop.height()) / captureController->getFrameHeight();
    VeridanViewHandler *view = viewMode != 0 ? imageView : liveView;
    if (viewMode != 0)
        zoomFactor = 1.0;
    else
        liveZoomFactor = 1.0;
    view->resetTransform();
    view->setFixedSize(desktop);
    view->scale(sx, sy);
    view->update();
    if (viewMode != 0)
        view->show();
}

// ---- full screen

void VeridanMainWindow::fullScreenView()
{
    trace(QStringLiteral("VeridanMainWindow::fullScreenView"));
    if (liveComparisonOpen || destroying)
        return;
    if (fullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
}

void VeridanMainWindow::enterFullScreen()
{
    // Unchecking a checked action emits toggled, which is wired to measurementTableClicked, so the
    // table's slot runs before the docks are hidden.
    ui->actionTable->setChecked(false);
    if (graticuleShown && !graticulePicture.isNull() && !graticuleItem)
        graticuleItem = new QGraphicsPixmapItem(graticulePicture);
    attachGraticule();
    // The examination controller has no notes signal yet; only the docks are hidden.
    for (QWidget *dock : {static_cast<QWidget *>(measurementDock.get()), static_cast<QWidget *>(notesDock)}) {
        if (dock && dock->isVisible())
            dock->hide();
    }
    menuBar()->hide();
    // Panning goes on in full screen; another active tool gives way to the full-screen one.
    // lastTool and chosenTool are left alone.
    if (sceneData.activeTool != panTool)
        sceneData.activeTool = fullScreenTool;
    hideTopLevelWidgets();
    ui->frame_3->hide();
    statusBar()->hide();
    ui->sideViewWidget->hide();
    showFullScreen();
    raise();
    // Spacers and margins would otherwise keep a border around the picture.
    ui->horizontalSpacer_2->changeSize(0, 0);
    ui->horizontalSpacer_3->changeSize(0, 0);
    ui->verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    if (capillaroscopyOpen && examinationPanel) {
        const QList<QWidget *> panels = {fingerPanel, ui->horizontalWidget, ui->widget, examinationPanel,
                                         ui->frame_2};
        for (QWidget *widget : panels)
            if (widget)
                widget->hide();
    } else {
        QWidget *boxPanel = captureBox ? captureBox->boxWidget : nullptr;
        for (QWidget *widget : {static_cast<QWidget *>(ui->frame_2), static_cast<QWidget *>(sideMenu.get()), boxPanel,
                                static_cast<QWidget *>(ui->widget), static_cast<QWidget *>(ui->horizontalWidget),
                                static_cast<QWidget *>(ui->folderView), static_cast<QWidget *>(pictureStrip)})
            if (widget)
                widget->hide();
    }
    // zoomFit reads this flag to fit into the central widget rather than a scroll area, so it must
    // be set before the timer below fires.
    fullScreen = true;
    changeImageVisiblity(viewMode == 0);
    // The window system may apply the new window size only after showFullScreen has returned. The
    // delay lets zoomFit measure the final size.
    QTimer::singleShot(100, this, &VeridanMainWindow::zoomFit);
    if (captureController && captureController->isThreadStarted())
        liveScrollArea->activateWindow();
    else
        imageScrollArea->activateWindow();
    showZoomMenu();
}

void VeridanMainWindow::detachGraticule()
{
    // removeItem hands the item's ownership back to the caller, so the item survives and can be
    // added to another scene.
    if (graticuleItem && graticuleItem->scene())
        graticuleItem->scene()->removeItem(graticuleItem);
}

void VeridanMainWindow::attachGraticule()
{
    if (!graticuleItem || !currentScene || graticuleItem->scene() == currentScene)
        return;
    detachGraticule();
    // Over the picture and its items, as a reticle in the eyepiece.
    graticuleItem->setZValue(1e6);
    // From here the scene owns the item, until detachGraticule takes it out.
    currentScene->addItem(graticuleItem);
}

void VeridanMainWindow::removeGraticuleItem()
{
    if (!graticuleItem)
        return;
    // Taken out of its scene before deletion, and the pointer is cleared afterwards so that
    // enterFullScreen can build a new item.
    detachGraticule();
    delete graticuleItem;
    graticuleItem = nullptr;
    graticuleShown = false;
    graticulePicture = QPixmap();
    // Comes last because unchecking emits toggled and so calls graticuleFunc, which then finds the
    // item, flag and picture already cleared.
    ui->actionGraticule->setChecked(false);
}

void VeridanMainWindow::leaveFullScreen()
{
    removeGraticuleItem();
    // Hidden while bars, panels and policies change, and shown again in one go by showMaximized.
    hide();
    changeImageVisiblity(viewMode == 0);
    fullScreen = false;
    // Only direct children are listed, since each deletes its own children. A recursive list would
    // hold pointers to objects that are already gone.
    qDeleteAll(zoomPopup->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    zoomPopup->close();
    for (VeridanViewScrollArea *area : {imageScrollArea, liveScrollArea}) {
        area->acceptEvents();
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    menuBar()->show();
    statusBar()->show();
    ui->sideViewWidget->show();
    // The window's own Escape handling is reused by a direct call, so the event may live on the
    // stack. fullScreen is already false at this point.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    keyPressEvent(&escape);
    showMaximized();
    scheduleFullScreenFit();
}

void VeridanMainWindow::hideTopLevelWidgets()
{
    // Every other visible top-level window of the application is hidden, then the side windows
    // marked as open are shown again.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->hide();
    }
    // The open side windows stay beside the full-screen picture; the live comparison does not.
    if (compareWindowOpen && compareWindow)
        compareWindow->show();
    if (overlayWindowOpen && overlayComparisonWindow)
        overlayComparisonWindow->show();
    if (dxfWindowOpen && dxfOverlayWindow)
        dxfOverlayWindow->show();
}

void VeridanMainWindow::fullScreenClick(QPointF pos)
{
    trace(QStringLiteral("VeridanMainWindow::fullScreenClick"));
    if (!closeFullscreenAction)
        return;
    // The menu doesn't own the added action, so the action outlives it. exec waits until the menu
    // closes and takes its position in screen coordinates.
    QMenu menu;
    menu.addAction(closeFullscreenAction);
    menu.exec(pos.toPoint());
}

// ---- panning, paging and mouse modes

void VeridanMainWindow::panning(QPointF delta)
{
    if (liveComparisonOpen) {
        if (liveComparison)
            liveComparison->panningLiveView(delta.x(), delta.y());
        return;
    }
    VeridanViewScrollArea *area = visiblePictureArea(false);
    if (!area)
        return;
    // Subtracting makes the picture follow the pointer: dragging down by 15 takes a scroll
    // position of 100 to 85.
    setScroll(area->verticalScrollBar(), area->verticalScrollBar()->value() - delta.y());
    setScroll(area->horizontalScrollBar(), area->horizontalScrollBar()->value() - delta.x());
}

void VeridanMainWindow::scrollUp()
{
    trace(QStringLiteral("VeridanMainWindow::scrollUp"));
    // Paging works only in full screen with view mode 2, outside capillaroscopy and with a picture
    // strip present. Otherwise the call does nothing, and scrollDown keeps the same conditions.
    if (fullScreen && viewMode == 2 && !capillaroscopyOpen && pictureStrip)
        pictureStrip->loadNextImage();
    trace(QStringLiteral("VeridanMainWindow::scrollUp end"));
}

void VeridanMainWindow::scrollDown()
{
    trace(QStringLiteral("VeridanMainWindow::scrollDown"));
    if (fullScreen && viewMode == 2 && !capillaroscopyOpen && pictureStrip)
        pictureStrip->loadPreviousImage();
    trace(QStringLiteral("VeridanMainWindow::scrollDownend"));
}

void VeridanMainWindow::mousePanCursor()
{
    trace(QStringLiteral("VeridanMainWindow::mousePanCursor"));
    if (statusLabel)
        statusLabel->setText(tr("Pan the image with the left mouse button."));
    // All three fields change together so that no earlier tool remains as last or chosen. As the
    // active tool, panning is also kept by enterFullScreen.
    sceneData.lastTool = panTool;
    sceneData.activeTool = panTool;
    sceneData.chosenTool = panTool;
}

void VeridanMainWindow::mouseSelectCursor()
{
    trace(QStringLiteral("VeridanMainWindow::mouseSelectCursor"));
    if (statusLabel)
        statusLabel->setText(tr("Select an item by left mouse button."));
    sceneData.lastTool = selectTool;
    sceneData.activeTool = selectTool;
    // A finished item brings selection mode back: choosing its tool again must take the
    // tool, not leave it.
    sceneData.chosenTool = selectTool;
    sceneData.concentricCircles = false;
}

void VeridanMainWindow::connectZoomMenu()
{
    QToolButton *button = ui->ZoomButton;
    // setDefaultAction adds its action to the button, so the old one is removed first, or the
    // button would collect actions with each change of mode.
    if (QAction *current = button->defaultAction())
        button->removeAction(current);
    // The position in this list is the value of zoomMode: 0 zooms in, 1 zooms out, 2 fits, 3 is
    // full screen. Reordering it would put the wrong action on the button.
    const QList<QAction *> byMode = {ui->actionZoom_In, ui->actionZoom_Out, ui->actionZoom_Fit,
                                     ui->actionFull_Screen};
    if (zoomMode >= 0 && zoomMode < byMode.size())
        button->setDefaultAction(byMode.at(zoomMode));
}
