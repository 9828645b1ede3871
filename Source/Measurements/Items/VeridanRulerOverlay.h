#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/RulerOverlayInterface.h"

class QGraphicsLineItem;

// Stand-in for the ruler overlay (tool id 20), to be replaced by its own issue: a plain
// line in its pen along the lower part of the scene, without scale or label.
class VeridanRulerOverlay : public VeridanItemsGroup, public RulerOverlayInterface
{
public:
    VeridanRulerOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);

    void renderScene() override;
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

private:
    QGraphicsLineItem *line;
};
