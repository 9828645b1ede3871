/*
 * Reads a DXF file into memory and walks it in pairs of lines, a group code and then its value,
 * until the first problem or the EOF group. readFile() limits the size and calls check(), which
 * runs one GroupReader over the bytes. The reader carries its position, line number and current
 * entity from pair to pair, because whether a number is a count depends on the entity it stands
 * in. Problems travel as text, with an empty text for success, and the bytes are not altered by
 * the check.
 */
#include "Compare/Dxf/DxfFileCheck.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

enum class ValueKind { Text, Real, Int16, Int32 };

bool within(int code, int low, int high) { return code >= low && code <= high; }

// Decides how strictly a value is checked: 40 must be a finite number, 90 a 32-bit and 70 a 16-bit
// integer. A code outside all these ranges counts as text, whose content is not looked at.
ValueKind kindOf(int code)
{
    if (within(code, 10, 59) || within(code, 110, 149) || within(code, 210, 239)
        || within(code, 1010, 1059))
        return ValueKind::Real;
    if (within(code, 90, 99) || within(code, 420, 429) || within(code, 440, 459)
        || code == 1071)
        return ValueKind::Int32;
    if (within(code, 60, 79) || within(code, 170, 179) || within(code, 270, 289)
        || within(code, 370, 389) || within(code, 400, 409) || within(code, 1060, 1070))
        return ValueKind::Int16;
    return ValueKind::Text;
}

bool parseInteger(std::string_view text, long long &value)
{
    // from_chars accepts a minus sign but no plus sign, so "+5" would be refused without this.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12abc" stops at the a and fails. A value too large
    // for long long fails through ec.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// from_chars reads the C locale's numbers whatever LC_NUMERIC says.
bool parseReal(std::string_view text, double &value)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", so the finite test is needed on top.
    return !text.empty() && result.ec == std::errc() && result.ptr == end
           && std::isfinite(value);
}

// Which group codes of which entity announce how many items follow.
bool isCountCode(std::string_view entity, int code)
{
    // The same code means different things elsewhere: 90 announces vertices in an LWPOLYLINE, but
    // in other entities it gets the range check alone.
    if (entity == "LWPOLYLINE")
        return code == 90;
    if (entity == "SPLINE")
        return within(code, 72, 74);
    if (entity == "LEADER")
        return code == 76;
    if (entity == "HATCH")
        return within(code, 91, 98);
    return false;
}

QString quoted(std::string_view text)
{
    // Counted in bytes, so a message stays short even for a line of the greatest length. If the
    // cut splits a UTF-8 character, fromUtf8 puts a replacement character there.
    constexpr size_t shown = 40;
    QString result = QString::fromUtf8(text.data(), int(std::min(text.size(), shown)));
    if (text.size() > shown)
        result += QStringLiteral("...");
    return QLatin1Char('\'') + result + QLatin1Char('\'');
}

// Holds views into the caller's bytes, which must outlive it. One object serves one run, as the
// position is not set back. The line count includes a last line without a newline: "0\nEOF" has
// one newline and two lines.
class GroupReader
{
public:
    explicit GroupReader(const QByteArray &bytes)
        : text(bytes.constData(), size_t(bytes.size())),
          lineCount(qint64(std::count(text.begin(), text.end(), '\n'))
                    + (text.empty() || text.back() == '\n' ? 0 : 1))
    {
    }

    QString run()
    {
        if (text.empty())
            return QStringLiteral("the file is empty");
        // Tested before any line is split, so the user reads the real reason and not a complaint
        // about a strange group code.
        if (text.rfind("AutoCAD Binary DXF", 0) == 0)
            return QStringLiteral("binary DXF files are not supported");
        std::string_view codeLine;
        std::string_view valueLine;
        while (nextLine(codeLine)) {
            const qint64 codeLineNumber = lineNumber;
            if (!nextLine(valueLine)) {
                // nextLine() returns false both at the end of the text and for a refused line;
                // error tells the two apart.
                if (!error.isEmpty())
                    return error;
                return atLine(codeLineNumber, QStringLiteral("group code without a value"));
            }
            const QString problem = checkPair(trimmedDxfLine(codeLine), valueLine);
            // The wording decides the line number: a message starting with "group code" is about
            // the code's line, any other about the value's line just read. Changing how the
            // messages of checkPair() begin changes the line reported.
            if (!problem.isEmpty())
                return atLine(problem.startsWith(QLatin1String("group code")) ? codeLineNumber
                                                                               : lineNumber,
                              problem);
            if (endOfFile)
                return QString();
        }
        if (!error.isEmpty())
            return error;
        return QStringLiteral("the file ends without an EOF group (is it cut off?)");
    }

private:
    // Must stay declared before lineCount, which is counted from it; members are initialised in
    // the order of declaration.
    std::string_view text;
    size_t position = 0;
    qint64 lineNumber = 0;
    const qint64 lineCount;
    qint64 entities = 0;
    std::string_view entity;
    bool endOfFile = false;
    QString error;

