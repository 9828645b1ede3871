/*
 * Lets a rectangle be resized by its corners, the opposite corner staying in place. checkHandle
 * and moveHandle share one corner numbering and must be changed together.
 */
#include "Compare/Dxf/QDXFGraphicsRectItem.h"

#include <QCoreApplication>

QDXFGraphicsRectItem::QDXFGraphicsRectItem(double x, double y, QPen pen, const QPen &labelPen,
                                           bool showBackground, bool showText, const QFont &labelFont,
                                           QGraphicsItem *parent)
    : DxfBoxItem(x, y, pen, labelPen, showBackground, showText, labelFont,
                 QCoreApplication::translate("QDXFGraphicsRectItem", "Rectangle:"),
                 DxfPrompts::SizeForm::Rectangle, parent)
{
}

DxfItemGeometry::HandleHit QDXFGraphicsRectItem::checkHandle(QPointF point) const
{
    const QRectF bounds = sceneBoundingRect();
    return DxfItemGeometry::nearestHandle({bounds.topLeft(), bounds.topRight(),
                                           bounds.bottomLeft(), bounds.bottomRight()}, point);
}

void QDXFGraphicsRectItem::moveHandle(int handle, QPointF point)
{
    // Starts from the rectangle without its pen; the bounds used for hit testing would add the pen
    // width at every drag step. Dragging handle 1 of a rectangle from (0, 0) to (100, 60) to (120,
    // -10) gives (0, -10) to (120, 60).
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
