#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>

// The 1 mm grid burned into copies of pictures for export: lines 1 mm apart, centred on
// the picture, and the text "Grid Size: 1 mm" at the lower left. A calibration that gives
// no usable spacing (not a number above 0, lines under 2 pixels apart, or further apart
// than the picture is large) leaves the picture as it is.
namespace GridBurnIn {

// The grid's spacing in pixels for a pixel size in unit (mm, µm, inch or mil; any other
// unit is read as mm); 0 when no grid fits a picture of that size.
double spacing(double calibration, const QString &unit, QSize pictureSize);

// The picture with the grid, or the picture unchanged when the calibration gives none
// (drawn then false). The grid is painted into picture's own pixels where it holds them
// alone (pass it with std::move), without a copy of the picture.
QImage burned(QImage picture, double calibration, const QString &unit, const QPen &pen,
              const QFont &font, bool *drawn = nullptr);

// Calibration and unit from the picture's side file: the second and third tab-separated
// fields of its sixth line. At most eight lines of at most 64 KiB are read; false unless
// the calibration is a number above 0 and the unit is not empty.
bool readSideFile(const QString &picturePath, double *calibration, QString *unit);

enum class Outcome { Burned, Copied, Failed };
// Loads source and writes it to target with the grid, or unchanged when the picture has
// no usable calibration. A source that cannot be read, or a failed write, leaves target as
// it was (Failed, with the reason in error).
Outcome burnFile(const QString &source, const QString &target, const QPen &pen, const QFont &font,
                 QString *error = nullptr);

} // namespace GridBurnIn
