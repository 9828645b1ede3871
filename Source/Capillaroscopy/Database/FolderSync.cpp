/*
 * Opens the folder itself and fsyncs it; a folder that cannot be opened is silently skipped.
 */
#include "Capillaroscopy/Database/FolderSync.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
