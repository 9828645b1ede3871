#include "Compare/Dxf/QDXFGraphicsRectItem.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QCoreApplication>

QDXFGraphicsRectItem::QDXFGraphicsRectItem(double x, double y, QPen pen, const QPen &labelPen, bool showBackground,
                              bool showText, const QFont &labelFont, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, 1, 1, parent),
      storedRect(x, y, 0, 0)
{
    pen.setCosmetic(true);
    setPen(pen);
    label = QDXFGraphicsTextItem::createLabel(
        this, QPointF(x, y), QCoreApplication::translate("QDXFGraphicsRectItem", "Rectangle:"), labelPen,
        labelFont, showBackground, showText);
}

void QDXFGraphicsRectItem::stretchTo(QPointF corner, bool square)
{
    storedRect = DxfItemGeometry::stretched(storedRect, corner, square);
    setRect(storedRect);
    updateLabel();
}

void QDXFGraphicsRectItem::updateLabel()
{
    label->setText(DxfItemGeometry::sizeText(storedRect, scale()));
    label->setScale(1);
    label->update();
}

DxfItemGeometry::HandleHit QDXFGraphicsRectItem::checkHandle(QPointF point) const
{
    const QRectF bounds = sceneBoundingRect();
    return DxfItemGeometry::nearestHandle({bounds.topLeft(), bounds.topRight(),
                                           bounds.bottomLeft(), bounds.bottomRight()}, point);
}

void QDXFGraphicsRectItem::resizeByDialog()
{
    if (DxfItemGeometry::resizeBox(this, storedRect, DxfPrompts::SizeForm::Rectangle))
        setRect(storedRect);
}

bool QDXFGraphicsRectItem::sizeDialog(double &width, double &height)
{
    return DxfPrompts::current()->getSize(DxfPrompts::SizeForm::Rectangle, &width, &height);
}

void QDXFGraphicsRectItem::moveHandle(int handle, QPointF point)
{
    storedRect = mapRectToScene(rect());
    switch (handle) {
    case 0:
        storedRect.setTopLeft(point);
        break;
    case 1:
        storedRect.setTopRight(point);
        break;
    case 2:
        storedRect.setBottomLeft(point);
        break;
    case 3:
        storedRect.setBottomRight(point);
        break;
    default:
        return;
    }
    DxfItemGeometry::rebase(this);
    setRect(storedRect);
}
