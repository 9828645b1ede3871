/*
 * Decides from declared sizes and chunk headers whether a picture may be decoded, and decodes it
 * if so. The reading methods first look for a PNG chunk that overruns the data and cut the data
 * before it, then let decodable compare the declared size with the pixel limit and the encoded
 * length. Only after both steps does QImageReader::read run. findCut holds the single chunk walk,
 * used for bytes in memory and for devices alike.
 */
#include "Imaging/PictureLimits.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

const char pngSignature[] = "\x89PNG\r\n\x1a\n";
// An empty IEND chunk: length, type and its CRC.
const char pngEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";

// Walks the chunk headers through read(offset, 8 bytes); size is the whole length.
template<typename ReadHeader>
qint64 findCut(qint64 size, ReadHeader readHeader)
{
    char header[8];
    if (size < 8 || !readHeader(0, header) || memcmp(header, pngSignature, 8) != 0)
        return -1;
    qint64 position = 8;
    while (position + 8 <= size) {
        if (!readHeader(position, header))
            return -1;
        const quint32 length = qFromBigEndian<quint32>(header);
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC. The first one, at 8 with
        // 13 bytes of data, ends at 33. The sum is 64 bits wide, so a huge length cannot wrap
        // round.
        const qint64 end = position + 12 + qint64(length);
        // PNG allows lengths up to 2^31 - 1. The cut lies at the start of the chunk, so the
        // complete chunks before it are kept.
        if (length > 0x7fffffffu || end > size)
            return position;
        if (memcmp(header + 4, "IEND", 4) == 0)
            return -1;
        position = end;
    }
    return -1;
}

// The bytes a decoder allocates for size in format (32 bits a pixel when it is unknown).
qint64 decodedBytes(const QSize &size, QImage::Format format)
{
    const int bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    // The factors are widened first, since the product of two int sides can overflow int.
    const qint64 pixels = qint64(qAbs(size.width())) * qAbs(qint64(size.height()));
    return pixels * std::max(bitsPerPixel, 8) / 8;
}

} // namespace

bool PictureLimits::withinLimit(const QSize &size)
{
    // A top-down BMP declares a negative height.
    const qint64 width = size.width();
    const qint64 height = qAbs(qint64(size.height()));
    return size != QSize() && width > 0 && height > 0 && width * height <= maxPixels;
}

bool PictureLimits::holdsDeclaredSize(const QSize &size, QImage::Format format, qint64 encodedBytes)
{
    // For 100 million pixels of 32 bits, bytes is 400000000. That exceeds the plain 268435456, so
    // the data must be at least 390625 bytes long.
    const qint64 bytes = decodedBytes(size, format);
    return bytes <= plainDecodeBytes || bytes <= encodedBytes * maxCompression;
}

bool PictureLimits::decodable(QImageReader &reader, qint64 encodedBytes)
{
    // A reader that cannot tell the size returns an invalid one, which withinLimit refuses.
    const QSize size = reader.size();
    return withinLimit(size) && holdsDeclaredSize(size, reader.imageFormat(), encodedBytes);
}

qint64 PictureLimits::pngCutOffset(const QByteArray &bytes)
{
    return findCut(bytes.size(), [&bytes](qint64 at, char *header) {
        // findCut asks only for offsets with eight bytes left, so the copy stays inside the array.
        memcpy(header, bytes.constData() + at, 8);
        return true;
    });
}

qint64 PictureLimits::pngCutOffset(QIODevice &device)
{
    const qint64 start = device.pos();
    const qint64 cut = findCut(device.size(), [&device](qint64 at, char *header) {
        return device.seek(at) && device.read(header, 8) == 8;
    });
    device.seek(start);
    return cut;
}

QByteArray PictureLimits::pngCutAt(const QByteArray &bytes, qint64 offset)
{
    // The length is given because the end chunk begins with zero bytes, at which a C string would
    // stop.
    return bytes.left(int(offset)) + QByteArray(pngEnd, 12);
}

std::unique_ptr<QIODevice> PictureLimits::openBounded(const QString &path)
{
    // Unbuffered: the walk reads eight bytes a chunk, not the whole file through a buffer.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    const qint64 cut = pngCutOffset(*file);
    if (cut < 0) {
        // Decoders read in small pieces: a buffered file again.
        file->close();
        if (!file->open(QIODevice::ReadOnly))
            return nullptr;
        return file;
    }
    file->seek(0);
    auto copy = std::make_unique<QBuffer>();
    copy->setData(pngCutAt(file->read(cut), cut));
    copy->open(QIODevice::ReadOnly);
    return copy;
}

QSize PictureLimits::boundedSize(const QString &path)
{
    const std::unique_ptr<QIODevice> device = openBounded(path);
    if (!device)
        return QSize();
    // The reader only borrows the device, which is declared before it and so outlives it.
    QImageReader reader(device.get());
    const QSize size = reader.size();
    // The sign of a top-down height is dropped, so callers get positive sides.
    return decodable(reader, device->size()) ? QSize(qAbs(size.width()), qAbs(size.height())) : QSize();
}

QImage PictureLimits::read(const QString &path)
{
    const std::unique_ptr<QIODevice> device = openBounded(path);
    if (!device)
        return QImage();
    QImageReader reader(device.get());
    if (!decodable(reader, device->size()))
        return QImage();
    return reader.read();
}

QImage PictureLimits::readBounded(const QByteArray &data)
{
    QBuffer buffer;
    const qint64 cut = pngCutOffset(data);
    buffer.setData(cut < 0 ? data : pngCutAt(data, cut));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!decodable(reader, buffer.size()))
        return QImage();
    return reader.read();
}
