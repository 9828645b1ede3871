/*
 * Makes or accepts a private folder below the user's cache folder and returns its path, or an
 * empty string after logging why not. The name is checked before it becomes part of a path; then
 * the folder is made, examined and, if needed, narrowed to its owner. A failed step ends in
 * refuse, so a non-empty result has passed them all.
 */
#include "Capillaroscopy/Examination/DEZTempFolder.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString refuse(const QString &folder, const char *why)
{
    Logger::getInstance().Log(QStringLiteral("The temporary folder %1 is refused: %2").arg(folder, QLatin1String(why)),
                              "createTempfolderPath", __LINE__);
    return QString();
}

} // namespace

QString createTempfolderPath(const QString &name)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !DEZDatabase::isSafeFileName(name))
        return refuse(name, "no plain folder name");
    const QString folder = QDir(cache).filePath(name);
    if (!QDir().mkpath(cache))
        return refuse(folder, "the cache folder cannot be made");
    // mkdir with 0700 leaves no moment in which others could look in; an existing folder is
    // checked by lstat, which does not follow a planted link.
    const QByteArray path = QFile::encodeName(folder);
    // EEXIST is no failure: a folder left from an earlier call goes on to the same checks as a new
    // one.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(folder, "it cannot be made");
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return refuse(folder, "it cannot be read");
    if (S_ISLNK(status.st_mode))
        return refuse(folder, "it is a symbolic link");
    if (!S_ISDIR(status.st_mode))
        return refuse(folder, "it is no folder");
    if (status.st_uid != ::getuid())
        return refuse(folder, "it belongs to another user");
    // The mask takes in the setuid, setgid and sticky bits, so 02700 is reset to 0700 just as 0755
    // is.
    if ((status.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return refuse(folder, "its access rights cannot be set");
    return folder + QLatin1Char('/');
}
