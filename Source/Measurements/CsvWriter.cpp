#include "Measurements/CsvWriter.h"

#include <QFile>
#include <QString>

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {

const std::size_t writeSize = 64 * 1024;

} // namespace

CsvWriter::CsvWriter(const std::string &fileName, const std::string &separator)
    : file(QFile::decodeName(QByteArray::fromStdString(fileName))), separator(separator)
{
    if (!file.open())
        failWith(file.errorString());
    opened = true;
}

CsvWriter::~CsvWriter()
{
    if (!opened)
        return;
    // Half a table thrown out of must not replace the previous one.
    if (std::uncaught_exceptions() > 0) {
        file.cancel();
        return;
    }
    try {
        close();
    } catch (...) {
        // A failure at this point cannot be reported any more; writeFile closes first.
    }
}

void CsvWriter::failWith(const QString &reason)
{
    opened = false;
    file.cancel();
    throw std::runtime_error(reason.toStdString());
}

CsvWriter &CsvWriter::operator<<(const std::string &text)
{
    return appendField(text.data(), text.size());
}

CsvWriter &CsvWriter::operator<<(const char *text)
{
    return text ? appendField(text, std::strlen(text)) : appendField("", 0);
}

CsvWriter &CsvWriter::operator<<(const QString &text)
{
    if (appendUtf8(text))
        return *this;
    const QByteArray utf8 = text.toUtf8();
    return appendField(utf8.constData(), std::size_t(utf8.size()));
}

CsvWriter &CsvWriter::endLine()
{
    char *out = room(2);
    *out++ = '\r';
    *out = '\n';
    heldSize += 2;
    if (heldSize >= writeSize)
        writeHeld();
    return *this;
}

void CsvWriter::close()
{
    if (!opened)
        return;
    writeHeld();
    opened = false;
    if (!file.commit())
        failWith(file.errorString());
}

CsvWriter &CsvWriter::appendField(const char *text, std::size_t size)
{
    char *const first = room(2 * size + 2 + separator.size()); // every byte a quote, at worst
    char *out = first;
    *out++ = '"';
    for (const char *end = text + size; text != end; ++text) {
        if (*text == '"')
            *out++ = '"';
        *out++ = *text;
    }
    *out++ = '"';
    out = std::copy(separator.begin(), separator.end(), out);
    heldSize += std::size_t(out - first);
    return *this;
}

// Appends the quoted field of a text, encoded to UTF-8 in place; false, with nothing
// appended, for a text with an unpaired surrogate, which the toolkit's encoder then handles.
bool CsvWriter::appendUtf8(const QString &text)
{
    char *const first = room(3 * std::size_t(text.size()) + 2 + separator.size()); // 3 bytes a unit at most
    char *out = first;
    *out++ = '"';
    const ushort *unit = reinterpret_cast<const ushort *>(text.constData());
    const ushort *const end = unit + text.size();
    for (; unit != end; ++unit) {
        while (unit != end && *unit < 0x80 && *unit != '"')
            *out++ = char(*unit++);
        if (unit == end)
            break;
        const uint code = *unit;
        if (code < 0x80) {
            if (code == '"')
                *out++ = '"';
            *out++ = char(code);
        } else if (code < 0x800) {
            *out++ = char(0xc0 | (code >> 6));
            *out++ = char(0x80 | (code & 0x3f));
        } else if (!QChar::isSurrogate(code)) {
            *out++ = char(0xe0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3f));
            *out++ = char(0x80 | (code & 0x3f));
        } else if (QChar::isHighSurrogate(code) && unit + 1 != end && QChar::isLowSurrogate(unit[1])) {
            const uint full = QChar::surrogateToUcs4(ushort(code), *++unit);
            *out++ = char(0xf0 | (full >> 18));
            *out++ = char(0x80 | ((full >> 12) & 0x3f));
            *out++ = char(0x80 | ((full >> 6) & 0x3f));
            *out++ = char(0x80 | (full & 0x3f));
        } else {
            return false;
        }
    }
    *out++ = '"';
    out = std::copy(separator.begin(), separator.end(), out);
    heldSize += std::size_t(out - first);
    return true;
}

// Space for size more bytes after the held ones.
char *CsvWriter::room(std::size_t size)
{
    if (held.size() < heldSize + size)
        held.resize(std::max(2 * held.size(), heldSize + size));
    return held.data() + heldSize;
}

void CsvWriter::writeHeld()
{
    if (heldSize == 0 || !is_open())
        return;
    const qint64 size = qint64(heldSize);
    heldSize = 0;
    if (file.device()->write(held.data(), size) != size)
        failWith(file.errorString());
}

bool CsvWriter::writeFile(const QString &fileName, const std::string &separator,
                          const std::function<void(CsvWriter &)> &fill, QString *error)
{
    try {
        CsvWriter writer(QFile::encodeName(fileName).toStdString(), separator);
        fill(writer);
        writer.close(); // throws when the last bytes cannot be written
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromStdString(failure.what());
        return false;
    }
    return true;
}
