#pragma once

#include <QFont>

// Value labels live in picture coordinates, so a picture shown smaller than its pixels
// shrinks them: a label font that stays readable at the zoom the picture is shown at.
namespace ReadableLabelFont {

// The smallest height in screen pixels of a label's line of text.
constexpr double minimumScreenPixels = 12.0;

// font itself when its line is at least minimumScreenPixels high at zoom (screen pixels
// per picture pixel), else font enlarged until it is. A zoom of 0 or less changes nothing.
QFont atZoom(const QFont &font, double zoom);

} // namespace ReadableLabelFont
