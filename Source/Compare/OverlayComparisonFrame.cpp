/*
 * Shows a reference picture with a half-transparent, movable overlay on top, under a strip of zoom
 * and rotation controls. Pictures live as items in a scene that is replaced whenever the reference
 * is set, and placeholder items outside the scene stand in while a picture is absent, so the item
 * and effect pointers stay usable. Zoom, rotation and a base scale are kept as numbers, from which
 * updateMatrix builds the view's transform. Fitting runs the event loop, so scene replacements and
 * new pictures arriving meanwhile are queued and replayed afterwards.
 */
#include "Compare/OverlayComparisonFrame.h"

#include "App/Logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Zoom is in percent and the step adds percentage points. From 100 the button gets down to 10,
// since the next step would give 0; values down to 6.25 can be typed.
constexpr double minimumZoom = 6.25;
constexpr double maximumZoom = 3200.0;
constexpr double zoomStep = 10.0;
constexpr int maximumRotation = 180;
const QChar degreeSign(0x00B0);

const char *const plainStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:3px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:3px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:3px;border:1px solid #b3b3b3;} ";
const char *const checkableStyle =
    "QToolButton::enabled{background:#5097b5; color:white; border-radius:5px;border:1px solid #5097b5;} "
    "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:5px; border:1px solid #b3b3b3; }"
    "QToolButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid #b3b3b3;}"
    "QToolButton::!enabled{background:lightGray; color:white; border-radius:5px;border:1px solid lightGray;}"
    "QToolButton:hover{background:#c0c0c0;color:black; border-radius:5px; border:1px solid #c0c0c0; }";
const char *const fieldStyle = "border:2px solid #5097b5;background:white;";

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

QGraphicsColorizeEffect *newTint()
{
    auto *tint = new QGraphicsColorizeEffect;
    tint->setColor(QColor(0, 0, 255, 255));
    tint->setStrength(0.0);
    // At strength 0 the tint changes nothing but would still render the picture offscreen
    // on every repaint.
    tint->setEnabled(false);
    return tint;
}

// Each new overlay gets a fresh effect, so its opacity starts at 50 percent again whatever was set
// for the one before.
QGraphicsOpacityEffect *newOpacity()
{
    auto *opacity = new QGraphicsOpacityEffect;
    opacity->setOpacity(0.5);
    return opacity;
}

} // namespace

// Qt's own fit truncates the other side: 1200 x 400 into 800 x 600 would give 800 x 266.
QSize OverlayComparisonFrame::fittedSize(const QSize &size, const QSize &bounds)
{
    // The tighter side decides: 1200 x 400 into 800 x 600 takes 0.667 rather than 1.5 and rounds
    // to 800 x 267. A small picture is enlarged the same way. The floor of 1 keeps a very thin
    // picture from vanishing: 5000 x 2 into 100 x 100 would otherwise round to a height of 0. Both
    // sides of size must be nonzero, which setImage ensures by testing for null pictures first.
    const double factor = qMin(double(bounds.width()) / size.width(), double(bounds.height()) / size.height());
    return QSize(qMax(1, qRound(size.width() * factor)), qMax(1, qRound(size.height() * factor)));
}

