/*
 * Rewrites text entries inside a JPEG or PNG by copying the file segment by segment and splicing
 * in newly encoded ones. setFileEntries loads the bytes, setEntries picks the format path from the
 * leading bytes, and SafeFileWriter stores the result. Both format paths encode the new entries
 * first, walk the old file leaving out entries with the same keys, then insert the new block at an
 * offset remembered in the output. The caller's bytes are assigned only as the last step, so a
 * false return leaves them untouched.
 */
#include "Measurements/PictureTextWriter.h"

#include "Measurements/PictureFileCheck.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PngTextChunks.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

#include <zlib.h>

namespace {

bool isJpeg(const QByteArray &bytes)
{
    return bytes.size() >= 4 && uchar(bytes.at(0)) == 0xFF && uchar(bytes.at(1)) == 0xD8;
}

QSet<QString> keysOf(const QVector<PictureTextWriter::Entry> &entries)
{
    QSet<QString> keys;
    for (const PictureTextWriter::Entry &entry : entries)
        keys.insert(entry.first);
    return keys;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    out.append(raw, 4);
}

void appendPngChunk(QByteArray &out, const QByteArray &type, const QByteArray &data)
{
    appendBigEndian(out, quint32(data.size()));
    // The checksum starts here, at the type: a PNG CRC covers type and data but not the length
    // field before them.
    const int start = out.size();
    out.append(type);
    out.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(out.constData() + start), uInt(out.size() - start));
    appendBigEndian(out, quint32(crc));
}

bool fitsLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

// tEXt for Latin-1 text, as the toolkit writes it; iTXt (UTF-8, uncompressed) otherwise.
bool appendPngText(QByteArray &out, const PictureTextWriter::Entry &entry)
{
    const QString &key = entry.first;
    // The key must survive toLatin1 unchanged, because both chunk types store it as Latin-1. The
    // value's size counts UTF-16 units here, which equals its byte count only for Latin-1 text.
    if (key.isEmpty() || key.size() > PngTextChunks::maxKeywordBytes || !fitsLatin1(key)
        || entry.second.size() > PngTextChunks::maxValueBytes)
        return false;
    QByteArray data = key.toLatin1();
    data.append('\0');
    // "µm" fits, as µ is U+00B5, and becomes tEXt; "Ω" is U+03A9 and takes the iTXt path below.
    if (fitsLatin1(entry.second)) {
        data.append(entry.second.toLatin1());
        appendPngChunk(out, "tEXt", data);
        return true;
    }
    const QByteArray utf8 = entry.second.toUtf8();
    // UTF-8 can need up to three bytes for one UTF-16 unit, so the limit is checked again on the
    // encoded text.
    if (utf8.size() > PngTextChunks::maxValueBytes)
        return false;
    data.append("\0\0\0\0", 4); // not compressed, method 0, no language tag, no translated keyword
    data.append(utf8);
    appendPngChunk(out, "iTXt", data);
    return true;
}

} // namespace

PictureTextWriter::Entry PictureTextWriter::jpegComment(const QString &text)
{
    // "key: value", else the whole text is a description.
    const int separator = text.indexOf(QStringLiteral(": "));
    // The key may not contain a space: "Scale: 0.5" gives Scale and 0.5, while "Taken at 10: 30"
    // has its first space before the separator and becomes a Description. A found separator
    // contains a space itself, so the second search cannot return -1 here.
    if (separator < 0 || text.indexOf(QLatin1Char(' ')) < separator)
        return {QStringLiteral("Description"), text};
    return {text.left(separator), text.mid(separator + 2)};
}

bool PictureTextWriter::setEntries(QByteArray &bytes, const QVector<Entry> &entries)
{
    if (isJpeg(bytes))
        return setJpegEntries(bytes, entries);
    if (PngTextChunks::isPng(bytes))
        return setPngEntries(bytes, entries);
    return false;
}

