#pragma once

#include <QGraphicsEllipseItem>
#include <QLineF>
#include <QPainterPath>
#include <QPen>

// One circular arc of a drawing, through its start, middle and end point. The middle
// angle's offset chooses which of the two arcs between the ends is drawn. Points that
// give no circle (equal angles, a zero radius, three points on one line) draw the chord
// from the start to the end point instead.
class ArcGraphicsItem : public QGraphicsEllipseItem
{
public:
    ArcGraphicsItem(double cx, double cy, double radius, double startAngle, double endAngle,
                    double midAngleOffset, int arcId, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setArcPen(const QPen &pen) { arcPen = pen; }
    // Smallest distance from the scene point to the points of the painted path;
    // 2147483647 before the first paint.
    double distanceTo(double x, double y) const;

    double arcStartAngle() const { return arcStart; }
    double arcSweepAngle() const { return arcSweep; }
    QRectF arcRectangle() const { return arcRect; }
    QPointF arcStartPoint() const { return startPoint; }
    QPointF arcMiddlePoint() const { return middlePoint; }
    QPointF arcEndPoint() const { return endPoint; }
    QPen currentArcPen() const { return arcPen; }
    bool isChord() const { return degenerate; }

    int arcId;

private:
    QPainterPath arcShape() const;
    void updateArcGeometry();

    double startAngle;
    double endAngle;
    QPainterPath arcPath;
    QPointF centre;
    double radius = 0;
    QPen arcPen;
    QPointF startPoint;
    QPointF middlePoint;
    QPointF endPoint;
    QLineF middleToEnd, chord, middleToStart, centreToStart, centreToMiddle, centreToEnd,
        bisectorA, bisectorB;
    double arcStart = 0;
    double arcSweep = 0;
    QRectF arcRect;
    QRectF bounds;
    bool degenerate = false;
};
