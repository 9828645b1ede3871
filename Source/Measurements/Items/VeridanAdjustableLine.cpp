#include "Measurements/Items/VeridanAdjustableLine.h"

#include <QGraphicsLineItem>

VeridanAdjustableLine::VeridanAdjustableLine(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , line(new QGraphicsLineItem(this))
    , y(sceneHeight / 2.0)
{
    itemToolId = SIMPLE_LINE_ACTION;
    name = tr("Calibration Line");
    line->setPen(this->pen);
    line->setLine(0, y, sceneWidth, y);
}

void VeridanAdjustableLine::mouseMove(QPointF point)
{
    y = point.y();
    line->setLine(0, y, sceneWidth, y);
}