bool PictureTextWriter::setJpegEntries(QByteArray &bytes, const QVector<Entry> &entries)
{
    QByteArray markers;
    for (const Entry &entry : entries) {
        const QByteArray text = (entry.first + QStringLiteral(": ") + entry.second).toUtf8();
        // The limit covers key, separator and value together, so that the length field, which
        // counts its own two bytes, stays within 16 bits.
        if (entry.first.isEmpty() || text.size() > maxJpegEntryBytes)
            return false;
        markers.append(char(0xFF)).append(char(0xFE));
        // Big-endian length including these two bytes: "Scale: 0.5" is 10 bytes, so 12 is written
        // as 00 0C.
        markers.append(char((text.size() + 2) >> 8)).append(char((text.size() + 2) & 0xFF));
        markers.append(text);
    }

    const QSet<QString> replaced = keysOf(entries);
    QByteArray out;
    out.reserve(bytes.size() + markers.size());
    out.append(bytes.constData(), 2);
    int insertAt = -1;
    int afterApplications = -1; // JFIF and EXIF stay first, right after the start marker
    int position = 2;
    while (position + 4 <= bytes.size()) {
        if (uchar(bytes.at(position)) != 0xFF)
            break;
        const uchar marker = uchar(bytes.at(position + 1));
        // After the scan header (0xDA) comes compressed data that cannot be stepped over by
        // segment lengths. The walk ends there, and the rest is copied verbatim below.
        if (marker == 0xDA || marker == 0xD9)
            break;
        const int length = (uchar(bytes.at(position + 2)) << 8) | uchar(bytes.at(position + 3));
        if (length < 2 || position + 2 + length > bytes.size())
            break;
        const bool application = marker >= 0xE0 && marker <= 0xEF;
        // An offset into out, not bytes, since dropped comments make the two differ. It stays
        // valid because out only grows behind it until the final insert.
        if (!application && afterApplications < 0)
            afterApplications = out.size();
        bool drop = false;
        if (marker == 0xFE) {
            const QString text = QString::fromUtf8(bytes.constData() + position + 4, length - 2);
            // Matching goes through jpegComment, so replacing Description also drops free-text
            // comments that have no key.
            drop = replaced.contains(jpegComment(text).first);
        }
        if (drop) {
            if (insertAt < 0)
                insertAt = out.size();
        } else {
            out.append(bytes.constData() + position, 2 + length);
        }
        position += 2 + length;
    }
    if (afterApplications < 0)
        afterApplications = out.size();
    out.append(bytes.constData() + position, bytes.size() - position);
    // New markers take the place of the first dropped comment, or follow the leading application
    // segments when nothing was dropped.
    out.insert(insertAt >= 0 ? insertAt : afterApplications, markers);
    bytes = out;
    return true;
}

bool PictureTextWriter::setPngEntries(QByteArray &bytes, const QVector<Entry> &entries)
{
    QByteArray chunks;
    for (const Entry &entry : entries) {
        if (!appendPngText(chunks, entry))
            return false;
    }

    const QSet<QString> replaced = keysOf(entries);
    QByteArray out;
    out.reserve(bytes.size() + chunks.size());
    out.append(bytes.constData(), 8);
    int insertAt = -1;
    int beforeData = -1;
    qint64 position = 8;
    while (position + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + position);
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, hence 12 plus the
        // length. The 64-bit sum cannot wrap for a huge declared length.
        const qint64 end = position + 12 + qint64(length);
        if (length > quint32(0x7fffffff) || end > bytes.size())
            return false; // a broken file is not rewritten
        const QByteArray type = bytes.mid(int(position + 4), 4);
        bool drop = false;
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            const QByteArray data = QByteArray::fromRawData(bytes.constData() + position + 8, int(length));
            const int keywordEnd = data.indexOf('\0');
            // Only the keyword is compared, so a compressed value need not be inflated to be
            // replaced. A text chunk without a terminated, non-empty keyword is kept as it is.
            drop = keywordEnd > 0 && replaced.contains(QString::fromLatin1(data.left(keywordEnd)));
        } else if ((type == "IDAT" || type == "IEND") && beforeData < 0) {
            // The first IDAT fixes the fallback position, so entries with new keys land ahead of
            // the picture data; IEND serves only when no IDAT came before it.
            beforeData = out.size();
        }
        if (drop) {
            if (insertAt < 0)
                insertAt = out.size();
        } else {
            out.append(bytes.constData() + position, int(end - position));
        }
        position = end;
        if (type == "IEND")
            break;
    }
    if (beforeData < 0)
        return false; // no picture data: not a whole PNG
    // Whatever follows IEND is carried over unchanged.
    out.append(bytes.constData() + position, int(bytes.size() - position));
    out.insert(insertAt >= 0 ? insertAt : beforeData, chunks);
    bytes = out;
    return true;
}

bool PictureTextWriter::setFileEntries(const QString &path, const QVector<Entry> &entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Checked before readAll, so an oversized file is never pulled into memory.
    if (file.size() > PictureFileCheck::maximumFileBytes) {
        if (error)
            *error = PictureFileCheck::tooLargeMessage(path);
        return false;
    }
    QByteArray bytes = file.readAll();
    // Closed before the write, because an open handle can block replacing a file on some
    // platforms.
    file.close();
    if (!setEntries(bytes, entries)) {
        if (error)
            *error = QStringLiteral("%1 is no JPEG or PNG picture whose text can be changed").arg(path);
        return false;
    }
    return SafeFileWriter::writeFile(path, bytes, error);
}
