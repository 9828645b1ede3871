/*
 * Computes where the grid lines and the scale bar go and builds the text of their labels and the
 * caption, painting nothing itself. The functions keep no state between calls and work on picture
 * pixels. For the grid, the centre from gridCentre goes into gridLines, which widens the spacing
 * through shownGridSpacing and collects the visible columns and rows. For the scale bar, scaleBar
 * picks a round length and its unit, and the length it returns then places the bar and its label
 * through scaleBarRect and scaleBarLabelPosition.
 */
#include "View/SceneOverlayLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const QString millimetre = QStringLiteral("mm");
const QString micrometre = QStringLiteral("\u00B5m");
const QString inch = QStringLiteral("inch");
const QString mil = QStringLiteral("mil");
// Pixel length the scale bar starts from; its physical length decides the unit and the rounding.
const double barTarget = 400.0;
const double minimumGridGap = 2.0; // screen pixels between two grid lines

// centre + k step for every whole k that lies in [from, to] and in [0, length), ascending.
// Multiples of the step, not a running sum, so far lines do not drift.
void linePositions(double centre, double step, double from, double to, int length,
                   QVector<double> &positions)
{
    const double low = std::max(from, 0.0);
    const double high = std::min(to, double(length));
    if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high))
        return;
    // Starts at the first line inside the range: centre 320, step 100 and low 0 give k =
    // ceil(-3.2) = -3, so the first line is at 20. The step must be positive, or the loop would
    // not advance to its end.
    for (double k = std::ceil((low - centre) / step);; ++k) {
        const double at = centre + k * step;
        if (at > high || at >= length)
            break;
        // Rounding in centre + k * step can put the first line a hair below 0.
        if (at >= 0)
            positions.append(at);
    }
}

double clampCentre(double value, int extent)
{
    if (value > extent)
        return extent - 1;
    if (value < 0)
        return 1;
    return value;
}

QString wholeNumber(double n)
{
    // With the default six digits, 1000000 would come out as 1e+06.
    return QString::number(n, 'g', 15);
}

// The unit a shortened bar counts whole steps of: scale steps per calibration unit.
struct StepUnit
{
    double scale = 1.0;
    QString unit;
    // The steps are tenths of an inch, so the count is divided by 10 for the text and the unit
    // stays inch.
    bool tenthsOfInch = false;
};

// The bar shortened to a whole number of steps below f (the physical length of 400
// pixels); a step in a smaller unit where f is below one calibration unit, so that the
// bar never shrinks to nothing.
SceneOverlayLayout::ScaleBar shortenedBar(double f, const QString &unit, const StepUnit &step)
{
    SceneOverlayLayout::ScaleBar bar;
    bar.valid = true;
    const double inSteps = f * step.scale;
    // Calibrations such as 0.0007 mm come out a hair below the whole number they are.
    const double n = std::floor(inSteps * (1.0 + 1e-9));
    if (n < 1) {
        bar.number = QString::number(f, 'g', 6);
        bar.unit = unit;
        bar.length = static_cast<int>(barTarget);
        return bar;
    }
    // With f = 2.5 µm and scale 1, n is 2 and the bar 2 / 2.5 * 400 = 320 pixels. The result never
    // exceeds about 400, because n is at most a hair above inSteps.
    bar.length = static_cast<int>(std::trunc(n / inSteps * barTarget));
    bar.number = step.tenthsOfInch ? QString::number(n / 10, 'g', 6) : wholeNumber(n);
    bar.unit = step.unit;
    return bar;
}

} // namespace

QPointF SceneOverlayLayout::gridCentre(int width, int height, double spacing, bool makerCamera,
                                       const QPointF &offset)
{
    // On a maker camera the middle of the picture falls in the middle of a grid cell: width 640
    // and spacing 100 give 270, so lines at 270 and 370 straddle 320. Otherwise a line runs
    // through the middle, in whole pixels.
    QPointF centre = makerCamera ? QPointF((width - spacing) / 2, (height - spacing) / 2)
                                 : QPointF(width / 2, height / 2);
    centre += offset;
    return QPointF(clampCentre(centre.x(), width), clampCentre(centre.y(), height));
}

double SceneOverlayLayout::shownGridSpacing(double spacing, double pixelsPerUnit)
{
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !(spacing > 0))
        return spacing;
    const double apart = spacing * pixelsPerUnit;
    // Widening goes by whole multiples, so the lines left are a subset of the real grid. Spacing
    // 10 at 0.05 screen pixels per picture pixel is 0.5 apart and becomes 40.
    if (apart >= minimumGridGap)
        return spacing;
    // The tolerance keeps an exact fit (spacing 4 at a quarter) from rounding up to the next.
    return std::ceil(minimumGridGap / apart - 1e-9) * spacing;
}

