#pragma once

#include "Measurements/Items/VeridanCircleItem.h"

// The circle through three clicked points (tool id 6 while it is clicked, 5 once
// computed, so that both kinds of circle share one numbering). A cross marks each
// click until the third computes the circle.
class Veridan3PointCircleItem : public VeridanCircleItem
{
public:
    Veridan3PointCircleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~Veridan3PointCircleItem() override;

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF point) override;
    // True when no click is pending.
    bool isComplete() override;

    void computeCircle();
    int visibleCrossMarkers() const;
};
