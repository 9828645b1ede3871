#pragma once

#include "Measurements/Items/VeridanVertexPathItem.h"

// The closed polygon (tool id 15), clicked vertex by vertex with a rubber band to the
// pointer and closed by Escape or a double click; it reports its perimeter and area.
// Once closed, its label, any vertex and the whole outline can be dragged, and the
// measurement table asks whether it holds other outlines, for area ratios.
class VeridanPolygonItem : public VeridanVertexPathItem
{
public:
    VeridanPolygonItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);
    ~VeridanPolygonItem() override;

    void updatePolygonLabel();
    // True when this polygon's path holds the whole of other.
    bool contains(const QPainterPath &other) const;
    // Area of the current outline in square pixels.
    double area() const;
    QString areaLabel() const;

protected:
    void writeEndedLabel() override { updatePolygonLabel(); }
    void endShape() override;
    void moveVertex(int vertex, QPointF point) override;
    void remeasure() override;
};
