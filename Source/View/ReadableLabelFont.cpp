#include "View/ReadableLabelFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace ReadableLabelFont {

namespace {

double lineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

} // namespace

QFont atZoom(const QFont &font, double zoom)
{
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return font;
    if (lineHeight(font) * zoom >= minimumScreenPixels)
        return font;
    QFont larger = font;
    // A first guess in proportion, then whole steps: font heights are not linear in size.
    const double scale = minimumScreenPixels / (std::max(lineHeight(font), 1.0) * zoom);
    const bool inPixels = font.pixelSize() > 0;
    double size = inPixels ? font.pixelSize() : std::max(font.pointSizeF(), 1.0);
    size = std::ceil(size * scale);
    // Bounded: a zoom near zero must not ask for a font of millions of points.
    const double largest = 4000.0;
    for (;;) {
        size = std::min(size, largest);
        if (inPixels)
            larger.setPixelSize(static_cast<int>(size));
        else
            larger.setPointSizeF(size);
        if (size >= largest || lineHeight(larger) * zoom >= minimumScreenPixels)
            return larger;
        size += 1.0;
    }
}

} // namespace ReadableLabelFont
