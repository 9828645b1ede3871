/*
 * Builds a closed outline on top of the vertex path and keeps its perimeter, area and label in
 * step. endShape finishes the outline through the free form; later vertex drags go through
 * moveVertex, and remeasure refreshes the stored area that belongs to the new shape.
 */
#include "Measurements/Items/VeridanPolygonItem.h"

#include <QGraphicsTextItem>
#include <QTransform>

VeridanPolygonItem::VeridanPolygonItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene,
                                       int index)
    : VeridanVertexPathItem(pen, font, brush, scene, index, "VeridanPolygonItem")
{
    itemToolId = POLYGON_ACTION;
    name = VeridanMeasurementsSegment::tr("P");
    trace(QStringLiteral("VeridanPolygonItem::VeridanPolygonItem"), __LINE__);
}

VeridanPolygonItem::~VeridanPolygonItem()
{
    trace(QStringLiteral("VeridanPolygonItem::~VeridanPolygonItem"), __LINE__);
}

void VeridanPolygonItem::endShape()
{
    // The free form closes the path and measures the perimeter and the area.
    VeridanFreeFormItem::finishRendering(lastVertexPoint());
}

void VeridanPolygonItem::updatePolygonLabel()
{
    name = VeridanMeasurementsSegment::tr("P") + QString::number(index);
    const DecimalsSnapshot decimals;
    double perimeter = 0.0;
    QString perimeterUnit;
    scaleUnit(toUnits(length), 1, perimeter, perimeterUnit);
    double enclosed = 0.0;
    QString areaUnit;
    // An area carries the length factor squared, so toUnits is applied twice: at 0.5 units per
    // pixel, 400 square pixels become 200, then 100.
    scaleUnit(toUnits(toUnits(enclosedArea())), 2, enclosed, areaUnit);
    label->setHtml(labelHtml(name + QStringLiteral("= ") + valueText(enclosed) + QLatin1Char(' ')
                             + areaUnit + QStringLiteral("\u00B2, ") + VeridanMeasurementsSegment::tr("PL") + QString::number(index)
                             + QStringLiteral("= ") + valueText(perimeter) + QLatin1Char(' ')
                             + perimeterUnit));
}

// In a closed square with elements 0 to 4, dragging vertex 0 moves elements 0 and 4, while vertex
// 2 moves alone.
void VeridanPolygonItem::moveVertex(int vertex, QPointF point)
{
    VeridanVertexPathItem::moveVertex(vertex, point);
    // Vertex 0 is also the closing point: the outline stays closed.
    if (vertex == 0)
        VeridanVertexPathItem::moveVertex(curve.elementCount() - 1, point);
}

void VeridanPolygonItem::remeasure()
{
    VeridanVertexPathItem::remeasure();
    // The qualified name is needed because the method area() here hides the inherited field.
    VeridanFreeFormItem::area = area();
}

bool VeridanPolygonItem::contains(const QPainterPath &other) const
{
    // No mapping is done, so other must already be in this item's coordinates.
    return curve.contains(other);
}

double VeridanPolygonItem::area() const
{
    return polygonArea(curve.toFillPolygon(QTransform()));
}

QString VeridanPolygonItem::areaLabel() const
{
    return areaName();
}
