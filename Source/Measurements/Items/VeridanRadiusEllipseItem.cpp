#include "Measurements/Items/VeridanRadiusEllipseItem.h"

#include "Measurements/Items/StandInGeometry.h"

#include <QGraphicsTextItem>

VeridanRadiusEllipseItem::VeridanRadiusEllipseItem(QPen pen, QFont font, QBrush brush, int index,
                                                   QGraphicsScene *scene)
    : VeridanCircleItem(pen, font, brush, index, scene)
{
    itemToolId = 26;
    label->hide();
}

void VeridanRadiusEllipseItem::initiateRendering(QPointF point)
{
    radius = 0.0;
    placeCircle(point);
}

void VeridanRadiusEllipseItem::renderScene(QPointF point)
{
    radius = StandInGeometry::distance(center, point);
    placeCircle(center);
}

void VeridanRadiusEllipseItem::finishRendering(QPointF point)
{
    renderScene(point);
    complete = true;
}
