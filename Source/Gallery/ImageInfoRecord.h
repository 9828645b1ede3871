#pragma once

#include <QString>

// The facts of one picture file, as the properties pop-up and the reports show them.
struct ImageInfoRecord
{
    QString title;
    QString dateTime;
    QString owner;
    QString type;
    QString resolution;
    QString location;
    QString size;
    QString calibration;
};
