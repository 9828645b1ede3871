/*
 * Converts calibrations between metric and imperial units, changing text and value together, and
 * restores unit texts damaged in decoding.
 */
#include "Measurements/CalibrationUnits.h"

#include <QDebug>

namespace CalibrationUnits {

QString micrometre()
{
    return QStringLiteral("\u00B5m");
}

void checkUnitType(int unitType, QString &unit, double &value)
{
    const QString before = unit;
    if (unitType == 1) {
        if (unit == micrometre())
            unit = QStringLiteral("mil");
        else if (unit == QLatin1String("mm"))
            unit = QStringLiteral("inch");
        // Scales only when the text changed, so a repeated call has no further effect. One factor
        // serves both pairs, as µm to mm and mil to inch are both 1 : 1000.
        if (unit != before)
            value *= 0.0393700787;
    } else if (unitType == 0) {
        if (unit == QLatin1String("mil"))
            unit = micrometre();
        else if (unit == QLatin1String("inch"))
            unit = QStringLiteral("mm");
        // The reciprocal of 0.0393700787 rather than plain 25.4, so converting there and back
        // returns the value to within rounding.
        if (unit != before)
            value *= 25.400000025908;
    }
    qDebug() << "checkUnitType" << before << unit;
}

QString repairUnit(const QString &unit)
{
    const QChar replacement(0xFFFD);
    const QString before = QString(replacement) + QLatin1Char('m');
    const QString after = QLatin1Char('m') + QString(replacement);
    if (!unit.contains(before) && !unit.contains(after))
        return unit;
    QString repaired = unit;
    repaired.replace(before, micrometre());
    repaired.replace(after, QStringLiteral("m\u00B2"));
    return repaired;
}

} // namespace CalibrationUnits
