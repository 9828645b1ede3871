#pragma once

#include <QString>

// An item whose label shows a calibrated value; the scenes hand it the calibration in
// force when they create or update it.
class CalibratedItemInterface
{
public:
    virtual ~CalibratedItemInterface() = default;
    // Stores both; the item recomputes its label.
    virtual void setCalibration(QString unit, double unitsPerPixel) = 0;
};
