#pragma once

#include <QGraphicsEllipseItem>

// A plain circle of the drawing, as the DXF import makes it.
class QCircleItem : public QGraphicsEllipseItem
{
public:
    explicit QCircleItem(QGraphicsItem *parent = nullptr);

    // Outside the circle the distance to the rim, inside the distance to the centre.
    double distanceTo(QPointF point) const;
    // The radius follows the point, cut to a whole, one-decimal or unchanged calibrated
    // value by its size; the handle number is not used.
    void moveHandle(int handle, QPointF point);
};
