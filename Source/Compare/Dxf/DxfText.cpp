/*
 * Turns the raw bytes of a DXF string into plain text in separate, stateless steps. decode picks
 * UTF-8 or a code page codec from the file's version and header, resolveEscapes replaces escape
 * sequences by their characters, and plainMText drops MTEXT formatting. For an MTEXT,
 * resolveEscapes has to run before plainMText, which would otherwise keep a \U+ escape as ordinary
 * text. Both scanners walk the string with one index and leave it on the last character consumed,
 * because the loop adds the final step.
 */
#include "Compare/Dxf/DxfText.h"

#include <QTextCodec>

#include <algorithm>

namespace {

// Maps a code page name to a codec. "ansi_932" becomes Shift_JIS, "ANSI_1252" becomes windows-1252
// and "DOS850" becomes "IBM 850"; any other name is looked up as it stands. Qt owns the returned
// codec, so callers must not delete it.
QTextCodec *codecOf(const QString &codePage)
{
    QString name = codePage.trimmed().toUpper();
    if (name.startsWith(QLatin1String("ANSI_"))) {
        const QString number = name.mid(5);
        if (number == QLatin1String("932"))
            name = QStringLiteral("Shift_JIS");
        else if (number == QLatin1String("936"))
            name = QStringLiteral("GBK");
        else if (number == QLatin1String("949"))
            name = QStringLiteral("cp949");
        else if (number == QLatin1String("950"))
            name = QStringLiteral("Big5");
        else
            name = QStringLiteral("windows-") + number;
    } else if (name.startsWith(QLatin1String("DOS"))) {
        name = QStringLiteral("IBM ") + name.mid(3);
    }
    QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
    // A name Qt has no codec for falls back to windows-1252, so the text is still decoded.
    return codec ? codec : QTextCodec::codecForName("windows-1252");
}

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

// Skips a code's argument up to and with its closing ';'.
int skipArgument(const QString &text, int from)
{
    const int end = text.indexOf(QLatin1Char(';'), from);
    // Without a closing ';' the argument runs to the end of the text. Callers subtract one from
    // the result because their loop steps on.
    return end < 0 ? text.size() : end + 1;
}

} // namespace

QString DxfText::decode(const std::string &bytes, const QString &version, const QString &codePage)
{
    // "AC1021" gives 1021 and is read as UTF-8, "AC1018" gives 1018 and goes to the code page. A
    // short version or one without a number after "AC" also takes the code page.
    const bool utf8 = version.size() >= 6 && version.startsWith(QLatin1String("AC"))
        && version.mid(2).toInt() >= 1021;
    if (utf8)
        return QString::fromUtf8(bytes.data(), int(bytes.size()));
    return codecOf(codePage.isEmpty() ? QStringLiteral("ANSI_1252") : codePage)
        ->toUnicode(bytes.data(), int(bytes.size()));
}

QString DxfText::resolveEscapes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The escape is seven characters long, so i + 7 must fit. In "\U+00D8" the digits start at
        // i + 3, and i += 6 plus the loop's step lands behind them. If a digit is not hex, the
        // backslash is copied as normal text.
        if (c == QLatin1Char('\\') && text.mid(i + 1, 2).compare(QLatin1String("U+"), Qt::CaseInsensitive) == 0
            && i + 7 <= text.size()) {
            const QString hex = text.mid(i + 3, 4);
            if (std::all_of(hex.begin(), hex.end(), isHex)) {
                out.append(QChar(char16_t(hex.toUShort(nullptr, 16))));
                i += 6;
                continue;
            }
        }
        if (c == QLatin1Char('%') && text.mid(i, 2) == QLatin1String("%%") && i + 2 < text.size()) {
            const QChar code = text.at(i + 2).toLower();
            // A null QChar means the code has no replacement. An unknown code such as %%x then
            // falls through, and its percent signs are copied.
            const QChar replaced = code == QLatin1Char('c') ? QChar(0x00D8)
                : code == QLatin1Char('d')                  ? QChar(0x00B0)
                : code == QLatin1Char('p')                  ? QChar(0x00B1)
                : code == QLatin1Char('%')                  ? QLatin1Char('%')
                                                            : QChar();
            if (!replaced.isNull() || code == QLatin1Char('u') || code == QLatin1Char('o')) {
                // %%u and %%o switch under- and overlining, which plain text has not.
                if (!replaced.isNull())
                    out.append(replaced);
                i += 2;
                continue;
            }
        }
        if (c == QLatin1Char('^') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char(' ')) {
                out.append(QLatin1Char('^'));
                ++i;
                continue;
            }
            // Caret codes name control characters by the letter 0x40 above them: J is 0x4A and
            // gives 0x0A, a line feed. Lower-case letters lie outside the range, so their caret
            // stays.
            if (next.unicode() >= 0x40 && next.unicode() <= 0x5F) {
                const char16_t control = char16_t(next.unicode() - 0x40);
                // Line breaks and tabs are kept; other control characters say nothing.
                if (control == '\n' || control == '\t')
                    out.append(QChar(control));
                else if (control == '\r')
                    out.append(QLatin1Char('\n'));
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

QString DxfText::plainMText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Bare braces only group formatting. Escaped ones never get here, as the backslash branch
        // consumes them.
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out.append(c);
            continue;
        }
        const QChar code = text.at(++i);
        switch (code.unicode()) {
        case 'P':
            out.append(QLatin1Char('\n'));
            break;
        case '~':
            out.append(QChar(0x00A0));
            break;
        case '\\':
        case '{':
        case '}':
            out.append(code);
            break;
        case 'S': {
            // A stack "a^b;" or "a/b;" shows as a/b.
            const int end = skipArgument(text, i + 1);
            // For "\S1^2;" i is 1 and end is 6, so stack is "1^2;" and comes out as "1/2". An
            // unterminated stack has no ';' to chop, hence the test.
            QString stack = text.mid(i + 1, end - i - 1);
            if (stack.endsWith(QLatin1Char(';')))
                stack.chop(1);
            stack.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
            out.append(stack);
            i = end - 1;
            break;
        }
        // These codes carry an argument up to ';', so "\H2.5;abc" leaves "abc". Case matters: 'p'
        // takes an argument, while 'P' above is a line break.
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q':
        case 'q': case 'T': case 't': case 'W': case 'w': case 'p':
            i = skipArgument(text, i + 1) - 1;
            break;
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'X':
            break;
        default:
            // Not a formatting code (\U+ was resolved before): the backslash stays.
            out.append(QLatin1Char('\\'));
            out.append(code);
            break;
        }
    }
    return out;
}
