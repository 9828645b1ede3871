#pragma once

#include "Measurements/Items/VeridanCircleItem.h"
#include "View/SelectionFrameInterface.h"

#include <QRectF>

class QGraphicsRectItem;

// The ellipse drawing (tool id 26): the ellipse filling the rectangle dragged from the
// press point. Once drawn, a press shows its bounding rectangle, whose corners reshape
// it; a press elsewhere moves it. A drawing: its label stays hidden.
class VeridanRadiusEllipseItem : public VeridanCircleItem, public SelectionFrameInterface
{
public:
    enum EllipseDrag { CornerDrag = 2, MoveDrag = 3 };

    VeridanRadiusEllipseItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanRadiusEllipseItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    // A drawing measures nothing: no zero-radius circle rows.
    QList<MeasurementRow> getData() override { return {}; }
    // Also what the scene calls when it clears its selection.
    void hideBoundingRect() override;

    // True when point lies nearer than 15 to a corner of the bounding rectangle, which
    // becomes the grabbed one.
    bool nearestCorner(QPointF point);

    // The ellipse's rectangle in item coordinates (signed size) and in the scene's.
    QRectF outline() const;
    QRectF sceneOutline() const;
    bool isBoundingRectVisible() const;

    // The corner that the running drag moves; the ellipses' own, apart from the rectangles'.
    static int grabbedCorner;

private:
    void setOutline(const QRectF &rect);

    QGraphicsRectItem *frame = nullptr;
    QPointF start;
};
