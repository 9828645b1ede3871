/*
 * Shows up to four pictures side by side, lays one over another and stitches them into a panorama.
 * Pictures arrive as drops or through changeScene and pass through addImage, which fills the
 * scene, the stored image and the frame's flag for one view number. The mode methods show, hide
 * and refit the widgets; overlay mode works on pixmaps kept from views 1 and 2. fullSizeMode
 * decides whether a resize fits the pictures again. While synchronised, view 1 sends its zoom and
 * rotation here to be set on every frame, and panning one view scrolls all four.
 */
#include "Compare/ImageComparisonWidget.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/VeridanCustom.h"
#include "Compare/ComparePanels.h"
#include "Compare/CompareSceneHandler.h"
#include "Compare/CompareState.h"
#include "Compare/CompareToolButton.h"
#include "Compare/ImageComparisonFrame.h"
#include "Compare/OverlayComparisonFrame.h"
#include "Imaging/ImageEditing.h"
#include "Imaging/PictureLimits.h"
#include "Platform/Files/SafePictureWriter.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

const QSize stitchingLimit(1280, 720);

using ComparePanels::icon;

} // namespace

// The build methods create the widgets without a parent and the grid adopts them. connectScenes
// has to come after buildViews, since it puts the scenes into the frames. Every view mode has its
// own grid cells; hidden widgets take up no room there.
ImageComparisonWidget::ImageComparisonWidget(QWidget *parent, bool maximizeOnOpen) : QWidget(parent)
{
    setMinimumSize(800, 400);
    buildToolBar();
    buildSizeMenu();
    buildViews();
    buildOverlayPanel();

    grid = new QGridLayout(this);
    grid->setMargin(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    grid->addWidget(bar, 0, 0, 1, 2);
    grid->addWidget(views[0], 1, 0);
    grid->addWidget(views[1], 1, 1);
    grid->addWidget(views[2], 2, 0);
    grid->addWidget(views[3], 2, 1);
    grid->addWidget(overlayView, 3, 0);
    grid->addWidget(overlayPanel, 4, 0);
    grid->addWidget(panoramaView, 5, 0);
    overlayView->hide();
    overlayPanel->hide();
    panoramaView->hide();

    setWindowTitle(tr("Compare Window"));
    setAcceptDrops(true);
    for (ImageComparisonFrame *frame : views)
        frame->setAcceptDrops(true);
    overlayView->setAcceptDrops(false);

    connectScenes();
    // The window starts with two views, matching the button that buildToolBar checks.
    views[2]->hide();
    views[3]->hide();

    if (maximizeOnOpen)
        QTimer::singleShot(100, this, &ImageComparisonWidget::maximize);
}

ImageComparisonWidget::~ImageComparisonWidget()
{
    // The flag is shared beyond this window, so it must not stay on after it. It also has to be
    // off before clearWindow, whose resetView calls would otherwise emit their values instead of
    // applying them.
    CompareState::compareSyncActive = false;
    // No mode switch on the way out: it would run pending events inside the destructor.
    overlayMode = false;
    clearWindow();
}

// ---- construction -------------------------------------------------------------------

CompareToolButton *ImageComparisonWidget::toolButton(const char *file, const char *toolTip, bool checkable)
{
    return new CompareToolButton(nullptr, icon(file), QString(), checkable, tr(toolTip), 0, 0);
}

void ImageComparisonWidget::buildToolBar()
{
    oneViewButton = toolButton("1-window.png", "1 Image", true);
    twoViewButton = toolButton("2-window.png", "2 Images", true);
    fourViewButton = toolButton("4-window.png", "4 Images", true);
    overlayButton = toolButton("Overlay-Compare-Icon.png", "Overlay Images", true);
    // Overlaying needs pictures in views 1 and 2; stateChanged enables the button when both are
    // there.
    overlayButton->setEnabled(false);
    sizeButton = toolButton("zoomW.png", "Size", false);
    syncButton = toolButton("Sync-images.png", "Sync View", true);
    panoramaButton = toolButton("panorama.png", "Panorama View", true);
    saveButton = toolButton("live-save-white.png", "Save Image", false);
    saveCopyButton = toolButton("Save-as-copyW.png", "Save a Copy", false);
    closeButton = toolButton("power.png", "Close", false);

    connect(oneViewButton, &QToolButton::clicked, this, &ImageComparisonWidget::oneViewFunc);
    connect(twoViewButton, &QToolButton::clicked, this, &ImageComparisonWidget::twoViewFunc);
    connect(fourViewButton, &QToolButton::clicked, this, &ImageComparisonWidget::fourViewFunc);
    connect(overlayButton, &QToolButton::clicked, this, &ImageComparisonWidget::overlayViewFunc);
    connect(sizeButton, &QToolButton::clicked, this, &ImageComparisonWidget::openSizeMenu);
    connect(syncButton, &QToolButton::clicked, this, &ImageComparisonWidget::syncView);
    connect(panoramaButton, &QToolButton::clicked, this, &ImageComparisonWidget::stitchPanorama);
    connect(saveButton, &QToolButton::clicked, this, &ImageComparisonWidget::savePanoramaImage);
    connect(saveCopyButton, &QToolButton::clicked, this, &ImageComparisonWidget::saveAsPanoramaImage);
    connect(closeButton, &QToolButton::clicked, this, &ImageComparisonWidget::closeWindow);

    viewModeGroup = new QButtonGroup(this);
    viewModeGroup->setExclusive(true);
    // leavePanorama reads these ids to find which views to show again: 1, 2 and 4 are numbers of
    // views, 3 is the overlay.
    viewModeGroup->addButton(oneViewButton, 1);
    viewModeGroup->addButton(twoViewButton, 2);
    viewModeGroup->addButton(fourViewButton, 4);
    viewModeGroup->addButton(overlayButton, 3);

    startLabel = new QLabel;
    startLabel->setFixedSize(3, 3);
    endLabel = new QLabel;
    endLabel->setFixedSize(3, 3);
    spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    bar = new QToolBar;
    bar->setFixedHeight(45);
    bar->setStyleSheet(QStringLiteral("spacing:9px;"));
    bar->addWidget(startLabel);
    for (CompareToolButton *button : {oneViewButton, twoViewButton, fourViewButton, overlayButton, sizeButton})
        bar->addWidget(button);
    // A widget in a QToolBar is shown or hidden through the action that addWidget returns, so
    // these three actions are kept.
    syncAction = bar->addWidget(syncButton);
    bar->addWidget(panoramaButton);
    saveAction = bar->addWidget(saveButton);
    saveCopyAction = bar->addWidget(saveCopyButton);
    bar->addWidget(spacer);
    bar->addWidget(closeButton);
    bar->addWidget(endLabel);
    saveAction->setVisible(false);
    saveCopyAction->setVisible(false);
    // setChecked does not emit clicked, so twoViewFunc does not run here, before the views exist.
    twoViewButton->setChecked(true);
}

void ImageComparisonWidget::buildSizeMenu()
{
    sizeWidget = new QWidget;
    sizeWidget->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    auto *column = new QVBoxLayout(sizeWidget);
    fitButton = new QToolButton;
    fitButton->setText(tr("Fit to View"));
    fitButton->setIcon(QIcon(icon("zoom-to-fit.png")));
    fullViewButton = new QToolButton;
    fullViewButton->setText(tr("Full View"));
    fullViewButton->setIcon(QIcon(icon("fullView.png")));
    for (QToolButton *button : {fitButton, fullViewButton}) {
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        column->addWidget(button);
    }
    connect(fitButton, &QToolButton::clicked, this, &ImageComparisonWidget::fitToViewFunc);
    connect(fullViewButton, &QToolButton::clicked, this, &ImageComparisonWidget::originalSizeFunc);
    // The exclusive group keeps one of the two size buttons checked, so the menu shows the chosen
    // mode when it opens.
    sizeGroup = new QButtonGroup(this);
    sizeGroup->setExclusive(true);
    sizeGroup->addButton(fitButton);
    sizeGroup->addButton(fullViewButton);
    fitButton->setChecked(true);

    sizeMenu = new QMenu(this);
    // The action takes ownership of sizeWidget, and the menu owns the action.
    sizeAction = new QWidgetAction(sizeMenu);
    sizeAction->setDefaultWidget(sizeWidget);
    sizeMenu->addAction(sizeAction);
}

void ImageComparisonWidget::buildViews()
{
    for (int n = 0; n < 4; ++n)
        views[size_t(n)] = new ImageComparisonFrame(n == 0 || n == 2, QStringLiteral(""));
    panoramaView = new ImageComparisonFrame(false, QString());
    QList<ImageComparisonFrame *> all(views.begin(), views.end());
    all << panoramaView;
    for (ImageComparisonFrame *frame : all) {
        QPalette palette = frame->palette();
        palette.setBrush(frame->backgroundRole(), QBrush(Qt::black, Qt::SolidPattern));
        frame->setPalette(palette);
    }
    overlayView = new OverlayComparisonFrame(nullptr);
}

void ImageComparisonWidget::buildOverlayPanel()
{
    overlayPanel = new QWidget;
    overlayPanel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    panelGrid = new QGridLayout(overlayPanel);

    lateralDisplacement = new QCheckBox(tr("Lateral displacement"));
    lateralDisplacement->hide();
    connect(lateralDisplacement, &QCheckBox::stateChanged, this, &ImageComparisonWidget::translationState);

    resetViewButton = ComparePanels::resetViewButton(tr("Reset view"), 90);
    // Resetting the overlay means entering the mode again: overlayViewFunc reloads both pixmaps
    // and puts the sliders back.
    connect(resetViewButton, &QToolButton::pressed, this, &ImageComparisonWidget::overlayViewFunc);

    rotationReset = ComparePanels::resetButton(tr("Reset Rotation"));
    scaleReset = ComparePanels::resetButton(tr("Reset Scale"));
    opacityReset = ComparePanels::resetButton(tr("Reset Opacity"));

    rotation = new QSlider(Qt::Horizontal);
    rotation->setRange(-180, 180);
    rotation->setValue(0);
    scaling = new QSlider(Qt::Horizontal);
    scaling->setRange(50, 150);
    scaling->setValue(100);
    opacity = new QSlider(Qt::Horizontal);
    opacity->setRange(0, 100);
    opacity->setValue(50);
    rotationValue = new QLabel(QStringLiteral("0"));
    scaleValue = new QLabel(QStringLiteral("100"));
    opacityValue = new QLabel(QStringLiteral("50"));

    rotationBox = ComparePanels::sliderBox(tr("Rotation"), rotation, rotationValue, rotationReset);
    scaleBox = ComparePanels::sliderBox(tr("Scale"), scaling, scaleValue, scaleReset);
    opacityBox = ComparePanels::sliderBox(tr("Opacity"), opacity, opacityValue, opacityReset);

    // Connected after the ranges and start values are set, so building the panel sends nothing to
    // overlayView.
    connect(rotation, &QSlider::valueChanged, this, &ImageComparisonWidget::updateOverlayRotation);
    connect(scaling, &QSlider::valueChanged, this, &ImageComparisonWidget::updateOverlayScale);
    connect(opacity, &QSlider::valueChanged, this, &ImageComparisonWidget::updateOpacity);
    connect(rotationReset, &QToolButton::pressed, this, &ImageComparisonWidget::resetTranslationValue);
    connect(scaleReset, &QToolButton::pressed, this, &ImageComparisonWidget::resetScaleValue);
    connect(opacityReset, &QToolButton::pressed, this, &ImageComparisonWidget::resetOpacityValue);

    panelGrid->addWidget(lateralDisplacement, 0, 0);
    panelGrid->addWidget(resetViewButton, 1, 0);
    panelGrid->addWidget(rotationBox, 0, 2, 2, 1);
    panelGrid->addWidget(scaleBox, 0, 3, 2, 1);
    panelGrid->addWidget(opacityBox, 0, 4, 2, 1);
}

// Gives each view its scene and wires up the signals. Scenes are numbered from 1, like the views;
// the fifth belongs to the panorama and gets no drop, clear or panning connections.
void ImageComparisonWidget::connectScenes()
{
    using Panning = void (ImageComparisonWidget::*)(QPointF);
    // moveScroll carries only the distance, not the view, so each scene gets a slot of its own
    // that adds the number.
    const Panning panning[4] = {&ImageComparisonWidget::panning1, &ImageComparisonWidget::panning2,
                                &ImageComparisonWidget::panning3, &ImageComparisonWidget::panning4};
    for (int n = 1; n <= 5; ++n)
        scenes[size_t(n - 1)] = new CompareSceneHandler(this, n);
    for (int n = 0; n < 4; ++n) {
        CompareSceneHandler *s = scenes[size_t(n)];
        connect(s, &CompareSceneHandler::itemDropped, this, &ImageComparisonWidget::itemDropped);
        connect(s, &CompareSceneHandler::clearSignal, this, &ImageComparisonWidget::clearView);
        connect(s, &CompareSceneHandler::moveScroll, this, panning[n]);
        views[size_t(n)]->graphicsView()->setScene(s);
    }
    panoramaView->graphicsView()->setScene(scenes[4]);

    // Only views 1 and 2 matter for the overlay button, so only their changes are followed.
    connect(views[0], &ImageComparisonFrame::stateChanged, this, &ImageComparisonWidget::stateChanged);
    connect(views[1], &ImageComparisonFrame::stateChanged, this, &ImageComparisonWidget::stateChanged);
    // View 1 alone drives the synchronised zoom and rotation; syncView hides the control bars of
    // the others.
    connect(views[0], &ImageComparisonFrame::syncActivated, this, &ImageComparisonWidget::changeSyncScaling);
    for (ImageComparisonFrame *frame : views)
        connect(frame, &ImageComparisonFrame::syncZoom, this, &ImageComparisonWidget::changeSyncZoom);
}

// ---- access ------------------------------------------------------------------------

ImageComparisonFrame *ImageComparisonWidget::view(int number) const
{
    // Numbers run from 1 to 4 while the array starts at 0. Any other number gives null, so callers
    // that use the result directly must check the range first.
    return number >= 1 && number <= 4 ? views[size_t(number - 1)] : nullptr;
}

CompareSceneHandler *ImageComparisonWidget::scene(int number) const
{
    // Number 5 is the panorama's scene, which view() does not cover.
    return number >= 1 && number <= 5 ? scenes[size_t(number - 1)] : nullptr;
}

QImage ImageComparisonWidget::picture(int number) const
{
    return number >= 1 && number <= 4 ? pictures[size_t(number - 1)] : QImage();
}

// ---- view modes ----------------------------------------------------------------------

void ImageComparisonWidget::setSyncActionVisible(bool visible)
{
    syncAction->setVisible(visible);
    // Runs pending events, so other slots can be called before the mode switch that asked for this
    // goes on.
    QCoreApplication::processEvents();
}

// Grows the window by a pixel and shrinks it back, for example 800x400 to 801x401 to 800x400. On a
// shown window both steps cause a resizeEvent, which in fit mode fits the pictures to the views'
// new sizes. This also drops each view's zoom and rotation.
void ImageComparisonWidget::nudgeSize()
{
    resize(width() + 1, height() + 1);
    resize(width() - 1, height() - 1);
}

void ImageComparisonWidget::hideOverlayControls()
{
    // The slider is hidden by itself as well as with its panel, so showing the panel is not
    // enough: overlayViewFunc shows the slider too.
    opacity->hide();
    overlayView->hide();
    overlayPanel->hide();
}

void ImageComparisonWidget::oneViewFunc()
{
    setSyncActionVisible(false);
    // The method can be called without a click, so the button is checked here as well.
    oneViewButton->setChecked(true);
    for (ImageComparisonFrame *frame : views)
        frame->hide();
    hideOverlayControls();
    // Shows the view that was clicked last: 3 shows view 3, while a number outside 2 to 4 shows
    // view 1.
    const int last = CompareSceneHandler::lastClickedScene;
    view(last >= 2 && last <= 4 ? last : 1)->show();
    if (fullSizeMode == 0)
        applySizeMode();
    views[0]->fitInView();
    views[0]->setSizeMode(fullSizeMode == 1);
    overlayMode = false;
    fitButton->setChecked(true);
    nudgeSize();
}

// Besides the button, clearWindow and switchToTwoViewFunc use this to leave the overlay.
void ImageComparisonWidget::twoViewFunc()
{
    setSyncActionVisible(true);
    twoViewButton->setChecked(true);
    hideOverlayControls();
    views[2]->hide();
    views[3]->hide();
    views[0]->show();
    views[1]->show();
    if (fullSizeMode == 0)
        applySizeMode();
    views[0]->fitInView();
    views[1]->fitInView();
    overlayMode = false;
    fitButton->setChecked(true);
    nudgeSize();
}

void ImageComparisonWidget::fourViewFunc()
{
    setSyncActionVisible(true);
    fourViewButton->setChecked(true);
    hideOverlayControls();
    // All four are shown before the first one is fitted, because they share the grid's space and
    // each new view makes the others smaller.
    for (ImageComparisonFrame *frame : views)
        frame->show();
    for (ImageComparisonFrame *frame : views)
        frame->fitInView();
    overlayMode = false;
    fitButton->setChecked(true);
    nudgeSize();
}

// Works from the pixmaps that addImage kept, not from the frames; a missing one is passed as a
// null pixmap. Every entry starts from opacity 50, scale 100 and rotation 0.
void ImageComparisonWidget::overlayViewFunc()
{
    setSyncActionVisible(false);
    for (ImageComparisonFrame *frame : views)
        frame->hide();
    opacity->show();
    overlayView->show();
    overlayPanel->show();
    if (fullSizeMode == 0)
        applySizeMode();
    overlayView->setImages(referencePixmap ? *referencePixmap : QPixmap(),
                           overlayPixmap ? *overlayPixmap : QPixmap());
    // The sliders pass their values on through their valueChanged slots, which run only on a
    // change: a slider at 70 sends 50, one already at 50 sends nothing.
    opacity->setValue(50);
    opacityValue->setText(QStringLiteral("50"));
    scaling->setValue(100);
    rotation->setValue(0);
    overlayView->allowTranslation(false);
    lateralDisplacement->setChecked(false);
    overlayView->fitInView();
    // clearWindow reads this to decide whether it has to go back to two views.
    overlayMode = true;
    fitButton->setChecked(true);
}

void ImageComparisonWidget::switchToTwoViewFunc()
{
    twoViewButton->setChecked(true);
    twoViewFunc();
}

// ---- size modes ----------------------------------------------------------------------

void ImageComparisonWidget::fitToViewFunc()
{
    // 0 fits the pictures to their views, also on later resizes; 1 shows them pixel for pixel.
    fullSizeMode = 0;
    applySizeMode();
}

void ImageComparisonWidget::originalSizeFunc()
{
    fullSizeMode = 1;
    applySizeMode();
}

void ImageComparisonWidget::applySizeMode()
{
    if (fullSizeMode == 1) {
        for (int n : {2, 3, 4, 1})
            view(n)->setSizeMode(true);
        overlayView->setSizeMode(true);
        overlayView->captureBaseScale();
        for (ImageComparisonFrame *frame : views) {
            // resetView ends with a fit, which overwrites the base scale, so originalSize has to
            // follow it to set the scale back to 1.
            frame->resetView();
            frame->originalSize();
        }
        overlayView->resetView();
        overlayView->originalSize();
    } else {
        // Also returns each frame to 100 % and rotation 0, because setSizeMode(false) goes through
        // resetView.
        for (ImageComparisonFrame *frame : views)
            frame->setSizeMode(false);
        overlayView->setSizeMode(false);
        overlayView->captureBaseScale();
    }
    for (ImageComparisonFrame *frame : views)
        frame->update();
    overlayView->update();
}

void ImageComparisonWidget::openSizeMenu()
{
    // exec runs its own event loop and returns when the menu closes; the size buttons do their
    // work through their own slots meanwhile.
    sizeMenu->exec(QCursor::pos());
}

void ImageComparisonWidget::updateView(ImageComparisonFrame *frame)
{
    if (!frame)
        return;
    frame->update();
    frame->updateGeometry();
}

void ImageComparisonWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In fit mode every resize discards the zoom and rotation of all views before fitting them
    // again. In full size the matrices stay untouched and only the visible part changes.
    if (fullSizeMode == 0) {
        for (ImageComparisonFrame *frame : views)
            frame->resetView();
        overlayView->resetView();
        for (ImageComparisonFrame *frame : views)
            frame->fitInView();
        overlayView->fitInView();
    }
    update();
}

