#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Reads the text entries (tEXt, zTXt, iTXt) of a PNG file with fixed bounds, so a block
// of any size reads back whole and a hostile file costs no more than its bounds.
class PngTextChunks
{
public:
    static constexpr int maxKeywordBytes = 79;
    static constexpr int maxValueBytes = 1 << 20;
    static constexpr int maxEntries = 400016;
    // All text of one picture together. A block of 100,000 rows (the table's cap) holds
    // about 2.5 MB of values; beyond this budget the rest of the text is not read.
    static constexpr qint64 maxTotalTextBytes = qint64(16) << 20;

    // False when the file is not a PNG; a malformed chunk ends the reading and keeps
    // what was read before it.
    static bool read(const QString &path, QHash<QString, QString> &entries);
    // The same over the file's bytes. stripped, when given, receives the file without its
    // text chunks, so the decoder does not read them a second time.
    static bool read(const QByteArray &bytes, QHash<QString, QString> &entries, QByteArray *stripped);
    static bool isPng(const QString &path);
    static bool isPng(const QByteArray &bytes);
};