    static QString atLine(qint64 line, const QString &problem)
    {
        return QStringLiteral("line %1: %2").arg(line).arg(problem);
    }

    bool nextLine(std::string_view &line)
    {
        if (position >= text.size())
            return false;
        // Without a further newline find() gives npos, and the minimum makes the line end with the
        // text. position then lies one past the size, which the test above takes as the end.
        const size_t end = std::min(text.find('\n', position), text.size());
        line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        if (line.size() > size_t(DxfFileCheck::maxLineBytes)) {
            error = atLine(lineNumber, QStringLiteral("the line is longer than %1 bytes")
                                           .arg(DxfFileCheck::maxLineBytes));
            return false;
        }
        // The reader ends a line at a NUL: "LWPOLYLINE" and a NUL would pass here as some
        // other entity, its vertex count unchecked, and be read as a polyline.
        if (line.find('\0') != std::string_view::npos) {
            error = atLine(lineNumber, QStringLiteral("the line holds a NUL byte"));
            return false;
        }
        return true;
    }

    QString checkPair(std::string_view codeText, std::string_view valueLine)
    {
        long long code = 0;
        if (!parseInteger(codeText, code))
            return QStringLiteral("group code %1 is not a number").arg(quoted(codeText));
        // Tested while the code is still a long long, so a huge number cannot wrap into a valid
        // code in the casts to int below.
        if (code < 0 || code > 1071)
            return QStringLiteral("group code %1 is out of range").arg(code);
        const std::string_view value = trimmedDxfLine(valueLine);
        if (code == 0)
            return startEntity(value);
        switch (kindOf(int(code))) {
        case ValueKind::Text:
            return QString();
        case ValueKind::Real: {
            double real = 0;
            if (!parseReal(value, real))
                return QStringLiteral("value %1 of group code %2 is not a finite number")
                    .arg(quoted(value))
                    .arg(code);
            return QString();
        }
        case ValueKind::Int16:
        case ValueKind::Int32:
            return checkInteger(int(code), value);
        }
        return QString();
    }

    QString startEntity(std::string_view value)
    {
        // Counts each group with code 0, section marks and EOF included. Exactly maxEntities still
        // pass.
        if (++entities > DxfFileCheck::maxEntities)
            return QStringLiteral("more than %1 entities").arg(DxfFileCheck::maxEntities);
        entity = value;
        endOfFile = value == "EOF";
        return QString();
    }

    QString checkInteger(int code, std::string_view value)
    {
        long long number = 0;
        const bool wide = kindOf(code) == ValueKind::Int32;
        // 16-bit flags are written signed by some programs and unsigned by others.
        const long long low = wide ? std::numeric_limits<qint32>::min() : -32768;
        // A 16-bit code thus accepts both -1 and 65535 but not 65536.
        const long long high = wide ? std::numeric_limits<qint32>::max() : 65535;
        if (!parseInteger(value, number) || number < low || number > high)
            return QStringLiteral("value %1 of group code %2 is not an integer in range")
                .arg(quoted(value))
                .arg(code);
        if (!isCountCode(entity, code))
            return QString();
        if (number < 0)
            return QStringLiteral("negative count %1 in %2").arg(number).arg(quoted(entity));
        // Each announced item needs at least two pairs of lines.
        const qint64 limit = std::min(DxfFileCheck::maxCount, lineCount / 4);
        // Two pairs are four lines, so a file of 400 lines may announce at most 100 items; from
        // 4,000,000 lines on maxCount is the limit. A count of 0 passes.
        if (number > limit)
            return QStringLiteral("count %1 in %2 is more than the file can hold (%3)")
                .arg(number)
                .arg(quoted(entity))
                .arg(limit);
        return QString();
    }
};

} // namespace

QString DxfFileCheck::check(const QByteArray &bytes)
{
    // Shifting by 20 bits turns bytes into MiB, here 256.
    if (bytes.size() > maxFileBytes)
        return QStringLiteral("the file is larger than %1 MiB").arg(maxFileBytes >> 20);
    return GroupReader(bytes).run();
}

QString DxfFileCheck::readFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open %1: %2").arg(QFileInfo(path).fileName(),
                                                        file.errorString());
    if (file.size() > maxFileBytes)
        return QStringLiteral("the file is larger than %1 MiB").arg(maxFileBytes >> 20);
    // Asks for one byte more than allowed, so a file that grew after size() was read comes out too
    // large in check() and is not silently cut off.
    bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read %1: %2").arg(QFileInfo(path).fileName(),
                                                        file.errorString());
    const QString problem = check(bytes);
    // A file that fails the check leaves bytes empty, so its content cannot be read on by mistake.
    if (!problem.isEmpty())
        bytes.clear();
    return problem;
}

// Returns a view into the same memory, without a copy. Removing the carriage return makes files
// with Windows line ends compare like others; blanks inside the text stay.
std::string_view trimmedDxfLine(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}
