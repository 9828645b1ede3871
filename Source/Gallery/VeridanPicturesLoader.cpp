/*
 * Turns a folder listing into thumbnails on a worker thread. createThumbnails, called from
 * outside, replaces the file list under the mutex, sets restart and wakes the worker. run then
 * alternates between runPass, which works through the list, and finishPass, which emits done() and
 * sleeps until the next request or the shutdown. The mutex guards the list, the results, the cache
 * and the flags, but is released while a file is decoded or a signal is emitted, so the worker
 * checks restart each time it has the lock back.
 */
#include "Gallery/VeridanPicturesLoader.h"

#include "App/ElapsedTimeLogger.h"
#include "App/VeridanCustom.h"
#include "Platform/ThreadEndMark.h"
#include "Imaging/PictureLimits.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QTime>
#include <memory>

namespace {

// A control character between the key parts keeps them from running together: the values 1 and 23
// would otherwise join to the same text as 12 and 3.
const QChar keySeparator(0x1f);

bool isReadableFormat(const QByteArray &format)
{
    return format == "jpeg" || format == "png" || format == "bmp" || format == "tiff";
}

QStringList listFiles(const QDir &dir, const QStringList &filters, bool reverseNameOrder)
{
    // Without the reversed name order, files come by modification time, newest first.
    const QDir::SortFlags sort = reverseNameOrder ? QDir::SortFlags(QDir::Name | QDir::Reversed)
                                                  : QDir::SortFlags(QDir::Time);
    return dir.entryList(filters, QDir::Files, sort);
}

} // namespace

VeridanPicturesLoader::VeridanPicturesLoader()
{
    cache.setMaxCost(defaultCacheBytes);
    qDebug() << "VeridanPicturesLoader::VeridanPicturesLoader";
}

VeridanPicturesLoader::~VeridanPicturesLoader()
{
    qDebug() << "VeridanPicturesLoader::~VeridanPicturesLoader";
    {
        QMutexLocker lock(&mutex);
        // Clearing running and files under the lock makes a pass end at its next check and keeps
        // finishPass from sleeping again. The members may go only after wait has confirmed that
        // the thread is finished.
        running = false;
        files.clear();
        wakeUp.wakeAll();
    }
    while (!wait(500))
        qDebug() << "VeridanPicturesLoader::~VeridanPicturesLoader" << "Still running";
    thumbnails.clear();
    cache.clear();
    qDebug() << "VeridanPicturesLoader::~VeridanPicturesLoader" << "end";
}

void VeridanPicturesLoader::createThumbnails(const QString &folder, const QStringList &imageFilters,
                                             const QStringList &documentFilters,
                                             bool reverseNameOrder)
{
    qDebug() << "VeridanPicturesLoader::createThumbnails" << folder;
    QMutexLocker lock(&mutex);
    // The listing below also runs under the lock, so the worker cannot pair the new folder with
    // the old names. Results of the previous request are dropped at once.
    restart = true;
    index = 0;
    thumbnails.clear();
    this->folder = folder;
    const QDir dir(folder);
    files = listFiles(dir, imageFilters, reverseNameOrder)
            + listFiles(dir, documentFilters, reverseNameOrder);
    wakeUp.wakeAll();
    qDebug() << "VeridanPicturesLoader::createThumbnails" << "end";
}

QMap<QString, QImage> VeridanPicturesLoader::getThumbnails()
{
    QMutexLocker lock(&mutex);
    return thumbnails;
}

// Drops the cache entry only; the map returned by getThumbnails is unchanged. The key holds no
// file time or size, so a file overwritten under the same name keeps its old thumbnail while the
// entry stays cached.
void VeridanPicturesLoader::removeThumbnail(const QString &path)
{
    qDebug() << "VeridanPicturesLoader::removeThumbnail" << path;
    const QString key = cacheKey(cacheContext(), path);
    QMutexLocker lock(&mutex);
    cache.remove(key);
}

void VeridanPicturesLoader::setCacheLimit(int bytes)
{
    QMutexLocker lock(&mutex);
    cache.setMaxCost(bytes);
}

int VeridanPicturesLoader::cacheBytes()
{
    QMutexLocker lock(&mutex);
    return cache.totalCost();
}

int VeridanPicturesLoader::cacheCount()
{
    QMutexLocker lock(&mutex);
    return cache.count();
}

// The divisor is the longer side, so it is not zero for a picture with one empty side. With size
// 170, 4000 x 3000 gives 170 x 127, and 10000 x 10 gives a height of 0 that is raised to 1.
QSize VeridanPicturesLoader::thumbnailSize(const QSize &picture, int size)
{
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    QSize result(size, size);
    if (w > h)
        result.setHeight(int(size * h / w));
    else if (w < h)
        result.setWidth(int(size * w / h));
    return result.expandedTo(QSize(1, 1));
}

