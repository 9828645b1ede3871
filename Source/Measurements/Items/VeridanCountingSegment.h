#pragma once

#include "Measurements/Items/VeridanMeasurementsSegment.h"

// Stand-in for the abstract base of click-counting items, to be replaced by its own
// issue: no index, no calibration, no value label; always listed in the table.
class VeridanCountingSegment : public VeridanMeasurementsSegment
{
public:
    VeridanCountingSegment(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
        : VeridanMeasurementsSegment(pen, font, brush, scene)
    {
    }

    bool isLabelVisible() override { return true; }
};
