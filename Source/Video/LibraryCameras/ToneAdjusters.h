#pragma once

#include <QImage>

// Tone adjusters of camera pictures. Each returns an adjusted copy: every colour value goes
// through a 256-entry table (saturated to 0..255); a picture with a colour table gets its table
// mapped (alpha 255), any other is converted to 32-bit RGB and its pixels mapped (alpha 255).
namespace ToneAdjusters {

// v + levels; unchanged for 0.
QImage changeBrightness(const QImage &picture, int levels);
// v + percent x 255 / 100; unchanged for 0.
QImage changeBrightnessPercent(const QImage &picture, int percent);
// (v - 127) x percent / 100 + 127; unchanged for 100.
QImage changeContrast(const QImage &picture, int percent);
// 255 x (v / 255) ^ (100 / percent); unchanged for 100.
QImage changeGamma(const QImage &picture, int percent);

} // namespace ToneAdjusters
