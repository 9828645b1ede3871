/*
 * Changes brightness, contrast or gamma by working out a 256-entry table once and sending every
 * colour channel through it. Each public function supplies only the rule for one value;
 * makeTable() saturates the results and applyTable() applies them to the colour table or to the
 * pixels.
 */
#include "Video/LibraryCameras/ToneAdjusters.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace ToneAdjusters {

namespace {

using Table = std::array<uchar, 256>;

// The rule returns long long, so clamping sees the true result before it is narrowed: 250 + 10
// gives 255, not 4.
Table makeTable(const std::function<long long(int)> &rule)
{
    Table table;
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = uchar(std::clamp<long long>(rule(v), 0, 255));
    return table;
}

QRgb mapped(QRgb colour, const Table &table)
{
    return qRgba(table[size_t(qRed(colour))], table[size_t(qGreen(colour))], table[size_t(qBlue(colour))], 255);
}

QImage applyTable(const QImage &picture, const Table &table)
{
    // Only the colour table changes; the pixel indexes stay. QImage shares its data until written
    // to, so the caller's picture keeps its colours.
    if (picture.colorCount() > 0) {
        QImage result = picture;
        QVector<QRgb> colours = result.colorTable();
        for (QRgb &colour : colours)
            colour = mapped(colour, table);
        result.setColorTable(colours);
        return result;
    }
    QImage result = picture.format() == QImage::Format_RGB32 ? picture.copy()
                                                             : picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            row[x] = mapped(row[x], table);
    }
    return result;
}

} // namespace

QImage changeBrightness(const QImage &picture, int levels)
{
    if (levels == 0)
        return picture;
    return applyTable(picture, makeTable([levels](int v) { return (long long)v + levels; }));
}

QImage changeBrightnessPercent(const QImage &picture, int percent)
{
    if (percent == 0)
        return picture;
    // The integer division drops the fraction: 10 percent adds 25, not 25.5.
    return applyTable(picture, makeTable([percent](int v) { return v + (long long)percent * 255 / 100; }));
}

QImage changeContrast(const QImage &picture, int percent)
{
    if (percent == 100)
        return picture;
    // 127 is the fixed point. At 150 percent, 200 becomes 236 and 50 becomes 12.
    return applyTable(picture, makeTable([percent](int v) { return (long long)(v - 127) * percent / 100 + 127; }));
}

QImage changeGamma(const QImage &picture, int percent)
{
    if (percent == 100)
        return picture;
    return applyTable(picture, makeTable([percent](int v) {
        // Above 100 brightens: at 200 the exponent is 0.5, and 64 becomes 127.
        const double value = 255.0 * std::pow(v / 255.0, 100.0 / percent);
        // A percent of 0 gives an infinite exponent; the table saturates instead.
        return std::isfinite(value) ? (long long)std::clamp(value, -1.0, 256.0) : (v == 255 ? 255LL : 0LL);
    }));
}

} // namespace ToneAdjusters
