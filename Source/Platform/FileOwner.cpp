/*
 * Reads a file's uid with stat and looks up its account name, which is joined to the host name.
 */
#include "Platform/FileOwner.h"

#include <QFile>
#include <QSysInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

QString FileOwner::ownerOf(const QString &path, int *errorCode)
{
    *errorCode = 0;
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        *errorCode = errno;
        return QString();
    }
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    struct passwd entry;
    struct passwd *found = nullptr;
    int result = 0;
    // ERANGE means the entry did not fit, so the buffer doubles, from 16384 to 32768 and on, until
    // it has reached 1 MiB.
    while ((result = ::getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < (size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    if (result != 0 || !found) {
        *errorCode = result;
        // No entry without an error leaves errorCode at 0.
        return QString();
    }
    return QSysInfo::machineHostName() + QLatin1Char('\\') + QString::fromLocal8Bit(entry.pw_name);
}
