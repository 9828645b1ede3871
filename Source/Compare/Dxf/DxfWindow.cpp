/*
 * Builds the window for drawing on and aligning a DXF over a picture, and routes its buttons, keys
 * and mouse events to the DXF scene. The constructor creates all widgets first, connects them
 * after that and then loads a dummy drawing. Most editing slots return at once unless
 * drawingPresent is set, since they use dxfScene without a further test. The view's zoom
 * (zoomPercent) and the drawing's scale (dxfScale) are separate: the first changes the view's
 * transform, the second is applied by the scene. A timer drives the live picture, and closing ends
 * in a signal after which the window may no longer exist.
 */
#include "Compare/Dxf/DxfWindow.h"

#include "App/DialogStyle.h"
#include "Compare/CompareToolButton.h"
#include "Compare/Dxf/AutoDXF.h"
#include "Compare/Dxf/DXFGraphicsScene.h"
#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "ui_dxf_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidgetAction>

namespace {

const QString iconFolder = QStringLiteral(":/Tessal/images/transparent icons/");
const QString logoIcon = QStringLiteral(":/Tessal/images/color icons/logga.png");

// Zoom limits and step are percentages of the view's scale: 10 is a transform factor of 0.1 and
// 3200 a factor of 32.
constexpr int minimumZoom = 10;
constexpr int maximumZoom = 3200;
constexpr int zoomStep = 10;
// Slider positions are hundredths of the drawing's scale factor, so the range 25 to 8000 means
// 0.25 to 80.
constexpr int minimumScale = 25;
constexpr int maximumScale = 8000;

const char *const panelButtonStyle =
    "QToolButton{background:#5097b5; border-radius:7px;}"
    "QToolButton:hover{background:#c0c0c0; border-radius:7px;}"
    "QToolButton:pressed{background:#b3b3b3; border-radius:7px;}"
    "QToolButton:checked{background:#b3b3b3; border-radius:7px;}";

// The picture comes from the style sheet and not from setIcon, so that it can change with the
// checked state. The border has the background's colour and only keeps the image away from the
// edge.
const char *const fitToggleStyle =
    "QToolButton{background:#5097b5; border:5px solid #5097b5; border-radius:7px;"
    "image:url(':/Tessal/images/transparent icons/zoom-to-fit.png');}"
    "QToolButton:checked{image:url(':/Tessal/images/transparent icons/fullView.png');}"
    "QToolButton:hover{background:#c0c0c0; border:5px solid #c0c0c0;}";

// The negative margin lets the handle stand out over the thin groove: 5 px of groove plus 15 px
// above and below make its 35 px.
const char *const sliderStyle =
    "QSlider::groove:horizontal{height:5px; background:black;}"
    "QSlider::sub-page:horizontal{background:white;}"
    "QSlider::add-page:horizontal{background:black;}"
    "QSlider::handle:horizontal{background:#5097b5; width:10px; height:35px; margin:-15px 0;"
    "border:2px solid #fafafa;}";

const char *const groupStyle =
    "QGroupBox{background-color:#e7e7e7; border:1px solid #fafafa; border-radius:5px;"
    "margin-top:1ex;}"
    "QGroupBox::title{subcontrol-origin:margin; subcontrol-position:top left;}";

QFont verdana()
{
    return QFont(QStringLiteral("Verdana"), 10, 25);
}

} // namespace

DxfWindow::DxfWindow(QWidget *parent, double pixelSizeArgument, const QString &unitArgument)
    : QWidget(parent, Qt::Window),
      form(std::make_unique<Ui::dxf_form>()),
      unit(unitArgument),
      pixelSize(pixelSizeArgument)
{
    qDebug() << "DxfWindow::DxfWindow";
    setMinimumSize(1200, 800);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    // Has to run first: the timer, the view, the scene and the labels used below are created in
    // it.
    initializeTopWidget();
    calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(pixelSize, 'f', 6)
                              + QLatin1Char(' ') + unit);

    const QSize frame = storedFrameSize();
    pictureScene->setSceneRect(0, 0, frame.width(), frame.height());
    changeScene(greyPlaceholder(frame));
    pictureView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    // Connecting only now keeps the slider's initial setup from reaching changeScalingValue.
    connectControls();
    addDummyDXF();
    resetDXFView();

    // Runs from the event loop, after the constructor has returned. With this as the context
    // object, the call is dropped if the window is destroyed before the 50 ms are over.
    QTimer::singleShot(50, this, &DxfWindow::maximize);
    refreshTimer->start(15);
}

