#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>

// Geometry shared by the straight measurement items: the tick across a segment's end,
// the horizontal/vertical lock held with Ctrl, the grab test of an end and the snap
// onto the edges of a polyline.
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
    // True when point lies less than reach from the line through a and b; never when
    // a and b coincide. Tested without root or division: hover asks every item under
    // the cursor, and most are far.
    static bool nearLine(QPointF a, QPointF b, QPointF point, double reach = 16.0)
    {
        // The distance to the line is |cross| / |b - a|.
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double cross = (point.x() - a.x()) * dy - (point.y() - a.y()) * dx;
        return cross * cross < reach * reach * (dx * dx + dy * dy);
    }
    // The nearest point of the open polyline through the first elements of path (the
    // earlier segment on a tie; segments without length are skipped) and its distance
    // to the line through that segment, 2147483647 when there is none. Below 16, point
    // moves onto the segment, or onto its nearer end when the foot lies beyond one.
    static double snapOntoEdges(const QPainterPath &path, int elements, QPointF &point);
};
