#include "Measurements/PngTextChunks.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// Inflates at most maxValueBytes; false on a broken stream or a larger value.
bool inflateBounded(const QByteArray &compressed, QByteArray &out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    out.resize(0);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.append(chunk.constData(), chunk.size() - int(stream.avail_out));
        if (out.size() > PngTextChunks::maxValueBytes) {
            result = Z_MEM_ERROR;
            break;
        }
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break; // truncated stream
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

// Splits "keyword\0rest"; false when the keyword is empty, too long or unterminated.
bool takeKeyword(const QByteArray &data, QByteArray &keyword, int &rest)
{
    const int end = data.indexOf('\0');
    if (end <= 0 || end > PngTextChunks::maxKeywordBytes)
        return false;
    keyword = data.left(end);
    rest = end + 1;
    return true;
}

bool decodeChunk(const QByteArray &type, const QByteArray &data, QString &key, QString &value)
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
        if (rest >= data.size() || data.at(rest) != 0)
            return false;
        QByteArray text;
        if (!inflateBounded(data.mid(rest + 1), text))
            return false;
        value = QString::fromLatin1(text);
        return true;
    }
    // iTXt: compression flag, method, language tag \0, translated keyword \0, text.
    if (rest + 2 > data.size())
        return false;
    const bool compressed = data.at(rest) != 0;
    int position = rest + 2;
    for (int field = 0; field < 2; ++field) {
        const int end = data.indexOf('\0', position);
        if (end < 0)
            return false;
        position = end + 1;
    }
    QByteArray text = data.mid(position);
    if (compressed) {
        QByteArray inflated;
        if (!inflateBounded(text, inflated))
            return false;
        text = inflated;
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

bool PngTextChunks::read(const QString &path, QHash<QString, QString> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != pngSignature)
        return false;
    while (entries.size() < maxEntries) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4, 4);
        if (type == "IEND")
            break;
        const bool isText = type == "tEXt" || type == "zTXt" || type == "iTXt";
        // A text chunk longer than a compressed value can be is malformed; other chunks
        // (the picture data) are skipped without reading them.
        if (length > quint32(0x7fffffff) || (isText && length > quint32(maxValueBytes + maxKeywordBytes + 16)))
            break;
        if (!isText) {
            if (!file.seek(file.pos() + qint64(length) + 4))
                break;
            continue;
        }
        const QByteArray data = file.read(qint64(length));
        const QByteArray crc = file.read(4);
        if (data.size() != int(length) || crc.size() != 4)
            break;
        const quint32 expected = qFromBigEndian<quint32>(crc.constData());
        uLong actual = crc32(0L, reinterpret_cast<const Bytef *>(type.constData()), 4);
        actual = crc32(actual, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
        if (quint32(actual) != expected)
            break;
        QString key, value;
        if (!decodeChunk(type, data, key, value))
            break;
        if (value.size() > maxValueBytes)
            break;
        entries.insert(key, value);
    }
    return true;
}
