#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QPolygonF>

class QGraphicsPathItem;

// The triangle drawing (tool id 29): one drag spans a box whose edge at the press point
// carries the apex and whose far edge the base; afterwards the triangle is moved as a
// whole or reshaped by dragging any of its three corners. A drawing, not a measurement:
// its label stays hidden and it reports no rows.
class VeridanTriangleItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, CornerDrag = 1, WholeDrag = 2 };
    static constexpr int toolIdNumber = 29;

    VeridanTriangleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanTriangleItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;

    // The corners of the triangle dragged from start to point: the apex in the middle of
    // the start's edge, then the base corners below (or above) it, left to right as
    // dragged. square makes the box's height its width, sign included.
    static QPolygonF spanned(QPointF start, QPointF point, bool square);

    // True when point lies nearer than 15 to a corner, which becomes the grabbed one.
    bool nearestCorner(QPointF point);

    // The three corners in item coordinates and in the scene's.
    QPolygonF corners() const { return triangle; }
    QPolygonF sceneCorners() const;
    int currentDragMode() const { return dragMode; }

    // The corner that the running drag moves (0 apex, 1 and 2 the base); one drag runs at
    // a time.
    static int grabbedCorner;

private:
    void setCorners(const QPolygonF &points);

    bool finished = false;
    int dragMode = NoDrag;
    QGraphicsPathItem *outline = nullptr;
    QPolygonF triangle;
    QPointF start;
    QPointF lastPointer;
};
