#include "Measurements/Items/VeridanFreeFormItem.h"

#include <QGraphicsTextItem>

#include <cmath>

VeridanFreeFormItem::VeridanFreeFormItem(QPen pen, QFont font, QBrush brush,
                                         QGraphicsScene *scene, int index)
    : VeridanCurveItem(pen, font, brush, scene, index)
{
    itemToolId = FREEFORM_ACTION;
}

void VeridanFreeFormItem::finishRendering(QPointF point)
{
    addPoint(point);
    closeShape();
}

QList<MeasurementRow> VeridanFreeFormItem::getData()
{
    MeasurementRow row;
    row.tool = areaName();
    row.parameter = tr("Area");
    scaleUnit(toUnits(toUnits(area)), 2, row.value, row.unit);
    if (!row.unit.isEmpty())
        row.unit += QStringLiteral("\u00B2");
    return {row};
}

void VeridanFreeFormItem::closeShape()
{
    if (curve.elementCount() > 0)
        curve.lineTo(curve.elementAt(0));
    showPath();
    area = enclosedArea();
    updateLabel();
}

void VeridanFreeFormItem::updateLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(toUnits(area)), 2, value, valueUnit);
    label->setHtml(labelHtml(areaName() + QLatin1Char('=') + valueText(value) + valueUnit));
}

double VeridanFreeFormItem::enclosedArea() const
{
    double twice = 0.0;
    const int count = curve.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPointF a = curve.elementAt(i);
        const QPointF b = curve.elementAt((i + 1) % count);
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2.0;
}

QString VeridanFreeFormItem::areaName() const
{
    return name + QLatin1Char('A') + QString::number(index);
}
