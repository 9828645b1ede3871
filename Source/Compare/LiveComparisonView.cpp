/*
 * Shows the reference picture with a small zoom bar floating over it, and keeps a percentage from
 * which the view's transform and the bar's text are set. Button clicks run through stepZoom to
 * updateMatrix, which redraws and, while synced, passes the scale to the live view. Changes made
 * in the live view come back through changeZoom, which redraws without answering. The wheel goes
 * round the percentage and rescales the live view directly. The live view must exist at
 * construction; later uses check for null.
 */
#include "Compare/LiveComparisonView.h"

#include "Compare/LiveViewPort.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// In percent, so the limits are the header's smallestScale and largestScale times 100. The buttons
// obey this pair and the wheel the other, so change them together.
constexpr double percentStep = 10.0;
constexpr double smallestPercent = 6.25;
constexpr double largestPercent = 3200.0;

const char *const zoomButtonStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:3px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:3px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:3px;border:1px solid #b3b3b3;} ";

QToolButton *zoomButton(QWidget *parent, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(25, 25);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setStyleSheet(QLatin1String(zoomButtonStyle));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

LiveComparisonView::LiveComparisonView(QGraphicsScene *scene, LiveViewPort *liveView)
    : QGraphicsView(scene), live(liveView)
{
    live->setupZoomButtons();

    bar = new QWidget(this);
    bar->move(10, 10);
    bar->setFixedSize(200, 30);
    bar->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    barLayout = new QHBoxLayout(bar);
    barLayout->setSizeConstraint(QLayout::SetFixedSize);
    zoomOutButton = zoomButton(bar, ":/Tessal/images/transparent icons/zoom-outW.png");
    zoomInButton = zoomButton(bar, ":/Tessal/images/transparent icons/zoom-inW.png");
    field = new QLineEdit(bar);
    field->setFixedSize(50, 25);
    field->setReadOnly(true);
    field->setInputMask(QStringLiteral("xxxxx<%>"));
    field->setText(QStringLiteral("100"));
    field->setStyleSheet(QStringLiteral("border:2px solid #5097b5;background:white;"));
    barLayout->addWidget(zoomOutButton);
    barLayout->addWidget(field);
    barLayout->addWidget(zoomInButton);

    connect(zoomInButton, &QToolButton::clicked, this, &LiveComparisonView::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &LiveComparisonView::zoomOut);
    connect(live, &LiveViewPort::changeZoom, this, &LiveComparisonView::changeZoom);
    // Last, because it writes into the field created above.
    updateMatrix();
}

void LiveComparisonView::updateMatrix()
{
    setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    field->setText(QString::number(percent, 'g', 6));
    if (synced && live)
        live->updateZoom(percent / 100.0);
}

void LiveComparisonView::changeZoom(double newPercent)
{
    // The live view is not called back: no loop.
    if (!synced)
        return;
    // Taken over without a range check, as a percentage: 250 gives a scale of 2.5.
    percent = newPercent;
    setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    field->setText(QString::number(percent, 'g', 6));
}

// A step past a limit is refused, not clamped. From 100, nine steps down reach 10; the tenth would
// give 0, below 6.25, so the view stays at 10.
void LiveComparisonView::stepZoom(double step)
{
    const double next = percent + step;
    if (next > largestPercent || next < smallestPercent)
        return;
    percent = next;
    updateMatrix();
}

void LiveComparisonView::zoomIn()
{
    stepZoom(percentStep);
}

void LiveComparisonView::zoomOut()
{
    stepZoom(-percentStep);
}

// Switching on hides the bar and makes the live view adopt this view's percentage, not the
// reverse.
void LiveComparisonView::enableSync(bool on)
{
    synced = on;
    bar->setVisible(!on);
    if (on)
        updateMatrix();
}

// The wheel over the reference zooms the live view about the point under the pointer.
void LiveComparisonView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!live)
        return;
    const QPoint position = event->position().toPoint();
    const QPointF scenePoint = live->mapToScene(position);
    // 1.01 per eighth of a degree, about 3.3 a notch; the result stays in the zoom range.
    const double current = live->currentScale();
    if (current <= 0)
        return;
    const double wanted = current * std::pow(1.01, event->angleDelta().y());
    // At scale 16 a notch of 120 asks for about 52.8; the clamp gives 32, so the factor below is
    // 2.
    const double reached = qBound(smallestScale, wanted, largestScale);
    if (qFuzzyCompare(reached, current))
        return;
    const double factor = reached / current;
    live->scale(factor, factor);
    // The scene point was taken before scaling; its new distance from the pointer is what the
    // scroll bars must make up.
    const QPoint shift = live->mapFromScene(scenePoint) - position;
    QAbstractScrollArea *area = live->scrollArea();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + shift.x());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + shift.y());
}

void LiveComparisonView::releaseLiveView()
{
    if (!live)
        return;
    live->removeZoomButtons();
    disconnect(live, &LiveViewPort::changeZoom, this, &LiveComparisonView::changeZoom);
}

void LiveComparisonView::setLiveAxisScale(double sx, double sy)
{
    if (live)
        live->setAxisScale(sx, sy);
}
