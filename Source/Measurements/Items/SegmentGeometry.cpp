#include "Measurements/Items/SegmentGeometry.h"

#include "Measurements/Items/VeridanMeasurementsSegment.h"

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

double SegmentGeometry::snapOntoEdges(const QPainterPath &path, int elements, QPointF &point)
{
    // The distance to the foot on a segment's line is |cross| / |b - a|: squares are
    // compared, and only the nearest segment is projected onto.
    double bestSquared = 2147483647.0 * 2147483647.0;
    int edge = -1;
    for (int i = 0; i + 1 < elements; ++i) {
        const QPainterPath::Element &a = path.elementAt(i);
        const QPainterPath::Element &b = path.elementAt(i + 1);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double lengthSquared = dx * dx + dy * dy;
        // Two clicks on one point: no direction, no foot.
        if (lengthSquared < 1e-18)
            continue;
        const double cross = (point.x() - a.x) * dy - (point.y() - a.y) * dx;
        const double squared = cross * cross / lengthSquared;
        // Strictly nearer only: of equal distances the earlier segment stays.
        if (squared < bestSquared) {
            bestSquared = squared;
            edge = i;
        }
    }
    if (edge < 0)
        return 2147483647.0;
    const double best = std::sqrt(bestSquared);
    if (!(best < 16.0))
        return best;
    const QPointF a = path.elementAt(edge);
    const QPointF b = path.elementAt(edge + 1);
    const QPointF foot =
        VeridanMeasurementsSegment::projectPointOnLine(a.x(), a.y(), b.x(), b.y(), point.x(), point.y());
    const double toFirst = QLineF(a, foot).length();
    const double toSecond = QLineF(foot, b).length();
    // Truncated sums differ only when the foot lies beyond an end.
    if (static_cast<int>(QLineF(a, b).length()) == static_cast<int>(toFirst + toSecond))
        point = foot;
    else
        point = toFirst < toSecond ? a : b;
    return best;
}