// ---- pictures ------------------------------------------------------------------------

QImage ImageComparisonWidget::loadPicture(const QString &path) const
{
    return PictureLimits::read(path);
}

// Puts the picture into view 1 if that is empty, even when it is not shown, otherwise into the
// first shown and empty view. With two views shown and both filled, the picture is not used.
void ImageComparisonWidget::changeScene(const QImage &image)
{
    if (!views[0]->isImageSet()) {
        addImage(1, image);
        return;
    }
    for (int n = 2; n <= 4; ++n) {
        ImageComparisonFrame *frame = view(n);
        // isHidden tells whether the view itself was hidden, so the test also works before the
        // window is on screen.
        if (!frame->isHidden() && !frame->isImageSet()) {
            addImage(n, image);
            return;
        }
    }
}

void ImageComparisonWidget::changeScene()
{
    changeScene(loadPicture(filePath));
}

// Adds the picture on top of whatever the scene holds, so the callers hand in an empty scene. The
// title comes from filePath, not from the image, so filePath must name the picture by now.
void ImageComparisonWidget::addToFrame(ImageComparisonFrame *frame, CompareSceneHandler *frameScene,
                                       const QImage &image)
{
    frame->setSizeMode(fullSizeMode == 1);
    qDebug() << "File Name: " << QFileInfo(filePath).fileName();
    QGraphicsPixmapItem *item = frameScene->addPixmap(QPixmap::fromImage(image));
    frame->graphicsView()->setScene(frameScene);
    // Has to come before the fit, because fitInView fits the scene rectangle; with it the picture
    // alone sets the scale.
    frame->graphicsView()->setSceneRect(item->boundingRect());
    if (fullSizeMode == 0)
        frame->fitInView();
    frame->setTitle(QFileInfo(filePath).fileName());
    nudgeSize();
}

