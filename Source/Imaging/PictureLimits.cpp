#include "Imaging/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

bool PictureLimits::withinLimit(const QSize &size)
{
    return size.width() > 0 && size.height() > 0
           && qint64(size.width()) * size.height() <= maxPixels;
}

QSize PictureLimits::boundedSize(const QString &path)
{
    const QSize size = QImageReader(path).size();
    return withinLimit(size) ? size : QSize();
}

QImage PictureLimits::read(const QString &path)
{
    if (!boundedSize(path).isValid())
        return QImage();
    return QImageReader(path).read();
}

QImage PictureLimits::readBounded(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!withinLimit(reader.size()))
        return QImage();
    return reader.read();
}
