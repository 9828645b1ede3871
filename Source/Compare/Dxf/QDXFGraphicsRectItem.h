#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QPen>

#include "Compare/Dxf/DxfItemGeometry.h"

class QDXFGraphicsTextItem;

// A measured rectangle: its label shows the calibrated width and height.
class QDXFGraphicsRectItem : public QGraphicsRectItem
{
public:
    QDXFGraphicsRectItem(double x, double y, QPen pen, const QPen &labelPen,
                         bool showBackground, bool showText, const QFont &labelFont,
                         QGraphicsItem *parent = nullptr);

    // Moves the far corner while drawing; square makes the width follow the height.
    void stretchTo(QPointF corner, bool square);
    void updateLabel();
    // Handles: the top-left, top-right, bottom-left and bottom-right corners of the bounds.
    DxfItemGeometry::HandleHit checkHandle(QPointF point) const;
    void moveHandle(int handle, QPointF point);
    void resizeByDialog();
    bool sizeDialog(double &width, double &height);

    QRectF storedRect;                     // the rectangle in drawing coordinates
    QDXFGraphicsTextItem *label = nullptr; // child item
};
