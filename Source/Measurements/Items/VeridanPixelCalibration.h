#pragma once

#include "Measurements/Items/VeridanCalibrationLineItem.h"

// The line the user lays over a known distance for a manual calibration (tool id 2).
// The scene makes one across the middle of the picture, and divides the distance the
// user types by its length to get the new units per pixel. It is never listed in the
// measurement table.
class VeridanPixelCalibration : public VeridanCalibrationLineItem
{
public:
    VeridanPixelCalibration(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void renderScene(QPointF point) override;
    void mouseMove(QPointF point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;

    void startLine(QPointF first, QPointF second);
    // Units per pixel for a known length along the line; 0 for a line without length.
    double scaleFor(double knownLength) const;

private:
    void writeCalibrationLabel();
};
