#pragma once

#include "Measurements/Items/VeridanCircleItem.h"

// Stand-in for the circle through three clicked points (tool id 6), to be replaced by
// its own issue: each release adds a point with a cross marker; the third completes it.
class Veridan3PointCircleItem : public VeridanCircleItem
{
public:
    Veridan3PointCircleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;

private:
    void fitCircle();
};
