#pragma once

#include <QPointF>
#include <QRectF>

// The signed rectangles of the rectangle and ellipse drawings: spanned from the press
// point to the pointer, never normalised, with their corners numbered 0 (x, y),
// 1 (x + w, y), 2 (x, y + h) and 3 (x + w, y + h).
class CornerGeometry
{
public:
    // From start to point; square takes the width as the height, sign included.
    static QRectF spanned(QPointF start, QPointF point, bool square);
    // The corner nearest to point (the earlier one on a tie) and its distance.
    static int nearestCorner(const QRectF &rect, QPointF point, double &distance);
    // rect with the given corner moved to point and the opposite corner kept.
    static QRectF withCornerAt(const QRectF &rect, int corner, QPointF point);
    // A drawing's corner is grabbed nearer than this.
    static constexpr double grabDistance = 15.0;
};
