#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Qt's INI reader rebuilds values written as "@Variant(…)" or "@DateTime(…)" with
// QDataStream, and the readers of lists reserve whatever count the bytes declare before
// reading one entry: a 40-byte file asks for 962 million list entries, and the failed
// allocation ends the program. This check reads a settings file's bytes as that reader
// splits and unescapes them, before Qt reads them, and lets such a value through only
// when it is a kind this program stores, complete within its own bytes: a colour, a font,
// a plain brush, a point, and a PNG picture (the report logo, the graticule) of a size
// the reader can decode.
class SettingsFileCheck
{
public:
    // Larger files are not ours: the reader keeps the whole file and every key in memory.
    static constexpr qint64 maximumFileBytes = qint64(16) << 20;
    static constexpr int maximumPictureSide = 16384;
    static constexpr qint64 maximumPicturePixels = qint64(16) << 20;

    // Empty when Qt may read contents as a settings file, else why not (for the log).
    static QString problem(const QByteArray &contents);

    // The texts Qt's reader turns into values, in file order: each value, or each entry
    // of a value that is a list. Raw bytes are taken as UTF-8 or as Latin-1: Qt decodes
    // a file with a byte-order mark as UTF-8, and then the other files of the same store too.
    static QStringList valueTexts(const QByteArray &contents, bool utf8);

    // Empty when the stream of a "@Variant(" value (the bytes after the parenthesis, without
    // the closing one) holds one of the kinds above, complete; else what it holds.
    static QString variantProblem(const QByteArray &stream);
};
