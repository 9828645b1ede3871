/*
 * Guards against a second instance with a non-blocking flock on a per-user file, whose open
 * descriptor in fd stands for the lock.
 */
#include "Platform/SingleInstanceLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstanceLock::SingleInstanceLock(const QString &name)
    : path(lockFolder() + QLatin1Char('/') + name + QStringLiteral(".lock"))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

QString SingleInstanceLock::lockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QFile::decodeName(runtime)).exists())
        return QFile::decodeName(runtime);
    // Without a runtime folder the lock lives in the temp folder, one per user.
    const QString folder = QDir::tempPath() + QStringLiteral("/veridan-") + QString::number(getuid());
    QDir().mkpath(folder);
    return folder;
}

bool SingleInstanceLock::tryAcquire()
{
    if (fd >= 0)
        return true;
    const QByteArray file = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor out of programs started from here; an inherited copy would
    // hold the lock after this process ends.
    const int handle = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0)
        return true; // an unusable lock folder must not keep the program from starting
    int result;
    do {
        // LOCK_NB makes a lock held elsewhere fail at once, so only an interrupting signal causes
        // another try.
        result = ::flock(handle, LOCK_EX | LOCK_NB);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        ::close(handle);
        return false;
    }
    fd = handle;
    return true;
}

// The file stays on disk: after a removal, two processes could lock different files under one
// name.
void SingleInstanceLock::release()
{
    if (fd < 0)
        return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}
