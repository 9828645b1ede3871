/*
 * Keeps one picture's zoom, rotation and base scale and turns them into the transform of a
 * QGraphicsView. Buttons and typed fields change the stored values first and then call
 * updateMatrix, which applies them here or, while the shared compareSyncActive flag is on, emits
 * them. Emitted values come back through setViewParameters. Zoom and rotation steps need imageSet,
 * which the frame's owner switches with imageDropped and clearView once it has filled or emptied
 * the scene.
 */
#include "Compare/ImageComparisonFrame.h"

#include "Compare/CompareState.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Zoom limits in percent, for button steps and typed values alike. A step that would cross a limit
// is refused, not clamped: from 10 a step down would give 0, so the zoom stays at 10.
constexpr double minimumZoom = 6.25;
constexpr double maximumZoom = 3200.0;
constexpr double zoomStep = 10.0;
constexpr int maximumRotation = 180;

const char *const buttonStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:3px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:3px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:3px;border:1px solid #b3b3b3;} ";
const char *const fieldStyle = "border:2px solid #5097b5;background:white;";
const QChar degreeSign(0x00B0);

} // namespace

ImageComparisonFrame::ImageComparisonFrame(bool titleFlag, const QString &title, QWidget *parent)
    : QFrame(parent)
{
    view = new QGraphicsView;
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setFrameShape(QFrame::NoFrame);
    // Wheel events are delivered to the viewport, not to the view itself, so the filter has to sit
    // there.
    view->viewport()->installEventFilter(this);

    titleLabel = new QLabel(title);
    titleRow = new QHBoxLayout;
    titleRow->addWidget(titleLabel);
    titleRow->setContentsMargins(2, 2, 2, 2);
    titleRow->setSpacing(2);
    if (!titleFlag)
        titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    viewRow = new QHBoxLayout;
    viewRow->addWidget(view);
    viewRow->setContentsMargins(0, 0, 0, 0);
    viewRow->setSpacing(0);

    zoomInTool = makeButton(":/Tessal/images/transparent icons/zoom-inW.png");
    zoomOutTool = makeButton(":/Tessal/images/transparent icons/zoom-outW.png");
    rotateLeftTool = makeButton(":/Tessal/images/transparent icons/undo.png");
    rotateRightTool = makeButton(":/Tessal/images/transparent icons/Redo.png");
    resetTool = makeButton(":/Tessal/images/transparent icons/Home.png");

    zoomEdit = new QLineEdit(QStringLiteral("100"));
    zoomEdit->setFixedSize(50, 25);
    // In the masks x is an optional character, # an optional digit or sign and 9 an optional
    // digit; < and > only switch the letter case. The percent and degree signs are fixed parts of
    // the text, so editZoomAndRotate strips them before reading a number.
    zoomEdit->setInputMask(QStringLiteral("xxxxx<%>"));
    rotationEdit = new QLineEdit(QStringLiteral("0"));
    rotationEdit->setFixedSize(50, 25);
    rotationEdit->setInputMask(QStringLiteral("#999<") + degreeSign + QLatin1Char('>'));
    zoomEdit->setStyleSheet(QLatin1String(fieldStyle));
    rotationEdit->setStyleSheet(QLatin1String(fieldStyle));

    // A child of the view that is in none of the frame's layouts, so it keeps its corner while the
    // picture scrolls beneath it.
    bar = new QWidget(view);
    bar->move(10, 10);
    bar->setFixedSize(200, 30);
    bar->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    barLayout = new QHBoxLayout(bar);
    barLayout->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget *widget : {static_cast<QWidget *>(zoomOutTool), static_cast<QWidget *>(zoomEdit),
                            static_cast<QWidget *>(zoomInTool), static_cast<QWidget *>(rotateLeftTool),
                            static_cast<QWidget *>(rotationEdit), static_cast<QWidget *>(rotateRightTool),
                            static_cast<QWidget *>(resetTool)})
        barLayout->addWidget(widget);

    connect(zoomOutTool, &QToolButton::clicked, this, &ImageComparisonFrame::zoomOut);
    connect(zoomInTool, &QToolButton::clicked, this, &ImageComparisonFrame::zoomIn);
    connect(rotateLeftTool, &QToolButton::clicked, this, &ImageComparisonFrame::rotateLeft);
    connect(rotateRightTool, &QToolButton::clicked, this, &ImageComparisonFrame::rotateRight);
    connect(resetTool, &QToolButton::clicked, this, &ImageComparisonFrame::resetView);

    grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(2);
    grid->addLayout(viewRow, 0, 0);
    grid->addLayout(titleRow, 1, 0);

    updateMatrix();
    imageSet = false;
}

// Buttons, fields, bar, view and layouts belong to the frame's widget and layout tree.
ImageComparisonFrame::~ImageComparisonFrame() = default;

// The button has no parent until barLayout takes it in.
QToolButton *ImageComparisonFrame::makeButton(const char *icon)
{
    auto *button = new QToolButton;
    button->setFixedSize(25, 25);
    button->setStyleSheet(QLatin1String(buttonStyle));
    button->setIcon(QIcon(QString::fromUtf8(icon)));
    return button;
}

void ImageComparisonFrame::showValues()
{
    zoomEdit->setText(QString::number(zoomPercent, 'g', 6));
    rotationEdit->setText(QString::number(rotation));
}

void ImageComparisonFrame::applyMatrix()
{
    // With a base scale of 0.4 and a zoom of 150 % the scale is 1.5 * 0.4 = 0.6. setTransform
    // replaces the previous matrix, so repeated calls do not add up.
    const double scale = zoomPercent / 100.0 * baseScale;
    QTransform matrix;
    matrix.scale(scale, scale);
    matrix.rotate(rotation);
    view->setTransform(matrix);
}

