#pragma once

#include "Imaging/PictureLimits.h"

#include <QHash>
#include <QImage>
#include <QString>

// Opening a picture file for the still view. Qt 5 sets no allocation limit on decoding,
// so a small file that declares a huge size could exhaust memory: the declared size is
// checked before anything is decoded, and the file's text is read once, within a budget.
class PictureFileCheck
{
public:
    static constexpr int maximumSide = 32768;
    static constexpr qint64 maximumBytes = qint64(1) << 30;
    // The one picture-size cap of every reader of user pictures.
    static constexpr qint64 maximumPixels = PictureLimits::maxPixels;
    // A picture file is read whole once; a larger file is no picture of ours.
    static constexpr qint64 maximumFileBytes = qint64(1) << 30;

    // The suffixes the Open dialog offers ("jpg", "jpeg", "bmp", "tif", "tiff", "png"),
    // compared whole and without regard to case.
    static bool isPictureSuffix(const QString &suffix);

    // The checks made before anything is decoded, on the bytes the decoder will see: an
    // empty text when they declare a readable picture of an acceptable size, else the
    // message naming path.
    static QString probeData(const QByteArray &bytes, const QString &path);
    // The message for a file that cannot be decoded.
    static QString unreadableMessage(const QString &path);
    static QString tooLargeMessage(const QString &path);

    // Reads the file once: its text entries (PNG text chunks, JPEG comments, within their
    // budget) go to entries, the rest is checked and decoded into picture. On failure
    // returns a translated message naming the file and leaves picture untouched.
    static QString load(const QString &path, QImage *picture, QHash<QString, QString> *entries = nullptr);

    // "Format: <width>x<height>", translated in the main window's context.
    static QString formatText(const QSize &size);
};
