/*
 * Computes the nominal width of a camera's field of view and the on-screen magnification that
 * follows from it. computeFov picks a calculation by camera type, which reads a table or
 * polynomial at the zoom and lens and, for several types, adjusts the width to the working
 * distance. An empty optional travels up through the helpers as "no value"; a width of 0 from a
 * K70 calculation becomes the same answer at the end, so the check for a finite positive width
 * must stay behind them all.
 */
#include "Camera/FieldOfView.h"

#include "App/Logger.h"
#include "Camera/FieldOfViewTables.h"

#include <array>
#include <cmath>

using FieldOfViewTables::Table;

namespace {

using Width = std::optional<double>;

// The nominal working distance of a lens code; codes not listed take the fallback.
struct Nominal
{
    int firstCode;
    std::array<double, 7> distances; // from the first code on, 0 past the last
    double fallback;

    // With a first code of 30, code 31 takes index 1. The array is padded with zeros, so a code
    // past the last real distance fails the greater-than-0 test and gets the fallback, as does
    // code 0.
    double of(int code) const
    {
        const int index = code - firstCode;
        return index >= 0 && index < int(distances.size()) && distances[size_t(index)] > 0 ? distances[size_t(index)]
                                                                                             : fallback;
    }
};

// The width grows in proportion to the working distance: 20 mm at a nominal 180 mm becomes 10 mm
// at 90 mm.
Width scaled(Width width, double workingDistance, double nominal)
{
    if (!width)
        return width;
    return *width * workingDistance / nominal;
}

// A table indexed by whole zoom factor, read between two factors on a straight line.
Width atFactor(FieldOfViewTables::Group group, int zoom)
{
    const Table table {group, 0};
    // Entry 0 is factor 1, so zoom 30 reads entry 2. A whole factor returns here because the
    // table's last entry has no successor to interpolate with.
    if (zoom % 10 == 0)
        return FieldOfViewTables::lookup(table, zoom / 10 - 1);
    const int whole = zoom / 10;
    const Width low = FieldOfViewTables::lookup(table, whole - 1);
    const Width high = FieldOfViewTables::lookup(table, whole);
    if (zoom < 0 || !low || !high)
        return std::nullopt;
    // Zoom 23 weighs the width at factor 2 by 0.7 and the one at factor 3 by 0.3.
    return *high + (*low - *high) * 0.1 * (10 - zoom % 10);
}

// Multiplied by (reference of the lens code) / (the table's last entry) for a lens.
Width withLensReference(Width width, FieldOfViewTables::Group references, int firstCode, int code,
                        FieldOfViewTables::Group table)
{
    if (!width || code == 0)
        return width;
    const Width reference = FieldOfViewTables::lookup({references, 0}, code - firstCode);
    const FieldOfViewTables::GroupLayout &layout = FieldOfViewTables::layouts[table];
    const Width last = FieldOfViewTables::lookup({table, 0}, layout.entries - 1);
    if (!reference || !last)
        return std::nullopt;
    // At the table's last zoom this yields the lens's reference width itself; at other zooms the
    // curve without a lens keeps its shape and is only scaled.
    return *width * *reference / *last;
}

int lensOrNoLens(int lens, int highest)
{
    // An index outside the lens tables falls back to table 0 instead of failing.
    return lens >= 1 && lens <= highest ? lens : 0;
}

Width p70(const FovInputs &in)
{
    if (in.zoom > 300 || in.zoom < 10)
        return std::nullopt;
    const bool standard = in.variant == 0;
    const Table table {standard ? FieldOfViewTables::P70Standard : FieldOfViewTables::P70sWD500,
                       lensOrNoLens(in.lens, 5)};
    const Nominal nominal = standard ? Nominal {30, {180, 155, 120, 98, 60}, 228}
                                     : Nominal {30, {325, 245, 185, 134, 72}, 490};
    // The table is chosen by the selector index but the nominal distance by the lens code, so both
    // must describe the same lens. With variant 0 and code 31 the nominal is 155 mm, and a working
    // distance of 310 mm doubles the width.
    return scaled(FieldOfViewTables::atPosition(table, in.zoom), in.workingDistance, nominal.of(in.lensCode));
}

Width k50(const FovInputs &in)
{
    Logger::getInstance().Log(QStringLiteral("model 2--> %1").arg(in.zoom / 10.0), "computeFov", __LINE__);
    if (in.zoom > 100 || in.zoom < 10)
        return std::nullopt;
    const Width width = withLensReference(atFactor(FieldOfViewTables::K50, in.zoom), FieldOfViewTables::K50Lenses,
                                          10, in.lensCode, FieldOfViewTables::K50);
    return scaled(width, in.workingDistance, Nominal {10, {180, 158, 127, 100, 67}, 230}.of(in.lensCode));
}

// No lens: between the 176 mm and the 225 mm tables by the spin box's working distance.
Width fieldOfViewK70(const FovInputs &in)
{
    if (in.lens >= 1 && in.lens <= 5)
        return FieldOfViewTables::atPosition({FieldOfViewTables::K70StandardLenses, in.lens}, in.zoom);
    // A width of 0 is turned into an empty result by computeFov.
    if (in.lens != 0)
        return 0.0;
    const Width a = FieldOfViewTables::atPosition({FieldOfViewTables::K70StandardAt176, 0}, in.zoom);
    const Width b = FieldOfViewTables::atPosition({FieldOfViewTables::K70StandardAt225, 0}, in.zoom);
    if (!a || !b)
        return std::nullopt;
    // Whole millimetres above 176, out of the 49 between the two tables: 200.7 gives 24, so the
    // result lies 24/49 of the way from a to b. Below 176 the first table stands alone; above 225
    // the line is continued.
    const double t = std::floor(std::max(in.workingDistanceBox - 176.0, 0.0));
    return *a + (*b - *a) * t / 49.0;
}

Width fieldOfViewK70sWD500(const FovInputs &in)
{
    if (in.lens < 0 || in.lens > 5)
        return 0.0;
    const Width width = FieldOfViewTables::atPosition({FieldOfViewTables::K70sWD500, in.lens}, in.zoom);
    return scaled(width, in.workingDistance, Nominal {30, {340, 260, 190, 135, 74}, 530}.of(in.lensCode));
}

Width k70(const FovInputs &in)
{
    if (in.extraLens == 1) {
        // The extra lenses are the last two entries of the selector: with eight entries, index 6
        // is the +28 and index 7 the +56. Both polynomials take the zoom position, not the zoom
        // factor.
        const bool plus28 = in.lens == in.lensCount - 2;
        return plus28 ? fieldOfViewPlus28(in.zoomPosition) : fieldOfViewPlus56(in.zoomPosition);
    }
    if (in.variant == 0)
        return fieldOfViewK70(in);
    if (in.variant == 1)
        return fieldOfViewK70sWD500(in);
    return withLensReference(atFactor(FieldOfViewTables::K70sWD1000, in.zoom), FieldOfViewTables::K70sWD1000Lenses,
                             30, in.lensCode, FieldOfViewTables::K70sWD1000);
}

Width fieldOfViewP75(const FovInputs &in)
{
    if (in.zoom < 10 || in.zoom > 350)
        return std::nullopt;
    const Width width = FieldOfViewTables::atPosition({FieldOfViewTables::P75, lensOrNoLens(in.lens, 7)}, in.zoom);
    // Whole millimetres: a distance beyond any lens's reach is no input.
    if (!width || !std::isfinite(in.workingDistance) || std::fabs(in.workingDistance) > 1e6)
        return std::nullopt;
    const double nominal = Nominal {35, {185, 160, 122, 97, 58, 18, 18}, 228}.of(in.lensCode);
    // The nominal distance gives a ratio of 1, and 456 mm against 228 gives about 1.13, where a
    // proportional rule would double the width. A distance of 0 or below has no finite logarithm,
    // which computeFov then rejects.
    return *width * workingDistanceLogRatio(int(std::floor(in.workingDistance)), int(nominal));
}

Width hlz(FieldOfViewTables::Group group, int zoom)
{
    return FieldOfViewTables::atPosition({group, 0}, zoom);
}

Width m48(const FovInputs &in)
{
    if (in.zoom < 1 || in.zoom > 35)
        return std::nullopt;
    // Codes 12 to 15 select tables 1 to 4; any other code reads table 0.
    const int lens = in.lensCode >= 12 && in.lensCode <= 15 ? in.lensCode - 11 : 0;
    const Width width = FieldOfViewTables::lookup({FieldOfViewTables::M48, lens}, in.zoom - 1);
    return scaled(width, in.workingDistance, Nominal {12, {185, 155, 100, 60}, 240}.of(in.lensCode));
}

Width nominalWidth(const FovInputs &in)
{
    switch (in.cameraType) {
    case 1: return p70(in);
    case 2: return k50(in);
    case 3: return k70(in);
    case 4: return fieldOfViewP75(in);
    case 5: return hlz(FieldOfViewTables::HLZP, in.zoom);
    case 6: return hlz(FieldOfViewTables::HLZK, in.zoom);
    case 7: return hlz(FieldOfViewTables::HLZPX, in.zoom);
    case 8: return hlz(FieldOfViewTables::HLZKX, in.zoom);
    case 9: return m48(in);
    default: return std::nullopt;
    }
}

} // namespace