QString VeridanPicturesLoader::iconSource(const QString &path, int *size)
{
    struct Icon { const char *extension; const char *file; int size; };
    static const Icon icons[] = {
        {"txt", "txt.png", 170},        {"doc", "doc_icon.png", 80}, {"docx", "docx_icon.png", 80},
        {"xls", "xlsx.png", 80},        {"xlsx", "xlsx.png", 80},    {"pdf", "pdf50x50.png", 80},
        {"dxf", "dxf-icon.png", 80},    {"avi", "avi_icon.png", 60}, {"wav", "wav_icon.png", 60},
    };
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    for (const Icon &icon : icons) {
        if (extension == QLatin1String(icon.extension)) {
            *size = icon.size;
            return QStringLiteral(":/Tessal/images/color icons/") + QLatin1String(icon.file);
        }
    }
    *size = 170;
    return path;
}

QString VeridanPicturesLoader::cacheKey(const QString &context, const QString &path)
{
    const QFileInfo info(path);
    return context + keySeparator + QDir::cleanPath(info.absolutePath()) + keySeparator
           + info.fileName();
}

QString VeridanPicturesLoader::cacheContext()
{
    return readSettingValue(QString(), QStringLiteral("currentID")) + keySeparator
           + readSettingValue(QString(), QStringLiteral("currentFinger")) + keySeparator
           + readSettingValue(QString(), QStringLiteral("currentExamination"));
}

QImage VeridanPicturesLoader::makeThumbnail(const QString &source, int size)
{
    ++decodes;
    // The reader does not own the device, so the device is declared first and outlives it.
    const std::unique_ptr<QIODevice> file = PictureLimits::openBounded(source);
    QImageReader reader(file.get());
    const QSize declared = reader.size(); // a top-down BMP declares a negative height
    const QSize full(declared.width(), qAbs(declared.height()));
    if (full.width() <= 0 || full.height() <= 0 || !isReadableFormat(reader.format()))
        return QImage();
    // Judged from the declared size before any pixels are decoded; the product is formed in 64
    // bits so that it cannot wrap.
    if (qint64(full.width()) * full.height() > maxPixels)
        return QImage();
    reader.setScaledSize(thumbnailSize(full, size));
    return reader.read();
}

void VeridanPicturesLoader::run()
{
    const ThreadEndMark end(this);
    qDebug() << "VeridanPicturesLoader::run";
    forever {
        {
            QMutexLocker lock(&mutex);
            if (!running)
                return;
        }
        ElapsedTimeLogger timing(QTime::currentTime(), QStringLiteral("load images thread"),
                                 "VeridanPicturesLoader::run", __LINE__);
        runPass(cacheContext());
        finishPass();
    }
}

void VeridanPicturesLoader::runPass(const QString &context)
{
    QMutexLocker lock(&mutex);
    restart = false;
    index = 0;
    while (index < files.size()) {
        const QString name = files.at(index);
        // Plain joining, so the folder must end with a separator.
        const QString path = folder + name;
        const QString key = cacheKey(context, path);
        QImage thumbnail;
        if (const QImage *cached = cache.object(key)) {
            thumbnail = *cached;
        } else {
            int size = 0;
            const QString source = iconSource(path, &size);
            lock.unlock();
            thumbnail = makeThumbnail(source, size);
            lock.relock();
            // The list was replaced or cleared during decoding. This thumbnail belongs to the old
            // request and is thrown away before it reaches the cache or the results.
            if (restart || files.isEmpty()) {
                restart = false;
                index = 0;
                continue;
            }
            // The cache owns the copy and may delete it at once if it costs more than the limit,
            // so the local image is used below. Failed reads are not cached and are tried again in
            // a later pass.
            if (!thumbnail.isNull())
                cache.insert(key, new QImage(thumbnail), int(thumbnail.sizeInBytes()));
        }
        thumbnails.insert(name, thumbnail);
        // The added 0.01 keeps the value below 100: with four files the steps are 24, 49, 74 and
        // 99. The end is announced by done().
        const int percent = int((index + 1) * 100 / (files.size() + 0.01));
        ++index;
        const bool report = running;
        // A slot connected directly may call getThumbnails, which would deadlock on this
        // non-recursive mutex if it were still held.
        lock.unlock();
        if (report)
            emit setLoading(percent);
        lock.relock();
        if (restart) {
            restart = false;
            index = 0;
        }
    }
    // A request that came with no files is answered by this very pass.
    restart = false;
}

void VeridanPicturesLoader::finishPass()
{
    QMutexLocker lock(&mutex);
    // A request that arrived since the pass ended gets a pass of its own first.
    if (!running || restart)
        return;
    lock.unlock();
    emit done();
    lock.relock();
    // Both flags are tested under the lock before sleeping, so a request made during done() is not
    // missed, and a spurious wake-up just sleeps again.
    while (running && !restart)
        wakeUp.wait(&mutex);
}
