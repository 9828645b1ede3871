#pragma once

#include "Compare/Dxf/DxfBoxItem.h"

#include <QGraphicsRectItem>

// A measured rectangle: its label shows the calibrated width and height.
class QDXFGraphicsRectItem : public DxfBoxItem<QGraphicsRectItem>
{
public:
    QDXFGraphicsRectItem(double x, double y, QPen pen, const QPen &labelPen,
                         bool showBackground, bool showText, const QFont &labelFont,
                         QGraphicsItem *parent = nullptr);

    // Handles: the top-left, top-right, bottom-left and bottom-right corners of the bounds.
    DxfItemGeometry::HandleHit checkHandle(QPointF point) const;
    void moveHandle(int handle, QPointF point);
};
