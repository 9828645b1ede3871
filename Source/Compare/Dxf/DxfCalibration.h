#pragma once

#include <QString>

// The drawing calibration every DXF scene and item shares: a calibrated value is a
// drawing length × drawingScale × the item's own scale × calibrationFactor, shown with
// two decimals directly followed by unitText. Read and written on the GUI thread only.
class DxfCalibration
{
public:
    static double drawingScale;      // drawing units to picture pixels
    static double calibrationFactor; // real units per picture pixel
    static QString unitText;

    // Back to 1.0, 1.0 and "pixels".
    static void reset();

    static double calibrated(double length, double itemScale = 1.0);
    // The value with two decimals followed by the unit text.
    static QString valueText(double value);
};
