#pragma once

#include "Measurements/Items/VeridanFreeFormItem.h"

class QGraphicsLineItem;

// The closed polygon (tool id 15), clicked vertex by vertex with a rubber band to the
// pointer and closed by Escape or a double click; it reports its perimeter and area.
// Once closed, its label, any vertex and the whole outline can be dragged, and the
// measurement table asks whether it holds other outlines, for area ratios.
class VeridanPolygonItem : public VeridanFreeFormItem
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, VertexDrag = 2, WholeDrag = 3 };

    VeridanPolygonItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);
    ~VeridanPolygonItem() override;

    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool isComplete() override;
    void decrementIndex() override;
    void closestPoint(QPointF &point, double &distance) override;

    void finishDrawing();
    void finalDraw(QPointF point);
    void updatePolygonLabel();
    // True when this polygon's path holds the whole of other.
    bool contains(const QPainterPath &other) const;
    // Area of the current outline in square pixels.
    double area() const;
    QString areaLabel() const;

    int vertexCount() const { return curve.elementCount(); }
    bool hasRubberBand() const { return rubberBand != nullptr; }

private:
    QPointF constrained(QPointF point) const;
    void close();

    bool finished = false;
    bool started = false;
    int selectedVertex = -1;
    QPointF lastVertex;
    QGraphicsLineItem *rubberBand = nullptr;
};
