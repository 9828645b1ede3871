#include "Measurements/Items/VeridanRectangleItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

VeridanRectangleItem::VeridanRectangleItem(QPen pen, QFont font, QBrush brush, int index,
                                           QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , rectangle(new QGraphicsRectItem(this))
{
    itemToolId = 27;
    name = tr("R") + QString::number(index);
    rectangle->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    label->hide();
}

void VeridanRectangleItem::initiateRendering(QPointF point)
{
    corner = point;
    rectangle->setRect(QRectF(point, point));
}

void VeridanRectangleItem::renderScene(QPointF point)
{
    rectangle->setRect(QRectF(corner, point).normalized());
}

void VeridanRectangleItem::finishRendering(QPointF point)
{
    renderScene(point);
}

QList<MeasurementRow> VeridanRectangleItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = tr("Area");
    scaleUnit(toUnits(toUnits(rectangle->rect().width() * rectangle->rect().height())), 2,
              row.value, row.unit);
    return {row};
}
