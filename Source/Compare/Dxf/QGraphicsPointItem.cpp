/*
 * Paints a point as a single dot; the one-unit ellipse underneath only supplies the item's
 * geometry.
 */
#include "Compare/Dxf/QGraphicsPointItem.h"

#include <QPainter>

QGraphicsPointItem::QGraphicsPointItem(double x, double y, QGraphicsItem *parent)
    : QGraphicsEllipseItem(x, y, 1, 1, parent),
      pointX(x),
      pointY(y)
{
}

void QGraphicsPointItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    // The cast cuts toward zero: 12.7 becomes 12.
    painter->drawPoint(int(pointX), int(pointY));
}