DxfWindow::~DxfWindow()
{
    qDebug() << "DxfWindow::~DxfWindow";
    // Stopped first, so that no timeout asks for a new live picture while the items are being
    // taken down.
    refreshTimer->stop();
    stopFrames();
    removeDXFFile();
    // The preset widget belongs to the camera controls.
    if (presetWidget)
        addPresetWidget(nullptr, false);
    // Deleting an item also takes it out of its scene, so the clear() below does not delete it a
    // second time.
    delete backgroundItem;
    backgroundItem = nullptr;
    savedText = nullptr; // cleared with the scene
    pictureScene->clear();
    // The scene was created without a parent and has to be deleted by hand. The view goes before
    // it, and takes its child movePad along.
    delete pictureView;
    delete pictureScene;
    qDebug() << "DxfWindow::~DxfWindow" << "END";
}

// ---------------------------------------------------------------- controls

void DxfWindow::initializeTopWidget()
{
    qDebug() << "DxfWindow::initializeTopWidget";
    refreshTimer = new QTimer(this);
    // The order of these calls matters. The move pad is a child of the view, the side panel puts
    // the toolbar's select button into its group, the layout places widgets built before it, and
    // the zoom popup makes its buttons through panelButton, which needs sidePanel.
    buildToolBar();
    buildView();
    buildScaleGroup();
    buildMovePad();
    buildSidePanel();
    buildLayout();
    buildZoomPopup();
    connect(edgeDetectionButton, &QToolButton::clicked, this, &DxfWindow::autoThresholding);
    // The slot ignores the id and reads the group's checked button itself. idClicked answers
    // clicks only, so the setChecked calls in selectTool and selectIdle do not come back here.
    connect(toolGroup, &QButtonGroup::idClicked, this, &DxfWindow::measurementMenu);
    connect(cameraControlsButton, &QToolButton::clicked, this, &DxfWindow::cameraControlsClicked);
    qDebug() << "DxfWindow::initializeTopWidget" << "eND";
}

void DxfWindow::buildToolBar()
{
    toolBar = new QToolBar(this);
    form->setupUi(toolBar);
    form->move_items_button->hide();
    toolBar->layout()->setContentsMargins(0, 0, 0, 0);
    toolBar->addWidget(form->widget);
}

void DxfWindow::buildView()
{
    pictureView = new DXFGraphicsView(this);
    pictureView->setObjectName(QStringLiteral("pictureView"));
    // Has no parent; the destructor deletes it.
    pictureScene = new DXFGraphicsScene;
    // The filter sees the scene's mouse events before the scene does, which is how eventFilter can
    // pan with the middle button.
    pictureScene->installEventFilter(this);
    pictureView->setScene(pictureScene);
    pictureView->setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's state is not saved and restored around each item, so an item that changes the
    // painter must put it back itself.
    pictureView->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    pictureView->setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));
    pictureView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pictureView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Outline previews follow the mouse without a pressed button.
    pictureView->viewport()->setMouseTracking(true);
    // The scene owns this item, but the pointer is kept because the destructor deletes it ahead of
    // the others.
    backgroundItem = pictureScene->addPixmap(backgroundPixmap);
}

void DxfWindow::buildScaleGroup()
{
    scaleGroup = new QGroupBox(this);
    scaleGroup->setFont(verdana());
    scaleGroup->setStyleSheet(QString::fromLatin1(groupStyle));
    scaleGrid = new QGridLayout(scaleGroup);
    resizeLabel = new QLabel(tr("Resize"), scaleGroup);
    scaleSlider = new QSlider(Qt::Horizontal, scaleGroup);
    scaleSlider->setObjectName(QStringLiteral("scaleSlider"));
    scaleSlider->setFixedHeight(35);
    // The range must be set before the value. A new slider ends at 99, and setValue(100) would be
    // cut to that.
    scaleSlider->setRange(minimumScale, maximumScale);
    scaleSlider->setValue(100);
    scaleSlider->setSingleStep(1);
    scaleSlider->setStyleSheet(QString::fromLatin1(sliderStyle));
    scaleValueLabel = new QLabel(QStringLiteral("1"), scaleGroup);
    scaleValueLabel->setObjectName(QStringLiteral("scaleValueLabel"));
    scaleValueLabel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    resetScaleButton = new CompareToolButton(scaleGroup, iconFolder + QStringLiteral("Home.png"),
                                             QString(), false, tr("Reset DXF Scale"), 10, 10);
    resetScaleButton->setObjectName(QStringLiteral("resetScaleButton"));
    resetScaleButton->setFixedSize(25, 25);
    scaleGrid->addWidget(resizeLabel, 0, 0);
    scaleGrid->addWidget(scaleSlider, 0, 1);
    scaleGrid->addWidget(scaleValueLabel, 0, 2);
    scaleGrid->addWidget(resetScaleButton, 0, 3);
}

CompareToolButton *DxfWindow::moveButton(const QString &name, const QString &icon,
                                         const QString &toolTip)
{
    auto *button = new CompareToolButton(movePad, iconFolder + icon, QString(), false, toolTip, 0, 0);
    button->setObjectName(name);
    // Takes the style CompareToolButton has set and only swaps the corner radius. If that text is
    // not in the style, the style stays unchanged.
    button->setStyleSheet(button->styleSheet().replace(QStringLiteral("border-radius:5px"),
                                                       QStringLiteral("border-radius:3px")));
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(15, 15));
    // Holding the button down repeats clicked, so the drawing keeps moving step by step.
    button->setAutoRepeat(true);
    return button;
}

