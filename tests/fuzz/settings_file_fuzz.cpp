// Feeds any bytes as the settings files the program reads and the user may copy in from
// elsewhere: the main store, the database key file and the machine-wide store with the
// master password. Each is read as the program reads it: every key of the main store,
// the camera-controls lock with its verifiers, and the database key.
#include "App/CameraLock.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DatabaseKey.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

QStringList storeFiles;

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

// QSettings keeps a parsed file while its time and size are unchanged: every input gets
// a later time than the one before.
void writeStore(const QString &path, const uint8_t *data, size_t size, long stamp)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    if (utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        qFatal("cannot date %s", qPrintable(path));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static QTemporaryDir folder;
    const QString user = folder.filePath(QStringLiteral("config"));
    const QString machine = folder.filePath(QStringLiteral("xdg"));
    QDir().mkpath(user + QStringLiteral("/Veridan"));
    QDir().mkpath(machine + QStringLiteral("/Veridan"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(machine));
    static int argc = 1;
    static char name[] = "settings_file_fuzz";
    static char *argv[] = {name, nullptr};
    // As in the program, stored pictures, colours and fonts are read back as such.
    static QGuiApplication app(argc, argv);
    const std::unique_ptr<QSettings> mainStore(VeridanCustom::createMainStore());
    storeFiles = QStringList{mainStore->fileName(), DatabaseKey::filePath(), CameraLock::masterStoreFile()};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static long stamp = 1000000000;
    ++stamp;
    for (const QString &path : storeFiles)
        writeStore(path, data, size, stamp);
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        for (const QString &key : store->allKeys())
            store->value(key).toString();
    }
    CameraLock::isLockOn();
    CameraLock::verify(QStringLiteral("password"));
    QString problem;
    DatabaseKey::load(&problem);
    return 0;
}
