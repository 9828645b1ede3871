#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/PlacedOverlayInterface.h"

class QGraphicsEllipseItem;

// Stand-in for the gauge overlay (tool id 0), to be replaced by its own issue: a plain
// circle in its pen inside the two corners, without label or dragging.
class VeridanGaugeItem : public VeridanItemsGroup, public PlacedOverlayInterface
{
public:
    VeridanGaugeItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);

    void renderScene(double x1, double y1, double x2, double y2) override;

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

private:
    QGraphicsEllipseItem *circle;
};
