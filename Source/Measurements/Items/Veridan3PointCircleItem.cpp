#include "Measurements/Items/Veridan3PointCircleItem.h"

#include "App/Logger.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

namespace {

// A zero difference in a slope or its denominator becomes this, which keeps three
// points on one line a finite circle, if a very large one.
constexpr double nearZero = 1e-5;

double orNearZero(double difference)
{
    return difference == 0 ? nearZero : difference;
}

} // namespace

Veridan3PointCircleItem::Veridan3PointCircleItem(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanCircleItem(pen, font, brush, index, scene)
{
    Logger::getInstance().Log("Veridan3PointCircleItem::Veridan3PointCircleItem",
                              "Veridan3PointCircleItem::Veridan3PointCircleItem", __LINE__);
    itemToolId = CIRCLE3P_ACTION;
}

Veridan3PointCircleItem::~Veridan3PointCircleItem()
{
    Logger::getInstance().Log("Veridan3PointCircleItem::~Veridan3PointCircleItem",
                              "Veridan3PointCircleItem::~Veridan3PointCircleItem", __LINE__);
}

void Veridan3PointCircleItem::finishRendering(QPointF point)
{
    Logger::getInstance().Log("Veridan3PointCircleItem::finishRendering",
                              "Veridan3PointCircleItem::finishRendering", __LINE__);
    if (complete)
        return;
    addCrossMarker(point);
    if (!crossLinesFinished())
        return;
    computeCircle();
    const QPointF middle = circle->rect().center();
    label->setPos(middle.x() - 35, middle.y() - radius - 28);
    keepLabelInScene(label);
}

bool Veridan3PointCircleItem::isComplete()
{
    return crossCount == 0;
}

void Veridan3PointCircleItem::computeCircle()
{
    const QPointF p0 = crossPoints.at(0);
    const QPointF p1 = crossPoints.at(1);
    const QPointF p2 = crossPoints.at(2);
    const double ma = (p1.y() - p0.y()) / orNearZero(p1.x() - p0.x());
    double mb = (p2.y() - p1.y()) / orNearZero(p2.x() - p1.x());
    // Three points on one level line: the centre far above the first chord's middle.
    if (ma == 0 && mb == 0)
        mb = nearZero;
    const double cx = (ma * mb * (p0.y() - p2.y()) + mb * (p0.x() + p1.x()) - ma * (p1.x() + p2.x()))
        / (2 * orNearZero(mb - ma));
    // The centre lies on the perpendicular bisector of either chord; with the first
    // chord level (ma = 0) only the second one's gives it.
    const double cy = ma != 0 ? (p0.y() + p1.y()) / 2 - (cx - (p0.x() + p1.x()) / 2) / ma
                              : (p1.y() + p2.y()) / 2 - (cx - (p1.x() + p2.x()) / 2) / mb;
    radius = std::hypot(cx - p0.x(), cy - p0.y());
    center = QPointF(cx, cy);
    setPos(0, 0);
    circle->setRect(cx - radius, cy - radius, 2 * radius, 2 * radius);
    circle->setZValue(800);
    writeFullLabel();
    clearCrossMarkers();
    crossH->setLine(cx - 10, cy, cx + 10, cy);
    crossV->setLine(cx, cy - 10, cx, cy + 10);
    itemToolId = CIRCLE_ACTION;
    complete = true;
}

int Veridan3PointCircleItem::visibleCrossMarkers() const
{
    int shown = 0;
    for (const QGraphicsLineItem *line : crossLines)
        shown += line->isVisible() ? 1 : 0;
    return shown / 2;
}
