#include "Measurements/Items/VeridanGaugeItem.h"

#include <QGraphicsEllipseItem>

VeridanGaugeItem::VeridanGaugeItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
    , circle(new QGraphicsEllipseItem(this))
{
    itemToolId = GAUGE_ACTION;
    name = tr("Gauge");
    circle->setPen(this->pen);
}

void VeridanGaugeItem::renderScene(double x1, double y1, double x2, double y2)
{
    circle->setPen(pen);
    circle->setRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}
