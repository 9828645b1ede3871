#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/PlacedOverlayInterface.h"
#include "View/RectangleOverlayInterface.h"

class QGraphicsRectItem;

// Stand-in for the rectangle overlay (tool id 17), to be replaced by its own issue: a plain
// frame in its pen between the two corners, without size label or dragging.
class VeridanRectangleOverlay : public VeridanItemsGroup,
                                public PlacedOverlayInterface,
                                public RectangleOverlayInterface
{
public:
    VeridanRectangleOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);

    void renderScene(double x1, double y1, double x2, double y2) override;
    void resetStoredPosition() override;
    // The frame less 20 in width and height; its left and top edges stay.
    bool labelContains(const QPointF &point) const override;

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

private:
    QGraphicsRectItem *frame;
};