void DxfWindow::buildMovePad()
{
    // A child of the view and in no layout, so it floats over the picture's top left corner. Its
    // background is transparent to let the picture show through.
    movePad = new QWidget(pictureView);
    movePad->setObjectName(QStringLiteral("movePad"));
    movePad->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);"));
    movePad->setFixedSize(80, 80);
    movePadLayout = new QGridLayout(movePad);
    moveUpButton = moveButton(QStringLiteral("moveUpButton"), QStringLiteral("up-arrow.png"), tr("Move Up"));
    moveDownButton = moveButton(QStringLiteral("moveDownButton"), QStringLiteral("down-arrow.png"),
                                tr("Move Down"));
    moveLeftButton = moveButton(QStringLiteral("moveLeftButton"), QStringLiteral("left-arrow.png"),
                                tr("Move Left"));
    moveRightButton = moveButton(QStringLiteral("moveRightButton"), QStringLiteral("right-arrow.png"),
                                 tr("Move Right"));
    // The buttons form a cross in a three by three grid; the corners and the centre stay empty.
    movePadLayout->addWidget(moveUpButton, 0, 1);
    movePadLayout->addWidget(moveLeftButton, 1, 0);
    movePadLayout->addWidget(moveDownButton, 2, 1);
    movePadLayout->addWidget(moveRightButton, 1, 2);
    // Hidden until selectAllItems shows it.
    movePad->hide();
}

QToolButton *DxfWindow::panelButton(const QString &name, const QString &toolTip,
                                    const QString &icon, bool checkable, int iconSide)
{
    // The parent is always sidePanel, which therefore has to exist. buildZoomPopup moves its
    // buttons to another parent afterwards.
    auto *button = new QToolButton(sidePanel);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setIcon(QIcon(iconFolder + icon));
    button->setCheckable(checkable);
    button->setFixedSize(41, 41);
    button->setIconSize(QSize(iconSide, iconSide));
    button->setStyleSheet(QString::fromLatin1(panelButtonStyle));
    return button;
}

