/*
 * Finds the highest number already used in a list of tool texts, so that a caller can go on from
 * there. Ordinary items are chosen by their letters and read by their last number, while
 * multiple-distance texts share one pattern. Each search starts at 0, which therefore also means
 * that nothing matched.
 */
#include "Measurements/MeasurementNumbering.h"

#include <QRegularExpression>

#include <algorithm>

namespace MeasurementNumbering {

namespace {

// A number of at most nine digits: a longer one is not ours, and skipping it keeps the
// next number within an int.
int lastNumber(const QString &text)
{
    // Without the lookbehind, the last nine digits of a ten-digit number would match as a number
    // of their own.
    static const QRegularExpression last(QStringLiteral("(?<!\\d)(\\d{1,9})\\D*$"));
    const QRegularExpressionMatch match = last.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

const QRegularExpression &groupPattern()
{
    // "MD3-2" yields 3, "-" and 2; "MD3_Mean" yields 3, "_" and an empty third part. A third
    // number of more than nine digits is also left empty.
    static const QRegularExpression pattern(QStringLiteral("^MD(\\d{1,9})([-_])(\\d{1,9}(?!\\d))?"));
    return pattern;
}

} // namespace

QString lettersOf(const QString &toolText)
{
    QString letters;
    letters.reserve(toolText.size());
    for (const QChar c : toolText) {
        if (!c.isDigit() && !c.isSpace())
            letters.append(c);
    }
    return letters;
}

int highestIndex(const QStringList &toolTexts, const QStringList &letters)
{
    int highest = 0;
    for (const QString &text : toolTexts) {
        if (letters.contains(lettersOf(text)))
            highest = std::max(highest, lastNumber(text));
    }
    return highest;
}

int highestGroup(const QStringList &toolTexts)
{
    int highest = 0;
    for (const QString &text : toolTexts) {
        const QRegularExpressionMatch match = groupPattern().match(text.trimmed());
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

int highestGroupIndex(const QStringList &toolTexts, int group)
{
    int highest = 0;
    for (const QString &text : toolTexts) {
        const QRegularExpressionMatch match = groupPattern().match(text.trimmed());
        // The hyphen keeps out rows such as "MD3_Mean". An empty third part converts to 0 and
        // cannot raise the result.
        if (match.hasMatch() && match.captured(1).toInt() == group && match.captured(2) == QLatin1String("-"))
            highest = std::max(highest, match.captured(3).toInt());
    }
    return highest;
}

} // namespace MeasurementNumbering