double fieldOfViewPlus28(double x)
{
    return 3.358e-12 * std::pow(x, 5) - 1.655e-9 * std::pow(x, 4) - 6.222e-7 * std::pow(x, 3) + 5.57e-4 * x * x
           - 0.1336 * x + 13.46;
}

double fieldOfViewPlus56(double x)
{
    return -5.786e-12 * std::pow(x, 5) + 7.143e-9 * std::pow(x, 4) - 3.663e-6 * std::pow(x, 3) + 9.751e-4 * x * x
           - 0.1397 * x + 10.11;
}

double workingDistanceLogRatio(int w, int n)
{
    return std::log2(double(w)) / std::log2(double(n));
}

QString fovPresetName(int cameraType, int variant)
{
    switch (cameraType) {
    case 1: return variant == 0 ? QStringLiteral("P70 Auto") : QStringLiteral("P70s WD500 Auto");
    case 2: return QStringLiteral("K50 Auto");
    case 3: return variant == 0 ? QStringLiteral("K70 Auto")
                 : variant == 1 ? QStringLiteral("K70s WD500 Auto") : QStringLiteral("K70s WD1000 Auto");
    case 4: return QStringLiteral("P75 Auto");
    case 5: return QStringLiteral("HLZ-P Auto");
    case 6: return QStringLiteral("HLZ-K Auto");
    case 7: return QStringLiteral("HLZ-PX Auto");
    case 8: return QStringLiteral("HLZ-KX Auto");
    case 9: return QStringLiteral("M48 Auto");
    default: return QString();
    }
}

std::optional<FovResult> computeFov(const FovInputs &inputs)
{
    const Width width = nominalWidth(inputs);
    if (!width || !std::isfinite(*width) || *width <= 0)
        return std::nullopt;
    FovResult result;
    result.fieldOfView = *width;
    // A field 26 mm wide gives 20 on a 24 inch screen and 40 on a 48 inch one.
    result.magnification = 520.0 / *width * inputs.screenSize / 24.0;
    // K70 with an extra lens keeps the K70 name whatever the variant.
    result.presetName = fovPresetName(inputs.cameraType, inputs.cameraType == 3 && inputs.extraLens == 1 ? 0 : inputs.variant);
    if (!std::isfinite(result.magnification))
        return std::nullopt;
    return result;
}
