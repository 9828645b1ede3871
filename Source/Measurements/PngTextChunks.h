#pragma once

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

    // False when the file is not a PNG; a malformed chunk ends the reading and keeps
    // what was read before it.
    static bool read(const QString &path, QHash<QString, QString> &entries);
    static bool isPng(const QString &path);
};
