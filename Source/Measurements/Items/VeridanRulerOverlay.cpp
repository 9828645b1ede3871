#include "Measurements/Items/VeridanRulerOverlay.h"

#include <QGraphicsLineItem>

VeridanRulerOverlay::VeridanRulerOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
    , line(new QGraphicsLineItem(this))
{
    itemToolId = RULER_ACTION;
    name = tr("Ruler");
    line->setPen(this->pen);
}

void VeridanRulerOverlay::renderScene()
{
    const double y = sceneHeight * 0.9;
    line->setLine(sceneWidth * 0.1, y, sceneWidth * 0.4, y);
}
