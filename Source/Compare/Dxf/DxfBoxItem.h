#pragma once

#include "Compare/Dxf/DxfItemGeometry.h"
#include "Compare/Dxf/DxfPrompts.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QFont>
#include <QPen>
#include <QRectF>

// What the measured rectangle and ellipse share: the box they are drawn in (stretched
// from a corner, resized by the size form) and the label with its calibrated size.
// Shape is QGraphicsRectItem or QGraphicsEllipseItem; the handles are each item's own.
template<typename Shape>
class DxfBoxItem : public Shape
{
public:
    // Moves the far corner while drawing; square makes the width follow the height.
    void stretchTo(QPointF corner, bool square)
    {
        storedRect = DxfItemGeometry::stretched(storedRect, corner, square);
        this->setRect(storedRect);
        updateLabel();
    }

    void updateLabel()
    {
        label->setText(DxfItemGeometry::sizeText(storedRect, this->scale()));
        label->setScale(1);
        label->update();
    }

    void resizeByDialog()
    {
        if (DxfItemGeometry::resizeBox(this, storedRect, sizeForm))
            this->setRect(storedRect);
    }

    bool sizeDialog(double &width, double &height)
    {
        return DxfPrompts::current()->getSize(sizeForm, &width, &height);
    }

    QRectF storedRect;                     // the box in drawing coordinates
    QDXFGraphicsTextItem *label = nullptr; // child item

protected:
    DxfBoxItem(double x, double y, QPen pen, const QPen &labelPen, bool showBackground,
               bool showText, const QFont &labelFont, const QString &caption,
               DxfPrompts::SizeForm form, QGraphicsItem *parent)
        : Shape(x, y, 1, 1, parent),
          storedRect(x, y, 0, 0),
          sizeForm(form)
    {
        pen.setCosmetic(true);
        this->setPen(pen);
        label = QDXFGraphicsTextItem::createLabel(this, QPointF(x, y), caption, labelPen,
                                                  labelFont, showBackground, showText);
    }

private:
    DxfPrompts::SizeForm sizeForm;
};