void DxfWindow::buildSidePanel()
{
    sidePanel = new QWidget(this);
    lineButton = panelButton(QStringLiteral("lineButton"), tr("Draw Line"), QStringLiteral("line.png"), true, 29);
    polylineButton = panelButton(QStringLiteral("polylineButton"), tr("Polyline"),
                                 QStringLiteral("freeline.png"), true, 29);
    circleButton = panelButton(QStringLiteral("circleButton"), tr("Draw Circle"),
                               QStringLiteral("circle.png"), true, 29);
    polygonButton = panelButton(QStringLiteral("polygonButton"), tr("Draw Polygon"),
                                QStringLiteral("pentagon.png"), true, 29);
    annotationButton = panelButton(QStringLiteral("annotationButton"), tr("Draw Annotation"),
                                   QStringLiteral("AnnotationW.png"), true, 29);
    rectangleButton = panelButton(QStringLiteral("rectangleButton"), tr("Draw Rectangle"),
                                  QStringLiteral("1-window.png"), true, 29);
    ellipseButton = panelButton(QStringLiteral("ellipseButton"), tr("Draw Ellipse"),
                                QStringLiteral("ellipse.png"), true, 35);
    magnificationTrackingButton = panelButton(QStringLiteral("magnificationTrackingButton"),
                                              tr("Magnification Tracking"),
                                              QStringLiteral("Sync-images.png"), true, 29);
    edgeDetectionButton = panelButton(QStringLiteral("edgeDetectionButton"), tr("Optical Edge Detection"),
                                      QStringLiteral("threshDXF.png"), false, 29);
    cameraControlsButton = panelButton(QStringLiteral("cameraControlsButton"), tr("Camera Controls"),
                                       QStringLiteral("camsettings.png"), false, 29);

    auto *column = new QVBoxLayout(sidePanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (QToolButton *button : {lineButton, polylineButton, circleButton, polygonButton,
                                rectangleButton, ellipseButton, annotationButton})
        column->addWidget(button);
    column->addSpacerItem(new QSpacerItem(41, 41, QSizePolicy::Fixed, QSizePolicy::Fixed));
    column->addWidget(edgeDetectionButton);
    // The expanding spacer takes up the free height and pushes the last two buttons to the bottom
    // of the panel.
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(magnificationTrackingButton);
    column->addWidget(cameraControlsButton);

    // One exclusive group spans the toolbar's select button and the panel's tools, so checking one
    // releases the others although they have different parents.
    toolGroup = new QButtonGroup(this);
    toolGroup->setExclusive(true);
    form->select_button->setChecked(true);
    toolGroup->addButton(form->select_button, 0);
    // The position in this list gives the group id, starting at 1, and must match sceneTools in
    // measurementMenu. It is not the order on screen: the annotation button comes last in the
    // column but has id 5.
    const QList<QToolButton *> tools = {lineButton, polylineButton, circleButton, polygonButton,
                                        annotationButton, rectangleButton, ellipseButton};
    for (int id = 1; id <= tools.size(); ++id)
        toolGroup->addButton(tools.at(id - 1), id);
}

void DxfWindow::buildZoomPopup()
{
    zoomPopup = new QMenu(this);
    zoomPopupWidget = new QWidget(zoomPopup);
    auto *column = new QVBoxLayout(zoomPopupWidget);
    zoomInButton = panelButton(QStringLiteral("zoomInButton"), tr("Zoom In"), QStringLiteral("zoom-inW.png"),
                               false, 29);
    zoomOutButton = panelButton(QStringLiteral("zoomOutButton"), tr("Zoom Out"),
                                QStringLiteral("zoom-outW.png"), false, 29);
    fitButton = new QToolButton(zoomPopupWidget);
    fitButton->setObjectName(QStringLiteral("fitButton"));
    fitButton->setCheckable(true);
    fitButton->setFixedSize(41, 41);
    fitButton->setIconSize(QSize(24, 24));
    fitButton->setToolTip(tr("Zoom to Fit Screen"));
    fitButton->setStyleSheet(QString::fromLatin1(fitToggleStyle));
    fullScreenButton = panelButton(QStringLiteral("fullScreenButton"), tr("Full Screen"),
                                   QStringLiteral("FullscreenW.png"), true, 29);
    // panelButton made its three buttons children of sidePanel; here they move over to the popup.
    for (QToolButton *button : {zoomInButton, zoomOutButton, fitButton, fullScreenButton}) {
        button->setParent(zoomPopupWidget);
        column->addWidget(button);
    }
    // A menu takes widgets only by way of a widget action, which then owns the default widget.
    zoomPopupAction = new QWidgetAction(zoomPopup);
    zoomPopupAction->setDefaultWidget(zoomPopupWidget);
    zoomPopup->addAction(zoomPopupAction);
}

void DxfWindow::buildLayout()
{
    dxfFileLabel = new QLabel(this);
    dxfFileLabel->setObjectName(QStringLiteral("dxfFileLabel"));
    dxfFileLabel->setFont(verdana());
    calibrationLabel = new QLabel(this);
    calibrationLabel->setObjectName(QStringLiteral("calibrationLabel"));
    calibrationLabel->setFont(verdana());

    mainLayout = new QVBoxLayout(this);
    // enableFullScreen sets these margins to zero and later restores the same numbers, so change
    // both places together.
    mainLayout->setContentsMargins(9, 0, 9, 0);
    viewRow = new QHBoxLayout;
    viewRow->addWidget(pictureView);
    viewRow->addWidget(sidePanel);
    labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->addWidget(dxfFileLabel);
    labelRow->addWidget(calibrationLabel);
    mainLayout->addWidget(toolBar);
    mainLayout->addLayout(viewRow);
    mainLayout->addWidget(scaleGroup);
    mainLayout->addLayout(labelRow);
}

void DxfWindow::connectControls()
{
    connect(pictureView, &DXFGraphicsView::scrollWheel, this, &DxfWindow::mouseScroll);
    connect(resetScaleButton, &QToolButton::clicked, this, &DxfWindow::resetDXFView);
    // updateLiveScene is overloaded; the empty qOverload picks the version without arguments.
    connect(refreshTimer, &QTimer::timeout, this, qOverload<>(&DxfWindow::updateLiveScene));
    connect(form->choose_dxf, &QToolButton::clicked, this, &DxfWindow::chooseDxfFile);
    connect(form->graticule_button, &QToolButton::clicked, this, &DxfWindow::openGraticule);
    connect(form->select_button, &QToolButton::clicked, this, &DxfWindow::idleActionEnabled);
    connect(form->move_items_button, &QToolButton::clicked, this, &DxfWindow::selectAllItems);
    connect(form->play_button, &QToolButton::clicked, this, &DxfWindow::toggleLive);
    connect(form->close_button, &QToolButton::clicked, this, &DxfWindow::closeWindow);
    connect(form->save_image, &QToolButton::clicked, this, &DxfWindow::saveDXFImage);
    connect(form->save_dxf, &QToolButton::clicked, this, &DxfWindow::saveDXFFile);
    connect(form->redo_button, &QToolButton::clicked, this, &DxfWindow::redo);
    connect(form->undo_button, &QToolButton::clicked, this, &DxfWindow::undo);
    connect(form->erase_button, &QToolButton::clicked, this, &DxfWindow::erase);
    // clicked carries the button's new checked state, which arrives as the bool of setFormat here
    // and of enableFullScreen below.
    connect(fitButton, &QToolButton::clicked, this, &DxfWindow::setFormat);
    connect(fullScreenButton, &QToolButton::clicked, this, &DxfWindow::enableFullScreen);
    connect(form->zoom_button, &QToolButton::clicked, this, &DxfWindow::zoomMenu);
    connect(moveUpButton, &QToolButton::clicked, this, &DxfWindow::moveUp);
    connect(moveDownButton, &QToolButton::clicked, this, &DxfWindow::moveDown);
    connect(moveLeftButton, &QToolButton::clicked, this, &DxfWindow::moveLeft);
    connect(moveRightButton, &QToolButton::clicked, this, &DxfWindow::moveRight);
    connect(zoomInButton, &QToolButton::clicked, this, &DxfWindow::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &DxfWindow::zoomOut);
    // Fires for changes made in code too, which is why resetDXFView blocks the slider's signals.
    connect(scaleSlider, &QSlider::valueChanged, this, &DxfWindow::changeScalingValue);
}

void DxfWindow::addPresetWidget(QWidget *widget, bool add)
{
    qDebug() << "DxfWindow::addPresetWidget" << add;
    if (add) {
        if (!widget)
            return;
        presetWidget = widget;
        form->presetLayout->addWidget(widget);
        return;
    }
    // Removal looks only at the remembered widget and ignores the argument, so the destructor can
    // pass nullptr.
    if (!presetWidget)
        return;
    form->presetLayout->removeWidget(presetWidget);
    // Adding the widget to the layout made it a child in this window's tree. Without a parent it
    // survives the window and goes back to its owner.
    presetWidget->setParent(nullptr);
    presetWidget = nullptr;
}

void DxfWindow::message(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.setWindowIcon(QIcon(logoIcon));
    box.setStyleSheet(DialogStyle::pushButtons(90));
    box.exec();
}

bool DxfWindow::ask(const QString &title, const QString &text, int buttonWidth)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowIcon(QIcon(logoIcon));
    box.setStyleSheet(DialogStyle::pushButtons(buttonWidth));
    // Anything other than Yes counts as a refusal, including closing the box with Escape. Enter
    // confirms, because Yes is the default button.
    return box.exec() == QMessageBox::Yes;
}

