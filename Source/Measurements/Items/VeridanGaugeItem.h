#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/PlacedOverlayInterface.h"

class QGraphicsEllipseItem;

// The gauge overlay (tool id 0): a circle of a fixed diameter laid over the picture as a
// go/no-go comparison, labelled with its diameter in µm or mil. The user drags it; its
// top-left corner is kept in "GiantStartX" and "GiantStartY", where the gauge command
// finds it again. A drag moves the corner in memory and stores it once, when it ends (on
// release, or when the item goes away mid-drag).
class VeridanGaugeItem : public VeridanItemsGroup, public PlacedOverlayInterface
{
    Q_OBJECT

public:
    VeridanGaugeItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~VeridanGaugeItem() override;

    // The circle inside the rectangle from (x1, y1) to (x2, y2), the label just above it.
    void renderScene(double x1, double y1, double x2, double y2) override;

    // Not drawn with the mouse.
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    QList<MeasurementRow> getData() override { return {}; }

    // The label's text for a diameter in pixels, in the item's unit.
    QString diameterText(double pixels) const;
    QGraphicsEllipseItem *circleItem() const { return circle; }

private:
    // Writes the corner a drag moved, if any.
    void storeDraggedCorner();

    QGraphicsEllipseItem *circle;
    QPointF dragAnchor;
    float offsetX = 0;
    float offsetY = 0;
    bool rendered = false;
    // The stored corner plus the moves of the drag under way; valid while dragging.
    QPointF draggedCorner;
    bool dragging = false;
};
