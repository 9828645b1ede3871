/*
 * Sets up the settings, key file and fixture files that a database test starts from, and reads the
 * results back from outside the database object. useKey() and useDatabase() have to run before
 * openTestDatabase(), which opens on whatever the settings hold at that moment. The fixture script
 * and the sqlcipher calls both use testKey(), so cipherDump() can read only files encrypted with
 * that key. Messages travel from the database through a ForwardingNotifier into a shared
 * RecordingNotifier, whose lists are guarded by a mutex because tests may read them while another
 * thread reports.
 */
#include "DatabaseTestSupport.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseKey.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace DatabaseTest {

QString testKey()
{
    return QStringLiteral("8f2c1e0a9b7d6c5e4f3a2b1c0d9e8f7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e");
}

void useKey(const QString &key)
{
    const QString path = DatabaseKey::filePath();
    // QFile::open() does not create missing folders, so the parent path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("[Database]\nKey=" + key.toUtf8() + "\n");
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void useDatabase(const QString &folder, const QString &name)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Drops values left by an earlier test, so only the three below are set.
    store->clear();
    store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), name);
    // The folder is stored a second time under the database's own name: "a" gives the entry
    // CapillaroscopyDatabases/databaseDir/a.
    store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name, folder);
    // Writes the values out now, so that other settings objects and child processes see them.
    store->sync();
}

bool makeFixtures(const QString &folder)
{
    QImage first(640, 480, QImage::Format_RGB32);
    first.fill(Qt::darkRed);
    QImage second(300, 400, QImage::Format_RGB32);
    second.fill(Qt::darkGreen);
    if (!first.save(folder + QStringLiteral("/picture1.jpg"), "JPG")
        || !second.save(folder + QStringLiteral("/picture2.jpg"), "JPG"))
        return false;
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    // The arguments go over as a list, so a folder with spaces arrives as one argument.
    script.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral(VERIDAN_DB_FIXTURE_SCRIPT), folder, testKey()});
    // A timeout after 60 seconds or a failed start makes waitForFinished() false; the exit status
    // is tested before the code because the code means nothing after a crash.
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit
           && script.exitCode() == 0;
}

QByteArray cipherDump(const QString &path)
{
    return cipherQuery(path, QStringLiteral(".dump"));
}

QByteArray cipherQuery(const QString &path, const QString &statements)
{
    QProcess sqlcipher;
    sqlcipher.start(QStringLiteral("sqlcipher"), {path});
    sqlcipher.write("PRAGMA key = '" + testKey().toUtf8() + "';\n" + statements.toUtf8() + "\n");
    // End of input is what makes the tool quit; without it the wait below would run into its
    // limit.
    sqlcipher.closeWriteChannel();
    if (!sqlcipher.waitForFinished(60000) || sqlcipher.exitCode() != 0)
        return QByteArray();
    return sqlcipher.readAllStandardOutput();
}

QByteArray sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the device in pieces up to its end, so a large database is not loaded whole.
    hash.addData(&file);
    return hash.result().toHex();
}

QByteArray header(const QString &path)
{
    QFile file(path);
    // A plain SQLite file starts with a fixed 16-byte text, while an encrypted one has other bytes
    // there, so this much tells the two apart.
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

QStringList filesBelow(const QString &folder)
{
    QStringList names;
    // Hidden and system entries are included so that leftover dot files show up; folders
    // themselves are not listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext())
        names.append(base.relativeFilePath(it.next()));
    // The iterator promises no order, and tests need a stable list to compare.
    names.sort();
    return names;
}

QStringList column(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    QStringList values;
    // The marker keeps a failed statement distinct from one that returned no rows, which gives an
    // empty list.
    if (!query.exec(statement))
        return {QStringLiteral("<failed>")};
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

void RecordingNotifier::critical(const QString &title, const QString &text)
{
    // Title and text are added under one lock, so the same index in both lists belongs to one
    // message.
    std::lock_guard<std::mutex> lock(mutex);
    criticals.append(title);
    criticalBodies.append(text);
}

void RecordingNotifier::warning(const QString &title, const QString &)
{
    std::lock_guard<std::mutex> lock(mutex);
    warnings.append(title);
}

UnwritableFolderChoice RecordingNotifier::unwritableFolder(const QString &title, const QString &text,
                                                          bool readOnlyPossible, QString *folder)
{
    std::lock_guard<std::mutex> lock(mutex);
    unwritable.append(title);
    unwritableBodies.append(text);
    readOnlyOffers.append(readOnlyPossible);
    *folder = otherFolder;
    // The answer and otherFolder are plain members the test fills in, so set them before the
    // database can ask.
    return unwritableAnswer;
}

QStringList RecordingNotifier::unwritableTitles() const
{
    // The returned copy is made while the lock is still held; the other getters work the same way.
    std::lock_guard<std::mutex> lock(mutex);
    return unwritable;
}

QStringList RecordingNotifier::unwritableTexts() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return unwritableBodies;
}

QList<bool> RecordingNotifier::readOnlyOffered() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return readOnlyOffers;
}

void RecordingNotifier::showConnectionLost(const QString &, const QString &,
                                           std::function<void()> closed)
{
    // Counted with an atomic and no lock, so closed() may call back into this recorder without
    // deadlock.
    ++lostWarnings;
    // While warnings are held, the callback is dropped, not kept for later.
    if (!holdWarnings)
        closed();
}

void RecordingNotifier::dismissConnectionLost()
{
    ++dismissals;
}

QStringList RecordingNotifier::criticalTitles() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return criticals;
}

QStringList RecordingNotifier::criticalTexts() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return criticalBodies;
}

QStringList RecordingNotifier::warningTitles() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return warnings;
}

namespace {

// Hands the database's messages on to a recorder the test keeps.
class ForwardingNotifier : public DEZDatabaseNotifier
{
public:
    explicit ForwardingNotifier(std::shared_ptr<RecordingNotifier> target) : target(std::move(target)) {}
    void critical(const QString &title, const QString &text) override { target->critical(title, text); }
    void warning(const QString &title, const QString &text) override { target->warning(title, text); }
    UnwritableFolderChoice unwritableFolder(const QString &title, const QString &text, bool readOnlyPossible,
                                            QString *folder) override
    {
        return target->unwritableFolder(title, text, readOnlyPossible, folder);
    }
    void showConnectionLost(const QString &title, const QString &text, std::function<void()> closed) override
    {
        target->showConnectionLost(title, text, std::move(closed));
    }
    void dismissConnectionLost() override { target->dismissConnectionLost(); }

private:
    // Shared ownership: the database owns and destroys this forwarder, while the recorder lives on
    // for the test.
    std::shared_ptr<RecordingNotifier> target;
};

} // namespace

TestDatabase::TestDatabase()
    : recorder(std::make_shared<RecordingNotifier>())
    , database(std::make_unique<DEZDatabase>())
    , notifier(recorder.get())
{
    database->setNotifier(std::make_unique<ForwardingNotifier>(recorder));
}

// Defined here because the header only forward-declares DEZDatabase, and unique_ptr needs the
// complete type to delete it.
TestDatabase::~TestDatabase() = default;

void TestDatabase::setClock(const QDateTime &when)
{
    // Captures the time by value; the clock stands still until it is set again.
    database->setClock([when] { return when; });
}

std::unique_ptr<TestDatabase> openTestDatabase()
{
    auto t = std::make_unique<TestDatabase>();
    t->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    if (!t->database->open())
        return nullptr;
    return t;
}

} // namespace DatabaseTest
