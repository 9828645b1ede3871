#pragma once

#include <QLineF>
#include <QPointF>

// Geometry shared by the straight measurement items: the tick across a segment's end,
// the horizontal/vertical lock held with Ctrl and the grab test of an end.
class SegmentGeometry
{
public:
    // Half-extent (tx, ty) of a tick across the direction (dx, dy), both >= 0 and of
    // length halfLength. A zero dx gives a horizontal tick, a zero dy a vertical one.
    static QPointF tickOffset(double dx, double dy, double halfLength = 20.0);
    // The tick centred on p for a segment of direction (dx, dy) and the offset above.
    static QLineF tickAt(QPointF p, double dx, double dy, QPointF offset);
    // point moved onto the horizontal or vertical through start, whichever is nearer.
    static QPointF axisLocked(QPointF start, QPointF point);
    // A press grabs a point within 15 units in both coordinates.
    static bool withinGrab(QPointF handle, QPointF press);
};
