/*
 * Holds four constant tables of field widths and picks one by unit and by whether the device name
 * counts as a generic UVC camera. The tables are returned by value, so a caller can change its
 * copy without touching them.
 */
#include "App/CalibrationPresets.h"

#include "App/DeviceNames.h"

namespace {

// Stored, not computed: the inch values are the metric ones times 0.0393700787, except
// generic-UVC 30x and 20x, which come from 11.775 and 18.185 mm.
constexpr CalibrationPresetTable metricTable = {
    1, 1310, 1680, 3.51, 7.525, 11.402, 17.667, 5.77, 14.85, 24.5, 46.7};
// Entry 1 shows the rule: 1310 times 0.0393700787 is 51.574803097.
constexpr CalibrationPresetTable inchTable = {
    1, 51.574803097, 66.141732216, 0.138188976237, 0.2962598422175, 0.4488976373374,
    0.6955511803929, 0.227165354099, 0.584645668695, 0.96456692815, 1.83858267529};
constexpr CalibrationPresetTable genericMetricTable = {
    1, 1310, 2112, 3.51, 101.3376, 11.402, 17.667, 5.77, 14.85, 24.5, 46.7};
// Entry 5 is one of the exceptions: 11.402 from the metric table would give about 0.4489, not
// 0.4636.
constexpr CalibrationPresetTable genericInchTable = {
    1, 51.574803097, 83.1496062144, 0.138188976237, 3.98966928726912, 0.4635826766925,
    0.7159448811595, 0.227165354099, 0.584645668695, 0.96456692815, 1.83858267529};

} // namespace

// The order must match the tables: index 5, "Predefined 30x", belongs to 11.402 mm.
const QStringList calibrationPresetNames = {
    QStringLiteral("Uncalibrated"),    QStringLiteral("Predefined 300x"),
    QStringLiteral("Predefined 200x"), QStringLiteral("Predefined 100x"),
    QStringLiteral("Predefined 50x"),  QStringLiteral("Predefined 30x"),
    QStringLiteral("Predefined 20x"),  QStringLiteral("WD7"),
    QStringLiteral("WD50"),            QStringLiteral("WD100"),
    QStringLiteral("WD225")};

QString presetName(int index)
{
    // Tested first because at() needs a valid index; -1 and 11 both end here.
    if (index < 0 || index >= calibrationPresetCount)
        return QStringLiteral("Undefined");
    return calibrationPresetNames.at(index);
}

CalibrationPresetTable calibrationPresetFactorsMetric(const QString &deviceName)
{
    return isGenericUvcCameraName(deviceName) ? genericMetricTable : metricTable;
}

CalibrationPresetTable calibrationPresetFactorsInch(const QString &deviceName)
{
    return isGenericUvcCameraName(deviceName) ? genericInchTable : inchTable;
}
