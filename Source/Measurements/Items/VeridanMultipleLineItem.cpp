#include "Measurements/Items/VeridanMultipleLineItem.h"

#include "Measurements/Items/StandInGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

int VeridanMultipleLineItem::multipleLineGroup = 1;

VeridanMultipleLineItem::VeridanMultipleLineItem(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , group(multipleLineGroup)
    , segment(new QGraphicsLineItem(this))
{
    itemToolId = MULTIPLE_LINE_ACTION + group;
    name = tr("MD") + QString::number(group) + QLatin1Char('-') + QString::number(index);
    segment->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
}

void VeridanMultipleLineItem::initiateRendering(QPointF point)
{
    setPoints(point, point);
    label->setPos(point.x(), point.y() - 30);
}

void VeridanMultipleLineItem::renderScene(QPointF point)
{
    setPoints(start, point);
    updateLengthLabel();
}

void VeridanMultipleLineItem::finishRendering(QPointF point)
{
    setPoints(start, point);
    updateLengthLabel();
    label->setPos((start.x() + point.x()) / 2, (start.y() + point.y()) / 2 - 30);
    keepLabelInScene(label);
}

bool VeridanMultipleLineItem::checkNearestPoint(QPointF &point)
{
    return StandInGeometry::snapToSegment(start, end, point);
}

QList<MeasurementRow> VeridanMultipleLineItem::getData()
{
    MeasurementRow shown;
    shown.tool = name;
    shown.parameter = tr("Length");
    scaleUnit(toUnits(length()), 1, shown.value, shown.unit);

    MeasurementRow gathered;
    gathered.tool = QStringLiteral("ML");
    gathered.parameter = QString::number(group);
    double value = toUnits(length());
    if (value != 0.0) {
        gathered.unit = unit;
        if (unit.contains(QStringLiteral("\u00B5m"))) {
            gathered.unit = QStringLiteral("mm");
            value /= 1000.0;
        } else if (unit.contains(QStringLiteral("mil"))) {
            gathered.unit = QStringLiteral("inch");
            value /= 1000.0;
        }
        value = roundToDecimals(value, value > 15.0 ? 2 : (value > 1.0 ? 3 : 4));
    }
    gathered.value = value;
    return {shown, gathered};
}

void VeridanMultipleLineItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    if (length() != 0.0)
        updateLengthLabel();
}

void VeridanMultipleLineItem::hideEndTick(bool) {}

void VeridanMultipleLineItem::setPoints(QPointF a, QPointF b)
{
    start = a;
    end = b;
    segment->setLine(QLineF(a, b));
}

void VeridanMultipleLineItem::updateLengthLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length()), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}

double VeridanMultipleLineItem::length() const
{
    return StandInGeometry::distance(start, end);
}