// ---------------------------------------------------------------- tools

void DxfWindow::measurementMenu()
{
    qDebug() << "DxfWindow::measurementMenu";
    if (!drawingPresent) {
        message(tr("Error!"), tr("Select a DXF file to enable drawings!"));
        return;
    }
    // Finishes a drawing in progress while the scene still has the old tool set.
    dxfScene->completeDrawing();
    // Group ids 1 to 7 in the order of the panel's table.
    static const int sceneTools[] = {DXFScene::SelectTool,    DXFScene::LineTool,
                                     DXFScene::PolylineTool,  DXFScene::CircleTool,
                                     DXFScene::PolygonTool,   DXFScene::AnnotationTool,
                                     DXFScene::RectangleTool, DXFScene::EllipseTool};
    // The id is the index into sceneTools, so 6 selects the rectangle. Id 0 is the select button
    // and -1 means that none is checked; both lead to selectIdle.
    const int id = toolGroup->checkedId();
    if (id >= 1 && id <= 7)
        selectTool(sceneTools[id]);
    else
        selectIdle();
}

// Sets the scene's tool, the cursor and the checked button together, so that they agree. It uses
// dxfScene without a test, so callers check drawingPresent first.
void DxfWindow::selectTool(int sceneTool)
{
    const QHash<int, QToolButton *> buttons = {
        {DXFScene::LineTool, lineButton},           {DXFScene::CircleTool, circleButton},
        {DXFScene::PolygonTool, polygonButton},     {DXFScene::PolylineTool, polylineButton},
        {DXFScene::AnnotationTool, annotationButton}, {DXFScene::RectangleTool, rectangleButton},
        {DXFScene::EllipseTool, ellipseButton}};
    QToolButton *button = buttons.value(sceneTool);
    // A tool without a button, such as SelectTool, ends up idle and leaves rememberedTool as it
    // was.
    if (!button) {
        selectIdle();
        return;
    }
    pictureView->viewport()->setCursor(Qt::CrossCursor);
    dxfScene->tool = sceneTool;
    // Kept for enableMenuItem(true), which resumes the last drawing tool. selectIdle does not
    // clear it.
    rememberedTool = sceneTool;
    button->setChecked(true);
}

void DxfWindow::selectIdle()
{
    dxfScene->tool = DXFScene::SelectTool;
    pictureView->viewport()->setCursor(Qt::ArrowCursor);
    form->select_button->setChecked(true);
}

void DxfWindow::idleActionEnabled()
{
    if (!drawingPresent)
        return;
    dxfScene->completeDrawing();
    selectIdle();
}

