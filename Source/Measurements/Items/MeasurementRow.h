#pragma once

#include <QString>

// One row of the measurement table as an item reports it: the columns Tool,
// Parameter, Value and Unit. The value is already switched and rounded.
struct MeasurementRow
{
    QString tool;
    QString parameter;
    double value = 0.0;
    QString unit;
};
