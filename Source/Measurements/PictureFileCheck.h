#pragma once

#include <QImage>
#include <QString>

// Opening a picture file for the still view. Qt 5 sets no allocation limit on decoding,
// so a small file that declares a huge size could exhaust memory: the declared size is
// checked before anything is decoded.
class PictureFileCheck
{
public:
    static constexpr int maximumSide = 32768;
    static constexpr qint64 maximumBytes = qint64(1) << 30;

    // The suffixes the Open dialog offers ("jpg", "jpeg", "bmp", "tif", "tiff", "png"),
    // compared whole and without regard to case.
    static bool isPictureSuffix(const QString &suffix);

    // The checks of `load` before anything is decoded: an empty text when the file
    // declares a readable picture of an acceptable size, else the message.
    static QString probe(const QString &path);
    // The message for a file that cannot be decoded.
    static QString unreadableMessage(const QString &path);

    // Decodes the file into `picture`; on failure returns a translated message naming the
    // file and leaves `picture` untouched.
    static QString load(const QString &path, QImage *picture);

    // "Format: <width>x<height>", translated in the main window's context.
    static QString formatText(const QSize &size);
};
