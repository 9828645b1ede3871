/*
 * Reads the text chunks of a PNG into a key/value hash under fixed limits and can at the same time
 * build a copy of the file without them. The path overload checks signature and size, then passes
 * the whole content to the bytes overload, which walks the chunks, verifies each text chunk's CRC
 * and lets decodeChunk split and decode it. The first bad or excessive text chunk ends decoding
 * but not the walk, so the stripped copy still receives the remaining picture chunks. False means
 * only that the input could not be opened or has no PNG signature; a damaged PNG gives true with
 * the entries read so far.
 */
#include "Measurements/PngTextChunks.h"

#include "App/Logger.h"
#include "Measurements/PictureFileCheck.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// Inflates at most maxValueBytes into out, whose memory is reused from call to call (a
// picture's text can be hundreds of values); false on a broken stream or a larger value.
bool inflateBounded(const char *compressed, int size, QByteArray &out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    // An earlier call may have truncated the buffer to a short value, so it is brought back to a
    // working size.
    if (out.size() < 64 * 1024)
        out.resize(64 * 1024);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed));
    stream.avail_in = uInt(size);
    qint64 produced = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        if (produced == out.size()) {
            // The buffer doubles from 64 KiB up to one byte over the limit. That extra byte tells
            // a value of exactly maxValueBytes, which is accepted, from a longer one.
            if (out.size() > PngTextChunks::maxValueBytes) {
                result = Z_MEM_ERROR;
                break;
            }
            out.resize(qMin(out.size() * 2, PngTextChunks::maxValueBytes + 1));
        }
        // Recomputed on each pass because resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        stream.avail_out = uInt(out.size() - produced);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        produced = out.size() - stream.avail_out;
        if (produced > PngTextChunks::maxValueBytes) {
            result = Z_MEM_ERROR;
            break;
        }
        // Input is used up with output space left, so no more can come. With a full buffer, zlib
        // may still hold output, and the loop goes round again. Result stays Z_OK here, which the
        // check after the loop treats as failure.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break; // truncated stream
    }
    // All loop exits lead here, so the zlib state is released on failure too.
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return false;
    out.truncate(int(produced));
    return true;
}

// Splits "keyword\0rest"; false when the keyword is empty, too long or unterminated.
bool takeKeyword(const QByteArray &data, QByteArray &keyword, int &rest)
{
    const int end = data.indexOf('\0');
    if (end <= 0 || end > PngTextChunks::maxKeywordBytes)
        return false;
    keyword = data.left(end);
    // May equal data.size() when the value is empty. For "Title\0Cell" the terminator is at 5 and
    // the value starts at 6.
    rest = end + 1;
    return true;
}

bool decodeChunk(const QByteArray &type, const QByteArray &data, QString &key, QString &value,
                 QByteArray &scratch)
{
    QByteArray keyword;
    int rest = 0;
    if (!takeKeyword(data, keyword, rest))
        return false;
    key = QString::fromLatin1(keyword);
    if (type == "tEXt") {
        value = QString::fromLatin1(data.mid(rest));
        return true;
    }
    if (type == "zTXt") {
        // The byte after the keyword is the compression method; 0, deflate, is the only one
        // accepted.
        if (rest >= data.size() || data.at(rest) != 0)
            return false;
        if (!inflateBounded(data.constData() + rest + 1, data.size() - rest - 1, scratch))
            return false;
        value = QString::fromLatin1(scratch);
        return true;
    }
    // iTXt: compression flag, method, language tag \0, translated keyword \0, text.
    if (rest + 2 > data.size())
        return false;
    const bool compressed = data.at(rest) != 0;
    // With keyword "Title", rest is 6: flag at 6, method at 7, language tag from 8. If both tag
    // and translated keyword are empty, their terminators are at 8 and 9 and the text starts at
    // 10.
    int position = rest + 2;
    for (int field = 0; field < 2; ++field) {
        const int end = data.indexOf('\0', position);
        if (end < 0)
            return false;
        position = end + 1;
    }
    QByteArray text = data.mid(position);
    if (compressed) {
        if (!inflateBounded(text.constData(), text.size(), scratch))
            return false;
        text = scratch;
    }
    value = QString::fromUtf8(text);
    return true;
}

} // namespace

