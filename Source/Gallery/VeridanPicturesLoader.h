#pragma once

#include <QCache>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include "Imaging/PictureLimits.h"

#include <atomic>

// Makes the picture strip's thumbnails and file-type icons on a thread of its own.
// A request lists a folder; the worker handles its files in order, reports progress
// after each and done() at the end. Picture thumbnails stay in a byte-capped LRU cache,
// so listing a folder again only reads files that are new or were dropped.
class VeridanPicturesLoader : public QThread
{
    Q_OBJECT

public:
    static constexpr int defaultCacheBytes = 256 * 1024 * 1024;
    // Pictures declaring more pixels than this are never decoded (folders are untrusted).
    static constexpr qint64 maxPixels = PictureLimits::maxPixels;

    VeridanPicturesLoader();
    ~VeridanPicturesLoader() override;

    void createThumbnails(const QString &folder, const QStringList &imageFilters,
                          const QStringList &documentFilters, bool reverseNameOrder);
    QMap<QString, QImage> getThumbnails();
    void removeThumbnail(const QString &path);

    void setCacheLimit(int bytes);
    int cacheBytes();
    int cacheCount();
    // Number of files read so far (cached thumbnails are not read).
    int decodeCount() const { return decodes; }

    // Size of a thumbnail whose longer side is size, integer arithmetic, no side below 1.
    static QSize thumbnailSize(const QSize &picture, int size);
    // Where a file's icon comes from and its longer side, chosen by the exact extension.
    static QString iconSource(const QString &path, int *size);
    // The cache key: capillaroscopy context and the file's own normalised folder and name.
    static QString cacheKey(const QString &context, const QString &path);

signals:
    void done();
    void setLoading(int percent);

protected:
    void run() override;

private:
    QImage makeThumbnail(const QString &source, int size);
    static QString cacheContext();
    void runPass(const QString &context);
    void finishPass();

    bool running = true;
    QMutex mutex;
    QWaitCondition wakeUp;
    QMap<QString, QImage> thumbnails;
    QStringList files;
    QString folder;
    QCache<QString, QImage> cache;
    bool restart = false;
    int index = 0;
    std::atomic<int> decodes{0};
};
