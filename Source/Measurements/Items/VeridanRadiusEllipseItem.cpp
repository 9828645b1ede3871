#include "Measurements/Items/VeridanRadiusEllipseItem.h"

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
    reDrawCircle(point);
}

void VeridanRadiusEllipseItem::finishRendering(QPointF point)
{
    renderScene(point);
    complete = true;
}
