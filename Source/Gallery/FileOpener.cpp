/*
 * Decides whether a path may be handed to the desktop, by following links to the real file and
 * refusing what could be run.
 */
#include "Gallery/FileOpener.h"

#include <QFileInfo>

namespace {

bool isLauncher(const QFileInfo &info)
{
    const QFile::Permissions execute = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup
                                       | QFile::ExeOther;
    return (info.permissions() & execute)
           || info.fileName().endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}

} // namespace

bool FileOpener::mayOpen(const QString &path)
{
    const QFileInfo link(path);
    // The link's own name must be tested here, because the canonical path below no longer contains
    // it.
    if (link.isSymLink() && link.fileName().endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return false;
    const QString target = link.canonicalFilePath();
    // canonicalFilePath is empty for a missing file or a dangling link.
    if (target.isEmpty())
        return false;
    const QFileInfo resolved(target);
    return resolved.isFile() && !isLauncher(resolved);
}