void ImageComparisonWidget::addImage(int number, const QImage &image)
{
    // Callers must pass 1 to 4, since the frame is used without a null test.
    ImageComparisonFrame *frame = view(number);
    // Copies for the overlay: view 1 supplies the reference and view 2 the picture laid over it.
    // Views 3 and 4 take no part.
    if (number == 1)
        referencePixmap = std::make_unique<QPixmap>(QPixmap::fromImage(image));
    else if (number == 2)
        overlayPixmap = std::make_unique<QPixmap>(QPixmap::fromImage(image));
    if (referencePixmap && overlayPixmap)
        overlayButton->setEnabled(true);
    addToFrame(frame, scene(number), image);
    // The picture is kept at full size for stitching and picture(). imageDropped comes last
    // because it emits stateChanged, by which time scene and image are in place.
    pictures[size_t(number - 1)] = image;
    frame->imageDropped();
}

void ImageComparisonWidget::clearScene(CompareSceneHandler *frameScene)
{
    frameScene->clear();
}

void ImageComparisonWidget::itemDropped(int number)
{
    // Sent before the number is checked and the file is read, so a directly connected slot runs
    // ahead of the loading.
    emit itemDroppedSignal();
    if (number < 1 || number > 4)
        return;
    qDebug() << "On view " << number;
    // Without this the old pixmap would stay in the scene beneath the new one.
    clearScene(scene(number));
    addImage(number, loadPicture(filePath));
    // Kept so that leavePanorama can set filePath back.
    if (number == 1)
        view1FilePath = filePath;
}

