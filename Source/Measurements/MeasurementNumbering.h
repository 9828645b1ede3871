#pragma once

#include <QString>
#include <QStringList>

// The numbers that the measurement table's tool texts already use, so that a new item
// never repeats one: rows kept from a reopened picture carry no item of their own.
namespace MeasurementNumbering {

// The letters of a tool text: the text without its digits and spaces ("Distance 2" gives
// "Distance", "Ø3A" gives "ØA", "MD1-2" gives "MD-").
QString lettersOf(const QString &toolText);

// The highest item number among the texts whose letters are one of letters: the last
// number of each such text ("P1L4" gives 4). 0 when none has them.
int highestIndex(const QStringList &toolTexts, const QStringList &letters);

// The highest group number of the multiple-distance texts ("MD3-2", "MD3_Mean" give 3).
int highestGroup(const QStringList &toolTexts);

// The highest segment number of the multiple-distance texts of one group ("MD3-2" gives 2
// for group 3).
int highestGroupIndex(const QStringList &toolTexts, int group);

} // namespace MeasurementNumbering
