#include "App/SettingsFileGuard.h"

#include "App/Logger.h"
#include "App/SettingsFileCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

const QString organisation = QStringLiteral("Veridan");

// What tells a changed file: a rewrite or rename changes the inode or the change time,
// which no user can set back.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const FileState &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified == other.modified && changed == other.changed;
    }
};

FileState stateOf(const struct stat &info)
{
    const auto nanoseconds = [](const timespec &time) { return qint64(time.tv_sec) * 1000000000 + time.tv_nsec; };
    return {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

struct Verdict
{
    FileState state;
    bool readable = true;
};

struct GuardState
{
    QMutex mutex;
    QHash<QString, Verdict> verdicts;  // the last check of each file still in place
    QStringList notices;
};

GuardState &guardState()
{
    static GuardState state;
    return state;
}

// A store over a refused file that cannot be set aside: nothing is read from it or
// written to it (its status is a format error).
bool readNothing(QIODevice &, QSettings::SettingsMap &)
{
    return false;
}

bool writeNothing(QIODevice &, const QSettings::SettingsMap &)
{
    return false;
}

QSettings::Format unreadFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("refused"), readNothing, writeNothing);
    return format;
}

// Renames path to the first free "<path>.refused-<date>-<time>[-n]"; the new name, or an
// empty text when it cannot be renamed. An existing file is never replaced.
QString setAside(const QString &path)
{
    const QString stem =
        path + QStringLiteral(".refused-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
        struct stat info;
        if (::lstat(QFile::encodeName(aside).constData(), &info) == 0)
            continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return QString();
}

QString fileProblem(const QString &path, const struct stat &info)
{
    // Qt would wait for ever on a pipe.
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();  // Qt cannot read it either
    // Read in pieces up to one byte past the limit: a buffer of the whole limit for every
    // store that changed would cost far more than the usual file of a few kilobytes.
    constexpr qint64 limit = SettingsFileCheck::maximumFileBytes + 1;
    QByteArray bytes;
    bytes.reserve(int(qBound<qint64>(0, qint64(info.st_size) + 1, limit)));
    char piece[65536];
    while (bytes.size() < limit) {
        const qint64 got = file.read(piece, qMin<qint64>(sizeof piece, limit - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(piece, int(got));
    }
    return SettingsFileCheck::problem(bytes);
}

} // namespace

SettingsFileGuard *SettingsFileGuard::instance()
{
    static SettingsFileGuard *const guard = [] {
        auto *created = new SettingsFileGuard;
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return guard;
}

QStringList SettingsFileGuard::storeFiles(QSettings::Scope scope, const QString &application)
{
    const QString applicationFile = organisation + QLatin1Char('/') + application + QStringLiteral(".ini");
    const QString organisationFile = organisation + QStringLiteral(".ini");
    QStringList files;
    if (scope == QSettings::UserScope) {
        QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (user.isEmpty())
            user = QDir::homePath() + QStringLiteral("/.config");
        files << user + QLatin1Char('/') + applicationFile << user + QLatin1Char('/') + organisationFile;
    }
    // The first location is the user's own.
    const QStringList machine = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
    for (const QString &folder : machine)
        files << folder + QLatin1Char('/') + applicationFile;
    for (const QString &folder : machine)
        files << folder + QLatin1Char('/') + organisationFile;
    return files;
}

QSettings *SettingsFileGuard::openStore(QSettings::Scope scope, const QString &application)
{
    const QStringList files = storeFiles(scope, application);
    bool fallbacksReadable = true;
    for (int i = 1; i < files.size(); ++i)
        fallbacksReadable = check(files.at(i)) && fallbacksReadable;
    if (files.isEmpty() || !check(files.first()))
        return new QSettings(files.value(0), unreadFormat());
    if (!fallbacksReadable)
        return new QSettings(files.first(), QSettings::IniFormat);
    return new QSettings(QSettings::IniFormat, scope, organisation, application);
}

QSettings *SettingsFileGuard::openFile(const QString &path)
{
    return new QSettings(path, check(path) ? QSettings::IniFormat : unreadFormat());
}

bool SettingsFileGuard::check(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return true;  // nothing there that Qt reads
    const FileState state = stateOf(info);
    GuardState &guard = guardState();
    QString notice;
    bool readable = true;  // a file set aside is no longer there for Qt to read
    {
        QMutexLocker lock(&guard.mutex);
        const auto known = guard.verdicts.constFind(path);
        if (known != guard.verdicts.cend() && known->state == state)
            return known->readable;
        const QString problem = fileProblem(path, info);
        if (problem.isEmpty()) {
            guard.verdicts.insert(path, {state, true});
            return true;
        }
        const QString aside = setAside(path);
        const QString shown = QDir::toNativeSeparators(path);
        if (aside.isEmpty()) {
            readable = false;
            guard.verdicts.insert(path, {state, false});
            Logger::getInstance().Log(QStringLiteral("Settings file %1 refused (%2); it cannot be renamed, so it is not read")
                                          .arg(path, problem),
                                      "SettingsFileGuard::check", __LINE__);
            notice = tr("The settings file %1 is damaged or was not written by this program, so it was not read. "
                        "It could not be moved aside; the program goes on with default settings.")
                         .arg(shown);
        } else {
            guard.verdicts.remove(path);
            Logger::getInstance().Log(QStringLiteral("Settings file %1 refused (%2); set aside as %3").arg(path, problem, aside),
                                      "SettingsFileGuard::check", __LINE__);
            notice = tr("The settings file %1 is damaged or was not written by this program, so it was not read. "
                        "It is kept as %2, and the program goes on with default settings.")
                         .arg(shown, QDir::toNativeSeparators(aside));
        }
        guard.notices << notice;
    }
    emit instance()->noticeAdded();
    return readable;
}

QStringList SettingsFileGuard::takeNotices()
{
    GuardState &guard = guardState();
    QMutexLocker lock(&guard.mutex);
    QStringList notices;
    notices.swap(guard.notices);
    return notices;
}
