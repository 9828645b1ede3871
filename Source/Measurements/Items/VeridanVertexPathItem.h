#pragma once

#include "Measurements/Items/VeridanFreeFormItem.h"

class QGraphicsLineItem;

// A path clicked vertex by vertex with a rubber band from the last vertex to the
// pointer, ended by a double click or Escape. Once ended, its label, a vertex and the
// whole path can be dragged. Base of the free line and the polygon, which differ in how
// the path ends and what its label reports.
class VeridanVertexPathItem : public VeridanFreeFormItem
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, VertexDrag = 2, WholeDrag = 3 };

    ~VeridanVertexPathItem() override;

    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool isComplete() override;
    void decrementIndex() override;
    void closestPoint(QPointF &point, double &distance) override;

    // The double click's end; the point is not used.
    void finalDraw(QPointF point);
    // The end by Escape.
    void finishDrawing();

    int vertexCount() const { return curve.elementCount(); }
    bool hasRubberBand() const { return rubberBand != nullptr; }

protected:
    // traceSource names the concrete kind in the log.
    VeridanVertexPathItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index,
                          const char *traceSource);

    // The label of the ended path.
    virtual void writeEndedLabel() = 0;
    // Runs once as the drawing ends, before the label is written.
    virtual void endShape() {}
    virtual void moveVertex(int vertex, QPointF point);
    // Measures the path again after one of its vertices moved.
    virtual void remeasure();
    void trace(const QString &text, int line) const;
    QPointF lastVertexPoint() const { return lastVertex; }

    bool finished = false;
    bool started = false;

private:
    QPointF constrained(QPointF point) const;
    void end();

    const char *traceSource;
    int grabbedVertex = -1;
    QPointF lastVertex;
    QGraphicsLineItem *rubberBand = nullptr;
};