void ImageComparisonFrame::updateMatrix()
{
    // The view keeps its old matrix here until the receiver of the signal calls setViewParameters.
    if (CompareState::compareSyncActive) {
        emit syncActivated(zoomPercent, rotation);
        return;
    }
    showValues();
    applyMatrix();
}

// Must not go through updateMatrix: with synchronisation on, that would emit syncActivated, whose
// handler calls this method again.
void ImageComparisonFrame::setViewParameters(double zoom, double rotationDegrees)
{
    if (!imageSet)
        return;
    zoomPercent = zoom;
    rotation = int(rotationDegrees);
    showValues();
    applyMatrix();
}

void ImageComparisonFrame::zoomIn()
{
    const double zoom = zoomPercent + zoomStep;
    // Checked before anything is stored, so a refused step leaves value, field and matrix in
    // agreement.
    if (zoom > maximumZoom || !imageSet)
        return;
    zoomPercent = zoom;
    zoomEdit->setText(QString::number(zoomPercent, 'g', 6));
    updateMatrix();
}

void ImageComparisonFrame::zoomOut()
{
    const double zoom = zoomPercent - zoomStep;
    if (zoom < minimumZoom || !imageSet)
        return;
    zoomPercent = zoom;
    zoomEdit->setText(QString::number(zoomPercent, 'g', 6));
    updateMatrix();
}

void ImageComparisonFrame::rotateLeft()
{
    // One degree a click, without wrapping round: at -180 a further step is refused.
    if (rotation == -maximumRotation || !imageSet)
        return;
    --rotation;
    rotationEdit->setText(QString::number(rotation));
    updateMatrix();
}

void ImageComparisonFrame::rotateRight()
{
    if (rotation == maximumRotation || !imageSet)
        return;
    ++rotation;
    rotationEdit->setText(QString::number(rotation));
    updateMatrix();
}

// Takes the fitted transform's m11 as the new 100 % size. m11 equals the scale only at rotation 0,
// and QGraphicsView::fitInView keeps a rotation, so resetView clears it first. Without a scene the
// current m11 is taken.
void ImageComparisonFrame::fitInView()
{
    if (view->scene())
        view->fitInView(view->sceneRect(), Qt::KeepAspectRatio);
    baseScale = view->transform().m11();
}

// Unlike reset, this also scrolls back to the scene's origin, fits the picture and runs without
// one. The matrix is updated before the fit so that no old rotation enters the base scale.
void ImageComparisonFrame::resetView()
{
    zoomPercent = 100.0;
    rotation = 0;
    zoomEdit->setText(QStringLiteral("100"));
    rotationEdit->setText(QStringLiteral("0"));
    updateMatrix();
    view->ensureVisible(QRectF(0, 0, 0, 0), 50, 50);
    fitInView();
}

// The base scale survives, so 100 % still means the fitted or full size chosen earlier. Without a
// picture only the values and fields change.
void ImageComparisonFrame::reset()
{
    zoomPercent = 100.0;
    rotation = 0;
    zoomEdit->setText(QStringLiteral("100"));
    rotationEdit->setText(QStringLiteral("0"));
    if (imageSet)
        updateMatrix();
}

void ImageComparisonFrame::originalSize()
{
    // Zoom percent and rotation stay: at 200 % a picture pixel covers two view pixels in each
    // direction.
    baseScale = 1.0;
    updateMatrix();
}

// Full size keeps the current zoom and rotation, while the fit discards both through resetView.
void ImageComparisonFrame::setSizeMode(bool fullSize)
{
    if (fullSize) {
        originalSize();
        return;
    }
    resetView();
    fitInView();
}

void ImageComparisonFrame::editZoomAndRotate()
{
    const double zoom = zoomEdit->text().remove(QLatin1Char('%')).trimmed().toDouble();
    if (zoom < minimumZoom || zoom > maximumZoom) {
        zoomPercent = 100.0;
        zoomEdit->setText(QStringLiteral("100"));
    } else {
        zoomPercent = zoom;
    }
    const int angle = rotationEdit->text().remove(degreeSign).trimmed().toInt();
    if (angle < -maximumRotation || angle > maximumRotation) {
        rotation = 0;
        rotationEdit->setText(QStringLiteral("0"));
    } else {
        rotation = angle;
    }
    updateMatrix();
}

// Typed values wait until Return reaches the frame. Without a picture the typed text is thrown
// away. Other keys are swallowed, because the base class is not called and the event stays
// accepted.
void ImageComparisonFrame::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "ImageComparisonFrame::keyPressEvent" << event->key();
    if (event->key() != Qt::Key_Return)
        return;
    if (imageSet) {
        editZoomAndRotate();
        return;
    }
    zoomEdit->setText(QStringLiteral("100"));
    rotationEdit->setText(QStringLiteral("0"));
}

bool ImageComparisonFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel neither scrolls nor zooms a comparison view.
    if (watched == view->viewport() && event->type() == QEvent::Wheel)
        return true;
    return QFrame::eventFilter(watched, event);
}

void ImageComparisonFrame::setTitle(const QString &name)
{
    titleLabel->setText(QStringLiteral("  ") + name + QStringLiteral("  "));
}

// Only sets the flag and reports it; the picture must already be in the scene.
void ImageComparisonFrame::imageDropped()
{
    imageSet = true;
    emit stateChanged();
}

// The scene, the title and the zoom are left as they are; the window clears the scene and title
// itself.
void ImageComparisonFrame::clearView()
{
    imageSet = false;
    emit stateChanged();
}

// Hides the whole bar, so the view cannot be zoomed or turned by its own buttons.
void ImageComparisonFrame::hideProxyWidgets(bool hide)
{
    bar->setVisible(!hide);
}
