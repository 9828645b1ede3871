#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QRectF>

class QGraphicsRectItem;

// The rectangle drawing (tool id 27): an outline dragged from corner to corner, then
// moved as a whole or reshaped by any corner. A drawing, not a measurement: its label
// stays hidden and it reports no rows.
class VeridanRectangleItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, CornerDrag = 1, WholeDrag = 2 };

    VeridanRectangleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanRectangleItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;

    // True when point lies nearer than 15 to a corner, which becomes the grabbed one.
    bool nearestCorner(QPointF point);

    // The outline in item coordinates (signed size) and in the scene's.
    QRectF outline() const;
    QRectF sceneOutline() const;
    int currentDragMode() const { return dragMode; }

    // The corner that the running drag moves; one drag runs at a time.
    static int grabbedCorner;

private:
    bool finished = false;
    int dragMode = NoDrag;
    QGraphicsRectItem *rectangle = nullptr;
    QPointF start;
    QPointF lastPointer;
};
