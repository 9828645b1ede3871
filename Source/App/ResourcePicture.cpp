#include "App/ResourcePicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace ResourcePicture {

QImage image(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull()) // not the format its name says: let the toolkit find it
        picture = QImageReader(path).read();
    return picture;
}

QPixmap pixmap(const QString &path)
{
    return QPixmap::fromImage(image(path));
}

} // namespace ResourcePicture
