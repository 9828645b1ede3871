#pragma once

#include <QFont>
#include <QGraphicsEllipseItem>
#include <QPen>

#include "Compare/Dxf/DxfItemGeometry.h"

class QDXFGraphicsTextItem;

// A measured ellipse: its label shows the calibrated width and height.
class QDXFGraphicsEllipseItem : public QGraphicsEllipseItem
{
public:
    QDXFGraphicsEllipseItem(double x, double y, QPen pen, const QPen &labelPen,
                            bool showBackground, bool showText, const QFont &labelFont,
                            QGraphicsItem *parent = nullptr);

    // Moves the far corner while drawing; square makes the width follow the height.
    void stretchTo(QPointF corner, bool square);
    void updateLabel();
    // Handles: middles of the left, right, top and bottom edges of the bounds.
    DxfItemGeometry::HandleHit checkHandle(QPointF point) const;
    void moveHandle(int handle, QPointF point);
    void resizeByDialog();
    bool sizeDialog(double &width, double &height);

    QRectF storedRect;                     // the ellipse's rectangle in drawing coordinates
    QDXFGraphicsTextItem *label = nullptr; // child item
};
