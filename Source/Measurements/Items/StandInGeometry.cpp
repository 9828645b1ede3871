/*
 * Pulls a point onto a defining point or a segment less than 16 units away and shows the outcome
 * on the shared snap marker. Each attempt sets or clears both the marker and snappedToPoint, so
 * after several attempts the last one decides what is shown.
 */
#include "Measurements/Items/StandInGeometry.h"

#include "Measurements/Items/VeridanMeasurementsSegment.h"

#include <QGraphicsEllipseItem>
#include <QPen>

#include <cmath>

namespace {

void showMarker(QPointF at, bool onDefiningPoint)
{
    QGraphicsEllipseItem *circle = VeridanMeasurementsSegment::snapMarkerCircle();
    QPen pen = circle->pen();
    // Red stands for a defining point, pale blue for a place along a segment.
    pen.setColor(onDefiningPoint ? QColor(237, 71, 71) : QColor(133, 240, 247));
    circle->setPen(pen);
    VeridanMeasurementsSegment::snappedToPoint = onDefiningPoint;
    VeridanMeasurementsSegment::showNearestPointMarker(true, at);
}

void hideMarker()
{
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::showNearestPointMarker(false, 0.0, 0.0);
}

} // namespace

double StandInGeometry::distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool StandInGeometry::snapToPoint(QPointF target, QPointF &point)
{
    if (distance(target, point) >= 16.0) {
        hideMarker();
        return false;
    }
    point = target;
    showMarker(point, true);
    return true;
}

bool StandInGeometry::snapToSegment(QPointF a, QPointF b, QPointF &point)
{
    const double length = distance(a, b);
    // Without length there is no direction to project on, and the division below would be by
    // almost zero.
    if (length < 1e-9)
        return snapToPoint(a, point);
    // The foot's share of the way from a to b: for (0, 0) to (100, 0) and point (30, 5), 3000 /
    // 10000 = 0.3 and the foot is (30, 0).
    const double t = ((point.x() - a.x()) * (b.x() - a.x()) + (point.y() - a.y()) * (b.y() - a.y()))
        / (length * length);
    const QPointF foot = t <= 0.0 ? a : (t >= 1.0 ? b : a + t * (b - a));
    if (distance(foot, point) >= 16.0) {
        hideMarker();
        return false;
    }
    const bool atEnd = t <= 0.0 || t >= 1.0 || distance(foot, a) < 1e-9 || distance(foot, b) < 1e-9;
    point = foot;
    showMarker(point, atEnd);
    return true;
}
