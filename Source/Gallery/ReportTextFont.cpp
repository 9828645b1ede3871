/*
 * Builds the font anew on each call; setPointSize is skipped for sizes Qt rejects.
 */
#include "Gallery/ReportTextFont.h"

QFont reportTextFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Calibri"));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
