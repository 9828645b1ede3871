#pragma once

#include "Compare/Dxf/DxfBoxItem.h"

#include <QGraphicsEllipseItem>

// A measured ellipse: its label shows the calibrated width and height.
class QDXFGraphicsEllipseItem : public DxfBoxItem<QGraphicsEllipseItem>
{
public:
    QDXFGraphicsEllipseItem(double x, double y, QPen pen, const QPen &labelPen,
                            bool showBackground, bool showText, const QFont &labelFont,
                            QGraphicsItem *parent = nullptr);

    // Handles: middles of the left, right, top and bottom edges of the bounds.
    DxfItemGeometry::HandleHit checkHandle(QPointF point) const;
    void moveHandle(int handle, QPointF point);
};
