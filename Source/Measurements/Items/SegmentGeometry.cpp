#include "Measurements/Items/SegmentGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double tickHalfLength = 20.0;

} // namespace

QPointF SegmentGeometry::tickOffset(double dx, double dy)
{
    if (dx == 0)
        return QPointF(tickHalfLength, 0);
    if (dy == 0)
        return QPointF(0, tickHalfLength);
    const double slope = dy / dx;
    const double ty = std::sqrt(tickHalfLength * tickHalfLength / (slope * slope + 1));
    // Rounding may push ty² a hair above 400.
    const double tx = std::sqrt(std::max(0.0, tickHalfLength * tickHalfLength - ty * ty));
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
