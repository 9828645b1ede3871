/*
 * Draws a circular arc through three points and measures how far a position is from it. The
 * constructor places the points by their angles on a circle; updateArcGeometry() then derives
 * centre, radius, start and sweep from the points and falls back to the chord where no circle
 * fits. The drawing and shape methods use those stored results, so it must run again after a point
 * changes, while distanceTo() reads arcPath, which paint() refreshes.
 */
#include "Measurements/Items/ArcGraphicsItem.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double degreesToRadians = M_PI / 180.0;

QPointF pointOnCircle(double cx, double cy, double radius, double degrees)
{
    // Scene y grows downwards, so these angles run clockwise on screen, while QLineF and
    // QPainterPath count counterclockwise; updateArcGeometry() therefore measures its angles anew
    // from the points.
    return QPointF(cx + radius * std::cos(degrees * degreesToRadians),
                   cy + radius * std::sin(degrees * degreesToRadians));
}

// A line from the middle of line, half as long, along its normal.
QLineF bisector(const QLineF &line)
{
    QLineF result(line.center(), line.center() + QPointF(line.length() / 2, 0));
    result.setAngle(line.normalVector().angle());
    return result;
}

} // namespace

ArcGraphicsItem::ArcGraphicsItem(double cx, double cy, double radiusArgument, double start,
                                 double end, double midAngleOffset, int id,
                                 QGraphicsItem *parent)
    : QGraphicsEllipseItem(cx, cy, 2 * radiusArgument, 2 * radiusArgument, parent),
      arcId(id),
      startAngle(start),
      endAngle(end),
      centre(cx, cy)
{
    startPoint = pointOnCircle(cx, cy, radiusArgument, startAngle);
    endPoint = pointOnCircle(cx, cy, radiusArgument, endAngle);
    // The mean can lie on the far side: for 350 and 10 it is 180, and an offset of 180 moves the
    // point to 360, between the two.
    const double middleAngle = (startAngle + endAngle) / 2 + midAngleOffset;
    middlePoint = pointOnCircle(cx, cy, radiusArgument, middleAngle);
    updateArcGeometry();
}

void ArcGraphicsItem::updateArcGeometry()
{
    middleToEnd = QLineF(middlePoint, endPoint);
    chord = QLineF(startPoint, endPoint);
    middleToStart = QLineF(middlePoint, startPoint);
    const double alpha = chord.angleTo(middleToStart);
    // By the law of sines a side over twice the sine of the opposite angle is the circle's radius:
    // 141.42 and 45° give 100. middleToStart points backwards, which turns alpha by 180° and
    // changes only the sign that abs() removes.
    radius = std::abs(middleToEnd.length() / (2 * std::sin(alpha * degreesToRadians)));

    bisectorA = bisector(middleToEnd);
    bisectorB = bisector(middleToStart);
    QPointF crossing;
    // A crossing beyond the ends counts too, since the bisectors are only short pieces of the
    // lines meant.
    const bool crossed = bisectorA.intersects(bisectorB, &crossing) != QLineF::NoIntersection;
    if (crossed)
        centre = crossing;

    // No circle runs through these points: a rectangle of NaN would corrupt the scene's
    // index, so the chord stands in for the arc.
    degenerate = startAngle == endAngle || !crossed || !std::isfinite(radius) || radius == 0
        || !std::isfinite(centre.x()) || !std::isfinite(centre.y());
    if (degenerate) {
        radius = 0;
        arcRect = QRectF(startPoint, endPoint).normalized();
        arcStart = arcSweep = 0;
        bounds = arcRect.adjusted(-10, -10, 10, 10);
        return;
    }

    arcRect = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    centreToStart = QLineF(centre, startPoint);
    centreToMiddle = QLineF(centre, middlePoint);
    centreToEnd = QLineF(centre, endPoint);
    arcStart = centreToStart.angle();
    arcSweep = centreToStart.angleTo(centreToEnd);
    // The arc runs through the middle point, whichever way round that is.
    if (centreToStart.angleTo(centreToMiddle) > arcSweep
        || centreToMiddle.angleTo(centreToEnd) > arcSweep) {
        // The middle point is off the counterclockwise way from start to end, so the other way is
        // taken: start 0, end 90 and middle 200 give start 90 and sweep 270.
        arcStart = centreToEnd.angle();
        arcSweep = 360 - arcSweep;
    }
    bounds = arcRect.adjusted(-10, -10, 10, 10);
}

QRectF ArcGraphicsItem::boundingRect() const
{
    return bounds;
}

QPainterPath ArcGraphicsItem::arcShape() const
{
    QPainterPath path;
    if (degenerate) {
        path.moveTo(startPoint);
        path.lineTo(endPoint);
        return path;
    }
    // Without arcMoveTo() the path would begin at (0, 0) and arcTo() would join that point to the
    // arc by a line.
    path.arcMoveTo(arcRect, arcStart);
    path.arcTo(arcRect, arcStart, arcSweep);
    return path;
}

QPainterPath ArcGraphicsItem::shape() const
{
    return arcShape();
}

void ArcGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(arcPen);
    arcPath = arcShape();
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(arcPath);
}

double ArcGraphicsItem::distanceTo(double x, double y) const
{
    const QPainterPath mapped = mapToScene(arcPath);
    double result = 2147483647.0;
    // Measures to the path's elements, which for an arc are Bézier end and control points; a path
    // without elements gives 2147483647.
    for (int i = 0; i < mapped.elementCount(); ++i) {
        const QPainterPath::Element element = mapped.elementAt(i);
        const float distance = std::hypot(float(x - element.x), float(y - element.y));
        result = std::min(result, double(distance));
    }
    return result;
}
