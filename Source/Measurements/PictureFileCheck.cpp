/*
 * Opens a picture file under limits on file size, side length, pixel count and decoded memory.
 * load reads the file once, splits off its text, has probeData judge the remaining bytes and
 * decodes them only when no objection comes back. Errors travel as translated messages, and an
 * empty string means success. The caller's picture and entries are written at the very end, so a
 * refused file changes neither.
 */
#include "Measurements/PictureFileCheck.h"

#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PngTextChunks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

QString cannotOpen(const QString &path, const char *reason)
{
    // Both parts are filled in by one arg call, so a file name that contains "%2" is not itself
    // replaced. The folder is left out of the message.
    return QCoreApplication::translate("VeridanMainWindow", "The picture \"%1\" cannot be opened: %2")
        .arg(QFileInfo(path).fileName(), QCoreApplication::translate("VeridanMainWindow", reason));
}

// The macro only marks the texts for translation; cannotOpen translates them when a message is
// built.
const char *const notAPicture = QT_TRANSLATE_NOOP("VeridanMainWindow", "it is not a readable picture.");
const char *const tooLarge = QT_TRANSLATE_NOOP("VeridanMainWindow", "it is too large to be shown.");

} // namespace

bool PictureFileCheck::isPictureSuffix(const QString &suffix)
{
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                         QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("png")};
    // The suffix is expected without its dot: "JPG" matches, ".jpg" does not.
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

QString PictureFileCheck::probeData(const QByteArray &bytes, const QString &path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return unreadableMessage(path);
    // A top-down BMP declares a negative height; the toolkit decodes it all the same.
    const QSize declared = reader.size();
    // A format that does not tell its size gives an invalid QSize. Such a file is refused, since
    // none of the limits below could be checked.
    if (declared.width() <= 0 || declared.height() == 0 || declared == QSize())
        return unreadableMessage(path);
    const QSize size(declared.width(), qAbs(declared.height()));
    // The sides have a limit of their own: 40000 x 1 holds few pixels and is refused all the same.
    if (size.width() > maximumSide || size.height() > maximumSide
        || qint64(size.width()) * size.height() > maximumPixels)
        return tooLargeMessage(path);
    const QImage::Format format = reader.imageFormat();
    const int bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    // At least 32 bits per pixel are counted, even for grey or 1-bit pictures. At that depth 16384
    // x 16384 comes to exactly the limit of 1 GiB, and at 64 bits to twice as much.
    if (qint64(size.width()) * size.height() * std::max(bitsPerPixel, 32) / 8 > maximumBytes)
        return tooLargeMessage(path);
    if (!PictureLimits::holdsDeclaredSize(size, format, bytes.size()))
        return unreadableMessage(path);
    return QString();
}

QString PictureFileCheck::unreadableMessage(const QString &path)
{
    return cannotOpen(path, notAPicture);
}

QString PictureFileCheck::tooLargeMessage(const QString &path)
{
    return cannotOpen(path, tooLarge);
}

QString PictureFileCheck::load(const QString &path, QImage *picture, QHash<QString, QString> *entries)
{
    QHash<QString, QString> text;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableMessage(path);
    // This has to come before readAll, which takes the whole file into memory.
    if (file.size() > maximumFileBytes)
        return tooLargeMessage(path);
    const QByteArray bytes = file.readAll();
    file.close();

    // The decoder sees the file without its text, so the text is read once, by us.
    QByteArray decodable;
    // The PNG reader is tried only when the bytes are no JPEG. When neither takes them, the
    // decoder gets the file as it is.
    const bool textRead = PictureMetadataBlock::readJpegComments(bytes, text, &decodable)
                          || PngTextChunks::read(bytes, text, &decodable);
    if (!textRead)
        decodable = bytes;

    const QString refused = probeData(decodable, path);
    if (!refused.isEmpty())
        return refused;
    QBuffer buffer(&decodable);
    buffer.open(QIODevice::ReadOnly);
    QImage decoded = QImageReader(&buffer).read();
    if (decoded.isNull())
        return unreadableMessage(path);
    // For the other formats the text comes from the decoded picture instead.
    if (!textRead) {
        for (const QString &key : decoded.textKeys())
            text.insert(key, decoded.text(key));
    }
    *picture = decoded;
    if (entries)
        *entries = text;
    return QString();
}

QString PictureFileCheck::formatText(const QSize &size)
{
    return QCoreApplication::translate("VeridanMainWindow", "Format: ") + QString::number(size.width()) +
           QLatin1Char('x') + QString::number(size.height());
}
