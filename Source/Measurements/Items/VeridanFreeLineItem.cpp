/*
 * Gives the open free line its own label, while drawing and dragging stay with the vertex path
 * base. During drawing the label shows the running length; once the line has ended, rebuildLabel
 * writes the final form.
 */
#include "Measurements/Items/VeridanFreeLineItem.h"

#include <QGraphicsTextItem>

VeridanFreeLineItem::VeridanFreeLineItem(QPen pen, QFont font, QBrush brush, int index,
                                         QGraphicsScene *scene)
    : VeridanVertexPathItem(pen, font, brush, scene, index, "VeridanFreeLineItem")
{
    // Replaces the id set by the base constructors; getData and checkNearestPoint in the bases
    // branch on it.
    itemToolId = FREELINE_ACTION;
    name = VeridanMeasurementsSegment::tr("F");
    trace(QStringLiteral("VeridanFreeLineItem::VeridanFreeLineItem"), __LINE__);
}

VeridanFreeLineItem::~VeridanFreeLineItem()
{
    trace(QStringLiteral("VeridanFreeLineItem::~VeridanFreeLineItem"), __LINE__);
}

void VeridanFreeLineItem::rebuildLabel()
{
    // Built afresh from the index, so repeated calls add nothing twice and a lowered index shows
    // up. The name now holds the number, hence no indexedName below.
    name = VeridanMeasurementsSegment::tr("FL") + QLatin1Char(' ') + QString::number(index);
    const DecimalsSnapshot decimals;
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    label->setHtml(labelHtml(name + QLatin1Char('=') + valueText(value) + valueUnit));
}

void VeridanFreeLineItem::updateLabel()
{
    // A new calibration shows in the label as it does in the row.
    if (finished)
        rebuildLabel();
    else if (started && curve.elementCount() > 1)
        writeLengthLabel();
}

void VeridanFreeLineItem::closestPoint(QPointF &point, double &distance)
{
    trace(QStringLiteral("VeridanFreeLineItem::closestPoint"), __LINE__);
    VeridanVertexPathItem::closestPoint(point, distance);
}

void VeridanFreeLineItem::mouseMove(QPointF point)
{
    trace(QStringLiteral("VeridanFreeLineItem::mouseMove %1").arg(dragMode), __LINE__);
    VeridanVertexPathItem::mouseMove(point);
}
