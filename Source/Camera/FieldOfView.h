#pragma once

#include <QString>

#include <optional>

// What a field-of-view computation reads, taken on the GUI thread when it is scheduled,
// so a computation on the pool touches no widget.
struct FovInputs
{
    int cameraType = 0;
    int variant = 0;             // index of the variant selector
    int zoom = 0;                // v: the panel's zoom slider (tenths of the factor; M48: step)
    int zoomPosition = 0;        // the dialog's zoom slider: correction key, extra-lens polynomials
    int lens = 0;                // L: the lens selector's index
    int lensCount = 0;           // entries of the lens selector
    int lensCode = 0;
    int extraLens = 0;           // 1 while a "+28" or "+56" lens is selected
    double workingDistance = 0;  // W, mm
    double workingDistanceBox = 0; // the working-distance spin box, mm
    double screenSize = 24;      // inch
    bool busy = false;           // a preset is being applied
};

struct FovResult
{
    double fieldOfView = 0;   // nominal, mm
    double magnification = 0; // from the nominal field of view
    QString presetName;
};

// The nominal field of view of the camera type's table at the inputs' zoom, lens and
// working distance, with the magnification for the screen size. Nothing when the zoom
// lies outside the type's table, the type is unknown, or the result is not a finite
// positive width (a zero row, a working distance whose logarithm ratio is 0).
std::optional<FovResult> computeFov(const FovInputs &inputs);

// The K70's extra-lens polynomials at a zoom position.
double fieldOfViewPlus28(double position);
double fieldOfViewPlus56(double position);
// log2(w) / log2(n) of two whole working distances.
double workingDistanceLogRatio(int w, int n);
// The preset name the automatic calibration is stored under.
QString fovPresetName(int cameraType, int variant);
