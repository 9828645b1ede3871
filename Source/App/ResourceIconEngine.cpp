#include "App/ResourceIconEngine.h"

#include "App/ResourcePicture.h"

#include <QFile>
#include <QPixmap>

QIcon &ResourceIconEngine::pictures()
{
    // In the order the files came, as the toolkit's engine keeps them.
    for (const PendingFile &file : qAsConst(pending)) {
        const QPixmap picture = ResourcePicture::pixmap(file.name);
        if (!picture.isNull()) // a missing file gives no entry, as with the toolkit's engine
            decoded.addPixmap(picture, file.mode, file.state);
    }
    pending.clear();
    return decoded;
}

bool ResourceIconEngine::hasPendingFile() const
{
    for (const PendingFile &file : pending) {
        if (QFile::exists(file.name))
            return true;
    }
    return false;
}

void ResourceIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // QIcon::paint has aligned the rectangle already; centring it again changes nothing.
    pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ResourceIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return pictures().actualSize(size, mode, state);
}

QPixmap ResourceIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return pictures().pixmap(size, mode, state);
}

void ResourceIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    pictures().addPixmap(pixmap, mode, state);
}

// Our icons are one picture a file, added without a size: the picture's own size serves.
// Only our resources wait; a file on disk is read now, before it can change or go.
void ResourceIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
    pending.append({fileName, mode, state});
    if (!fileName.startsWith(QLatin1String(":/")))
        pictures();
}

QString ResourceIconEngine::key() const
{
    return QStringLiteral("ResourceIconEngine");
}

QIconEngine *ResourceIconEngine::clone() const
{
    return new ResourceIconEngine(*this);
}

void ResourceIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::AvailableSizesHook: {
        auto *argument = static_cast<QIconEngine::AvailableSizesArgument *>(data);
        argument->sizes = pictures().availableSizes(argument->mode, argument->state);
        break;
    }
    case QIconEngine::IsNullHook:
        // Every button's size hint asks; the answer needs the files, not their pixels.
        *static_cast<bool *>(data) = decoded.isNull() && !hasPendingFile();
        break;
    default:
        QIconEngine::virtual_hook(id, data);
    }
}
