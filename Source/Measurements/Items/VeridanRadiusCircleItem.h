#pragma once

#include "Measurements/Items/VeridanCircleItem.h"

// Stand-in for the circle by centre and radius (tool id 5, drawn with tool 7), to be
// replaced by its own issue.
class VeridanRadiusCircleItem : public VeridanCircleItem
{
public:
    VeridanRadiusCircleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
};
