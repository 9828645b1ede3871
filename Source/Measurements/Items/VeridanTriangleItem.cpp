/*
 * Spans a triangle over a dragged box and lets it be moved or reshaped afterwards. While drawing,
 * the corners are computed anew from the fixed press point, and setCorners hands them to the
 * outline. A later whole drag shifts the item's position instead, so scene positions have to come
 * from sceneCorners. mousePress picks between whole and corner drag through nearestCorner.
 */
#include "Measurements/Items/VeridanTriangleItem.h"

#include "App/Logger.h"
#include "Measurements/Items/CornerGeometry.h"

#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QPainterPath>

#include <cmath>

// Shared by all triangles: a drag reads the index that the latest corner search left here.
int VeridanTriangleItem::grabbedCorner = 0;

VeridanTriangleItem::VeridanTriangleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    itemToolId = toolIdNumber;
    // A path, not a polygon item, so that the selection's dotted pen reaches it.
    outline = new QGraphicsPathItem(this);
    outline->setPen(this->pen);
    outline->setBrush(Qt::NoBrush);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    name = QStringLiteral("Tri") + QString::number(index);
    hideLabel();
}

VeridanTriangleItem::~VeridanTriangleItem()
{
    Logger::getInstance().Log("VeridanTriangleItem::~VeridanTriangleItem",
                              "VeridanTriangleItem::~VeridanTriangleItem", __LINE__);
}

QPolygonF VeridanTriangleItem::spanned(QPointF start, QPointF point, bool square)
{
    const QRectF box = CornerGeometry::spanned(start, point, square);
    // A box at (10, 20), 60 wide and 40 high, gives the apex (40, 20) and the base corners (10,
    // 60) and (70, 60). With a height of -40 the base lies at y = -20, above the apex.
    const double apexX = box.x() + box.width() / 2.0;
    const double baseY = box.y() + box.height();
    return QPolygonF({QPointF(apexX, box.y()), QPointF(box.x(), baseY), QPointF(box.x() + box.width(), baseY)});
}

void VeridanTriangleItem::setCorners(const QPolygonF &points)
{
    // The corners are kept beside the path because closeSubpath adds an element for the way back,
    // so that the path holds more than the three points.
    triangle = points;
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    outline->setPath(path);
}

void VeridanTriangleItem::initiateRendering(QPointF point)
{
    start = point;
    setCorners(spanned(start, point, axisLockHeld));
}

void VeridanTriangleItem::renderScene(QPointF point)
{
    Logger::getInstance().Log("VeridanTriangleItem::renderScene", "VeridanTriangleItem::renderScene", __LINE__);
    setCorners(spanned(start, point, axisLockHeld));
}

void VeridanTriangleItem::finishRendering(QPointF point)
{
    setCorners(spanned(start, point, axisLockHeld));
    finished = true;
}

bool VeridanTriangleItem::isComplete()
{
    return finished;
}

QPolygonF VeridanTriangleItem::sceneCorners() const
{
    // Adds the item's position, which a whole drag has changed.
    return outline->mapToScene(triangle);
}

bool VeridanTriangleItem::nearestCorner(QPointF point)
{
    const QPolygonF points = sceneCorners();
    double best = 2147483647.0;
    for (int i = 0; i < points.size(); ++i) {
        const double d = std::hypot(point.x() - points[i].x(), point.y() - points[i].y());
        // With two corners equally near, the lower index stays, as a later one has to be strictly
        // nearer.
        if (d < best) {
            best = d;
            grabbedCorner = i;
        }
    }
    return best < CornerGeometry::grabDistance;
}

void VeridanTriangleItem::mousePress(QPointF point)
{
    Logger::getInstance().Log("VeridanTriangleItem::mousePress", "VeridanTriangleItem::mousePress", __LINE__);
    if (nearestCorner(point)) {
        dragMode = CornerDrag;
    } else {
        lastPointer = point;
        dragMode = WholeDrag;
    }
}

void VeridanTriangleItem::mouseMove(QPointF point)
{
    Logger::getInstance().Log("VeridanTriangleItem::mouseMove", "VeridanTriangleItem::mouseMove", __LINE__);
    if (dragMode == CornerDrag) {
        // The move so far is folded into the corners, so that item and scene coordinates
        // agree again after the drag.
        QPolygonF points = sceneCorners();
        // The index is shared state, so it is checked against this triangle's points before
        // anything is changed.
        if (grabbedCorner < 0 || grabbedCorner >= points.size())
            return;
        points[grabbedCorner] = point;
        // The corners must be read before this reset. After a move by (50, 0), a corner stored as
        // (10, 10) was read as (60, 10), and with the position back at 0 it stays where the user
        // saw it.
        setPos(0, 0);
        setCorners(points);
    } else if (dragMode == WholeDrag) {
        moveBy(point.x() - lastPointer.x(), point.y() - lastPointer.y());
        lastPointer = point;
    }
}

QList<MeasurementRow> VeridanTriangleItem::getData()
{
    return {};
}
