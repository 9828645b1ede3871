#pragma once

#include "Compare/Dxf/DxfItemGeometry.h"

#include <QGraphicsLineItem>

// A plain line of the drawing, as the DXF import makes it.
class QLineItem : public QGraphicsLineItem
{
public:
    explicit QLineItem(const QLineF &line = QLineF(), QGraphicsItem *parent = nullptr);

    // Handles: the first end (0) and the second end (1), in drawing coordinates.
    DxfItemGeometry::HandleHit checkHandle(QPointF point) const;
    void moveHandle(int handle, QPointF point);
    // Asks for a new calibrated length and scales the line to it about its centre.
    void resizeByDialog();
    // The calibrated length.
    double calibratedLength() const;

    // The line's bounds widened by the pen's reach (DxfItemGeometry::strokeBounds): Qt's
    // own stroke the line on every call, and a paint or a lookup of a large drawing asks
    // every line.
    QRectF boundingRect() const override;
};
