/*
 * Runs a window that places a borrowed live view next to a reference picture of the same displayed
 * size. Nothing can be compared until attachLiveImage has built the row; before that, the methods
 * that need the reference view return early. New references come from changeScene or from drops
 * and meet in loadReference, which swaps the scene and remembers the picture in shown, from which
 * resizeEvent renders again. A timer polls for drops made on the scene. On closing, closeWindow
 * uncouples the live view and takes the row apart, and the destructor hands the live area back
 * without a parent.
 */
#include "Compare/LiveComparisonWidget.h"

#include "App/DialogStyle.h"
#include "Compare/ComparePanels.h"
#include "Compare/CompareSceneHandler.h"
#include "Compare/CompareToolButton.h"
#include "Compare/LiveComparisonView.h"
#include "Compare/VeridanViewPort.h"
#include "Imaging/PictureLimits.h"
#include "View/VeridanViewHandler.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A drop on the scene is noticed by polling, so it may wait about this long before it is loaded.
constexpr int dropCheckMs = 350;
constexpr double wideAspect = 16.0 / 9.0;

const char *const toolBarStyle =
    "QToolButton:!hover{width:35px;height:35px;background-color:#5097b5;border-radius:5px;}"
    "QToolButton:hover{width:35px;height:35px;background-color:#b7b7b7;border-radius:5px;}"
    "QToolButton:checked{width:35px;height:35px;background-color:#c0c0c0;border-radius:5px;}"
    "QToolBar{spacing:9px;}";

// The frame width at which the live view and the placeholder are a fifth of the frame;
// a quarter otherwise.
constexpr int fifthWidth = 2000;

// The test is for exactly 2000: a frame 2000 wide is shown 400 wide, while one 1920 wide is shown
// 480 wide.
double viewFraction(int frameWidth)
{
    return frameWidth == fifthWidth ? 0.2 : 0.25;
}

QWidget *filler(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    auto *widget = new QWidget;
    widget->setSizePolicy(horizontal, vertical);
    return widget;
}

// Subtracts, so the picture follows the drag: a dx of 10 lowers the bar's value by 10 and the
// content moves right. Bars hidden by policy still hold a range and a value, and setValue keeps
// within that range.
void scrollBy(QAbstractScrollArea *area, int dx, int dy)
{
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - dx);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - dy);
}

} // namespace

LiveComparisonWidget::LiveComparisonWidget(QWidget *parent) : QWidget(parent)
{
    exitAction = new QAction(QIcon(ComparePanels::icon("power.png")), QString(), this);
    exitAction->setToolTip(tr("Exit Compare Window"));
    connect(exitAction, &QAction::triggered, this, &LiveComparisonWidget::closeWindow);
    toolBarSpacer = filler(QSizePolicy::Expanding, QSizePolicy::Preferred);
    topFiller = filler(QSizePolicy::Preferred, QSizePolicy::Expanding);
    bottomFiller = filler(QSizePolicy::Preferred, QSizePolicy::Expanding);

    sync = new CompareToolButton(nullptr, ComparePanels::icon("Sync-images.png"), QString(), true,
                                 tr("Sync View"), 0, 0);
    sync->setStyleSheet(CompareToolButton::styleSheetText());
    sync->setFixedSize(37, 37);
    // Space is a key of the window: a focused button must not take it as a click too.
    sync->setFocusPolicy(Qt::NoFocus);

    bar = new QToolBar;
    bar->setStyleSheet(QLatin1String(toolBarStyle));
    // setStyle does not take ownership, so the member has to keep the style alive for as long as
    // the window uses it.
    windowStyle = std::make_unique<QProxyStyle>(QStyleFactory::create(QStringLiteral("fusion")));
    setStyle(windowStyle.get());

    // Created stopped; attachLiveImage starts it once there is a scene to poll.
    drops = new QTimer(this);
    drops->setInterval(dropCheckMs);

    mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(bar);
    mainLayout->addWidget(topFiller);
}

// Members such as the style are destroyed before the base class deletes the child widgets.
// Whatever must outlast or be parted from those children has to be dealt with in this body.
LiveComparisonWidget::~LiveComparisonWidget()
{
    // The children still use the style while they go; they fall back to the program's.
    setStyle(nullptr);
    drops->stop();
    releaseLiveView();
    // The live view belongs to the main window: it must not go down with this window.
    if (QAbstractScrollArea *area = liveArea()) {
        // The owner may already have moved the area elsewhere; it is detached only if it still
        // sits somewhere inside this window.
        if (isAncestorOf(area)) {
            area->hide();
            area->setParent(nullptr);
        }
    }
}

QAbstractScrollArea *LiveComparisonWidget::liveArea() const
{
    return live ? live->scrollArea() : nullptr;
}

