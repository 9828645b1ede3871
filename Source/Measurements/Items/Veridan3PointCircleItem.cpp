#include "Measurements/Items/Veridan3PointCircleItem.h"

#include <cmath>

Veridan3PointCircleItem::Veridan3PointCircleItem(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanCircleItem(pen, font, brush, index, scene)
{
    itemToolId = CIRCLE3P_ACTION;
}

void Veridan3PointCircleItem::initiateRendering(QPointF) {}

void Veridan3PointCircleItem::renderScene(QPointF) {}

void Veridan3PointCircleItem::finishRendering(QPointF point)
{
    if (complete)
        return;
    addCrossMarker(point);
    if (!crossLinesFinished())
        return;
    hideCrossMarkers();
    fitCircle();
    complete = true;
}

void Veridan3PointCircleItem::fitCircle()
{
    const QPointF a = crossPoints.at(0);
    const QPointF b = crossPoints.at(1);
    const QPointF c = crossPoints.at(2);
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::abs(d) < 1e-9) {
        // Three points on one line have no circle: keep a point circle at the first.
        center = a;
        reDrawCircle(a);
        return;
    }
    const double a2 = a.x() * a.x() + a.y() * a.y();
    const double b2 = b.x() * b.x() + b.y() * b.y();
    const double c2 = c.x() * c.x() + c.y() * c.y();
    const QPointF middle((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                         (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    center = middle;
    reDrawCircle(a);
}
