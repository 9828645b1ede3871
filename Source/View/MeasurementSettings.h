#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

// The shared scene data record (`sceneData`). The main window holds one by value and hands
// its address to every picture scene; scenes read it on every event and never own or copy it.
struct MeasurementSettings
{
    QString currentImageName = QStringLiteral("Untitled"); // title of the picture shown
    int activeTool = 1;          // tool id the next press uses (the mouse mode); 1 is selection
    int chosenTool = 1;          // tool last chosen through a tool command of the main window
    int lastTool = 1;            // the saved mouse mode: the tool of the last release
    int magnificationIndex = -1; // current magnification in the main window's list, -1 none
    int unitSystem = 0;          // "Unit Type": 0 metric, 1 imperial
    double gridSpacing = 100.0;  // grid spacing in picture pixels (raised to 1 when painted)
    double calibration = 1.0;    // real units per picture pixel
    double referenceCalibration = 1.0; // calibration of the magnification when it was selected
    double lineWidth = 2.0;      // pen width of new items and of the overlays
    bool calibrated = false;     // a real calibration is in force
    bool saveFlag = true;        // the measurements on screen may be discarded without asking
    bool exitCancelled = false;  // the last unsaved-measurements question was cancelled
    QString unit = QStringLiteral("pixels"); // unit text of calibration
    QFont itemFont;              // label font of new items
    QBrush itemBrush;            // label brush of new items
    QColor itemColor = QColor(255, 0, 0); // pen colour of new items
    bool concentricCircles = false;
    bool snapToPoints = false;
    bool labelBackground = false;
    QColor overlayColor = QColor(255, 0, 0); // grid, crosshair, ruler, rectangle, gauge, scale bar
};
