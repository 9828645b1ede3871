/*
 * Supplies the text key that opens the databases, read from an ini file beside the main settings
 * file and created on first use. Before creating one, load looks for registered databases that
 * already exist and refuses if it finds any, because a new key couldn't open them. Otherwise the
 * file is created if missing, closed to other users and then read, in that order. Each failure
 * returns an empty string and sets *problem, so the caller must pass a valid pointer and test for
 * the empty key.
 */
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/FolderSync.h"

#include "App/Logger.h"
#include "App/SettingsFileGuard.h"
#include "App/VeridanCustom.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Must stay a multiple of 4, because the key is drawn as 32-bit words: 32 bytes are 8 words and
// become 64 hexadecimal characters.
const int keyBytes = 32;

QByteArray randomKeyText()
{
    quint32 words[keyBytes / sizeof(quint32)];
    // The system generator draws on the operating system's random source and takes no seed, unlike
    // a seeded generator whose sequence can be repeated.
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), keyBytes).toHex();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        // write may take only part of the bytes, so the loop continues from where it stopped. A
        // call interrupted by a signal is repeated; a result of 0 counts as failure, as it could
        // otherwise loop forever.
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Writes a new key file under a name of its own and links it into place, so a reader
// never sees half a file and a key another process created meanwhile is kept.
bool createKeyFile(const QString &path, QString *problem)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The result isn't needed: if the folder can't be made, opening the temporary file below fails
    // and reports it.
    QDir().mkpath(folder);
    const QString temporary = QStringLiteral("%1/.DatabaseKey.%2.%3.tmp")
                                  .arg(folder)
                                  .arg(::getpid())
                                  .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // O_EXCL refuses a name that already exists instead of reusing that file, and mode 0600 keeps
    // the key from other users from the moment the file appears.
    const int fd = ::open(temporaryName.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *problem = QCoreApplication::translate("DatabaseKey", "The database key file %1 cannot be created.").arg(path);
        return false;
    }
    QByteArray content = QByteArrayLiteral("[Database]\nKey=") + randomKeyText() + '\n';
    // fsync comes before the link, so the final name isn't given to content that may not have
    // reached the disk.
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    content.fill('\0');
    ::close(fd);

    const QByteArray finalName = QFile::encodeName(path);
    bool placed = false;
    if (written) {
        // link never replaces an existing file. EEXIST means another process placed its key first;
        // that counts as success, and load then reads that key rather than this one. rename is for
        // other failures, such as a file system without hard links.
        if (::link(temporaryName.constData(), finalName.constData()) == 0 || errno == EEXIST)
            placed = true;
        else
            placed = ::rename(temporaryName.constData(), finalName.constData()) == 0;
    }
    ::unlink(temporaryName.constData());
    if (!placed) {
        *problem = QCoreApplication::translate("DatabaseKey", "The database key file %1 cannot be written.").arg(path);
        return false;
    }
    syncFolder(folder);
    Logger::getInstance().Log(QStringLiteral("Created the database key file %1").arg(path),
                              "DatabaseKey::load", __LINE__);
    return true;
}

// A key file open to group or others is closed to them before it is read.
void keepPrivate(const QString &path)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    // 077 masks the rights of group and others: 0644 leaves 044 and is changed to 0600, while 0600
    // leaves 0 and is not touched.
    if (::stat(name.constData(), &status) != 0 || (status.st_mode & 077) == 0)
        return;
    if (::chmod(name.constData(), 0600) == 0) {
        Logger::getInstance().Log(QStringLiteral("The database key file %1 was open to other users; "
                                                 "it is now readable by its owner alone").arg(path),
                                  "DatabaseKey::load", __LINE__);
    }
}

// The folders of registered databases whose files exist: they were made with a key.
QStringList foldersWithDatabases()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("CapillaroscopyDatabases/databaseDir"));
    QStringList folders;
    // Each key is a database name and its value the folder, so "VeridanData" with "/data/cap" is
    // looked for as "/data/cap/VeridanData.dbb2".
    for (const QString &name : store->childKeys()) {
        QString folder = store->value(name).toString();
        if (folder.isEmpty())
            continue;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QFileInfo file(folder + name + QStringLiteral(".dbb2"));
        // An empty file holds nothing that needs the old key and doesn't block a new one. Folders
        // are compared in the native form in which they are stored, so two databases in one folder
        // name it once.
        if (file.isFile() && file.size() > 0 && !folders.contains(QDir::toNativeSeparators(folder)))
            folders << QDir::toNativeSeparators(folder);
    }
    return folders;
}

} // namespace

QString DatabaseKey::filePath()
{
    // The store is opened only to learn where its file lies; nothing is read from it.
    const std::unique_ptr<QSettings> mainStore(VeridanCustom::createMainStore());
    return QFileInfo(mainStore->fileName()).absolutePath() + QStringLiteral("/DatabaseKey.ini");
}

QString DatabaseKey::load(QString *problem)
{
    const QString path = filePath();
    // A refused key file is set aside first, and is then missing like any other.
    SettingsFileGuard::check(path);
    if (!QFileInfo::exists(path)) {
        // A new key would open none of them, and databases made with it would need it
        // even once the old file is back.
        const QStringList folders = foldersWithDatabases();
        if (!folders.isEmpty()) {
            *problem = tr("The key file %1 is missing; the databases in %2 were made with it and cannot be "
                          "opened until it is restored.")
                           .arg(QDir::toNativeSeparators(path), folders.join(QStringLiteral(", ")));
            return QString();
        }
        if (!createKeyFile(path, problem))
            return QString();
    }
    // Runs for a file just created as well as for an old one, and before the key is read.
    keepPrivate(path);

    const std::unique_ptr<QSettings> file(SettingsFileGuard::openFile(path));
    const QString key = file->value(QStringLiteral("Database/Key")).toString();
    // Tested before the empty key, because a file that can't be read also yields an empty value
    // and would be reported with the wrong reason.
    if (file->status() != QSettings::NoError) {
        *problem = tr("The database key file %1 cannot be read.").arg(path);
        return QString();
    }
    if (key.isEmpty()) {
        *problem = tr("The database key in %1 is empty.").arg(path);
        return QString();
    }
    return key;
}
