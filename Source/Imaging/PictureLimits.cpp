#include "Imaging/PictureLimits.h"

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
