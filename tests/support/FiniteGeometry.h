#pragma once

// Checks that item geometry holds no NaN or infinity, for the item tests.

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <cmath>

namespace FiniteGeometry {

inline bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

inline bool isFinite(const QLineF &line)
{
    return isFinite(line.p1()) && isFinite(line.p2());
}

inline bool isFinite(const QRectF &r)
{
    return isFinite(r.topLeft()) && isFinite(r.bottomRight());
}

// Every child line, the label position and the item's scene rectangle.
inline bool isFinite(const QList<QGraphicsLineItem *> &lines, const QGraphicsItem *label,
                     const QGraphicsItem *item)
{
    for (const QGraphicsLineItem *line : lines) {
        if (!isFinite(line->line()))
            return false;
    }
    return isFinite(label->pos()) && isFinite(item->sceneBoundingRect());
}

} // namespace FiniteGeometry
