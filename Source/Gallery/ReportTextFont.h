#pragma once

#include <QFont>

// The font of the text a report prints: "Calibri" without ligatures, which PDF readers
// cannot map back to letters (searching or copying "Examination" would lose its "ti").
// A point size of 0 or less keeps the default size.
QFont reportTextFont(int pointSize = 0, int weight = QFont::Normal);
