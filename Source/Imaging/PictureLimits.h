#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Picture files come from folders the user does not control: a small file can declare a
// huge picture. Whatever decodes such a file reads the declared size first.
class PictureLimits
{
public:
    PictureLimits() = delete;

    // Pictures declaring more pixels than this are never decoded.
    static constexpr qint64 maxPixels = 150LL * 1000 * 1000;

    static bool withinLimit(const QSize &size);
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