OverlayComparisonFrame::OverlayComparisonFrame(QWidget *parent) : QFrame(parent)
{
    view = new QGraphicsView;
    scene = new QGraphicsScene(this);
    view->setScene(scene);
    view->setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    view->setRenderHint(QPainter::SmoothPixmapTransform);
    view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setDragMode(QGraphicsView::ScrollHandDrag);
    view->setFrameShape(QFrame::NoFrame);
    // The placeholders must exist before any scene change, because replaceScene dereferences both
    // item pointers.
    useSpareReference();
    useSpareOverlay();

    zoomOutButton = makeButton("zoom-outW.png", false);
    zoomInButton = makeButton("zoom-inW.png", false);
    zoomFitButton = makeButton("zoom-to-fit.png", true);
    rotateLeftButton = makeButton("undo.png", false);
    rotateRightButton = makeButton("Redo.png", false);
    homeButton = makeButton("Home.png", false);
    liveSaveButton = makeButton("live-save-white.png", false);
    alignButton = makeButton("align.png", false);
    overlayDisplayButton = makeButton("Overlay Display.png", true);
    exitFullScreenButton = makeButton("power.png", false);
    for (QToolButton *button : {zoomFitButton, overlayDisplayButton, alignButton, liveSaveButton, exitFullScreenButton})
        button->hide();

    zoomEdit = new QLineEdit(QStringLiteral("100"));
    zoomEdit->setFixedSize(50, 25);
    // The mask gives five free places followed by a fixed percent sign; the angle brackets only
    // switch letter case. The sign is part of text(), so editZoomAndRotate strips it before
    // converting. The rotation mask works alike, with room for a sign and three digits, as in
    // -180.
    zoomEdit->setInputMask(QStringLiteral("xxxxx<%>"));
    rotationEdit = new QLineEdit(QStringLiteral("0"));
    rotationEdit->setFixedSize(50, 25);
    rotationEdit->setInputMask(QStringLiteral("#xxx<") + degreeSign + QLatin1Char('>'));
    zoomEdit->setStyleSheet(QLatin1String(fieldStyle));
    rotationEdit->setStyleSheet(QLatin1String(fieldStyle));

    // A child of the view and in none of its layouts, so the strip floats over the picture and
    // stays put while the scene scrolls beneath it.
    toolStrip = new QWidget(view);
    toolStrip->move(10, 10);
    toolStrip->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    toolStripLayout = new QHBoxLayout(toolStrip);
    // Makes the strip follow its layout's size hint, so it grows and shrinks as the full-screen
    // buttons are shown and hidden.
    toolStripLayout->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QWidget *> strip{zoomOutButton, zoomEdit, zoomInButton, zoomFitButton, rotateLeftButton,
                                 rotationEdit, rotateRightButton, homeButton, liveSaveButton, alignButton,
                                 overlayDisplayButton, exitFullScreenButton};
    for (QWidget *widget : strip)
        toolStripLayout->addWidget(widget);

    connect(zoomInButton, &QToolButton::clicked, this, &OverlayComparisonFrame::zoomIn);
    // clicked passes the button's new checked state on to zoomFit. It is not emitted by
    // setChecked, so the code can update the button without starting another fit.
    connect(zoomFitButton, &QToolButton::clicked, this, &OverlayComparisonFrame::zoomFit);
    connect(zoomOutButton, &QToolButton::clicked, this, &OverlayComparisonFrame::zoomOut);
    connect(rotateLeftButton, &QToolButton::clicked, this, &OverlayComparisonFrame::rotateLeft);
    connect(rotateRightButton, &QToolButton::clicked, this, &OverlayComparisonFrame::rotateRight);
    connect(homeButton, &QToolButton::clicked, this, &OverlayComparisonFrame::changeSettings);
    connect(exitFullScreenButton, &QToolButton::clicked, this, &OverlayComparisonFrame::exitFullScreenClicked);

    viewLayout = new QHBoxLayout;
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    viewLayout->addWidget(view);
    mainLayout = new QGridLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addLayout(viewLayout, 0, 0);
    // Comes after both fields are made, since it writes the current values into them.
    updateMatrix();
}

OverlayComparisonFrame::~OverlayComparisonFrame()
{
    log(QStringLiteral("OverlayComparisonFrame::~OverlayComparisonFrame"),
        "OverlayComparisonFrame::~OverlayComparisonFrame", __LINE__);
    // The scene's items (and the effects on them) go before the view that shows them.
    view->setScene(nullptr);
    // The scene is also a child of this frame; deleting it here takes it off the child list, so
    // QObject does not delete it a second time.
    delete scene;
    scene = nullptr;
    log(QStringLiteral("OverlayComparisonFrame::~OverlayComparisonFrame end"),
        "OverlayComparisonFrame::~OverlayComparisonFrame", __LINE__);
}

