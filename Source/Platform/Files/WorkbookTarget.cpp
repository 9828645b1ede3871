/*
 * Judges from the file system alone whether a workbook can be written under a name, with
 * mayReplace leaving the lock file question to isOpenInSpreadsheet at its end.
 */
#include "Platform/Files/WorkbookTarget.h"

#include <QFileInfo>

namespace WorkbookTarget {

bool isOpenInSpreadsheet(const QString &path)
{
    const QFileInfo file(path);
    return QFileInfo::exists(file.absolutePath() + QStringLiteral("/.~lock.") + file.fileName() + QLatin1Char('#'));
}

bool mayReplace(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    // A name not taken yet passes here.
    if (file.exists() && !file.isFile())
        return false;
    return !isOpenInSpreadsheet(path);
}

} // namespace WorkbookTarget
