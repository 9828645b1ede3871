#include "Measurements/Items/VeridanRadiusCircleItem.h"

#include "Measurements/Items/StandInGeometry.h"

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
    radius = StandInGeometry::distance(center, point);
    placeCircle(center);
}

void VeridanRadiusCircleItem::finishRendering(QPointF point)
{
    radius = StandInGeometry::distance(center, point);
    placeCircle(center);
    complete = true;
}
