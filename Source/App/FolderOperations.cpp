/*
 * Walks folder trees by recursion, to delete or copy them, and screens folder names and paths
 * beforehand. Both walks carry on past a failure and report it at the end, so true means something
 * went wrong. Single files go through removeFile, which prefers the injected remover over the
 * disk. The two static checks are separate: neither walk calls them, so a caller must ask first.
 */
#include "App/FolderOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

const QDir::Filters everyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

} // namespace

FolderOperations::FolderOperations(FileRemover remover) : remover(std::move(remover))
{
}

bool FolderOperations::isPlainFolderName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
}

bool FolderOperations::holdsUsersData(const QString &folder)
{
    const QString target = QFileInfo(folder).canonicalFilePath();
    const QString home = QDir(QDir::homePath()).canonicalPath();
    if (target.isEmpty())
        return false;
    // The added slash keeps siblings apart: "/home/us" is no parent of "/home/user", while "/home"
    // is. The root needs its own test, because "/" plus a slash gives "//".
    return target == QDir::rootPath() || target == home || home.startsWith(target + QLatin1Char('/'));
}

bool FolderOperations::removeFile(const QString &path) const
{
    return remover ? remover(path) : QFile::remove(path);
}

bool FolderOperations::removeTree(const QString &folder) const
{
    QDir dir(folder);
    if (!dir.exists())
        return false;
    bool failed = false;
    // The recursive call below stands left of ||, since short-circuiting would otherwise skip the
    // remaining subfolders after one failure.
    const QFileInfoList entries = dir.entryInfoList(everyEntry, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // A link to a folder is a directory to QFileInfo too; it goes as a link.
        if (entry.isDir() && !entry.isSymLink())
            failed = removeTree(entry.filePath()) || failed;
        else if (!removeFile(entry.filePath()))
            failed = true;
    }
    // A folder that still holds an entry cannot be removed, so this also covers failures above.
    return !dir.rmdir(dir.absolutePath()) || failed;
}

bool FolderOperations::copyTree(const QString &destination, const QString &source) const
{
    const QDir from(source);
    if (!from.exists())
        return false;
    const QDir to(destination);
    bool failed = false;
    const QFileInfoList entries = from.entryInfoList(everyEntry, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString target = to.filePath(entry.fileName());
        if (entry.isSymLink()) {
            if (!QFile::link(entry.symLinkTarget(), target))
                failed = true;
        } else if (entry.isDir()) {
            // The result is ignored, so a folder that already exists is merged into.
            to.mkdir(entry.fileName());
            failed = copyTree(target, entry.filePath()) || failed;
        } else if (!QFile::copy(entry.filePath(), target)) {
            failed = true;
        }
    }
    return failed;
}
