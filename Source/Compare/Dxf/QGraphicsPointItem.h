#pragma once

#include <QGraphicsEllipseItem>

// A DXF point: one pixel at its stored position.
class QGraphicsPointItem : public QGraphicsEllipseItem
{
public:
    QGraphicsPointItem(double x, double y, QGraphicsItem *parent = nullptr);

    QPointF point() const { return QPointF(pointX, pointY); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    double pointX;
    double pointY;
};
