#include "Measurements/Items/SegmentGeometry.h"

#include <algorithm>
#include <cmath>

QPointF SegmentGeometry::tickOffset(double dx, double dy, double halfLength)
{
    if (dx == 0)
        return QPointF(halfLength, 0);
    if (dy == 0)
        return QPointF(0, halfLength);
    const double slope = dy / dx;
    const double ty = std::sqrt(halfLength * halfLength / (slope * slope + 1));
    // Rounding may push ty² a hair above halfLength².
    const double tx = std::sqrt(std::max(0.0, halfLength * halfLength - ty * ty));
    return QPointF(tx, ty);
}

QLineF SegmentGeometry::tickAt(QPointF p, double dx, double dy, QPointF offset)
{
    const double tx = offset.x();
    const double ty = offset.y();
    // Opposite signs: the segment falls to the right, so the tick rises.
    if (dx * dy < 0)
        return QLineF(p.x() - tx, p.y() - ty, p.x() + tx, p.y() + ty);
    return QLineF(p.x() - tx, p.y() + ty, p.x() + tx, p.y() - ty);
}

QPointF SegmentGeometry::axisLocked(QPointF start, QPointF point)
{
    if (std::abs(start.y() - point.y()) > std::abs(start.x() - point.x()))
        return QPointF(start.x(), point.y());
    return QPointF(point.x(), start.y());
}

bool SegmentGeometry::withinGrab(QPointF handle, QPointF press)
{
    constexpr double grabDistance = 15.0;
    return std::abs(handle.x() - press.x()) <= grabDistance
        && std::abs(handle.y() - press.y()) <= grabDistance;
}
