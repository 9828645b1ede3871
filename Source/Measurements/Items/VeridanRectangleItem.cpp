/*
 * Draws a plain rectangle and edits it by corner or as a whole. Drawing respans it from the press
 * point at each step. Afterwards mousePress picks the mode and mouseMove either rewrites the
 * rectangle or shifts the item, so the true place is the rectangle plus the item's position, which
 * sceneOutline combines.
 */
#include "Measurements/Items/VeridanRectangleItem.h"

#include "App/Logger.h"
#include "Measurements/Items/CornerGeometry.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

// Shared by all rectangles: set by the hit test at the press and used by each move of a corner
// drag.
int VeridanRectangleItem::grabbedCorner = 0;

VeridanRectangleItem::VeridanRectangleItem(QPen pen, QFont font, QBrush brush, int index,
                                           QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    itemToolId = 27;
    rectangle = new QGraphicsRectItem(this);
    rectangle->setPen(this->pen);
    rectangle->setBrush(Qt::NoBrush);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    name = QStringLiteral("Rect") + QString::number(index);
    hideLabel();
}

VeridanRectangleItem::~VeridanRectangleItem()
{
    Logger::getInstance().Log("VeridanRectangleItem::~VeridanRectangleItem",
                              "VeridanRectangleItem::~VeridanRectangleItem", __LINE__);
}

void VeridanRectangleItem::initiateRendering(QPointF point)
{
    start = point;
    rectangle->setRect(CornerGeometry::spanned(start, point, axisLockHeld));
}

void VeridanRectangleItem::renderScene(QPointF point)
{
    Logger::getInstance().Log("VeridanRectangleItem::renderScene",
                              "VeridanRectangleItem::renderScene", __LINE__);
    // The span is taken afresh from the fixed start point, so steps do not accumulate and
    // axisLockHeld may change on the way.
    rectangle->setRect(CornerGeometry::spanned(start, point, axisLockHeld));
}

void VeridanRectangleItem::finishRendering(QPointF point)
{
    rectangle->setRect(CornerGeometry::spanned(start, point, axisLockHeld));
    finished = true;
}

bool VeridanRectangleItem::isComplete()
{
    return finished;
}

QRectF VeridanRectangleItem::outline() const
{
    return rectangle->rect();
}

// Adds the item's shift to the stored rectangle: x 20 after a move by 30 gives 50, with the size
// and its sign kept. It assumes the item is neither turned nor scaled.
QRectF VeridanRectangleItem::sceneOutline() const
{
    // Translated, not mapped: mapping a rectangle would normalise its signed size.
    return rectangle->rect().translated(rectangle->mapToScene(QPointF(0, 0)));
}

bool VeridanRectangleItem::nearestCorner(QPointF point)
{
    double distance = 0.0;
    // Stored whether or not the corner is close enough; only the returned value says if it may be
    // used.
    grabbedCorner = CornerGeometry::nearestCorner(sceneOutline(), point, distance);
    return distance < CornerGeometry::grabDistance;
}

void VeridanRectangleItem::mousePress(QPointF point)
{
    Logger::getInstance().Log("VeridanRectangleItem::mousePress",
                              "VeridanRectangleItem::mousePress", __LINE__);
    if (nearestCorner(point)) {
        dragMode = CornerDrag;
    } else {
        // Only a whole drag needs the previous pointer; a corner drag uses the pointer's absolute
        // place.
        lastPointer = point;
        dragMode = WholeDrag;
    }
}

void VeridanRectangleItem::mouseMove(QPointF point)
{
    Logger::getInstance().Log("VeridanRectangleItem::mouseMove",
                              "VeridanRectangleItem::mouseMove", __LINE__);
    if (dragMode == CornerDrag) {
        // The move so far is folded into the outline, so that both coordinate systems
        // agree again after the drag.
        const QRectF reshaped = CornerGeometry::withCornerAt(sceneOutline(), grabbedCorner, point);
        // Clearing the position before sceneOutline was read would lose the earlier moves and make
        // the rectangle jump back.
        setPos(0, 0);
        rectangle->setRect(reshaped);
    } else if (dragMode == WholeDrag) {
        moveBy(point.x() - lastPointer.x(), point.y() - lastPointer.y());
        // Each move adds only the latest step: a pointer at 10, 15, 18 shifts by 5, then 3.
        // Without this line the second shift would be 8.
        lastPointer = point;
    }
}

// Leaves dragMode as it is; the next press chooses it anew.
void VeridanRectangleItem::mouseRelease(QPointF)
{
}

QList<MeasurementRow> VeridanRectangleItem::getData()
{
    return {};
}
