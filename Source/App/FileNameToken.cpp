/*
 * Turns free text into a file-name part: reserved characters become "_", the ends are trimmed and
 * the length is limited to 100 UTF-16 units.
 */
#include "App/FileNameToken.h"

namespace {

constexpr int maximumLength = 100;

bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || reserved.contains(c);
}

bool isTrimmed(QChar c)
{
    return c == QLatin1Char('.') || c.isSpace();
}

QString trimmed(const QString &text)
{
    int first = 0;
    int last = text.size();
    while (first < last && isTrimmed(text.at(first)))
        ++first;
    while (last > first && isTrimmed(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString fileNameToken(const QString &text, const QString &fallback)
{
    QString token;
    token.reserve(text.size());
    for (const QChar c : text)
        token.append(isReserved(c) ? QLatin1Char('_') : c);
    // Underscores survive trimming: " a/b. " gives "a_b" and "///" gives "___", while "..." ends
    // up empty.
    token = trimmed(token);
    if (token.size() > maximumLength) {
        // Never cut a surrogate pair in two.
        int length = maximumLength;
        if (token.at(length - 1).isHighSurrogate())
            --length;
        // The cut can leave a dot or space at the end, hence the second trim.
        token = trimmed(token.left(length));
    }
    // The fallback is returned as given, without these replacements.
    return token.isEmpty() ? fallback : token;
}
