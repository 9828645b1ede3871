/*
 * Draws a circle whose edge is pinned at the press point while the pointer carries its centre.
 * Press, move and release all go through updateCircle, which derives radius, outline and label
 * from those two points. The release also swaps the radius line for a cross at the centre.
 */
#include "Measurements/Items/VeridanRadiusCircleItem.h"

#include "App/Logger.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

VeridanRadiusCircleItem::VeridanRadiusCircleItem(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanCircleItem(pen, font, brush, index, scene)
{
    itemToolId = CIRCLE_ACTION;
    radiusLine = new QGraphicsLineItem(this);
    radiusLine->setPen(this->pen);
}

VeridanRadiusCircleItem::~VeridanRadiusCircleItem()
{
    Logger::getInstance().Log("VeridanRadiusCircleItem::~VeridanRadiusCircleItem",
                              "VeridanRadiusCircleItem::~VeridanRadiusCircleItem", __LINE__);
}

void VeridanRadiusCircleItem::initiateRendering(QPointF point)
{
    pressDecimals = decimalsSetting();
    updateCircle(point, point);
}

void VeridanRadiusCircleItem::renderScene(QPointF point)
{
    Logger::getInstance().Log("VeridanRadiusCircleItem::renderScene",
                              "VeridanRadiusCircleItem::renderScene", __LINE__);
    // Without a value stored by a press, the label is written with the current setting.
    if (!pressDecimals) {
        updateCircle(start, point);
        return;
    }
    // Has to be a named object: it must live until updateCircle has written the label, and a
    // temporary would be gone before the call.
    const DecimalsSnapshot decimals(*pressDecimals);
    updateCircle(start, point);
}

void VeridanRadiusCircleItem::finishRendering(QPointF point)
{
    // The finished label reads the setting afresh.
    pressDecimals.reset();
    updateCircle(start, point);
    delete radiusLine;
    // updateCircle tests this pointer and can still be called after the drag.
    radiusLine = nullptr;
    complete = true;
    crossH->setLine(point.x() - 10, point.y(), point.x() + 10, point.y());
    crossV->setLine(point.x(), point.y() - 10, point.x(), point.y() + 10);
    keepLabelInScene(label);
}

void VeridanRadiusCircleItem::updateCircle(QPointF start, QPointF centre)
{
    this->start = start;
    center = centre;
    // Start (0, 0) and centre (30, 40) give radius 50, a square from (-20, -10) with side 100, and
    // the label at (-5, -38).
    radius = std::hypot(centre.x() - start.x(), centre.y() - start.y());
    if (radiusLine)
        radiusLine->setLine(QLineF(start, centre));
    circle->setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    label->setPos(centre.x() - 35, centre.y() - radius - 28);
    writeFullLabel();
}
