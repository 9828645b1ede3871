#include "Measurements/Items/VeridanSimpleLineItem.h"

#include "Measurements/Items/StandInGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

VeridanSimpleLineItem::VeridanSimpleLineItem(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , mainLine(new QGraphicsLineItem(this))
{
    itemToolId = SIMPLE_LINE_ACTION;
    name = tr("D") + QString::number(index);
    mainLine->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
}

void VeridanSimpleLineItem::initiateRendering(QPointF point)
{
    start = point;
    setEnd(point);
    label->setPos(point.x(), point.y() - 30);
}

void VeridanSimpleLineItem::renderScene(QPointF point)
{
    setEnd(point);
}

void VeridanSimpleLineItem::finishRendering(QPointF point)
{
    setEnd(point);
    label->setPos((start.x() + end.x()) / 2, (start.y() + end.y()) / 2 - 30);
}

bool VeridanSimpleLineItem::checkNearestPoint(QPointF &point)
{
    return StandInGeometry::snapToSegment(start, end, point);
}

QList<MeasurementRow> VeridanSimpleLineItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = tr("Length");
    scaleUnit(toUnits(StandInGeometry::distance(start, end)), 1, row.value, row.unit);
    return {row};
}

void VeridanSimpleLineItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    updateLabel();
}

void VeridanSimpleLineItem::hideEndTick(bool atStart)
{
    if (atStart)
        startTickHidden = true;
}

void VeridanSimpleLineItem::setEnd(QPointF point)
{
    end = point;
    mainLine->setLine(QLineF(start, end));
    updateLabel();
}

void VeridanSimpleLineItem::updateLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(StandInGeometry::distance(start, end)), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}
