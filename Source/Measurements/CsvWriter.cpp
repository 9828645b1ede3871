/*
 * Builds quoted fields in a memory buffer and passes them on in large pieces, either to the
 * stream's own file or to a device given as sink. appendField() and appendUtf8() ask room() for
 * worst-case space and then add what they used to heldSize; endLine() and close() hand the bytes
 * on through writeHeld(). writeFile() lets a caller fill such a writer and must close it before
 * the commit, since bytes still held would otherwise be missing from the file.
 */
#include "Measurements/CsvWriter.h"

#include "Platform/Files/SafeFileWriter.h"

#include <QFile>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

const std::size_t writeSize = 64 * 1024;

} // namespace

CsvWriter::CsvWriter(const std::string &fileName, const std::string &separator) : separator(separator)
{
    // Set before open(), so that a file that cannot be opened already throws here.
    exceptions(std::ios_base::failbit | std::ios_base::badbit);
    open(fileName, std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
}

CsvWriter::CsvWriter(QIODevice *sink, const std::string &separator) : separator(separator), sink(sink)
{
    exceptions(std::ios_base::failbit | std::ios_base::badbit);
}

CsvWriter::~CsvWriter()
{
    try {
        // A writer with a sink has no open file, so bytes it still holds are dropped here, as when
        // fill throws and writeFile() cancels.
        if (is_open())
            close();
    } catch (...) {
        // A failure at this point cannot be reported any more; writeFile closes first.
    }
}

CsvWriter &CsvWriter::operator<<(const std::string &text)
{
    return appendField(text.data(), text.size());
}

CsvWriter &CsvWriter::operator<<(const char *text)
{
    // A null pointer still writes an empty field, which keeps later columns in place.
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
    writeHeld();
    if (sink) {
        sink = nullptr; // the safe writer commits or cancels the device
        return;
    }
    std::ofstream::close();
}

CsvWriter &CsvWriter::appendField(const char *text, std::size_t size)
{
    // For a"b and the separator ; this reserves 2 · 3 + 2 + 1 = 9 bytes, of which "a""b"; uses 7.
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
        // Copies runs of plain ASCII without the tests below. A run can reach the end of the text,
        // so the check after it must come before *unit is read again.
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
            // The pre-increment consumes the low surrogate and the loop's own step moves past it:
            // D83D DE00 becomes U+1F600, written as F0 9F 98 80.
            const uint full = QChar::surrogateToUcs4(ushort(code), *++unit);
            *out++ = char(0xf0 | (full >> 18));
            *out++ = char(0x80 | ((full >> 12) & 0x3f));
            *out++ = char(0x80 | ((full >> 6) & 0x3f));
            *out++ = char(0x80 | (full & 0x3f));
        } else {
            // heldSize is still unchanged, so the bytes written so far do not count and the
            // fallback field overwrites them.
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
    // held.size() is the space available, heldSize the part in use. A resize can move the buffer,
    // so a pointer from room() holds only until the next call; doubling keeps such moves rare.
    if (held.size() < heldSize + size)
        held.resize(std::max(2 * held.size(), heldSize + size));
    return held.data() + heldSize;
}

void CsvWriter::writeHeld()
{
    if (heldSize == 0)
        return;
    if (sink) {
        if (sink->write(held.data(), qint64(heldSize)) != qint64(heldSize))
            throw std::ios_base::failure(sink->errorString().toStdString());
        heldSize = 0;
        return;
    }
    if (!is_open())
        return;
    write(held.data(), std::streamsize(heldSize));
    heldSize = 0;
}

bool CsvWriter::writeFile(const QString &fileName, const std::string &separator,
                          const std::function<void(CsvWriter &)> &fill, QString *error)
{
    SafeFileWriter file(fileName);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    try {
        CsvWriter writer(file.device(), separator);
        fill(writer);
        writer.close(); // throws when the last bytes cannot be written
    } catch (const std::exception &failure) {
        file.cancel();
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot replace %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