void DxfWindow::enableMenuItem(bool on)
{
    if (!drawingPresent)
        return;
    qDebug() << "DxfWindow::enableMenuItem";
    dxfScene->completeDrawing();
    if (on)
        selectTool(rememberedTool);
    else
        selectIdle();
}

void DxfWindow::updateCursor(Qt::CursorShape shape)
{
    // The viewport is the widget under the mouse, so the cursor is set there and not on the view.
    pictureView->viewport()->setCursor(shape);
}

// ---------------------------------------------------------------- zoom and full screen

void DxfWindow::setZoom(int percent)
{
    // A value out of range is ignored, not clamped: at 3195 percent zoomIn asks for 3205 and the
    // zoom stays at 3195.
    if (percent > maximumZoom || percent < minimumZoom)
        return;
    zoomPercent = percent;
    // Replaces the whole transform, so rounding does not add up over many steps.
    pictureView->setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    // Repaints at once. User input is left out so that a waiting wheel or mouse event cannot start
    // another zoom in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DxfWindow::zoomIn()
{
    setZoom(zoomPercent + zoomStep);
}

void DxfWindow::zoomOut()
{
    setZoom(zoomPercent - zoomStep);
}

void DxfWindow::mouseScroll(QWheelEvent *event)
{
    qDebug() << "DxfWindow::mouseScroll";
    // Only the sign counts: one event is one step however far the wheel turned, and a purely
    // horizontal scroll does nothing.
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomIn();
    else if (delta < 0)
        zoomOut();
}

void DxfWindow::zoomMenu()
{
    zoomPopup->popup(QCursor::pos() + QPoint(0, 20));
}

void DxfWindow::setFormat(bool fit)
{
    qDebug() << "DxfWindow::setFormat";
    // Both cases start from 100 percent; with fit false that is also the result.
    zoomPercent = 100;
    pictureView->resetTransform();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (fit) {
        // Painting is held back so that the steps in between do not flicker.
        pictureView->setUpdatesEnabled(false);
        pictureScene->setSceneRect(pictureView->sceneRect());
        pictureView->ensureVisible(0, 0, 0, 0, 50, 50);
        pictureView->fitInView(pictureScene->sceneRect(), Qt::KeepAspectRatio);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The first fit can show or hide scroll bars and so change the viewport's size. Once the
        // events are handled, the second fit works with the final size.
        pictureView->fitInView(pictureScene->sceneRect(), Qt::KeepAspectRatio);
        pictureView->setUpdatesEnabled(true);
        // Takes over the fitted scale so that zoomIn and zoomOut go on from it. The value is cut
        // to a whole percent: a scale of 0.437 becomes 43, and the next step in is 53. The aspect
        // ratio is kept, so m11 stands for both directions.
        zoomPercent = int(pictureView->transform().m11() * 100);
    }
    // Brings the button in line when the call came from elsewhere. setChecked does not emit
    // clicked, so this does not loop.
    fitButton->setChecked(fit);
    repaint();
}

void DxfWindow::fitToScreen()
{
    if (!drawingPresent)
        return;
    if (!ask(tr("Warning!"),
             tr("Fit to Screen resets position of all the items. Are you sure you want to continue?")))
        return;
    resetDXFView();
}

void DxfWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize fits the picture again, or returns to 100 percent when fit is off. In full screen
    // it is left alone, as enableFullScreen does its own fit.
    if (!isFullScreen())
        setFormat(fitButton->isChecked());
}

void DxfWindow::maximize()
{
    showMaximized();
    repaint();
    QRect frame = geometry();
    // setLeft moves only the left edge and keeps the right one: a frame from 0 to 1919 becomes
    // 1650 px wide instead of 1920.
    frame.setLeft(270);
    setGeometry(frame);
    repaint();
    setFormat(true);
}

void DxfWindow::enableFullScreen(bool on)
{
    qDebug() << "DxfWindow::enableFullScreen" << on;
    const QList<QWidget *> chrome = {toolBar, scaleGroup, dxfFileLabel, calibrationLabel, sidePanel};
    if (on) {
        // With these widgets hidden their buttons are out of reach, so the palette opened below
        // offers zooming, saving and the way out.
        for (QWidget *widget : chrome)
            widget->hide();
        zoomPopup->hide();
        mainLayout->setContentsMargins(0, 0, 0, 0);
        showFullScreen();
        setFormat(true);
        // Must come before showFullScreenZoomMenu, which copies this state to its exit button.
        fullScreenButton->setChecked(true);
        showFullScreenZoomMenu();
    } else {
        if (drawingPresent) {
            qDebug() << "DxfWindow::enableFullScreen" << "graticule lock" << dxfScene->graticuleLock;
            dxfScene->graticuleLock = false;
        }
        for (QWidget *widget : chrome)
            widget->show();
        mainLayout->setContentsMargins(9, 0, 9, 0);
        showMaximized();
        if (zoomPalette) {
            zoomPalette->hide();
            // This call can come from a click on the palette's own exit button. Deleting it at
            // once would destroy the button while its click is still being handled, so the event
            // loop does it later.
            zoomPalette->deleteLater();
            zoomPalette = nullptr;
        }
        fullScreenButton->setChecked(false);
    }
    repaint();
}

