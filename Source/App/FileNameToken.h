#pragma once

#include <QString>

// Outside text (a scanned code, a typed title) made safe as one file-name component:
// path separators, wildcard and reserved characters and control characters become "_",
// blanks and dots are trimmed at both ends (no "..", no hidden file), the result is at
// most 100 characters, and an empty result becomes fallback.
QString fileNameToken(const QString &text, const QString &fallback);
