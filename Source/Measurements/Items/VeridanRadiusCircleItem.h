#pragma once

#include "Measurements/Items/VeridanCircleItem.h"

#include <optional>

class QGraphicsLineItem;

// The circle drawn by one drag (tool 7, tool id 5): the press point lies on the circle
// and the pointer is its centre, joined by a radius line while the drag lasts.
class VeridanRadiusCircleItem : public VeridanCircleItem
{
public:
    VeridanRadiusCircleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanRadiusCircleItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;

    void updateCircle(QPointF start, QPointF centre);

    QPointF startPoint() const { return start; }
    bool hasRadiusLine() const { return radiusLine != nullptr; }

private:
    // The decimals setting read at the press: it cannot change while the button is held.
    std::optional<int> pressDecimals;
    QPointF start;
    QGraphicsLineItem *radiusLine = nullptr;
};
