#pragma once

#include "Measurements/Items/VeridanAngleItem.h"

// Stand-in for the angle of two arms drawn from one vertex (tool id 11), to be replaced by its own issue.
class Veridan2LineAngleItem : public VeridanAngleItem
{
public:
    Veridan2LineAngleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
};
