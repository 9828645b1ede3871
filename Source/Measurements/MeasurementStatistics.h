#pragma once

#include <QList>

// The arithmetic of the measurement table's extra rows: the statistics of a group of
// multiple-distance lengths and the area ratio of two nested polygons.
class MeasurementStatistics
{
public:
    struct Summary
    {
        double minimum = 0.0;
        double maximum = 0.0;
        double mean = 0.0;
        double deviation = 0.0; // population standard deviation
    };

    // values must not be empty.
    static Summary summarize(const QList<double> &values);

    // The ratio row's value, area of the outer one over the other, in percent with one
    // decimal (truncated, in single precision as the table always showed it). False when
    // there is no sound ratio: an area not above 0 or a result that is not finite.
    static bool areaRatioPercent(double area, double otherArea, double &percent);
};
