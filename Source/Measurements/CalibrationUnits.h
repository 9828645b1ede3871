#pragma once

#include <QString>

// Unit texts and conversions of calibrations.
namespace CalibrationUnits {

// Converts one (unit, pixel size) pair in place to the unit system "Unit Type":
// 1 imperial ("µm" → "mil", "mm" → "inch"), 0 metric ("mil" → "µm", "inch" → "mm").
// Any other unit text, and any other unit system, leaves both unchanged.
void checkUnitType(int unitType, QString &unit, double &value);

// Units written in an 8-bit code page and read as UTF-8: U+FFFD before "m" was the
// micro sign, U+FFFD after "m" the superscript two.
QString repairUnit(const QString &unit);

QString micrometre();

} // namespace CalibrationUnits