void SceneOverlayLayout::gridLines(int width, int height, double spacing, const QPointF &centre,
                                   const QRectF &visible, double pixelsPerUnit,
                                   QVector<double> &columns, QVector<double> &rows)
{
    columns.clear();
    rows.clear();
    // Written as a negation so that a NaN spacing is refused too; both lists are already empty
    // then.
    if (!(spacing >= 1) || !std::isfinite(spacing) || visible.isEmpty())
        return;
    const double step = shownGridSpacing(spacing, pixelsPerUnit);
    const QRectF shown = visible.normalized();
    linePositions(centre.x(), step, shown.left(), shown.right(), width, columns);
    linePositions(centre.y(), step, shown.top(), shown.bottom(), height, rows);
}

QString SceneOverlayLayout::gridSizeLabel(double calibration, double spacing, const QString &unit)
{
    return QStringLiteral("Grid Size:") + QString::number(calibration * spacing, 'g', 6) + unit;
}

QString SceneOverlayLayout::lensSuffix(int lens)
{
    // lens is an index, not the number shown: 4 gives +5.
    switch (lens) {
    case 1:
        return QStringLiteral(" +1");
    case 2:
        return QStringLiteral(" +2");
    case 3:
        return QStringLiteral(" +3");
    case 4:
        return QStringLiteral(" +5");
    case 5:
        return QStringLiteral(" +10");
    case 6:
        return QStringLiteral(" +28");
    case 7:
        return QStringLiteral(" +56");
    default:
        return QString();
    }
}

QString SceneOverlayLayout::captionText(const QString &magnification, bool zoomCamera,
                                        const QString &lensSuffix, const QString &zoomText)
{
    if (!zoomCamera)
        return magnification;
    return magnification + lensSuffix + QStringLiteral(" Mag:") + zoomText;
}

SceneOverlayLayout::ScaleBar SceneOverlayLayout::scaleBar(double calibration, const QString &unit,
                                                          double sceneWidth)
{
    if (!std::isfinite(calibration) || calibration <= 0)
        return ScaleBar();
    const double f = calibration * barTarget;
    ScaleBar bar;
    bar.valid = true;
    bar.unit = unit;
    double px = barTarget;
    StepUnit step{1.0, unit, false};
    if (f >= 1 && unit == millimetre) {
        double n = std::trunc(f);
        if (n > 10)
            n = std::floor(n / 10) * 10;
        // At 0.07 mm per pixel f is 28, n becomes 20 and the bar ceil(20 / 0.07) = 286 pixels.
        px = std::ceil(n / calibration);
        bar.number = wholeNumber(n);
    } else if (f < 1 && unit == millimetre) {
        // Goes up to the next hundred micrometres, even from an exact hundred: f = 0.28 mm gives
        // 300 µm and 429 pixels, so this bar is longer than 400.
        const double n = (std::floor(std::trunc(f * 1000) / 100) + 1) * 100;
        px = std::ceil(n / (calibration * 1000));
        bar.number = wholeNumber(n);
        bar.unit = micrometre;
        step = {1000.0, micrometre, false};
    } else if (unit == micrometre) {
        const double n = (std::floor(std::trunc(f) / 100) + 1) * 100;
        px = std::ceil(n / calibration);
        bar.number = wholeNumber(n);
    } else if (f > 0.1 && unit == inch) {
        // Rounds down to tenths: f = 0.37 inch gives 0.3 and 325 pixels.
        const double tenths = std::trunc(f * 10);
        px = std::ceil(tenths / (calibration * 10));
        bar.number = QString::number(tenths / 10, 'g', 6);
        if (f < 1)
            step = {10.0, inch, true};
    } else if (f < 0.1 && unit == inch) {
        // Rounds up to the next ten mil: f = 0.037 inch gives 40 mil and 433 pixels.
        const double n = (std::floor(std::trunc(f * 1000) / 10) + 1) * 10;
        px = std::ceil(n / (calibration * 1000));
        bar.number = wholeNumber(n);
        bar.unit = mil;
        step = {1000.0, mil, false};
    } else {
        // Other units, pixels among them, keep the full 400 pixels and show their exact length.
        bar.number = QString::number(f, 'g', 6);
    }
    // Rounding up can multiply the length: f = 0.01 mm asks for 100 µm over 4000 pixels. Past half
    // the scene width the bar is recounted in the finer step, here 10 µm over 400 pixels.
    if (px > sceneWidth / 2)
        return shortenedBar(f, unit, step);
    bar.length = static_cast<int>(px);
    return bar;
}

QRectF SceneOverlayLayout::scaleBarRect(double sceneWidth, double sceneHeight, int length)
{
    return QRectF(sceneWidth - length - 40, sceneHeight - 50, length, 20);
}

QPointF SceneOverlayLayout::scaleBarLabelPosition(int sceneWidth, int sceneHeight, int length)
{
    // Starts a quarter of the way along the bar and 55 pixels above its top edge.
    return QPointF(sceneWidth - (3 * length) / 4 - 40, sceneHeight - 105);
}

QString SceneOverlayLayout::scaleBarHtml(const ScaleBar &bar)
{
    return QStringLiteral("<div style='background-color: rgba(231,231,231,") + QStringLiteral("70")
        + QStringLiteral(");color:black;'>") + bar.number + QLatin1Char(' ') + bar.unit
        + QStringLiteral("</div>");
}