void ImageComparisonWidget::clearView(int number)
{
    if (number < 1 || number > 4)
        return;
    // Scene, stored image, flag and title are separate, and the frame's clearView resets only the
    // flag, so all four are cleared here together.
    clearScene(scene(number));
    pictures[size_t(number - 1)] = QImage();
    view(number)->clearView();
    view(number)->setTitle(QString());
}

void ImageComparisonWidget::clearWindow()
{
    for (int n = 1; n <= 4; ++n)
        clearView(n);
    for (ImageComparisonFrame *frame : views)
        frame->resetView();
    // An empty overlay is of no use, so the window returns to two views.
    if (overlayMode)
        twoViewFunc();
}

void ImageComparisonWidget::stateChanged()
{
    // Both pictures are needed: clearing either view 1 or view 2 disables the button again.
    overlayButton->setEnabled(views[0]->isImageSet() && views[1]->isImageSet());
}

// ---- synchronisation and panning -------------------------------------------------------

void ImageComparisonWidget::syncView(bool on)
{
    // The frames are reset while the flag is still off, so each applies 100 % and 0 itself. With
    // the flag on they would only emit, and only view 1's signal is connected.
    if (on) {
        for (ImageComparisonFrame *frame : views)
            frame->reset();
    }
    CompareState::compareSyncActive = on;
    // View 1 keeps its bar and becomes the control for all views.
    for (int n = 2; n <= 4; ++n)
        view(n)->hideProxyWidgets(on);
}