// Lays the bar out from the left: the given actions, the sync button, then the expanding spacer
// that pushes the exit action to the far end.
void LiveComparisonWidget::setToolbarActions(const QList<QAction *> &actions)
{
    bar->clear();
    bar->addActions(actions);
    bar->addWidget(sync);
    bar->addWidget(toolBarSpacer);
    bar->addAction(exitAction);
}

// ---- the live view ----------------------------------------------------------------------

void LiveComparisonWidget::attachLiveImage(QAbstractScrollArea *liveView, int width, int height)
{
    // Only this kind of scroll area can be wrapped in a port; for any other the cast gives null
    // and the window stays unattached.
    auto *handler = qobject_cast<VeridanViewHandler *>(liveView);
    if (!handler)
        return;
    delete ownPort;
    ownPort = new VeridanViewPort(handler, this);
    attachLiveImage(ownPort, width, height);
}

// Builds the picture row once: an existing view turns further calls away. Sizes below 1 are
// refused too, which keeps the aspect division below from dividing by zero. A 1920 × 1080 frame
// gets a scene rectangle of 960 × 540, and both the placeholder and the live area start at 480 ×
// 270.
void LiveComparisonWidget::attachLiveImage(LiveViewPort *liveView, int width, int height)
{
    if (!liveView || view || width < 1 || height < 1)
        return;
    live = liveView;
    QAbstractScrollArea *area = liveArea();
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    scene = new CompareSceneHandler(this, 1);
    // Starts clear so that the first timer tick does not take the empty scene for a drop.
    scene->dropped = false;
    view = new LiveComparisonView(scene, liveView);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(sync, &QToolButton::clicked, view, &LiveComparisonView::enableSync);
    setWindowTitle(tr("Compare Live Window"));
    setAcceptDrops(true);
    view->setAcceptDrops(true);
    connect(drops, &QTimer::timeout, this, &LiveComparisonWidget::checkFlag, Qt::UniqueConnection);
    drops->start(dropCheckMs);
    imageSceneConnections();
    view->setContentsMargins(10, 10, 10, 10);
    QPalette palette = view->palette();
    palette.setBrush(view->backgroundRole(), bar->palette().brush(QPalette::Window));
    view->setPalette(palette);
    view->setFrameShape(QFrame::NoFrame);

    frameWidth = width;
    frameHeight = height;
    frameAspect = double(width) / double(height);
    if (width > 1600)
        scene->setSceneRect(0, 0, width / 2, height / 2);
    else
        scene->setSceneRect(0, 0, width / 4, height / 4);
    qDebug() << "Video Size:" << width << "*" << height;

    // A 16:9 frame gets the wide placeholder, any other the 4:3 one.
    const QImage placeholder(frameAspect == wideAspect
                                 ? QStringLiteral(":/Tessal/images/color icons/black_hd.jpg")
                                 : QStringLiteral(":/Tessal/images/color icons/black.jpg"));
    // The placeholder and the live area share this fraction, so both sides start out equally
    // large.
    const double fraction = viewFraction(width);
    scene->addPixmap(QPixmap::fromImage(placeholder).scaled(int(width * fraction), int(height * fraction),
                                                            Qt::IgnoreAspectRatio));
    current = placeholder;
    // Shown until a reference arrives; a resize re-renders it.
    shown = placeholder;

    area->setFixedSize(int(fraction * width), int(fraction * height));
    live->fitInView(live->sceneRect(), Qt::IgnoreAspectRatio);

    pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->setSpacing(0);
    mainLayout->addLayout(pictureRow);
    mainLayout->addWidget(bottomFiller);
    pictureRow->addWidget(area, 0, Qt::AlignLeft | Qt::AlignTop);
    pictureRow->addWidget(view, 1);
    area->show();

    // The placeholder counts as a reference from here on, so resizes redraw it and the first real
    // picture replaces its scene.
    referenceSet = true;
    drops->start(dropCheckMs);
    update();
    resize(800, 600);
    // Placement waits 100 ms, leaving the event loop time to settle the new layout. The timer is
    // bound to this window and lapses if the window is destroyed first.
    QTimer::singleShot(100, this, &LiveComparisonWidget::maximize);
}

// Reached from both closeWindow and the destructor; the flag makes the uncoupling happen once.
// Without a view there is nothing to undo.
void LiveComparisonWidget::releaseLiveView()
{
    if (liveReleased || !view)
        return;
    liveReleased = true;
    view->releaseLiveView();
}

// ---- the reference ----------------------------------------------------------------------

void LiveComparisonWidget::imageSceneConnections()
{
    connect(scene, &CompareSceneHandler::clearSignal, this, &LiveComparisonWidget::clearView);
    connect(scene, &CompareSceneHandler::moveScroll, this, &LiveComparisonWidget::panningImageView);
}

