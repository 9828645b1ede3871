#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

class QGraphicsRectItem;

// Stand-in for the rectangle measurement item (tool id 27), to be replaced by its own
// issue: one corner on the press, the opposite one on the release; its label is hidden
// as the real item's is, so it lists no row.
class VeridanRectangleItem : public VeridanItemsGroup
{
public:
    VeridanRectangleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override;

private:
    QPointF corner;
    QGraphicsRectItem *rectangle;
};
