/*
 * Places a circle with its label and writes the circle's corner to the settings store, so the
 * place outlives the item. Dragging runs through mousePress, mouseMove and mouseRelease, which
 * share dragAnchor, draggedCorner and dragging: the first move loads the stored corner, further
 * moves add to it, and storeDraggedCorner writes it back. The dragging flag says whether a moved
 * corner still waits to be written, so a release, a new press and the destructor can call
 * storeDraggedCorner without asking first.
 */
#include "Measurements/Items/VeridanGaugeItem.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsTextItem>
#include <QSettings>

#include <memory>

namespace {

void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanGaugeItem", line);
}

const QString startXKey = QStringLiteral("GiantStartX");
const QString startYKey = QStringLiteral("GiantStartY");

} // namespace

VeridanGaugeItem::VeridanGaugeItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
    , circle(new QGraphicsEllipseItem(this))
{
    itemToolId = GAUGE_ACTION;
    label = new QGraphicsTextItem(this);
    name = tr("Gauge");
    circle->setPen(this->pen);
}

VeridanGaugeItem::~VeridanGaugeItem()
{
    // Without this, a gauge deleted in the middle of a drag would leave the store with the corner
    // from before that drag.
    storeDraggedCorner();
    trace(QStringLiteral("VeridanGaugeItem::~VeridanGaugeItem"), __LINE__);
}

QString VeridanGaugeItem::diameterText(double pixels) const
{
    // With mm and 0.002 units per pixel, 125 pixels make 0.25 mm, written as 250µm. With inch,
    // 0.0123 is written as 12.3mil.
    const double diameter = pixels * unitsPerPixel;
    if (unit == QLatin1String("mm"))
        return QString::number(diameter * 1000, 'f', 0) + QStringLiteral("µm");
    if (unit == QStringLiteral("µm"))
        return QString::number(diameter, 'f', 0) + QStringLiteral("µm");
    if (unit == QLatin1String("mil"))
        return QString::number(diameter, 'f', 1) + QStringLiteral("mil");
    if (unit == QLatin1String("inch"))
        return QString::number(diameter * 1000, 'f', 1) + QStringLiteral("mil");
    // Uncalibrated: a mil label would claim a size the picture does not have.
    return QString::number(diameter, 'f', 0) + QLatin1Char(' ') + tr("pixels");
}

void VeridanGaugeItem::renderScene(double x1, double y1, double x2, double y2)
{
    trace(QStringLiteral("VeridanGaugeItem::renderScene"), __LINE__);
    circle->setPen(pen);
    circle->setRect(x1, y1, x2 - x1, y2 - y1);
    circle->setFlag(QGraphicsItem::ItemClipsToShape);
    circle->setZValue(1000);

    label->setFont(font);
    label->setPos(-1000, -1000);
    label->setHtml(labelHtml(tr("Gauge ") + diameterText(x2 - x1)));
    // The height depends on the text, so the final place is set after setHtml; the label's lower
    // edge then rests on y1.
    label->setPos(x1, y1 - label->boundingRect().height());
    label->setZValue(1000);
    rendered = true;
    dragging = false; // the new place replaces whatever a drag moved

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(startXKey, x1);
    store->setValue(startYKey, y1);
}

void VeridanGaugeItem::storeDraggedCorner()
{
    // A press and release without a move leaves the flag clear, so a plain click writes nothing.
    if (!dragging)
        return;
    dragging = false;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(startXKey, draggedCorner.x());
    store->setValue(startYKey, draggedCorner.y());
}

void VeridanGaugeItem::mousePress(QPointF point)
{
    storeDraggedCorner(); // a drag whose release never came
    dragAnchor = point;
    trace(QStringLiteral("VeridanGaugeItem::mousePress"), __LINE__);
}

void VeridanGaugeItem::mouseMove(QPointF point)
{
    trace(QStringLiteral("VeridanGaugeItem::mouseMove"), __LINE__);
    // The same rounded step feeds the offsets, moveBy and draggedCorner, so the stored corner
    // moves by exactly what the item moves.
    const float dx = float(point.x() - dragAnchor.x());
    const float dy = float(point.y() - dragAnchor.y());
    offsetX += dx;
    offsetY += dy;
    moveBy(dx, dy);
    dragAnchor = point;

    // Mouse moves never touch the settings store: its corner is read once a drag.
    if (!dragging) {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        // A key that was never stored counts as 0. The step of this first move is added below,
        // after the read, so it is not lost.
        draggedCorner = QPointF(store->value(startXKey, 0).toDouble(), store->value(startYKey, 0).toDouble());
        dragging = true;
    }
    draggedCorner += QPointF(double(dx), double(dy));
    trace(QStringLiteral("VeridanGaugeItem::mouseMove %1   %2").arg(offsetX).arg(offsetY), __LINE__);
}

void VeridanGaugeItem::mouseRelease(QPointF)
{
    storeDraggedCorner();
    keepLabelInScene(label);
}
