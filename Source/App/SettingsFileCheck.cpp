#include "App/SettingsFileCheck.h"

#include <QTextCodec>

#include <functional>

namespace {

// Type numbers as a stored value's stream gives them (QDataStream version 4.0).
enum StoredType : quint32 {
    PointType = 26,
    FontType = 64,
    PixmapType = 65,
    BrushType = 66,
    ColorType = 67,
    ImageType = 70
};

constexpr int colorBytes = 11;     // spec, then alpha, red, green, blue and padding
constexpr int fontTailBytes = 17;  // point size, pixel size, hint, strategy, charset, weight, bits
constexpr quint8 lastPlainBrushStyle = 14;  // Qt::DiagCrossPattern; gradients and textures follow
constexpr qint8 lastColorSpec = 5;          // QColor::ExtendedRgb

// Reads big-endian fields and stops at the end of its bytes.
class StreamReader
{
public:
    explicit StreamReader(const QByteArray &bytes) : bytes(bytes) {}

    int left() const { return bytes.size() - position; }
    QByteArray rest() const { return bytes.mid(position); }
    bool skip(qint64 count)
    {
        if (count < 0 || count > left())
            return false;
        position += int(count);
        return true;
    }
    bool read8(quint8 &value)
    {
        if (left() < 1)
            return false;
        value = quint8(bytes[position++]);
        return true;
    }
    bool read32(quint32 &value)
    {
        if (left() < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | quint8(bytes[position++]);
        return true;
    }

private:
    const QByteArray &bytes;
    int position = 0;
};

quint32 bigEndian32(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

QString colorProblem(StreamReader &reader)
{
    quint8 spec = 0;
    if (!reader.read8(spec) || !reader.skip(colorBytes - 1))
        return QStringLiteral("a colour cut short");
    if (qint8(spec) < 0 || qint8(spec) > lastColorSpec)
        return QStringLiteral("a colour of unknown kind %1").arg(qint8(spec));
    return QString();
}

// A PNG whose chunks all lie within its bytes, up to its end chunk, and whose header
// declares a picture the reader may decode: the decoder allocates what they declare.
QString pictureProblem(const QByteArray &png)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return QStringLiteral("a picture that is not a PNG");
    int position = signature.size();
    bool first = true;
    for (;;) {
        if (png.size() - position < 12)
            return QStringLiteral("a picture whose data ends before its end chunk");
        const quint32 length = bigEndian32(png, position);
        const QByteArray type = png.mid(position + 4, 4);
        if (length > quint32(png.size() - position - 12))
            return QStringLiteral("a picture whose chunk declares more bytes than it holds");
        if (first) {
            if (type != "IHDR" || length != 13)
                return QStringLiteral("a picture without its header chunk");
            const quint32 width = bigEndian32(png, position + 8);
            const quint32 height = bigEndian32(png, position + 12);
            if (width == 0 || height == 0 || width > quint32(SettingsFileCheck::maximumPictureSide)
                || height > quint32(SettingsFileCheck::maximumPictureSide)
                || qint64(width) * height > SettingsFileCheck::maximumPicturePixels)
                return QStringLiteral("a picture of %1 x %2 pixels").arg(width).arg(height);
            first = false;
        }
        position += 12 + int(length);
        if (type == "IEND")
            return QString();
    }
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

char simpleEscape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return c;
    default: return 0;
    }
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct Line
{
    int start = 0;
    int end = 0;
    int equals = -1;  // the first "=" outside quotes
};

// The next line as Qt's reader takes it: leading white space and comment lines skipped;
// it ends at a line break or a ";" outside quotes; a backslash takes the next character
// (and a line break pair) with it. False at the end of the data.
bool nextLine(const QByteArray &data, int &position, Line &line)
{
    const int size = data.size();
    int start = position;
    while (start < size && isSpace(data[start]))
        ++start;
    int equals = -1;
    bool inQuotes = false;
    int i = start;
    bool ended = false;
    while (i < size && !ended) {
        const char c = data[i++];
        switch (c) {
        case '=':
            if (!inQuotes && equals < 0)
                equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        case '\\':
            if (i < size) {
                const char next = data[i++];
                if (i < size && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        default:
            break;
        }
    }
    position = i;
    line.start = start;
    line.end = i;
    line.equals = equals;
    return i > start;
}

// The value data[from, to) unescaped as Qt's reader does it: quotes, escapes, a list at
// unquoted commas, blanks trimmed outside quotes. One text, or the entries of a list.
QStringList unescapedValue(const QByteArray &data, int from, int to, QTextCodec *codec)
{
    QStringList entries;
    QString text;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;  // the current entry had quotes: its trailing blanks stay
    bool cutShort = false;  // an escape ran into the end: nothing is trimmed then
    int keep = 0;  // trailing blanks are trimmed down to this length
    int i = from;
    const auto skipBlanks = [&] {
        while (i < to && (data[i] == ' ' || data[i] == '\t'))
            ++i;
    };
    const auto trim = [&] {
        int n = text.size();
        while (n > keep && (text[n - 1] == QLatin1Char(' ') || text[n - 1] == QLatin1Char('\t')))
            --n;
        text.truncate(n);
    };

    skipBlanks();
    while (i < to && !cutShort) {
        const char c = data[i];
        if (c == '\\') {
            if (++i >= to) {
                cutShort = true;
                break;
            }
            const char escaped = data[i++];
            if (const char plain = simpleEscape(escaped)) {
                text += QLatin1Char(plain);
            } else if ((escaped == 'x' && i < to && isHexDigit(data[i])) || isOctalDigit(escaped)) {
                // Any number of digits; the value keeps its last 16 bits.
                const bool hex = escaped == 'x';
                quint16 value = hex ? 0 : quint16(escaped - '0');
                while (i < to && (hex ? isHexDigit(data[i]) : isOctalDigit(data[i])))
                    value = quint16(hex ? (value << 4) + hexValue(data[i++]) : (value << 3) + (data[i++] - '0'));
                text += QChar(value);
                cutShort = i >= to;
            } else if (escaped == 'x' && i >= to) {
                cutShort = true;
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < to && (data[i] == '\n' || data[i] == '\r') && data[i] != escaped)
                    ++i;
            }
            // any other escaped character is dropped
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keep = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                trim();
            isList = true;
            entries << text;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            keep = 0;
        } else {
            int j = i + 1;
            while (j < to && data[j] != '\\' && data[j] != '"' && data[j] != ',')
                ++j;
            text += codec ? codec->toUnicode(data.constData() + i, j - i) : QString::fromLatin1(data.constData() + i, j - i);
            i = j;
        }
    }
    if (!cutShort && !quoted)
        trim();
    if (!isList)
        return {text};
    entries << text;
    return entries;
}

int countLines(const QByteArray &data, int from, int to)
{
    int lines = 0;
    for (int i = from; i < to; ++i)
        lines += data[i] == '\n';
    return lines;
}

// Calls found with the line number and text of each value Qt's reader converts.
void forEachValue(const QByteArray &contents, bool utf8,
                  const std::function<bool(int, const QString &)> &found)
{
    QTextCodec *codec = utf8 ? QTextCodec::codecForName("UTF-8") : nullptr;
    int position = 0;
    // A byte-order mark is skipped where the file starts; the first section still holds it.
    if (contents.startsWith("\xef\xbb\xbf"))
        position = 3;
    int lineNumber = 1;
    int counted = 0;
    Line line;
    while (nextLine(contents, position, line)) {
        if (contents[line.start] == '[' || line.equals < 0)
            continue;
        lineNumber += countLines(contents, counted, line.start);
        counted = line.start;
        for (const QString &text : unescapedValue(contents, line.equals + 1, line.end, codec)) {
            if (!found(lineNumber, text))
                return;
        }
    }
}

} // namespace

QString SettingsFileCheck::problem(const QByteArray &contents)
{
    if (contents.size() > maximumFileBytes)
        return QStringLiteral("it is larger than %1 MB").arg(maximumFileBytes >> 20);
    static const QString variant = QStringLiteral("@Variant(");
    static const QString dateTime = QStringLiteral("@DateTime(");
    QString reason;
    for (const bool utf8 : {false, true}) {
        forEachValue(contents, utf8, [&](int line, const QString &text) {
            // Qt converts only texts that also end in a parenthesis; those that do not stay
            // text, and are checked all the same.
            QString what;
            if (text.startsWith(variant)) {
                QByteArray stream = text.mid(variant.size()).toLatin1();
                if (stream.endsWith(')'))
                    stream.chop(1);
                what = variantProblem(stream);
            } else if (text.startsWith(dateTime)) {
                what = QStringLiteral("a date and time, which this program does not store");
            }
            if (what.isEmpty())
                return true;
            reason = QStringLiteral("line %1 holds %2").arg(line).arg(what);
            return false;
        });
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

QStringList SettingsFileCheck::valueTexts(const QByteArray &contents, bool utf8)
{
    QStringList texts;
    forEachValue(contents, utf8, [&texts](int, const QString &text) {
        texts << text;
        return true;
    });
    return texts;
}

QString SettingsFileCheck::variantProblem(const QByteArray &stream)
{
    StreamReader reader(stream);
    quint32 type = 0;
    if (!reader.read32(type))
        return QStringLiteral("a stored value cut short");
    switch (type) {
    case ColorType:
        return colorProblem(reader);
    case BrushType: {
        quint8 style = 0;
        if (!reader.read8(style))
            return QStringLiteral("a brush cut short");
        if (style > lastPlainBrushStyle)
            return QStringLiteral("a brush of style %1, a gradient or texture this program does not store").arg(style);
        return colorProblem(reader);
    }
    case FontType: {
        quint32 nameBytes = 0;
        if (!reader.read32(nameBytes))
            return QStringLiteral("a font cut short");
        // 0xffffffff is a null name; else UTF-16, two bytes a character.
        if (nameBytes != 0xffffffffu && (nameBytes % 2 != 0 || !reader.skip(nameBytes)))
            return QStringLiteral("a font whose name declares %1 bytes of its %2").arg(nameBytes).arg(reader.left());
        if (!reader.skip(fontTailBytes))
            return QStringLiteral("a font cut short");
        return QString();
    }
    case PointType:
        return reader.skip(16) ? QString() : QStringLiteral("a point cut short");
    case PixmapType:
    case ImageType: {
        quint32 present = 0;
        if (!reader.read32(present))
            return QStringLiteral("a picture cut short");
        return present == 0 ? QString() : pictureProblem(reader.rest());
    }
    default:
        return QStringLiteral("a stored value of type %1, which this program does not store").arg(type);
    }
}