void DxfWindow::showFullScreenZoomMenu()
{
    // Drops a palette left from an earlier call; deleting a null pointer does nothing.
    delete zoomPalette;
    zoomPalette = new QDialog(this, Qt::WindowStaysOnTopHint | Qt::WindowTitleHint);
    zoomPalette->setObjectName(QStringLiteral("zoomPalette"));
    zoomPalette->setFocusPolicy(Qt::NoFocus);
    // Together with the NoFocus policies this leaves the keyboard with the window, so Escape still
    // reaches keyPressEvent.
    zoomPalette->setAttribute(Qt::WA_ShowWithoutActivating);
    zoomPalette->setWindowIcon(QIcon(logoIcon));
    zoomPalette->setWindowTitle(QStringLiteral(" "));
    auto *column = new QVBoxLayout(zoomPalette);
    // Ties the dialog's size to its contents, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto paletteButton = [this, column](const QString &icon, int iconSide) {
        auto *button = new QToolButton(zoomPalette);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(41, 41);
        button->setIconSize(QSize(iconSide, iconSide));
        // An empty icon name stands for the fit toggle, whose picture comes from its style sheet.
        if (icon.isEmpty()) {
            button->setStyleSheet(QString::fromLatin1(fitToggleStyle));
        } else {
            button->setIcon(QIcon(iconFolder + icon));
            button->setStyleSheet(QString::fromLatin1(panelButtonStyle));
        }
        column->addWidget(button);
        return button;
    };
    QToolButton *in = paletteButton(QStringLiteral("zoom-inW.png"), 28);
    QToolButton *out = paletteButton(QStringLiteral("zoom-outW.png"), 28);
    QToolButton *fit = paletteButton(QString(), 15);
    fit->setCheckable(true);
    fit->setChecked(fitButton->isChecked());
    QToolButton *save = paletteButton(QStringLiteral("live-save-white.png"), 28);
    QToolButton *exit = paletteButton(QStringLiteral("power.png"), 28);
    exit->setObjectName(QStringLiteral("exitFullScreenButton"));
    exit->setCheckable(true);
    // The button starts checked, so the first click unchecks it and sends false.
    exit->setChecked(fullScreenButton->isChecked());
    exit->setToolTip(tr("Exit Full Screen"));
    connect(in, &QToolButton::clicked, this, &DxfWindow::zoomIn);
    connect(out, &QToolButton::clicked, this, &DxfWindow::zoomOut);
    connect(fit, &QToolButton::clicked, this, &DxfWindow::setFormat);
    connect(save, &QToolButton::clicked, this, &DxfWindow::saveDXFImage);
    // Signal to signal: fullScreenButton emits clicked with the exit button's state, and false
    // arrives at enableFullScreen, which closes the palette.
    connect(exit, &QToolButton::clicked, fullScreenButton, &QToolButton::clicked);

    zoomPalette->setModal(false);
    zoomPalette->adjustSize();
    // Near the top right corner of the picture. The side panel is hidden and the margins are zero,
    // so the viewport's width serves as a position in the window.
    zoomPalette->move(mapToGlobal(QPoint(pictureView->viewport()->width() - 100, 50)));
    zoomPalette->show();
}

// ---------------------------------------------------------------- moving and scaling

void DxfWindow::moveUp()
{
    // Up is positive y in the steps given to moveItem, the opposite of Qt's own scene axis.
    if (drawingPresent)
        dxfScene->moveItem(QPointF(0, 1));
}

void DxfWindow::moveDown()
{
    if (drawingPresent)
        dxfScene->moveItem(QPointF(0, -1));
}

void DxfWindow::moveLeft()
{
    if (drawingPresent)
        dxfScene->moveItem(QPointF(-1, 0));
}

void DxfWindow::moveRight()
{
    if (drawingPresent)
        dxfScene->moveItem(QPointF(1, 0));
}

void DxfWindow::selectAllItems(bool show)
{
    // Only shows or hides the move pad; no item is selected here.
    movePad->setVisible(show);
}

QString DxfWindow::scaleText(double factor)
{
    // The 'g' format drops trailing zeros: 1.0 shows as "1" and 0.25 as "0.25".
    return QString::number(factor, 'g', 6);
}

void DxfWindow::showScale()
{
    scaleValueLabel->setText(scaleText(dxfScale));
}

void DxfWindow::changeScalingValue(int value)
{
    if (!drawingPresent)
        return;
    // The slider gives the whole factor, not a change to it: 250 means 2.5 times the original
    // size, whatever was set before.
    dxfScale = value / 100.0;
    showScale();
    dxfScene->applyScale(dxfScale);
}