// The button has no parent yet; it gets one when its layout takes it in.
QToolButton *OverlayComparisonFrame::makeButton(const char *icon, bool checkable)
{
    auto *button = new QToolButton;
    button->setFixedSize(25, 25);
    button->setCheckable(checkable);
    button->setStyleSheet(QLatin1String(checkable ? checkableStyle : plainStyle));
    button->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/") + QString::fromUtf8(icon)));
    return button;
}

// ---- items and scenes ---------------------------------------------------------------

void OverlayComparisonFrame::useSpareReference()
{
    // The placeholder belongs to the unique_ptr and is in no scene. An item owns its effect, so
    // the tint pointer has to be renewed together with the item.
    spareReference = std::make_unique<QGraphicsPixmapItem>();
    colorizeEffect = newTint();
    spareReference->setGraphicsEffect(colorizeEffect);
    referenceItem = spareReference.get();
}

void OverlayComparisonFrame::useSpareOverlay()
{
    spareOverlay = std::make_unique<QGraphicsPixmapItem>();
    opacityEffect = newOpacity();
    spareOverlay->setGraphicsEffect(opacityEffect);
    overlayItem = spareOverlay.get();
}

// Removes both pictures and the notice at once. The view moves to the new scene first, and the
// pointers are redirected before the old scene is deleted, because deleting it destroys its items
// and their effects. A placeholder has no scene, so it passes the tests unchanged and is kept.
void OverlayComparisonFrame::replaceScene()
{
    QGraphicsScene *old = scene;
    scene = new QGraphicsScene(this);
    view->setScene(scene);
    // Whatever of ours lived in the old scene goes with it.
    if (referenceItem->scene() == old)
        useSpareReference();
    if (overlayItem->scene() == old)
        useSpareOverlay();
    if (savedText && savedText->scene() == old)
        savedText = nullptr;
    delete old;
}

void OverlayComparisonFrame::addReferenceItem(const QPixmap &picture)
{
    // The pointer moves to the scene's item before the placeholder is freed. Freeing that also
    // destroys its tint, hence the new one, which starts switched off.
    referenceItem = scene->addPixmap(picture);
    spareReference.reset();
    colorizeEffect = newTint();
    referenceItem->setGraphicsEffect(colorizeEffect);
    referencePosition = referenceItem->pos();
}

QGraphicsPixmapItem *OverlayComparisonFrame::addOverlayItem(const QPixmap &picture)
{
    QGraphicsPixmapItem *item = scene->addPixmap(picture);
    // Rotation and scaling of the overlay turn about its middle instead of its top left corner.
    // The division is whole-numbered: a width of 801 puts the origin at 400.
    item->setTransformOriginPoint(picture.width() / 2, picture.height() / 2);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    overlayItem = item;
    spareOverlay.reset();
    opacityEffect = newOpacity();
    overlayItem->setGraphicsEffect(opacityEffect);
    // Remembered so that restorePositions can undo the user's dragging.
    overlayPosition = overlayItem->pos();
    return item;
}

// True means the change has been queued and the caller must return without touching the scene. The
// queued closure calls the same method again, which then runs in full because fitting is over.
bool OverlayComparisonFrame::deferDuringFit(std::function<void()> change)
{
    if (!fitting)
        return false;
    deferredChanges.push_back(std::move(change));
    return true;
}

void OverlayComparisonFrame::runDeferredChanges()
{
    // The queue is emptied into a local list first, so a change that starts another fit and queues
    // more cannot alter the list being walked. Changes run in the order they came: a reference
    // followed by an overlay ends with both shown.
    std::vector<std::function<void()>> changes;
    changes.swap(deferredChanges);
    for (const auto &change : changes)
        change();
}

