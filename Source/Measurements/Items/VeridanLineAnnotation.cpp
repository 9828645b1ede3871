#include "Measurements/Items/VeridanLineAnnotation.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

VeridanLineAnnotation::VeridanLineAnnotation(QPen pen, QFont font, QBrush brush, bool withText,
                                             QGraphicsScene *scene)
    : VeridanAnnotation(pen, font, brush, scene)
    , withText(withText)
    , line(new QGraphicsLineItem(this))
{
    itemToolId = LINETEXT_ACTION;
    line->setPen(this->pen);
}

void VeridanLineAnnotation::initiateRendering(QPointF point)
{
    line->setLine(QLineF(point, point));
}

void VeridanLineAnnotation::renderScene(QPointF point)
{
    line->setLine(QLineF(line->line().p1(), point));
}

void VeridanLineAnnotation::finishRendering(QPointF point)
{
    renderScene(point);
    label->setPos(point);
}
