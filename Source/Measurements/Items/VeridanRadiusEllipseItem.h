#pragma once

#include "Measurements/Items/VeridanCircleItem.h"
#include "View/SelectionFrameInterface.h"

// Stand-in for the ellipse item (tool id 26), to be replaced by its own issue: drawn
// like a radius circle, with its label hidden as the real item's is.
class VeridanRadiusEllipseItem : public VeridanCircleItem, public SelectionFrameInterface
{
public:
    VeridanRadiusEllipseItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void hideBoundingRect() override {}
};
