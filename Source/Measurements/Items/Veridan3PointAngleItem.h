#pragma once

#include "Measurements/Items/VeridanAngleItem.h"

// Stand-in for the angle of three clicked points (tool id 12), to be replaced by its own issue.
class Veridan3PointAngleItem : public VeridanAngleItem
{
public:
    Veridan3PointAngleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
};