void DxfWindow::resetDXFView()
{
    if (!drawingPresent)
        return;
    dxfScale = 1.0;
    dxfScene->setScaleValue(1.0);
    dxfScene->applyScale(1.0);
    dxfScene->resetItemPositions();
    // Without the blocker, setValue would call changeScalingValue and apply the scale a second
    // time. It also keeps the label from being updated, hence the showScale() call below.
    const QSignalBlocker quiet(scaleSlider);
    scaleSlider->setValue(100);
    showScale();
}

// ---------------------------------------------------------------- editing

void DxfWindow::undo()
{
    if (drawingPresent)
        dxfScene->undo();
}

void DxfWindow::redo()
{
    if (drawingPresent)
        dxfScene->redo();
}

void DxfWindow::erase()
{
    if (!drawingPresent)
        return;
    if (!ask(tr("Erase all!"), tr("Drawings will be erased! Are you sure you want to continue?")))
        return;
    // Takes the drawing out and ends with the same two steps as the constructor, a dummy drawing
    // and a reset.
    removeDXFFile();
    addDummyDXF();
    resetDXFView();
}

// ---------------------------------------------------------------- keyboard and mouse

void DxfWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape leaves full screen first. Outside full screen it reaches the scene as a double
        // click without an event.
        if (isFullScreen())
            enableFullScreen(false);
        else if (drawingPresent)
            dxfScene->mouseDoubleClicked(nullptr);
        return;
    case Qt::Key_F11:
        saveBackgroundImage();
        return;
    case Qt::Key_F10:
        saveDXFFile();
        return;
    case Qt::Key_Control:
        // Tells the scene that Control is down; keyReleaseEvent takes it back.
        if (drawingPresent)
            dxfScene->controlHeld = true;
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DxfWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (!drawingPresent) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Undo, redo and delete act when the key is released. matches() looks at the modifiers still
    // held then, so Z has to be let go before Control.
    if (event->key() == Qt::Key_Control)
        dxfScene->controlHeld = false;
    else if (event->matches(QKeySequence::Undo))
        dxfScene->undo();
    else if (event->matches(QKeySequence::Redo))
        dxfScene->redo();
    else if (event->matches(QKeySequence::Delete))
        dxfScene->deleteSelectedItems();
    else
        QWidget::keyReleaseEvent(event);
}

bool DxfWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != pictureScene)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (mouse->buttons() & Qt::MiddleButton) {
            // Remembered because the cursor depends on the active tool; the release puts it back.
            savedCursor = pictureView->viewport()->cursor().shape();
            pictureView->viewport()->setCursor(Qt::ClosedHandCursor);
        }
        break;
    }
    case QEvent::GraphicsSceneMouseMove: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (mouse->buttons() & Qt::MiddleButton) {
            // Last position minus the new one: dragging 5 px to the right gives -5, the scroll
            // value drops by 5 and the picture follows the mouse. Screen positions are used
            // because scene positions shift while the view scrolls.
            const QPoint step = mouse->lastScreenPos() - mouse->screenPos();
            pictureView->horizontalScrollBar()->setValue(pictureView->horizontalScrollBar()->value()
                                                         + step.x());
            pictureView->verticalScrollBar()->setValue(pictureView->verticalScrollBar()->value()
                                                       + step.y());
            // Keeps the scene from treating the pan as a drawing move.
            return true;
        }
        break;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        // button() is the one that was released; buttons() no longer contains it at this point.
        if (mouse->button() == Qt::MiddleButton)
            pictureView->viewport()->setCursor(savedCursor);
        else if (mouse->button() == Qt::RightButton && drawingPresent
                 && dxfScene->drawnItems.isEmpty() && !liveOn) {
            // No live size yet: the stored one, as after live.
            QSize size = frameSize();
            if (size.width() < 1 || size.height() < 1)
                size = storedFrameSize();
            changeScene(greyPlaceholder(size));
        }
        // Brings the palette back after a click in the picture, as long as full screen is on.
        if (zoomPalette && fullScreenButton->isChecked())
            zoomPalette->show();
        break;
    }
    default:
        break;
    }
    // Presses and releases still go on to the scene; only a move with the middle button is held
    // back.
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- closing

void DxfWindow::closeWindow()
{
    qDebug() << "DxfWindow::closeWindow";
    // Goes straight to finishClose without calling close(), so closeEvent does not run as well.
    finishClose();
}

void DxfWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "DxfWindow::closeEvent";
    // Accepted first, because nothing may follow finishClose.
    event->accept();
    finishClose();
}

// The receiver of destroySignal deletes the window: nothing is touched after it.
void DxfWindow::finishClose()
{
    // Live has to end before the signal, as the window may be gone once emit returns.
    if (liveOn)
        stopLive();
    emit destroySignal();
}