void ImageComparisonWidget::changeSyncScaling(double zoom, double rotationDegrees)
{
    // Includes view 1, which has not yet applied its own change. Each frame multiplies the zoom by
    // its own base scale, so at 100 % a large and a small picture can both fit their views.
    for (ImageComparisonFrame *frame : views)
        frame->setViewParameters(zoom, rotationDegrees);
}

void ImageComparisonWidget::changeSyncZoom(bool in)
{
    // Each frame takes the step from its own value and checks its own limits, so one at its limit
    // stays while the others move.
    for (ImageComparisonFrame *frame : views) {
        if (in)
            frame->zoomIn();
        else
            frame->zoomOut();
    }
}

// The bars move against the step so that the picture follows it: a step of 10 takes the horizontal
// bar from 100 to 90. Fractions are cut off, 97.5 becoming 97, and the scroll bar holds the value
// within its range.
void ImageComparisonWidget::scrollView(int number, QPointF step)
{
    QGraphicsView *graphics = view(number)->graphicsView();
    QScrollBar *vertical = graphics->verticalScrollBar();
    vertical->setValue(int(vertical->value() - step.y()));
    QScrollBar *horizontal = graphics->horizontalScrollBar();
    horizontal->setValue(int(horizontal->value() - step.x()));
}

void ImageComparisonWidget::pan(int number, QPointF step)
{
    qDebug() << QStringLiteral("panning%1").arg(number) << ", diff: " << step;
    // The syncing flag marks a shared scroll in progress. Should scrolling cause another pan
    // meanwhile, that one moves just its own view instead of starting a further round over all
    // four.
    if (CompareState::compareSyncActive && !syncing) {
        syncing = true;
        for (int n = 1; n <= 4; ++n)
            scrollView(n, step);
        syncing = false;
        return;
    }
    scrollView(number, step);
}

