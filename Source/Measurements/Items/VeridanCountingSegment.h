#pragma once

#include "Measurements/Items/VeridanMeasurementsSegment.h"

// Base of the click-counting items: no index, no calibration, no value label; always
// listed in the measurement table.
class VeridanCountingSegment : public VeridanMeasurementsSegment
{
public:
    VeridanCountingSegment(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
        : VeridanMeasurementsSegment(pen, font, brush, scene)
    {
    }

    bool isLabelVisible() override { return true; }
};
