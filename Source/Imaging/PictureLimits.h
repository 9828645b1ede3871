#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class QImageReader;

// Picture files come from folders the user does not control: a small file can declare a
// huge picture. Whatever decodes such a file reads the declared size first.
class PictureLimits
{
public:
    PictureLimits() = delete;

    // Pictures declaring more pixels than this are never decoded.
    static constexpr qint64 maxPixels = 150LL * 1000 * 1000;

    static bool withinLimit(const QSize &size);

    // Decoders allocate the whole picture before they find out how much data the file holds.
    // Up to plainDecodeBytes that is accepted from any file; beyond it the file must hold at
    // least one byte for every maxCompression decoded ones, more than deflate (1032:1 at best)
    // or JPEG leaves of any real picture. A file of a few hundred bytes declaring 100 million
    // pixels is damaged or hostile, and would cost the program half a gigabyte.
    static constexpr qint64 plainDecodeBytes = qint64(256) << 20;
    static constexpr qint64 maxCompression = 1024;
    static bool holdsDeclaredSize(const QSize &size, QImage::Format format, qint64 encodedBytes);
    // withinLimit and holdsDeclaredSize for what reader declares, of encodedBytes of data.
    static bool decodable(QImageReader &reader, qint64 encodedBytes);

    // The offset of the first PNG chunk of bytes whose declared length runs past the end
    // (the decoder would allocate that length before noticing), or -1 when there is none
    // or bytes is no PNG. Only the chunk headers are looked at.
    static qint64 pngCutOffset(const QByteArray &bytes);
    static qint64 pngCutOffset(QIODevice &device);
    // The PNG bytes up to offset with an end chunk after them.
    static QByteArray pngCutAt(const QByteArray &bytes, qint64 offset);
    // The file to hand a decoder: the file itself, or for a PNG with a chunk that claims
    // more than the file holds, a copy that ends before that chunk. Null when the file
    // cannot be opened.
    static std::unique_ptr<QIODevice> openBounded(const QString &path);
    // The size the file declares, read without decoding; an invalid size when the file
    // is no readable picture or declares more than maxPixels.
    static QSize boundedSize(const QString &path);
    // The picture, read only when its declared size is within the limit; a null picture
    // when the file is unreadable or too large.
    static QImage read(const QString &path);
    // The picture held in data (a stored file); a null image when it is no readable
    // picture or declares more than maxPixels.
    static QImage readBounded(const QByteArray &data);
};