void ImageComparisonWidget::panning1(QPointF step)
{
    pan(1, step);
}

void ImageComparisonWidget::panning2(QPointF step)
{
    pan(2, step);
}

void ImageComparisonWidget::panning3(QPointF step)
{
    pan(3, step);
}

void ImageComparisonWidget::panning4(QPointF step)
{
    pan(4, step);
}

// ---- overlay controls ----------------------------------------------------------------

void ImageComparisonWidget::updateOpacity(int value)
{
    // The label follows the slider even when a picture is missing; only the overlay itself needs
    // both pixmaps.
    opacityValue->setText(QString::number(value));
    if (referencePixmap && overlayPixmap)
        overlayView->setOverlayOpacity(value);
    else
        qDebug() << "ImageComparisonWidget::updateOpacity" << "nullptr";
}

void ImageComparisonWidget::updateOverlayRotation(int value)
{
    overlayView->setOverlayRotation(value);
    rotationValue->setText(QString::number(value));
}

void ImageComparisonWidget::updateOverlayScale(int value)
{
    overlayView->setOverlayScale(value);
    scaleValue->setText(QString::number(value));
}

// Puts the rotation slider back, despite the name. A change of the slider reaches overlayView
// through updateOverlayRotation.
void ImageComparisonWidget::resetTranslationValue()
{
    rotation->setValue(0);
    rotationValue->setText(QStringLiteral("0"));
}

