#pragma once

#include "Measurements/Items/VeridanAngleItem.h"

// The angle of two arms drawn from one vertex (tool id 11): clicked as the vertex, the
// end of the first arm and the end of the second. Its clicks show no crosses.
class Veridan2LineAngleItem : public VeridanAngleItem
{
public:
    Veridan2LineAngleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~Veridan2LineAngleItem() override;

    using VeridanAngleItem::renderScene;
    void finishRendering(QPointF point) override;
    void followCursor(QPointF point) override;
    void renderScene() override;
};