// With which at 1 the picture becomes the reference, and the overlay goes too, since the scene is
// replaced. With 2 only the overlay is exchanged. Other values do nothing.
void OverlayComparisonFrame::setImage(const QPixmap &picture, int which)
{
    if (deferDuringFit([this, picture, which] { setImage(picture, which); }))
        return;
    if (which == 1) {
        replaceScene();
        addReferenceItem(picture);
        return;
    }
    if (which != 2)
        return;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        // Removes pixmap items other than the reference; the saved-picture notice is a text item
        // and survives.
        if (item == referenceItem || !qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            continue;
        // Redirects overlayItem and opacityEffect before the item they point to is deleted.
        if (item == overlayItem)
            useSpareOverlay();
        scene->removeItem(item);
        delete item;
    }
    QPixmap overlay = picture;
    // Without a reference there is nothing to fit to, and the overlay keeps its own size.
    if (!referenceItem->pixmap().isNull() && !picture.isNull())
        overlay = picture.scaled(OverlayComparisonFrame::fittedSize(picture.size(), referenceItem->pixmap().size()), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    addOverlayItem(overlay);
}

// Unlike setImage, this stretches the overlay to exactly the reference's size and lets its
// proportions change: 400 x 400 over 800 x 600 becomes 800 x 600.
void OverlayComparisonFrame::setImages(const QPixmap &reference, const QPixmap &overlay)
{
    if (deferDuringFit([this, reference, overlay] { setImages(reference, overlay); }))
        return;
    replaceScene();
    addReferenceItem(reference);
    QPixmap stretched = overlay;
    if (!reference.isNull())
        stretched = overlay.scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    addOverlayItem(stretched);
}

void OverlayComparisonFrame::clearScene()
{
    if (deferDuringFit([this] { clearScene(); }))
        return;
    replaceScene();
}

void OverlayComparisonFrame::clearOverlay()
{
    // The placeholder in use means there is no overlay to remove.
    if (overlayItem == spareOverlay.get())
        return;
    // Kept aside because useSpareOverlay redirects overlayItem; the item is then taken out of its
    // scene and freed here.
    QGraphicsPixmapItem *old = overlayItem;
    useSpareOverlay();
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
}

// Empties the picture but keeps the item with its tint and position, so the overlay is untouched
// and updateReference can fill it again.
void OverlayComparisonFrame::clearReference()
{
    referenceItem->setPixmap(QPixmap());
}

// Changes the picture in place, without a new scene, so overlay, effects and zoom stay as they
// are. A null picture leaves the last one showing.
void OverlayComparisonFrame::updateReference(const QPixmap &picture)
{
    if (!picture.isNull())
        referenceItem->setPixmap(picture);
}

QImage OverlayComparisonFrame::referenceImage() const
{
    return referenceItem->pixmap().toImage();
}

// ---- effects ----------------------------------------------------------------------

void OverlayComparisonFrame::allowContrast(bool on)
{
    colorizeEffect->setStrength(on ? 1.0 : 0.0);
    colorizeEffect->setEnabled(on);
}

// Holds for the current overlay only; addOverlayItem makes the next one movable again.
void OverlayComparisonFrame::allowTranslation(bool on)
{
    overlayItem->setFlag(QGraphicsItem::ItemIsMovable, on);
}

void OverlayComparisonFrame::setOverlayOpacity(int percent)
{
    opacityEffect->setOpacity(percent / 100.0);
}

void OverlayComparisonFrame::setOverlayRotation(int degrees)
{
    overlayItem->setRotation(degrees);
}

// Scales the overlay item alone, independently of the view's zoom, which applies to both pictures.
// A new overlay starts at 100 percent and unrotated.
void OverlayComparisonFrame::setOverlayScale(int percent)
{
    overlayItem->setScale(percent / 100.0);
}

// ---- view transform ------------------------------------------------------------------

void OverlayComparisonFrame::showValues()
{
    zoomEdit->setText(QString::number(zoomPercent, 'g', 6));
    rotationEdit->setText(QString::number(rotationDegrees));
}

void OverlayComparisonFrame::updateMatrix()
{
    // The percentage is relative to baseScale, the factor that counts as 100 percent: at a base of
    // 0.4, a zoom of 150 draws at 0.6.
    const double scale = zoomPercent / 100.0 * baseScale;
    QTransform matrix;
    matrix.scale(scale, scale);
    matrix.rotate(rotationDegrees);
    view->setTransform(matrix);
    showValues();
}

// A step past the limit is refused, not clamped: a typed 3195 stays 3195. After a step the picture
// is no longer fitted, so the fit button is released.
void OverlayComparisonFrame::zoomIn()
{
    const double zoom = zoomPercent + zoomStep;
    if (zoom > maximumZoom)
        return;
    zoomPercent = zoom;
    updateMatrix();
    zoomFitButton->setChecked(false);
}

void OverlayComparisonFrame::zoomOut()
{
    const double zoom = zoomPercent - zoomStep;
    if (zoom < minimumZoom)
        return;
    zoomPercent = zoom;
    updateMatrix();
    zoomFitButton->setChecked(false);
}

// Turns one degree at a time and stops at -180 instead of wrapping round to the positive side.
void OverlayComparisonFrame::rotateLeft()
{
    if (rotationDegrees == -maximumRotation)
        return;
    --rotationDegrees;
    updateMatrix();
}

void OverlayComparisonFrame::rotateRight()
{
    if (rotationDegrees == maximumRotation)
        return;
    ++rotationDegrees;
    updateMatrix();
}

// Out-of-range input falls back to 100 percent or 0 degrees instead of the nearest limit. Empty or
// unreadable text converts to 0, so it gives the same defaults. updateMatrix then rewrites the
// fields with the values in force.
void OverlayComparisonFrame::editZoomAndRotate()
{
    const double zoom = zoomEdit->text().remove(QLatin1Char('%')).trimmed().toDouble();
    zoomPercent = (zoom < minimumZoom || zoom > maximumZoom) ? 100.0 : zoom;
    const int angle = rotationEdit->text().remove(degreeSign).trimmed().toInt();
    rotationDegrees = (angle < -maximumRotation || angle > maximumRotation) ? 0 : angle;
    updateMatrix();
}

void OverlayComparisonFrame::keyPressEvent(QKeyEvent *event)
{
    // Return applies the fields; the keypad's Enter does not.
    if (event->key() == Qt::Key_Return)
        editZoomAndRotate();
    else if (event->key() == Qt::Key_Escape)
        emit exitFullScreenClicked();
}

void OverlayComparisonFrame::restorePositions()
{
    referenceItem->setPos(referencePosition);
    overlayItem->setPos(overlayPosition);
}

// Returns to 100 percent and no rotation, then fits again unless original size was last chosen
// through zoomFit.
void OverlayComparisonFrame::resetView()
{
    zoomPercent = 100.0;
    rotationDegrees = 0;
    updateMatrix();
    view->ensureVisible(QRectF(), 0, 0);
    if (!originalSizeMode)
        fitInView();
    view->update();
    view->updateGeometry();
    view->ensureVisible(QRectF(), 0, 0);
    updateGeometry();
    update();
    // Rotation is 0 at this point, so m11 is the plain scale. At 60 degrees it would be only half
    // of it.
    baseScale = view->transform().m11();
}

void OverlayComparisonFrame::fitInView()
{
    // Each fit also puts dragged pictures back, so the rectangle measured below is that of their
    // starting places.
    restorePositions();
    const bool updatesWere = view->updatesEnabled();
    qDebug() << "OverlayComparisonFrame::fitInView" << view->mapToScene(view->viewport()->rect()).boundingRect()
             << view->sceneRect() << scene->itemsBoundingRect();
    // Hides the steps in between; the former state is restored at the end, so a view that had
    // updates off keeps them off.
    view->setUpdatesEnabled(false);
    fitting = true;
    view->fitInView(view->sceneRect(), Qt::KeepAspectRatio);
    // Events run here: a timer of the owner may hand in a new picture meanwhile, which
    // waits until this fit is done with the scene it measures.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Measured again after the events have run, this time around the items themselves rather than
    // the scene rectangle.
    view->fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
    view->ensureVisible(QRectF(), 0, 0);
    fitting = false;
    view->setUpdatesEnabled(updatesWere);
    // Must follow the clearing of fitting, or the changes would only queue themselves again.
    runDeferredChanges();
}

// Makes 100 percent mean an unscaled picture. It resets the transform but not zoomPercent or
// rotationDegrees, so resetView has to come first, as it does in both callers here.
void OverlayComparisonFrame::originalSize()
{
    baseScale = 1.0;
    restorePositions();
    view->resetTransform();
    // Fixes the scene rectangle at its present extent; from then on it no longer grows when an
    // item is moved outside it.
    scene->setSceneRect(view->sceneRect());
}

// Applies the chosen size now but leaves originalSizeMode alone, so a later resetView still
// follows the last zoomFit.
void OverlayComparisonFrame::setSizeMode(bool original)
{
    resetView();
    if (original)
        originalSize();
    else
        fitInView();
}

// Declares the view's present scale to be 100 percent. It is meaningful at zoom 100 and rotation
// 0, since m11 contains both: with a fitted scale of 0.25, the next zoomIn draws at 0.275.
void OverlayComparisonFrame::captureBaseScale()
{
    baseScale = view->transform().m11();
}

void OverlayComparisonFrame::zoomFit(bool fit)
{
    // Still works by the previous originalSizeMode, which is changed only further down.
    resetView();
    if (fit) {
        originalSizeMode = false;
        fitInView();
        // Fits once more after 100 ms, against the size the viewport has by then.
        QTimer::singleShot(100, this, &OverlayComparisonFrame::fitInView);
        zoomFitButton->setChecked(true);
        return;
    }
    originalSize();
    originalSizeMode = true;
    zoomFitButton->setChecked(false);
}

void OverlayComparisonFrame::changeSettings()
{
    zoomFit(true);
}

void OverlayComparisonFrame::setFullScreenButtonsVisible(bool on)
{
    for (QToolButton *button : {exitFullScreenButton, alignButton, liveSaveButton, overlayDisplayButton, zoomFitButton})
        button->setVisible(on);
    if (on)
        zoomFitButton->setChecked(true);
}

// ---- the saved-picture notice ----------------------------------------------------------

void OverlayComparisonFrame::showImageSavedText()
{
    // Ensures there is at most one notice, and that the previous one is not leaked.
    removeImageSavedText();
    savedText = new QGraphicsTextItem;
    QFont font(QStringLiteral("Calibri"), 25, 20, false);
    savedText->setFont(font);
    savedText->setHtml(QStringLiteral("<div style='background-color: rgba(231,231,231,80);color:black;'>")
                       + tr("Image Saved!") + QStringLiteral("</div>"));
    const QRect viewport = view->viewport()->rect();
    // QRect's right edge is left + width - 1, so the 1 is added back: a viewport 800 wide runs
    // from 0 to 799 and gives 400, where the text's left edge is placed.
    savedText->setPos(viewport.left() + (viewport.right() - viewport.left() + 1) / 2, 30);
    scene->addItem(savedText);
}

void OverlayComparisonFrame::removeImageSavedText()
{
    // The pointer is also null after replaceScene has destroyed the notice along with its scene,
    // so calling this at any time is harmless.
    if (!savedText)
        return;
    if (savedText->scene())
        savedText->scene()->removeItem(savedText);
    delete savedText;
    savedText = nullptr;
}
