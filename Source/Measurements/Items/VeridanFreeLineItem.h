#pragma once

#include "Measurements/Items/VeridanVertexPathItem.h"

// The open free line (tool id 16), clicked vertex by vertex with a rubber band to the
// pointer, ended by a double click or Escape; it reports its whole length. Once ended,
// its label, any vertex but the last and the whole line can be dragged.
class VeridanFreeLineItem : public VeridanVertexPathItem
{
public:
    VeridanFreeLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanFreeLineItem() override;

    void mouseMove(QPointF point) override;
    void closestPoint(QPointF &point, double &distance) override;

    void rebuildLabel();

protected:
    void updateLabel() override;
    void writeEndedLabel() override { rebuildLabel(); }
};
