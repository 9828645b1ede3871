/*
 * Holds the shared calibration and turns lengths into labels: with calibrationFactor 0.5, a length
 * of 2 becomes 1 in calibrated() and valueText() shows it as "1.00pixels".
 */
#include "Compare/Dxf/DxfCalibration.h"

double DxfCalibration::drawingScale = 1.0;
double DxfCalibration::calibrationFactor = 1.0;
QString DxfCalibration::unitText = QStringLiteral("pixels");

void DxfCalibration::reset()
{
    drawingScale = 1.0;
    calibrationFactor = 1.0;
    unitText = QStringLiteral("pixels");
}

double DxfCalibration::calibrated(double length, double itemScale)
{
    return length * drawingScale * itemScale * calibrationFactor;
}

QString DxfCalibration::valueText(double value)
{
    return QString::number(value, 'f', 2) + unitText;
}
