#pragma once

#include "Measurements/Items/VeridanFreeFormItem.h"

class QGraphicsLineItem;

// The open free line (tool id 16), clicked vertex by vertex with a rubber band to the
// pointer, ended by a double click or Escape; it reports its whole length. Once ended,
// its label, any vertex but the last and the whole line can be dragged.
class VeridanFreeLineItem : public VeridanFreeFormItem
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, VertexDrag = 2, WholeDrag = 3 };

    VeridanFreeLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanFreeLineItem() override;

    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool isComplete() override;
    void decrementIndex() override;
    void closestPoint(QPointF &point, double &distance) override;

    void finalDraw(QPointF point);
    void finishDrawing();
    void rebuildLabel();

    int vertexCount() const { return curve.elementCount(); }
    bool hasRubberBand() const { return rubberBand != nullptr; }

protected:
    void updateLabel() override;

private:
    QPointF constrained(QPointF point) const;
    void end();

    bool finished = false;
    bool started = false;
    int grabbedVertex = -1;
    QPointF lastVertex;
    QGraphicsLineItem *rubberBand = nullptr;
};
