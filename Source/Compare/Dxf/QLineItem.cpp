/*
 * Lets a user edit a line of the drawing by dragging an end or by typing a length. Handles work in
 * scene coordinates, so both ends are mapped out of the item's own system first. A typed length
 * changes the item's scale and leaves its stored end points alone.
 */
#include "Compare/Dxf/QLineItem.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfPrompts.h"

#include <QApplication>
#include <QPen>

QLineItem::QLineItem(const QLineF &line, QGraphicsItem *parent)
    : QGraphicsLineItem(line, parent)
{
}

DxfItemGeometry::HandleHit QLineItem::checkHandle(QPointF point) const
{
    return DxfItemGeometry::nearestHandle({mapToScene(line().p1()), mapToScene(line().p2())},
                                          point);
}

void QLineItem::moveHandle(int handle, QPointF point)
{
    // Both ends are read before rebase touches the item, so the end not being dragged keeps its
    // place.
    const QPointF first = mapToScene(line().p1());
    const QPointF second = mapToScene(line().p2());
    const QLineF moved = handle == 0 ? QLineF(point, second) : QLineF(first, point);
    DxfItemGeometry::rebase(this);
    setLine(moved);
}

QRectF QLineItem::boundingRect() const
{
    const QLineF shown = line();
    // A line running right to left has a negative width until normalized.
    return DxfItemGeometry::strokeBounds(QRectF(shown.p1(), shown.p2()).normalized(), pen());
}

double QLineItem::calibratedLength() const
{
    return DxfCalibration::calibrated(line().length(), scale());
}

void QLineItem::resizeByDialog()
{
    const double current = calibratedLength();
    // A line without length has no size to scale from.
    if (!(current > 0))
        return;
    double wanted = current;
    const QString label = QCoreApplication::translate("QLineItem", "Line: ") + DxfCalibration::unitText;
    if (!DxfPrompts::current()->getDouble(QApplication::activeWindow(),
                                          QCoreApplication::translate("QLineItem", "Resize"),
                                          label, current, 0.1 * current, 100 * current, 2,
                                          &wanted))
        return;
    // With scale 2, length 50 and an entry of 75, the new scale is 2 * 75 / 50 = 3.
    DxfItemGeometry::scaleAboutCentre(this, scale() * wanted / current);
}