void ImageComparisonWidget::resetScaleValue()
{
    scaling->setValue(100);
    scaleValue->setText(QStringLiteral("100"));
}

void ImageComparisonWidget::resetOpacityValue()
{
    opacity->setValue(50);
    opacityValue->setText(QStringLiteral("50"));
}

void ImageComparisonWidget::translationState(int state)
{
    // Qt's state is 0 for unchecked, so a partly checked box counts as on too.
    overlayView->allowTranslation(state != 0);
}

void ImageComparisonWidget::contrastState(int state)
{
    overlayView->allowContrast(state != 0);
}

// ---- panorama ----------------------------------------------------------------------

std::vector<cv::Mat> ImageComparisonWidget::stitchingInput() const
{
    std::vector<cv::Mat> matrices;
    for (int n = 1; n <= 4; ++n) {
        const ImageComparisonFrame *frame = view(n);
        const QImage &image = pictures[size_t(n - 1)];
        // View 1 is used even when it is hidden; the others only when shown. With view 3 alone on
        // screen, pictures in views 1 and 3 still make a pair.
        if (!frame->isImageSet() || (n > 1 && frame->isHidden()) || image.isNull())
            continue;
        QImage reduced = image;
        // Shrinks a picture to fit within 1280x720 with its proportions kept: 4000x3000 becomes
        // 960x720, since the height needs the smaller factor, 0.24. The stored picture keeps its
        // size.
        if (image.width() > stitchingLimit.width() || image.height() > stitchingLimit.height())
            reduced = image.scaled(stitchingLimit, Qt::KeepAspectRatio, Qt::FastTransformation);
        // 24-bit RGB comes out as three B,G,R channels; grey and alpha pictures alike.
        matrices.push_back(ImageEditing::QImage2Mat(reduced.convertToFormat(QImage::Format_RGB888), true));
    }
    return matrices;
}

void ImageComparisonWidget::stitchPanorama(bool on)
{
    if (!on) {
        leavePanorama();
        return;
    }
    std::vector<cv::Mat> matrices = stitchingInput();
    if (matrices.size() < 2) {
        showStitchingMessage(tr("Not enough images to perform stitching!"));
        // setChecked does not emit clicked, so unchecking the button does not call this slot again
        // and leavePanorama is not run.
        panoramaButton->setChecked(false);
        return;
    }
    bool ok = false;
    panorama = ImageEditing::automaticImageStitching(matrices, ok);
    // Both the flag and the image are tested, and a failed result is emptied so that it cannot be
    // taken for a panorama later.
    if (!ok || panorama.isNull()) {
        panorama = QImage();
        showStitchingMessage(tr("Failed to find similarity between images!"));
        panoramaButton->setChecked(false);
        return;
    }
    showPanorama();
}