bool PngTextChunks::isPng(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == pngSignature;
}

bool PngTextChunks::isPng(const QByteArray &bytes)
{
    return bytes.startsWith(pngSignature);
}

bool PngTextChunks::read(const QString &path, QHash<QString, QString> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != pngSignature)
        return false;
    if (file.size() > PictureFileCheck::maximumFileBytes)
        return true; // refused as a picture anyway; its text is not worth reading
    // The signature check moved the read position, and the bytes overload needs the signature
    // again.
    file.seek(0);
    return read(file.readAll(), entries, nullptr);
}

bool PngTextChunks::read(const QByteArray &bytes, QHash<QString, QString> &entries, QByteArray *stripped)
{
    if (!isPng(bytes))
        return false;
    if (stripped) {
        stripped->clear();
        stripped->reserve(bytes.size());
        stripped->append(pngSignature);
    }
    qint64 position = 8;
    qint64 textBytes = 0;
    QByteArray scratch;
    bool reading = true; // false once the text ends: the remaining chunks are only copied
    // Asks for 8 bytes, not the 12 of a whole chunk, so that a tail of 8 to 11 bytes enters the
    // loop and is handled as a cut-off chunk.
    while (position + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + position);
        const QByteArray type = bytes.mid(int(position + 4), 4);
        const qint64 end = position + 12 + qint64(length);
        if (length > quint32(0x7fffffff) || end > bytes.size()) {
            // The decoder would allocate the declared length: it gets the file up to here.
            if (stripped)
                stripped->append(QByteArray::fromRawData("\0\0\0\0IEND\xae\x42\x60\x82", 12));
            return true;
        }
        const bool isText = type == "tEXt" || type == "zTXt" || type == "iTXt";
        if (!isText) { // picture data, and all the decoder needs, goes on unread
            if (stripped)
                stripped->append(bytes.constData() + position, int(end - position));
            position = end;
            if (type == "IEND")
                break;
            continue;
        }
        // Advanced before the checks, so each continue below moves on to the next chunk. Text
        // chunks are left out of stripped whether or not they get decoded.
        position = end;
        if (!reading)
            continue;
        // The declared length is tested before any checksum or inflating is spent on the chunk.
        // Entries the caller passed in count towards maxEntries, as the hash is not cleared here.
        if (entries.size() >= maxEntries || length > quint32(maxValueBytes + maxKeywordBytes + 16)) {
            reading = false;
            continue;
        }
        // Position already points past this chunk, so its start is found by going back from end.
        const char *chunk = bytes.constData() + end - 12 - length;
        const QByteArray data = QByteArray::fromRawData(chunk + 8, int(length));
        const quint32 expected = qFromBigEndian<quint32>(chunk + 8 + length);
        // The CRC runs over the type first and is then continued over the data, the order in which
        // they are stored.
        uLong actual = crc32(0L, reinterpret_cast<const Bytef *>(chunk + 4), 4);
        actual = crc32(actual, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
        QString key, value;
        if (quint32(actual) != expected || !decodeChunk(type, data, key, value, scratch) || value.size() > maxValueBytes) {
            reading = false; // malformed: keep what was read before it
            continue;
        }
        // Repeated keys add to the total each time, even though only one value is kept.
        textBytes += value.size();
        if (textBytes > maxTotalTextBytes) {
            Logger::getInstance().Log(QStringLiteral("Picture text beyond %1 bytes is not read")
                                          .arg(maxTotalTextBytes),
                                      "PngTextChunks::read", __LINE__);
            reading = false;
            continue;
        }
        // A later chunk with the same keyword replaces the earlier value.
        entries.insert(key, value);
    }
    // Copies what follows IEND, or a remainder shorter than 8 bytes.
    if (stripped && position < bytes.size())
        stripped->append(bytes.constData() + position, int(bytes.size() - position));
    return true;
}
