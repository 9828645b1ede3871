#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/AdjustableLineInterface.h"

class QGraphicsLineItem;

// Stand-in for the draggable calibration line (tool id 3), to be replaced by its own
// issue: a plain line in its pen across the scene at half its height, dragged up and down.
class VeridanAdjustableLine : public VeridanItemsGroup, public AdjustableLineInterface
{
public:
    VeridanAdjustableLine(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    double verticalPosition() const override { return y; }
    void mouseMove(QPointF point) override;

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

private:
    QGraphicsLineItem *line;
    double y;
};
