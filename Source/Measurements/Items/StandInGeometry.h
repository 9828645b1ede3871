#pragma once

#include <QPointF>

// Stand-in: snapping helpers shared by the item stand-ins until each item's own issue
// replaces them with the item's real geometry.
class StandInGeometry
{
public:
    // Moves point onto the segment a → b (its nearer end when the foot lies beyond one)
    // when it lies within 16 units, shows the snap marker and sets snappedToPoint for
    // an end. False, marker hidden, when it is farther.
    static bool snapToSegment(QPointF a, QPointF b, QPointF &point);
    // The same for one defining point.
    static bool snapToPoint(QPointF target, QPointF &point);
    static double distance(QPointF a, QPointF b);
};
