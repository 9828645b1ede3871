// Feeds any bytes as the settings files the program reads and the user may copy in from
// elsewhere: the main store, the database key file and the machine-wide store with the
// master password. Each is read as the program reads it, through the settings check:
// every key of the main store, the camera-controls lock with its verifiers, and the
// database key. A value Qt rebuilt into a kind the check does not let through means the
// check read the file otherwise than Qt, and stops the run.
#include "App/CameraLock.h"
#include "App/SettingsFileGuard.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "FuzzApplication.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

QStringList storeFiles;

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

// The kinds a settings file yields once the check passed it: texts, lists, bytes and
// geometry of Qt's own notation, and the stored kinds the check knows.
bool isExpected(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QRect:
    case QMetaType::QSize:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QColor:
    case QMetaType::QFont:
    case QMetaType::QBrush:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
        return true;
    case QMetaType::QVariantList:
        for (const QVariant &entry : value.toList()) {
            if (!isExpected(entry))
                return false;
        }
        return true;
    default:
        return false;
    }
}

// The files set aside are removed, or a long run would fill the folders with them.
void removeSetAside()
{
    for (const QString &path : storeFiles) {
        const QFileInfo file(path);
        for (const QString &name : file.dir().entryList({file.fileName() + QStringLiteral(".refused-*")},
                                                        QDir::Files | QDir::System | QDir::Hidden))
            QFile::remove(file.dir().filePath(name));
    }
    SettingsFileGuard::takeNotices();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    const QString user = folder.filePath(QStringLiteral("config"));
    const QString machine = folder.filePath(QStringLiteral("xdg"));
    QDir().mkpath(user + QStringLiteral("/Veridan"));
    QDir().mkpath(machine + QStringLiteral("/Veridan"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(machine));
    // As in the program, stored pictures, colours and fonts are read back as such.
    startFuzzApplication<QGuiApplication>("settings_file_fuzz");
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
        for (const QString &key : store->allKeys()) {
            const QVariant value = store->value(key);
            value.toString();
            if (!isExpected(value))
                qFatal("the check passed a value of type %s", value.typeName());
        }
    }
    CameraLock::isLockOn();
    CameraLock::verify(QStringLiteral("password"));
    QString problem;
    DatabaseKey::load(&problem);
    removeSetAside();
    return 0;
}
