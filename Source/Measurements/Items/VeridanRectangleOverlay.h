#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/PlacedOverlayInterface.h"
#include "View/RectangleOverlayInterface.h"

class QGraphicsRectItem;

// The movable frame of the rectangle tool (tool id 17), labelled with its size in the
// current unit. Its top-left corner is kept in the group "Rectangle" on every drag step,
// so that the frame reappears where the user left it.
class VeridanRectangleOverlay : public VeridanItemsGroup,
                                public PlacedOverlayInterface,
                                public RectangleOverlayInterface
{
    Q_OBJECT

public:
    VeridanRectangleOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~VeridanRectangleOverlay() override;

    // The frame from (x1, y1) to (x2, y2) and its size label just above it.
    void renderScene(double x1, double y1, double x2, double y2) override;

    // Not drawn with the mouse.
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }

    // Forgets the stored corner, so that the next frame is centred.
    virtual void resetPosition();
    void resetStoredPosition() override { resetPosition(); }
    // Whether point lies in the frame where it was dragged, less 20 on the right and bottom.
    bool labelContains(const QPointF &point) const override;

    // "Rectangle <w>X<h> <unit>" for a frame of the given size in pixels.
    QString sizeText(double width, double height) const;
    QGraphicsRectItem *frameItem() const { return rectItem; }

private:
    bool calibratedUnit() const;

    QGraphicsRectItem *rectItem;
    QPointF lastPoint;
    float offsetX = 0;
    float offsetY = 0;
    bool rendered = false;
};
