#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

// Changes text entries of a JPEG or PNG file in place: only the entries named are
// replaced (JPEG comment markers "key: value", PNG text chunks), every other byte of the
// file stays as it was, so the pixels are never encoded again and EXIF, colour profiles
// and the other entries survive. The format is read from the content, not the name.
class PictureTextWriter
{
public:
    using Entry = QPair<QString, QString>;

    // A JPEG comment marker holds at most 65,533 bytes.
    static constexpr int maxJpegEntryBytes = 65533;

    // False (bytes unchanged) when bytes is neither a JPEG nor a PNG, or an entry does
    // not fit its marker or chunk.
    static bool setEntries(QByteArray &bytes, const QVector<Entry> &entries);
    // The same on a file, which is replaced atomically; false with the file unchanged and
    // error set when it cannot be read, is no JPEG or PNG, or cannot be written.
    static bool setFileEntries(const QString &path, const QVector<Entry> &entries, QString *error = nullptr);
    // The key and value of a JPEG comment's text, as the toolkit's reader takes them.
    static Entry jpegComment(const QString &text);

private:
    static bool setJpegEntries(QByteArray &bytes, const QVector<Entry> &entries);
    static bool setPngEntries(QByteArray &bytes, const QVector<Entry> &entries);
};