// The view is moved to the new scene before the old one is deleted. The new scene has none of the
// old one's connections, so callers must run imageSceneConnections again.
void LiveComparisonWidget::replaceScene()
{
    CompareSceneHandler *old = scene;
    scene = new CompareSceneHandler(this, 1);
    if (view)
        view->setScene(scene);
    delete old;
}

// Fits the picture to the live area's present size and returns what is now the reference. A
// picture of another shape is stretched first: 1000 × 1000 against a 480 × 270 area becomes 480 ×
// 270. Returning the stretched version lets later resizes reuse it without asking again. A null
// picture skips the message.
QImage LiveComparisonWidget::addImage(const QImage &picture)
{
    current = picture;
    QAbstractScrollArea *area = liveArea();
    const QSize target = area ? area->size() : QSize(frameWidth, frameHeight);
    // Compared exactly with the frame's ratio below: 1280 × 720 matches a 1920 × 1080 frame, but
    // 1366 × 768 does not and brings up the message.
    const double pictureRatio = picture.isNull() ? 0.0 : double(picture.width()) / double(picture.height());
    qDebug() << "VideoRatio" << double(target.width()) / target.height() << " Image Ratio" << pictureRatio
             << " Aspect Ratio" << frameAspect;
    // An unreadable file has no shape to complain about.
    if (!picture.isNull() && pictureRatio != frameAspect) {
        showFormatMessage(tr("Reference image has different format than live image! \n"
                             "The reference image will be scaled. "));
        current = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    qDebug() << target.width() << "x" << target.height();
    scene->addPixmap(QPixmap::fromImage(current).scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    view->setScene(scene);
    update();
    return current;
}

// Blocks until it is dismissed, so addImage puts the picture into the scene only afterwards.
void LiveComparisonWidget::showFormatMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The common end of all ways to set a reference. The order matters: the old scene goes first,
// addImage fills the new one, and then the new scene gets its connections.
void LiveComparisonWidget::loadReference(const QImage &picture)
{
    if (!view)
        return;
    if (referenceSet)
        replaceScene();
    shown = addImage(picture);
    imageSceneConnections();
    scene->dropped = false;
    referenceSet = true;
}

// Takes both widgets out and puts them back with the live area first and the reference taking the
// remaining width. Removing a widget from a layout neither deletes nor reparents it.
void LiveComparisonWidget::rebuildPictureRow()
{
    QAbstractScrollArea *area = liveArea();
    if (!pictureRow || !area)
        return;
    pictureRow->removeWidget(area);
    pictureRow->removeWidget(view);
    pictureRow->addWidget(area, 0, Qt::AlignLeft | Qt::AlignTop);
    pictureRow->addWidget(view, 1);
}

// A null picture is ignored here and the present reference stays.
void LiveComparisonWidget::changeScene(const QImage &picture)
{
    if (picture.isNull() || !view)
        return;
    loadReference(picture);
    rebuildPictureRow();
}

void LiveComparisonWidget::changeScene()
{
    if (filePath.isEmpty() || !view)
        return;
    // The read result is passed on unchecked, so a null picture replaces the present reference
    // too.
    loadReference(PictureLimits::read(filePath));
    rebuildPictureRow();
}

void LiveComparisonWidget::clearView()
{
    if (!scene || !view)
        return;
    // Empties the scene but keeps the object, so its connections and the view's link to it stay
    // valid.
    scene->clear();
    view->setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));
}

// ---- drops ------------------------------------------------------------------------------

bool LiveComparisonWidget::pointerOverReference(const QPoint &windowPosition) const
{
    return view && view->isVisible() && QRect(view->mapTo(this, QPoint(0, 0)), view->size()).contains(windowPosition);
}

// The signal goes out before the flag is tested, so the file path can be brought up to date before
// itemDropped reads it.
void LiveComparisonWidget::checkFlag()
{
    // Every tick: the main window names the strip's current picture as the file path.
    emit itemDroppedSignal();
    if (scene && scene->dropped) {
        // Cleared before the pointer is tested, so a drop that fails the test is forgotten instead
        // of being tried again at the next tick.
        scene->dropped = false;
        qDebug() << "image scene1 drop flag true";
        itemDropped();
    }
}

void LiveComparisonWidget::itemDropped()
{
    // A drop counts only while the pointer still rests on the reference.
    if (!pointerOverReference(mapFromGlobal(QCursor::pos())))
        return;
    qDebug() << "On view 1";
    loadReference(PictureLimits::read(filePath));
}

void LiveComparisonWidget::dragEnterEvent(QDragEnterEvent *event)
{
    ComparePanels::enterDrag(this, event, tr("Wrong source"));
}

void LiveComparisonWidget::dragMoveEvent(QDragMoveEvent *event)
{
    event->accept();
}

