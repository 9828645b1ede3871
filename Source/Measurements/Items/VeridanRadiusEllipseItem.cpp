/*
 * Draws an ellipse inside a dragged rectangle and lets a press near a corner reshape it. The
 * ellipse and its frame share one rectangle, set through setOutline and read back from the frame.
 * A press chooses the drag mode and the corner; the moves that follow act on that choice.
 */
#include "Measurements/Items/VeridanRadiusEllipseItem.h"

#include "App/Logger.h"
#include "Measurements/Items/CornerGeometry.h"

#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

// Carries the corner from the press to the moves. All ellipses share it, so only one corner drag
// can run at a time.
int VeridanRadiusEllipseItem::grabbedCorner = 0;

VeridanRadiusEllipseItem::VeridanRadiusEllipseItem(QPen pen, QFont font, QBrush brush, int index,
                                                   QGraphicsScene *scene)
    : VeridanCircleItem(pen, font, brush, index, scene)
{
    itemToolId = 26;
    frame = new QGraphicsRectItem(this);
    frame->setPen(this->pen);
    frame->setBrush(Qt::NoBrush);
    frame->hide();
    hideLabel();
}

VeridanRadiusEllipseItem::~VeridanRadiusEllipseItem()
{
    Logger::getInstance().Log("VeridanRadiusEllipseItem::~VeridanRadiusEllipseItem",
                              "VeridanRadiusEllipseItem::~VeridanRadiusEllipseItem", __LINE__);
}

void VeridanRadiusEllipseItem::setOutline(const QRectF &rect)
{
    // Both must change together: hit tests and reshaping read the frame, while the user sees the
    // ellipse.
    circle->setRect(rect);
    frame->setRect(rect);
}

void VeridanRadiusEllipseItem::initiateRendering(QPointF point)
{
    start = point;
    setOutline(CornerGeometry::spanned(start, point, axisLockHeld));
}

void VeridanRadiusEllipseItem::renderScene(QPointF point)
{
    qDebug() << "VeridanRadiusEllipseItem::renderScene";
    // axisLockHeld is read at every step, so a change during the drag shows at the next move.
    setOutline(CornerGeometry::spanned(start, point, axisLockHeld));
}

void VeridanRadiusEllipseItem::finishRendering(QPointF point)
{
    setOutline(CornerGeometry::spanned(start, point, axisLockHeld));
    complete = true;
}

QRectF VeridanRadiusEllipseItem::outline() const
{
    return frame->rect();
}

// An outline at x 50 with width -30, moved by 10, comes back as x 60, width -30. This holds as
// long as the item is only shifted, not turned or scaled.
QRectF VeridanRadiusEllipseItem::sceneOutline() const
{
    // Translated, not mapped: mapping a rectangle would normalise its signed size.
    return frame->rect().translated(frame->mapToScene(QPointF(0, 0)));
}

bool VeridanRadiusEllipseItem::isBoundingRectVisible() const
{
    return frame->isVisible();
}

bool VeridanRadiusEllipseItem::nearestCorner(QPointF point)
{
    double distance = 0.0;
    // Overwritten even when the answer is false, so a call in the middle of a corner drag can
    // switch the corner being moved.
    grabbedCorner = CornerGeometry::nearestCorner(sceneOutline(), point, distance);
    return distance < CornerGeometry::grabDistance;
}

void VeridanRadiusEllipseItem::mousePress(QPointF point)
{
    qDebug() << "VeridanRadiusEllipseItem::mousePress" << center;
    if (nearestCorner(point)) {
        dragMode = CornerDrag;
    } else {
        dragMode = MoveDrag;
        dragAnchor = point;
        qDebug() << "VeridanRadiusEllipseItem::mousePress" << "move" << center;
    }
    // The corner test above uses the frame's rectangle, not its visibility, so a corner can be
    // grabbed by the very press that reveals the frame.
    frame->show();
}

void VeridanRadiusEllipseItem::mouseMove(QPointF point)
{
    qDebug() << "VeridanRadiusEllipseItem::mouseMove" << center;
    if (dragMode == CornerDrag) {
        // Has to be computed before setPos, because sceneOutline includes the item's position.
        // With the position back at zero, the scene rectangle can be stored as the item's own.
        const QRectF reshaped = CornerGeometry::withCornerAt(sceneOutline(), grabbedCorner, point);
        setPos(0, 0);
        setOutline(reshaped);
    } else if (dragMode == MoveDrag) {
        if (isCompleted())
            return;
        qDebug() << "VeridanRadiusEllipseItem::mouseMove" << "FAILURE";
        const QPointF shift = point - dragAnchor;
        center += shift;
        moveBy(shift.x(), shift.y());
        dragAnchor = point;
    } else {
        qDebug() << "VeridanRadiusEllipseItem::mouseMove" << "default" << center;
    }
}

void VeridanRadiusEllipseItem::mouseRelease(QPointF)
{
}

void VeridanRadiusEllipseItem::hideBoundingRect()
{
    // Hiding keeps the rectangle, so outline and corner tests still work.
    frame->hide();
}
