#pragma once

#include "Measurements/Items/VeridanAngleItem.h"

// The angle through three clicked points (tool id 12): the end of the first arm, the
// vertex and the end of the second arm. A cross marks each click until the third.
class Veridan3PointAngleItem : public VeridanAngleItem
{
public:
    Veridan3PointAngleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~Veridan3PointAngleItem() override;

    using VeridanAngleItem::renderScene;
    void finishRendering(QPointF point) override;
    void followCursor(QPointF point) override;
    void renderScene() override;
};
