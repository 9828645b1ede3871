#include "Measurements/PictureFileCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

QString cannotOpen(const QString &path, const char *reason)
{
    return QCoreApplication::translate("VeridanMainWindow", "The picture \"%1\" cannot be opened: %2")
        .arg(QFileInfo(path).fileName(), QCoreApplication::translate("VeridanMainWindow", reason));
}

const char *const notAPicture = QT_TRANSLATE_NOOP("VeridanMainWindow", "it is not a readable picture.");
const char *const tooLarge = QT_TRANSLATE_NOOP("VeridanMainWindow", "it is too large to be shown.");

} // namespace

bool PictureFileCheck::isPictureSuffix(const QString &suffix)
{
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                         QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("png")};
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

QString PictureFileCheck::probe(const QString &path)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return unreadableMessage(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return unreadableMessage(path);
    if (size.width() > maximumSide || size.height() > maximumSide)
        return cannotOpen(path, tooLarge);
    const QImage::Format format = reader.imageFormat();
    const int bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    if (qint64(size.width()) * size.height() * std::max(bitsPerPixel, 32) / 8 > maximumBytes)
        return cannotOpen(path, tooLarge);
    return QString();
}

QString PictureFileCheck::unreadableMessage(const QString &path)
{
    return cannotOpen(path, notAPicture);
}

QString PictureFileCheck::load(const QString &path, QImage *picture)
{
    const QString refused = probe(path);
    if (!refused.isEmpty())
        return refused;
    QImage decoded = QImageReader(path).read();
    if (decoded.isNull())
        return unreadableMessage(path);
    *picture = decoded;
    return QString();
}

QString PictureFileCheck::formatText(const QSize &size)
{
    return QCoreApplication::translate("VeridanMainWindow", "Format: ") + QString::number(size.width()) +
           QLatin1Char('x') + QString::number(size.height());
}
