#pragma once

#include "Compare/Dxf/QCircleItem.h"

class QDXFGraphicsTextItem;

// A measured circle: its label shows the calibrated diameter.
class QDXFCircleItem : public QCircleItem
{
public:
    explicit QDXFCircleItem(QGraphicsItem *parent = nullptr);

    // A circle around centre that passes through anchor.
    void setCircle(QPointF anchor, QPointF centre);
    void updateLabel();
    // Asks for a new calibrated diameter and applies it about the centre.
    void resizeByDialog();
    // The calibrated diameter of the circle itself, whatever the pen.
    double calibratedDiameter() const;

    QPointF anchor;                           // where drawing began
    QGraphicsLineItem *radiusLine = nullptr;  // child item, shown while drawing
    QDXFGraphicsTextItem *label = nullptr;    // child item, made with the "Ø" placeholder
};
