/*
 * Lets an ellipse be resized by the middles of its four sides. The order of the points in
 * checkHandle is the handle numbering that the switch in moveHandle relies on, so the two must
 * change together.
 */
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"

#include <QCoreApplication>

QDXFGraphicsEllipseItem::QDXFGraphicsEllipseItem(double x, double y, QPen pen, const QPen &labelPen,
                                                 bool showBackground, bool showText, const QFont &labelFont,
                                                 QGraphicsItem *parent)
    : DxfBoxItem(x, y, pen, labelPen, showBackground, showText, labelFont,
                 QCoreApplication::translate("QDXFGraphicsEllipseItem", "Ellipse:"),
                 DxfPrompts::SizeForm::Ellipse, parent)
{
}

DxfItemGeometry::HandleHit QDXFGraphicsEllipseItem::checkHandle(QPointF point) const
{
    const QRectF bounds = sceneBoundingRect();
    return DxfItemGeometry::nearestHandle({QPointF(bounds.left(), bounds.center().y()),
                                           QPointF(bounds.right(), bounds.center().y()),
                                           QPointF(bounds.center().x(), bounds.top()),
                                           QPointF(bounds.center().x(), bounds.bottom())}, point);
}

// One drag changes both width and height, because the handle stays the middle of its side. Handles
// 0 and 2 keep the right and bottom edges, handles 1 and 3 the left and top ones. With bounds from
// (0, 0) to (100, 60), dragging handle 0 to (-10, 35) gives left -10 and top 5, then the pen
// correction moves right to 99 and bottom to 59.
void QDXFGraphicsEllipseItem::moveHandle(int handle, QPointF point)
{
    storedRect = sceneBoundingRect();
    const double halfWidth = storedRect.width() / 2;
    const double halfHeight = storedRect.height() / 2;
    switch (handle) {
    case 0:
        storedRect.setLeft(point.x());
        storedRect.setTop(point.y() - halfHeight);
        break;
    case 1:
        storedRect.setRight(point.x());
        storedRect.setBottom(point.y() + halfHeight);
        break;
    case 2:
        storedRect.setTop(point.y());
        storedRect.setLeft(point.x() - halfWidth);
        break;
    case 3:
        storedRect.setBottom(point.y());
        storedRect.setRight(point.x() + halfWidth);
        break;
    default:
        // The item keeps its shape for an unknown handle, but storedRect already holds the current
        // bounds.
        return;
    }
    // The bounds hold the pen; the corner that stayed is pulled in by it.
    if (handle == 0 || handle == 2)
        storedRect.adjust(0, 0, -1, -1);
    else
        storedRect.adjust(1, 1, 0, 0);
    DxfItemGeometry::rebase(this);
    setRect(storedRect);
}
