#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The eleven calibration presets. Entry i of a table is the real width of the field of
// view that a frame of the reference width spans at preset i: presets 1 and 2 in µm
// (mil), presets 3 to 10 in mm (inch); entry 0 is 1 (pixels).
constexpr int calibrationPresetCount = 11;
using CalibrationPresetTable = std::array<double, calibrationPresetCount>;

// Preset names by index, "Uncalibrated" first.
extern const QStringList calibrationPresetNames;

// The name at index, "Undefined" outside 0 to 10.
QString presetName(int index);

// The generic-UVC tables when the device is a generic UVC camera, else the standard ones.
CalibrationPresetTable calibrationPresetFactorsMetric(const QString &deviceName);
CalibrationPresetTable calibrationPresetFactorsInch(const QString &deviceName);
