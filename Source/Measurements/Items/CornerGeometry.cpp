/*
 * Builds a rectangle from a drag, finds which corner a point is nearest to and rebuilds the
 * rectangle as a corner moves. Sizes keep their sign throughout, so a corner index goes on naming
 * the same corner even after it is dragged past its opposite.
 */
#include "Measurements/Items/CornerGeometry.h"

#include <cmath>

QRectF CornerGeometry::spanned(QPointF start, QPointF point, bool square)
{
    const double width = point.x() - start.x();
    const double height = square ? width : point.y() - start.y();
    return QRectF(start.x(), start.y(), width, height);
}

int CornerGeometry::nearestCorner(const QRectF &rect, QPointF point, double &distance)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const QPointF corners[] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    int nearest = 0;
    distance = 2147483647.0;
    for (int i = 0; i < 4; ++i) {
        const double d = std::hypot(point.x() - corners[i].x(), point.y() - corners[i].y());
        if (d < distance) {
            distance = d;
            nearest = i;
        }
    }
    return nearest;
}

QRectF CornerGeometry::withCornerAt(const QRectF &rect, int corner, QPointF point)
{
    // Left, top, right and bottom as drawn, whatever the signs of the size.
    double left = rect.x();
    double top = rect.y();
    double right = rect.x() + rect.width();
    double bottom = rect.y() + rect.height();
    // Corners 0 and 2 carry the left edge, 0 and 1 the top; the two edges left alone hold the
    // opposite corner.
    if (corner == 0 || corner == 2)
        left = point.x();
    else
        right = point.x();
    if (corner == 0 || corner == 1)
        top = point.y();
    else
        bottom = point.y();
    // The size may turn negative: (0, 0, 10, 10) with corner 0 moved to (15, 4) gives (15, 4, -5,
    // 6).
    return QRectF(left, top, right - left, bottom - top);
}
