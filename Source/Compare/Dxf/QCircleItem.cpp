/*
 * Measures how far a point is from a circle and resizes the circle by dragging. Both work in scene
 * coordinates from the centre of the scene bounds.
 */
#include "Compare/Dxf/QCircleItem.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfItemGeometry.h"

#include <QLineF>

#include <cmath>

QCircleItem::QCircleItem(QGraphicsItem *parent)
    : QGraphicsEllipseItem(parent)
{
}

double QCircleItem::distanceTo(QPointF point) const
{
    const QRectF bounds = sceneBoundingRect();
    const double radius = bounds.width() / 2;
    const double distance = QLineF(bounds.center(), point).length();
    // With radius 10, a point 13 from the centre gives 3 and a point 4 from the centre gives 4.
    return distance > radius ? distance - radius : distance;
}

void QCircleItem::moveHandle(int, QPointF point)
{
    const QPointF centre = sceneBoundingRect().center();
    const double toCalibrated = DxfCalibration::drawingScale * DxfCalibration::calibrationFactor;
    double radius = QLineF(centre, point).length() * toCalibrated;
    // Calibrated radii of 73.6, 12.37 and 0.84 become 73, 12.3 and 0.84. Dividing back afterwards
    // needs a nonzero scale and factor.
    if (radius > 50)
        radius = std::trunc(radius);
    else if (radius > 1)
        radius = std::trunc(radius * 10) / 10;
    radius /= toCalibrated;
    DxfItemGeometry::rebase(this);
    setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}
