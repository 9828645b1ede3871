#pragma once

#include <QLineF>
#include <QPointF>

// Geometry shared by the straight measurement items: the 40-unit tick across a
// segment's end and the horizontal/vertical lock held with Ctrl.
class SegmentGeometry
{
public:
    // Half-extent (tx, ty) of a tick across the direction (dx, dy), both >= 0 and of
    // length 20. A zero dx gives a horizontal tick, a zero dy a vertical one.
    static QPointF tickOffset(double dx, double dy);
    // The tick centred on p for a segment of direction (dx, dy) and the offset above.
    static QLineF tickAt(QPointF p, double dx, double dy, QPointF offset);
    // point moved onto the horizontal or vertical through start, whichever is nearer.
    static QPointF axisLocked(QPointF start, QPointF point);
};
