/*
 * Computes the spread of a list of lengths and the ratio of two areas, without keeping any state.
 */
#include "Measurements/MeasurementStatistics.h"

#include <cmath>
#include <limits>

MeasurementStatistics::Summary MeasurementStatistics::summarize(const QList<double> &values)
{
    Summary summary;
    if (values.isEmpty())
        return summary;
    summary.minimum = values.first();
    summary.maximum = values.first();
    double sum = 0.0;
    for (double value : values) {
        summary.minimum = std::min(summary.minimum, value);
        summary.maximum = std::max(summary.maximum, value);
        sum += value;
    }
    summary.mean = sum / values.size();
    double squares = 0.0;
    // The deviation needs the finished mean, hence a second pass. The values 2 and 4 give mean 3
    // and deviation 1; a single value gives 0.
    for (double value : values)
        squares += (value - summary.mean) * (value - summary.mean);
    summary.deviation = std::sqrt(squares / values.size());
    return summary;
}

bool MeasurementStatistics::areaRatioPercent(double area, double otherArea, double &percent)
{
    // The negated comparisons also refuse NaN, which "area <= 0" would let through.
    if (!(area > 0.0) || !(otherArea > 0.0))
        return false;
    const float perMille = static_cast<float>(area) / static_cast<float>(otherArea) * 1000.0f;
    if (!std::isfinite(perMille) || perMille >= static_cast<float>(std::numeric_limits<int>::max()))
        return false;
    // Areas 2 and 3 give about 666.67, cut to 666 and returned as 66.6. The range test above
    // matters because casting a float beyond int is undefined.
    percent = static_cast<int>(perMille) / 10.0;
    return true;
}
