#include "Measurements/Items/VeridanRadiusCircleItem.h"

VeridanRadiusCircleItem::VeridanRadiusCircleItem(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanCircleItem(pen, font, brush, index, scene)
{
    itemToolId = CIRCLE_ACTION;
}

void VeridanRadiusCircleItem::initiateRendering(QPointF point)
{
    radius = 0.0;
    placeCircle(point);
}

void VeridanRadiusCircleItem::renderScene(QPointF point)
{
    reDrawCircle(point);
}

void VeridanRadiusCircleItem::finishRendering(QPointF point)
{
    reDrawCircle(point);
    complete = true;
}