void LiveComparisonWidget::dropEvent(QDropEvent *event)
{
    // Drops delivered to the window itself carry their own position, so this path tests that and
    // not the current cursor.
    event->accept();
    if (pointerOverReference(event->pos()))
        loadReference(PictureLimits::read(filePath));
    update();
}

// ---- panning and keys -------------------------------------------------------------------

void LiveComparisonWidget::panningImageView(QPointF step)
{
    qDebug() << ", diff: " << step;
    if (!view)
        return;
    // The casts cut off fractions: a step of 0.9 moves nothing. The other side is scrolled
    // directly, not through panningLiveView, so the two slots cannot call each other in a loop.
    scrollBy(view, int(step.x()), int(step.y()));
    if (sync->isChecked() && liveArea())
        scrollBy(liveArea(), int(step.x()), int(step.y()));
}

void LiveComparisonWidget::panningLiveView(double dx, double dy)
{
    QAbstractScrollArea *area = liveArea();
    if (!area)
        return;
    scrollBy(area, int(dx), int(dy));
    if (sync->isChecked() && view)
        scrollBy(view, int(dx), int(dy));
}

// Turns three keys into signals and leaves the work to whoever is connected. The base class is not
// called, so other keys stay accepted and do not travel on to a parent widget.
void LiveComparisonWidget::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "LiveComparisonWidget::keyPressEvent" << event->key();
    switch (event->key()) {
    case Qt::Key_Space:
        emit spaceSignal();
        break;
    case Qt::Key_F10:
        emit captureImageWithMeasurements();
        break;
    case Qt::Key_F11:
        emit captureImageWithoutMeasurements();
        break;
    default:
        break;
    }
}

void LiveComparisonWidget::hideShowDestFolder()
{
    emit hideDestSignal();
}

// ---- size and placement -----------------------------------------------------------------

void LiveComparisonWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QAbstractScrollArea *area = liveArea();
    if (!area || !view || frameWidth < 1 || frameHeight < 1)
        return;
    // Half the width after 20 pixels are set aside: a window 1940 wide leaves 960 for the
    // reference.
    const QSize target((width() - 20) / 2, height());
    if (referenceSet) {
        // A new scene instead of a second picture in the old one: its rectangle then follows the
        // freshly scaled picture, and the live size below is read from that rectangle.
        replaceScene();
        scene->addPixmap(QPixmap::fromImage(shown).scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        view->setScene(scene);
        imageSceneConnections();
    }
    // The live view takes the displayed reference's size.
    const QRectF shownRect = scene->sceneRect();
    // With a 1920 × 1080 frame and a reference shown at 960 × 540 both factors are 0.5, and the
    // live area becomes 960 × 540. The axes are kept apart because the displayed picture need not
    // have exactly the frame's shape.
    const double sx = shownRect.width() / frameWidth;
    const double sy = shownRect.height() / frameHeight;
    const int liveWidth = int(frameWidth * sx);
    const int liveHeight = int(frameHeight * sy);
    // A window too small to show anything would give an empty live area; the previous sizes are
    // kept instead.
    if (liveWidth < 1 || liveHeight < 1)
        return;
    area->setFixedSize(liveWidth, liveHeight);
    view->setFixedHeight(liveHeight);
    const QRectF liveRect = live->sceneRect();
    // The size is fixed before this fit so that the fit meets the new area. Taking 20 off each
    // side of the rectangle makes the picture fill slightly more than the area.
    live->fitInView(QRectF(0, 0, liveRect.width() - 20, liveRect.height() - 20), Qt::IgnoreAspectRatio);
    view->setLiveAxisScale(sx, sy);
    update();
}

void LiveComparisonWidget::maximize()
{
    ComparePanels::placeBesideSideColumn(this, 50, 50);
}

// ---- closing ------------------------------------------------------------------------------

void LiveComparisonWidget::closeWindow()
{
    // Stopped first, so no further tick asks for a path or loads a drop while the row is taken
    // apart.
    drops->stop();
    releaseLiveView();
    // Both the exit action and closeEvent lead here, so a second run must find the row already
    // gone. Deleting the layout leaves its widgets alive as children of the window; the live area
    // is let go in the destructor.
    if (pictureRow) {
        if (QAbstractScrollArea *area = liveArea())
            pictureRow->removeWidget(area);
        pictureRow->removeWidget(view);
        mainLayout->removeItem(pictureRow);
        mainLayout->removeWidget(bottomFiller);
        delete pictureRow;
        pictureRow = nullptr;
    }
    emit destroySignal();
}

void LiveComparisonWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (QAbstractScrollArea *area = liveArea()) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Closing by the window frame takes the same path as the exit action, so the owner gets
    // destroySignal either way.
    closeWindow();
}
