#include "Measurements/Items/VeridanObjectColorPicker.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsTextItem>

VeridanObjectColorPicker::VeridanObjectColorPicker(QPen pen, QFont font, QBrush brush,
                                                   QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
    , circle(new QGraphicsEllipseItem(this))
{
    itemToolId = 30;
    circle->setPen(QPen(Qt::red));
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    label->hide();
}

void VeridanObjectColorPicker::initiateRendering(QPointF point)
{
    renderScene(point);
}

void VeridanObjectColorPicker::renderScene(QPointF point)
{
    circle->setRect(point.x() - 20, point.y() - 20, 40, 40);
}

void VeridanObjectColorPicker::finishRendering(QPointF point)
{
    renderScene(point);
    circle->hide();
}