void ImageComparisonWidget::showStitchingMessage(const QString &text)
{
    QMessageBox::information(this, tr("Image Stitching"), text, QMessageBox::Ok);
}

void ImageComparisonWidget::setModeButtonsEnabled(bool enabled)
{
    for (CompareToolButton *button : {oneViewButton, twoViewButton, fourViewButton})
        button->setEnabled(enabled);
}

void ImageComparisonWidget::showPanorama()
{
    // The views are hidden without touching the checked mode button, which leavePanorama uses to
    // restore them. Disabling the buttons keeps that mode fixed until then.
    for (ImageComparisonFrame *frame : views)
        frame->hide();
    hideOverlayControls();
    panoramaView->show();
    setModeButtonsEnabled(false);
    overlayButton->setEnabled(false);
    scenes[4]->clear();
    // The panorama is shown fitted whatever the size mode is. The mode is set to 0 only around
    // addToFrame, which reads it directly and again through the resize in nudgeSize, and is then
    // put back.
    const int mode = fullSizeMode;
    fullSizeMode = 0;
    addToFrame(panoramaView, scenes[4], panorama);
    fullSizeMode = mode;
    syncButton->setEnabled(false);
    sizeButton->setEnabled(false);
    saveAction->setVisible(true);
    saveCopyAction->setVisible(true);
}

void ImageComparisonWidget::leavePanorama()
{
    // Goes back to the file last dropped on view 1.
    filePath = view1FilePath;
    scenes[4]->clear();
    panoramaView->clearView();
    panoramaView->hide();
    panorama = QImage();
    setModeButtonsEnabled(true);
    // Shows the views of the mode that was checked when the panorama opened: id 2 brings back
    // views 1 and 2, id 4 all four.
    switch (viewModeGroup->checkedId()) {
    case 1:
        views[0]->show();
        break;
    case 2:
        views[0]->show();
        views[1]->show();
        overlayButton->setEnabled(true);
        break;
    case 4:
        for (ImageComparisonFrame *frame : views)
            frame->show();
        overlayButton->setEnabled(true);
        break;
    default:
        break;
    }
    syncButton->setEnabled(true);
    sizeButton->setEnabled(true);
    saveAction->setVisible(false);
    saveCopyAction->setVisible(false);
}

void ImageComparisonWidget::savePanoramaImage()
{
    // Writing the file is left to the receiver of the signal; only saveAsPanoramaImage writes one
    // here.
    emit saveImage(panorama);
}

void ImageComparisonWidget::saveAsPanoramaImage()
{
    const QString folder = VeridanCustom::getFolderLocation();
    QString name = CustomDialog::getFileName(
        this, tr("Save Copy As"), folder,
        tr("Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;"
           "Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;"
           "Images (*.png *.PNG)"),
        false);
    // An empty name means that no file was chosen.
    if (name.isEmpty())
        return;
    // Without a suffix there is no format to write: such a name becomes a PNG file.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".png");
    // The suffix chooses the format, in lower case: "Scan.TIF" is written as tif.
    SafePictureWriter writer(name, QFileInfo(name).suffix().toLower().toLatin1());
    if (!writer.write(panorama))
        showSaveFailure(tr("The picture could not be saved as %1:\n%2").arg(name, writer.errorString()));
}

void ImageComparisonWidget::showSaveFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Save a Copy"), text, QMessageBox::Ok, this);
    box.setStyleSheet(DialogStyle::pushButtons());
    box.exec();
}

// ---- window handling -------------------------------------------------------------------

void ImageComparisonWidget::maximize()
{
    ComparePanels::placeBesideSideColumn(this);
}

// Calls the handler directly with an event of its own, so Qt does not hide the window here.
// Whoever receives destroySignal has to remove it.
void ImageComparisonWidget::closeWindow()
{
    QCloseEvent event;
    closeEvent(&event);
}

void ImageComparisonWidget::closeEvent(QCloseEvent *event)
{
    emit destroySignal();
    event->accept();
}

void ImageComparisonWidget::dragEnterEvent(QDragEnterEvent *event)
{
    ComparePanels::enterDrag(this, event, tr("Wrong source!"));
}

void ImageComparisonWidget::dragMoveEvent(QDragMoveEvent *event)
{
    event->accept();
}

void ImageComparisonWidget::dropEvent(QDropEvent *event)
{
    // Only accepts the drop and loads nothing; dropped pictures come in through the scenes'
    // itemDropped signal.
    event->accept();
}
