// Opening the capillaroscopy database: new files, the older plain files, files this version
// must not touch, settings that point nowhere, the key file and the key's secrecy.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "TestSupport.h"

#include "App/Logger.h"
#include "App/SettingsFileGuard.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/MessageBoxDatabaseNotifier.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DatabaseTest;

namespace {

// In the order SQLite sorts them, because the tests compare this list directly with tablesOf.
const QStringList allTables = {"additionalFields", "cases", "examinations", "files",
                               "flags", "report", "summary", "version"};

QStringList tablesOf(const QSqlDatabase &db)
{
    return column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
}

// The nine permission bits as a number, to be compared with octal values such as 0600. A file that
// cannot be examined gives -1, which equals no real mode.
int fileMode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

// Global, because a Qt message handler is a plain function and has no object to store into.
QStringList capturedMessages;

// Only collects and passes nothing on, so while it is installed the messages do not appear in the
// test output.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

} // namespace

// Opening is itself under test here, so init only prepares folder, key and settings, and each test
// opens a TestDatabase when its files are in place. Answers are read from that database's
// notifier, which records titles and texts instead of showing boxes.
class DezDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newNameCreatesAnEncryptedDatabase();
    void currentDatabaseOpensUnchanged();
    void legacyFileIsConvertedInOneOpen();
    void refusedFilesStayUnchanged_data();
    void refusedFilesStayUnchanged();
    void emptyFileIsReportedDamaged();
    void newDatabaseFileIsTheUsersAlone();
    void busyDatabaseNamesTheOtherProgram();
    void olderKeyDerivationAndSixDigitKeys_data();
    void olderKeyDerivationAndSixDigitKeys();
    void settingsThatPointNowhereCreateNothing_data();
    void settingsThatPointNowhereCreateNothing();
    void staleEncryptedDbIsLeftAlone();
    void existingCurrentFileStopsTheConversion();
    void unwritableFolderIsSaidAndNothingElseOpens();
    void unwritableFolderChoices_data();
    void unwritableFolderChoices();
    void unwritableFolderBox_data();
    void unwritableFolderBox();
    void missingDefaultFolderIsWarnedOnce();
    void keyFileIsCreatedPrivateAndStable();
    void missingKeyWithDatabasesIsSaid();
    void hostileKeyFileIsSetAsideAndSaid();
    void keyFileOpenToOthersIsClosed();
    void emptyKeyFailsWithAMessage();
    void keyNeverReachesTheLog();

private:
    QString folderPath() const { return folder->path() + QLatin1Char('/'); }
    QString fixture(const QString &name) const { return fixtures.filePath(name); }
    // Returns nothing: a failed copy marks the test as failed but returns only from the helper, so
    // the test goes on without the file.
    void copyFixture(const QString &from, const QString &to);

    // Made once and shared by all tests. They work on copies in folder and leave these files as
    // they are.
    QTemporaryDir fixtures;
    std::unique_ptr<QTemporaryDir> folder;
    // Tells cleanup that a mount lies over the folder and has to be taken off.
    bool mountedReadOnly = false;
    bool makeFolderUnwritable();
};

void DezDatabaseTest::initTestCase()
{
    registerSqlCipherDriver();
    Logger::getInstance();
    QVERIFY(fixtures.isValid());
    // The databases are generated at the start of the run, so every test must come after this.
    QVERIFY(makeFixtures(fixtures.path()));
}

void DezDatabaseTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Written anew for each test, since several tests delete, damage or change the key file.
    useKey(testKey());
    useDatabase(folderPath(), QStringLiteral("TestDB"));
}

void DezDatabaseTest::cleanup()
{
    // The mount must go before the folder is deleted, as a mount point cannot be removed.
    // MNT_DETACH takes it out of the tree even if a file in it is still open.
    if (mountedReadOnly && folder)
        ::umount2(QFile::encodeName(folder->path()).constData(), MNT_DETACH);
    mountedReadOnly = false;
    // Gives the owner write access back. Without it QTemporaryDir could not delete the files of a
    // folder made read-only.
    if (folder)
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.reset();
}

void DezDatabaseTest::copyFixture(const QString &from, const QString &to)
{
    QVERIFY(QFile::copy(fixture(from), folderPath() + to));
    // QFile::copy takes over the permissions of the source, so they are set here to a known state:
    // the owner may read and write.
    QFile::setPermissions(folderPath() + to, QFile::ReadOwner | QFile::WriteOwner);
}

void DezDatabaseTest::newNameCreatesAnEncryptedDatabase()
{
    TestDatabase t;
    QVERIFY(t.database->open());
    QVERIFY(t.notifier->criticalTitles().isEmpty());
    QCOMPARE(t.database->currentFilePath(), folderPath() + QStringLiteral("TestDB.dbb2"));

    {
    // In a block of its own, so that this handle is gone before remove() takes the connection
    // away.
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("TestDB"), false);
    QCOMPARE(tablesOf(db), allTables);
    QCOMPARE(column(db, QStringLiteral("SELECT number FROM version WHERE id = 0")), QStringList{"110"});
    // The four columns joined without separators: id 1, then caseId, examinationDate and data,
    // each 0, give "1000". A new database thus starts with one such row in summary.
    QCOMPARE(column(db, QStringLiteral("SELECT id || caseId || examinationDate || data FROM summary")),
             QStringList{"1000"});
    QCOMPARE(column(db, QStringLiteral("SELECT count(*) FROM report WHERE id = 1 AND signed = 0")),
             QStringList{"1"});
    QCOMPARE(column(db, QStringLiteral("PRAGMA cipher_version")), QStringList{"3.4.1"});
    }
    QVERIFY(t.database->currentPatientModel());
    QCOMPARE(t.database->currentPatientModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
    QCOMPARE(t.database->currentPatientModel()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Last Name"));

    // Despite its name this takes away the connection, not the file: the file's first bytes are
    // read right after it.
    QVERIFY(t.database->remove());
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TestDB")));
    const QByteArray start = header(folderPath() + QStringLiteral("TestDB.dbb2"));
    // A missing file would give fewer bytes and pass the next check, so the size is checked first.
    // An unencrypted SQLite file starts with the 16 bytes compared there, while an encrypted one
    // does not.
    QCOMPARE(start.size(), 16);
    QVERIFY(start != QByteArray("SQLite format 3\0", 16));
}

void DezDatabaseTest::currentDatabaseOpensUnchanged()
{
    copyFixture(QStringLiteral("Current.dbb2"), QStringLiteral("Current.dbb2"));
    useDatabase(folderPath(), QStringLiteral("Current"));
    // Compared after the block below has closed the database, so writes made on closing would show
    // too.
    const QByteArray before = sha256(folderPath() + QStringLiteral("Current.dbb2"));
    {
        TestDatabase t;
        QVERIFY(t.database->open());
        const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Current"), false);
        QCOMPARE(tablesOf(db), allTables);
        QCOMPARE(column(db, QStringLiteral("SELECT lastname FROM cases")), QStringList{"Öberg"});
        QCOMPARE(t.database->currentPatientModel()->rowCount(), 1);
    }
    // A current file needs no change, so opening it writes nothing.
    QCOMPARE(sha256(folderPath() + QStringLiteral("Current.dbb2")), before);
}

void DezDatabaseTest::legacyFileIsConvertedInOneOpen()
{
    copyFixture(QStringLiteral("Legacy.dbb"), QStringLiteral("Legacy.dbb"));
    useDatabase(folderPath(), QStringLiteral("Legacy"));
    TestDatabase t;
    QVERIFY(t.database->open());
    QVERIFY(t.notifier->criticalTitles().isEmpty());
    // The old file is gone and no temporary file is left: the converted database takes its place
    // under the same name with the new ending.
    QCOMPARE(filesBelow(folder->path()), QStringList{"Legacy.dbb2"});
    QVERIFY(header(folderPath() + QStringLiteral("Legacy.dbb2")) != QByteArray("SQLite format 3\0", 16));

    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Legacy"), false);
    QCOMPARE(tablesOf(db), allTables);
    QCOMPARE(column(db, QStringLiteral("SELECT number FROM version")), QStringList{"110"});
    QCOMPARE(column(db, QStringLiteral("SELECT name FROM cases")), QStringList{"Åsa"});

    QSqlQuery thumbnails(db);
    QVERIFY(thumbnails.exec(QStringLiteral("SELECT filename, thumbnail FROM files ORDER BY id")));
    int pictures = 0;
    while (thumbnails.next()) {
        const QString name = thumbnails.value(0).toString();
        if (name == QLatin1String("report.txt")) {
            // A file that is no picture keeps a NULL thumbnail, not an empty one.
            QVERIFY(thumbnails.isNull(1));
            continue;
        }
        const QImage thumbnail = QImage::fromData(thumbnails.value(1).toByteArray(), "JPG");
        QVERIFY2(!thumbnail.isNull(), qPrintable(name));
        QVERIFY(thumbnail.width() <= 100 && thumbnail.height() <= 75);
        // Together with the line before: the picture fits into 100 x 75 and touches at least one
        // edge. A picture of 400 x 200 would become 100 x 50 and one of 300 x 300 would become 75
        // x 75, while one left too small fails here.
        QVERIFY(thumbnail.width() == 100 || thumbnail.height() == 75);
        ++pictures;
    }
    // Without this the loop would also pass if it had found no rows.
    QCOMPARE(pictures, 2);
    QCOMPARE(column(db, QStringLiteral("SELECT finger || '=' || flag FROM flags ORDER BY finger")),
             (QStringList{"L2=0", "R3=0"}));
    // Row 1 is the same kind of starting row a new database has, and the old notes follow as row 2
    // with their patient and date.
    QCOMPARE(column(db, QStringLiteral("SELECT id || '|' || caseId || '|' || examinationDate || '|' || data "
                                       "FROM report ORDER BY id")),
             (QStringList{"1|0|0|0", "2|1|05-03-2024      14.07|Notes of the visit"}));
    // count(column) leaves out NULL, so a sum of 0 means that none of the five columns has a value
    // in any row. A new database differs here: its first report row has signed = 0.
    QCOMPARE(column(db, QStringLiteral("SELECT count(anamnesis) + count(status) + count(actions) "
                                       "+ count(printedName) + count(signed) FROM report")),
             QStringList{"0"});
}

void DezDatabaseTest::refusedFilesStayUnchanged_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("reason");
    // A wrong key and an unencrypted file both name the key file as the reason, since neither can
    // be read with the present key. The newer file can be read, but is refused for its schema.
    QTest::newRow("newer schema") << "Newer" << "newer version";
    QTest::newRow("another key") << "OtherKey" << "DatabaseKey.ini";
    QTest::newRow("plain file") << "Plain" << "DatabaseKey.ini";
}

void DezDatabaseTest::refusedFilesStayUnchanged()
{
    QFETCH(QString, fixtureName);
    QFETCH(QString, reason);
    const QString file = fixtureName + QStringLiteral(".dbb2");
    copyFixture(file, file);
    useDatabase(folderPath(), fixtureName);
    const QByteArray before = sha256(folderPath() + file);
    // The home folder is listed too, so that a replacement database opened in a default place
    // would be noticed.
    const QStringList home = filesBelow(QDir::homePath());

    TestDatabase t;
    QVERIFY(!t.database->open());
    QCOMPARE(t.notifier->criticalTitles(), QStringList{"Cannot open database"});
    const QString text = t.notifier->criticalTexts().constFirst();
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The message may name the key file but must not contain the key.
    QVERIFY(!text.contains(testKey()));
    QCOMPARE(sha256(folderPath() + file), before);
    QCOMPARE(filesBelow(folder->path()), QStringList{file});
    QCOMPARE(filesBelow(QDir::homePath()), home);
    // After a refused open there is no patient list, so callers have to expect a null model.
    QVERIFY(!t.database->currentPatientModel());
}

// A file emptied by a failed copy is a lost database: it is said so and left as it is.
void DezDatabaseTest::emptyFileIsReportedDamaged()
{
    QFile empty(folderPath() + QStringLiteral("TestDB.dbb2"));
    // Opening for writing creates the file with 0 bytes. SQLite takes an empty file for a new
    // database, so without a check of its own the open would succeed and hide the loss.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    TestDatabase t;
    QVERIFY(!t.database->open());
    QCOMPARE(t.notifier->criticalTitles(), QStringList{"Cannot open database"});
    QVERIFY2(t.notifier->criticalTexts().constFirst().contains(QStringLiteral("is empty (0 bytes): it is damaged")),
             qPrintable(t.notifier->criticalTexts().constFirst()));
    QCOMPARE(QFileInfo(folderPath() + QStringLiteral("TestDB.dbb2")).size(), 0);
    QCOMPARE(filesBelow(folder->path()), QStringList{"TestDB.dbb2"});
}

void DezDatabaseTest::newDatabaseFileIsTheUsersAlone()
{
    TestDatabase t;
    QVERIFY(t.database->open());
    // Read and write for the owner, nothing for group and others.
    QCOMPARE(fileMode(folderPath() + QStringLiteral("TestDB.dbb2")), 0600);
}

// Another program in the middle of a write: the open says who holds the file.
void DezDatabaseTest::busyDatabaseNamesTheOtherProgram()
{
    {
        // Creates the database and closes it again at the end of the block, so that the holder
        // finds a finished file.
        TestDatabase first;
        QVERIFY(first.database->open());
    }
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("holder"));
    holder.setDatabaseName(folderPath() + QStringLiteral("TestDB.dbb2"));
    holder.setPassword(testKey());
    // Affects only how long the holder itself waits for a lock, not the database under test.
    holder.setConnectOptions(QStringLiteral("QSQLCIPHER_BUSY_TIMEOUT=10"));
    QVERIFY(holder.open());
    {
        QSqlQuery lock(holder);
        // The lock is taken before the open under test and given back inside the same block, so
        // the query is gone before the holder is closed.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        TestDatabase t;
        QVERIFY(!t.database->open());
        QCOMPARE(t.notifier->criticalTitles(), QStringList{"Cannot open database"});
        QVERIFY2(t.notifier->criticalTexts().constFirst().contains(QStringLiteral("Another program holds the database file")),
                 qPrintable(t.notifier->criticalTexts().constFirst()));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    holder.close();
    // The variable lives to the end of the test, so its handle is dropped by hand. removeDatabase
    // would otherwise find the connection still in use.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // With the lock gone the same file opens, so the failed attempt left nothing behind that
    // blocks it.
    TestDatabase after;
    QVERIFY(after.database->open());
}

void DezDatabaseTest::olderKeyDerivationAndSixDigitKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("BrivoData") << "BrivoData" << testKey();
    QTest::newRow("BrivoData2") << "BrivoData2" << testKey();
    // A key of digits only has to be passed on as text, just like the long one. The fixture is
    // encrypted with the same six digits.
    QTest::newRow("six digits") << "SixDigits" << "123456";
}

void DezDatabaseTest::olderKeyDerivationAndSixDigitKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    copyFixture(name + QStringLiteral(".dbb2"), name + QStringLiteral(".dbb2"));
    useDatabase(folderPath(), name);
    // Replaces the key set in init, and must come before the open that reads it.
    useKey(key);

    TestDatabase t;
    QVERIFY(t.database->open());
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlQuery insert(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO examinations VALUES(?, ?, 1)")));
    QSqlQuery read(db);
    QVERIFY(read.prepare(QStringLiteral("SELECT date FROM examinations WHERE id = ?")));
    for (int i = 0; i < 100; ++i) {
        // Values are bound by position, and the position starts again after each exec, so both
        // statements can be prepared once and used a hundred times.
        insert.addBindValue(i + 1);
        insert.addBindValue(QStringLiteral("exam %1").arg(i));
        QVERIFY(insert.exec());
        read.addBindValue(i + 1);
        // Each row is read back right after it is written, so an error in a later page shows at
        // the row that caused it and not only in the final count.
        QVERIFY(read.exec() && read.next());
        QCOMPARE(read.value(0).toString(), QStringLiteral("exam %1").arg(i));
    }
    QCOMPARE(column(db, QStringLiteral("SELECT count(*) FROM examinations")), QStringList{"100"});
}

void DezDatabaseTest::settingsThatPointNowhereCreateNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("databaseFolder"); // "<absent>" leaves the entry out
    QTest::newRow("missing folder") << "TestDB" << "missing/";
    // Here the name is fine and the folder is not. From "parent folder" on it is the other way
    // round: "." leads to the existing test folder, so only the name can be the reason for
    // refusing.
    QTest::newRow("empty entry") << "TestDB" << "";
    QTest::newRow("absent entry") << "TestDB" << "<absent>";
    QTest::newRow("no current database") << "" << "";
    QTest::newRow("parent folder") << "../x" << ".";
    QTest::newRow("slash") << "a/b" << ".";
    QTest::newRow("backslash") << "a\\b" << ".";
    QTest::newRow("dot dot") << ".." << ".";
    QTest::newRow("control character") << "a\nb" << ".";
}

void DezDatabaseTest::settingsThatPointNowhereCreateNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, databaseFolder);
    {
        // Deleted at the end of the block, which writes the values out before the database reads
        // them.
        std::unique_ptr<QSettings> store(new QSettings(QSettings::IniFormat, QSettings::UserScope,
                                                       QStringLiteral("Veridan"), QStringLiteral("Veridan")));
        store->clear();
        // This entry points to a folder that exists. The tests below that the folder stays empty
        // show that it is not used in place of the bad one.
        store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folderPath());
        store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), name);
        if (databaseFolder != QLatin1String("<absent>")) {
            const QString value = databaseFolder.isEmpty() ? QString() : folderPath() + databaseFolder;
            store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/TestDB"), value);
            // The folder is stored per database name, so a name other than TestDB needs an entry
            // of its own. Without it the row would fail for the missing folder and not for the
            // name.
            if (name != QLatin1String("TestDB"))
                store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name, value);
        }
    }
    const QStringList home = filesBelow(QDir::homePath());
    TestDatabase t;
    QVERIFY(!t.database->open());
    QCOMPARE(t.notifier->criticalTitles(), QStringList{"Cannot open database"});
    QVERIFY(filesBelow(folder->path()).isEmpty());
    QVERIFY(!QFileInfo::exists(folderPath() + QStringLiteral("missing")));
    // "../x" joined to the folder would land beside it, outside what filesBelow lists, so that
    // place is checked separately.
    QVERIFY(!QFileInfo::exists(folder->path() + QStringLiteral("/../x.dbb2")));
    QCOMPARE(filesBelow(QDir::homePath()), home);
}

void DezDatabaseTest::staleEncryptedDbIsLeftAlone()
{
    copyFixture(QStringLiteral("Legacy.dbb"), QStringLiteral("Legacy.dbb"));
    // A file that happens to have this name must be neither used nor overwritten by the
    // conversion, whose result still has to appear as Legacy.dbb2.
    QFile stale(folderPath() + QStringLiteral("encrypted.db"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("left over from an earlier conversion");
    stale.close();
    const QByteArray staleBefore = sha256(stale.fileName());
    useDatabase(folderPath(), QStringLiteral("Legacy"));

    TestDatabase t;
    QVERIFY(t.database->open());
    QCOMPARE(sha256(stale.fileName()), staleBefore);
    QCOMPARE(filesBelow(folder->path()), (QStringList{"Legacy.dbb2", "encrypted.db"}));
}

void DezDatabaseTest::existingCurrentFileStopsTheConversion()
{
    copyFixture(QStringLiteral("Legacy.dbb"), QStringLiteral("Legacy.dbb"));
    // A valid database already has the name the converted file would get. Going on would overwrite
    // one of two sets of patients, so the open stops and both files stay.
    copyFixture(QStringLiteral("Current.dbb2"), QStringLiteral("Legacy.dbb2"));
    const QByteArray legacyBefore = sha256(folderPath() + QStringLiteral("Legacy.dbb"));
    const QByteArray currentBefore = sha256(folderPath() + QStringLiteral("Legacy.dbb2"));
    useDatabase(folderPath(), QStringLiteral("Legacy"));

    TestDatabase t;
    QVERIFY(!t.database->open());
    QCOMPARE(t.notifier->criticalTitles(), QStringList{"Cannot convert database"});
    const QString text = t.notifier->criticalTexts().constFirst();
    // "Legacy.dbb" is also the beginning of "Legacy.dbb2". The space or line break after it makes
    // sure that the old file is named as well.
    QVERIFY(text.contains(folderPath() + QStringLiteral("Legacy.dbb "))
            || text.contains(folderPath() + QStringLiteral("Legacy.dbb\n")));
    QVERIFY(text.contains(folderPath() + QStringLiteral("Legacy.dbb2")));
    QCOMPARE(sha256(folderPath() + QStringLiteral("Legacy.dbb")), legacyBefore);
    QCOMPARE(sha256(folderPath() + QStringLiteral("Legacy.dbb2")), currentBefore);
    QCOMPARE(filesBelow(folder->path()), (QStringList{"Legacy.dbb", "Legacy.dbb2"}));
}

void DezDatabaseTest::unwritableFolderIsSaidAndNothingElseOpens()
{
    // Permissions do not stop root, so the folder would stay writable and the test would check
    // nothing.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner);
    TestDatabase t;
    QVERIFY(!t.database->open());
    // Without a file there, read-only use is not offered; cancelled, nothing opens.
    QCOMPARE(t.notifier->unwritableTitles(), QStringList{"Database folder is not writable"});
    QCOMPARE(t.notifier->readOnlyOffered(), QList<bool>{false});
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No new database may appear in the application data folder either, where the user would not
    // expect the patients to be.
    QVERIFY(!QFileInfo::exists(appData + QStringLiteral("/TestDB.dbb2")));
    QVERIFY(filesBelow(folder->path()).isEmpty());
}

// The folder's files stay, but nothing can be written there: for root (who writes into
// any folder) a read-only mount holding the same files, in a mount namespace the test
// process runs in alone; else the folder's permissions.
bool DezDatabaseTest::makeFolderUnwritable()
{
    const QByteArray path = QFile::encodeName(folder->path());
    // For an ordinary user it is enough to take away the write permission, which cleanup gives
    // back.
    if (::geteuid() != 0)
        return QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner);
    // The mount will cover the folder and hide what is in it, so the files are kept in memory and
    // written again on top.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder->path()).entryList(QDir::Files)) {
        QFile file(folderPath() + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        files.insert(name, file.readAll());
        file.close();
        file.remove();
    }
    // A small file system in memory, writable at first so that the files can be put in.
    if (::mount("none", path.constData(), "tmpfs", 0, "size=64m,mode=0700") != 0)
        return false;
    // Set at once and not at the end, so that cleanup also unmounts when one of the next steps
    // fails.
    mountedReadOnly = true;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(folderPath() + it.key());
        // A short write counts as failure, or the test would go on with a damaged database.
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    // Made read-only only now that the files are in place. From here on even root cannot write
    // into the folder.
    return ::mount("none", path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void DezDatabaseTest::unwritableFolderChoices_data()
{
    QTest::addColumn<int>("choice");
    // The choices travel as int, the type of the column, and are turned back into the enum in the
    // test.
    QTest::newRow("read-only") << int(UnwritableFolderChoice::ReadOnly);
    QTest::newRow("other folder") << int(UnwritableFolderChoice::OtherFolder);
    QTest::newRow("cancel") << int(UnwritableFolderChoice::Cancel);
}

// A database in a folder that cannot be written: the user reads it read-only, or gives it
// another folder, into which it is copied; no empty database is opened in its place, and
// the file in the folder stays as it was.
void DezDatabaseTest::unwritableFolderChoices()
{
    QFETCH(int, choice);
    // Comes before any file is prepared, as the mount made further down must be seen by this
    // process alone.
    VERIDAN_RUN_ROW_IN_MOUNT_NAMESPACE(120000);

    copyFixture(QStringLiteral("Current.dbb2"), QStringLiteral("Current.dbb2"));
    useDatabase(folderPath(), QStringLiteral("Current"));
    const QString file = folderPath() + QStringLiteral("Current.dbb2");
    const QByteArray before = sha256(file);
    // Only after the copy and its checksum, since nothing can be put into the folder any more.
    QVERIFY(makeFolderUnwritable());
    QTemporaryDir other;
    QVERIFY(other.isValid());

    {
        TestDatabase t;
        // Both answers are set before open(), which asks for them while it runs.
        t.notifier->unwritableAnswer = UnwritableFolderChoice(choice);
        t.notifier->otherFolder = other.path();
        const bool opened = t.database->open();
        QCOMPARE(t.notifier->unwritableTitles(), QStringList{"Database folder is not writable"});
        // A database file is there, so reading it is offered. In the test with an empty folder the
        // same question came without that choice.
        QCOMPARE(t.notifier->readOnlyOffered(), QList<bool>{true});
        QVERIFY(t.notifier->unwritableTexts().constFirst().contains(QDir::toNativeSeparators(folderPath())));
        QVERIFY(t.notifier->criticalTitles().isEmpty());
        if (UnwritableFolderChoice(choice) == UnwritableFolderChoice::Cancel) {
            QVERIFY(!opened);
            QVERIFY(filesBelow(other.path()).isEmpty());
        } else {
            QVERIFY(opened);
            QCOMPARE(t.database->currentPatientModel()->rowCount(), 1);
            const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Current"), false);
            QCOMPARE(column(db, QStringLiteral("SELECT lastname FROM cases")), QStringList{"Öberg"});
            QSqlQuery insert(db);
            // The same insert is tried in both cases: it must fail when read-only and succeed in
            // the copied database.
            const bool inserted = insert.exec(QStringLiteral("INSERT INTO cases (name, lastname) VALUES ('Ada', 'Lund')"));
            if (UnwritableFolderChoice(choice) == UnwritableFolderChoice::ReadOnly) {
                QVERIFY(t.database->isReadOnly());
                QVERIFY(!inserted);
                QCOMPARE(t.database->currentFilePath(), file);
                QVERIFY(filesBelow(other.path()).isEmpty());
            } else {
                QVERIFY(!t.database->isReadOnly());
                QVERIFY2(inserted, qPrintable(insert.lastError().text()));
                const QString moved = other.path() + QStringLiteral("/Current.dbb2");
                QCOMPARE(t.database->currentFilePath(), moved);
                // Both bits must be missing, so the copy in the new folder is as private as a
                // newly made database.
                QCOMPARE(QFileInfo(moved).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
                // The new folder is remembered for this database, with the slash at the end, so
                // the next start finds the copy without asking.
                QCOMPARE(TestSupport::mainStore()->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/Current")).toString(),
                         other.path() + QLatin1Char('/'));
            }
            // The Patient Manager over it says whether the database can be changed.
            const bool readOnly = UnwritableFolderChoice(choice) == UnwritableFolderChoice::ReadOnly;
            // Uses the open database without owning it. It is declared after t and therefore
            // destroyed before it.
            DEZCaseGUI manager(nullptr, t.database.get());
            QCOMPARE(manager.windowTitle(), readOnly ? QStringLiteral("Patient Manager (read-only)")
                                                     : QStringLiteral("Patient Manager"));
            // The commands that change patients are switched off when read-only, and the tooltip
            // says why. Opening a patient needs no writing and works either way.
            for (const char *name : {"newButton", "editButton", "deleteButton"}) {
                const auto *command = manager.findChild<QPushButton *>(QLatin1String(name));
                QVERIFY(command);
                QCOMPARE(command->isEnabled(), !readOnly);
                QCOMPARE(command->toolTip(), readOnly ? QStringLiteral("The database is open read-only: its folder "
                                                                       "cannot be written.")
                                                      : QString());
            }
            QVERIFY(manager.findChild<QPushButton *>(QStringLiteral("openButton"))->isEnabled());
        }
    }
    // In the "other folder" case a patient was added to the copy, so an unchanged checksum shows
    // that the original was not written to.
    QCOMPARE(sha256(file), before);
    QCOMPARE(filesBelow(folder->path()), QStringList{"Current.dbb2"});
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!QFileInfo::exists(appData + QStringLiteral("/Current.dbb2")));
}

void DezDatabaseTest::unwritableFolderBox_data()
{
    QTest::addColumn<bool>("readOnlyPossible");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("folderChosen");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("buttons");
    // Alphabetical, because the test sorts the texts it finds: the order of buttons in a box
    // depends on the platform.
    const QStringList all{"Cancel", "Choose Another Folder", "Open Read-Only"};
    const QStringList noReadOnly{"Cancel", "Choose Another Folder"};
    QTest::newRow("read-only") << true << "Open Read-Only" << false << int(UnwritableFolderChoice::ReadOnly) << all;
    QTest::newRow("other folder") << true << "Choose Another Folder" << true
                                  << int(UnwritableFolderChoice::OtherFolder) << all;
    // Cancelling the folder dialog counts as Cancel for the whole question, so the caller never
    // gets OtherFolder without a folder.
    QTest::newRow("folder dialog cancelled") << true << "Choose Another Folder" << false
                                             << int(UnwritableFolderChoice::Cancel) << all;
    QTest::newRow("cancel") << true << "Cancel" << false << int(UnwritableFolderChoice::Cancel) << all;
    QTest::newRow("no file to read") << false << "Choose Another Folder" << true
                                     << int(UnwritableFolderChoice::OtherFolder) << noReadOnly;
}

// The program's box offers the choices as buttons; another folder is then asked for.
void DezDatabaseTest::unwritableFolderBox()
{
    QFETCH(bool, readOnlyPossible);
    QFETCH(QString, button);
    QFETCH(bool, folderChosen);
    QFETCH(int, choice);
    QFETCH(QStringList, buttons);
    // The timer below can only reach Qt's own widgets. A native folder dialog would stay open with
    // nobody to answer it.
    qputenv("VERIDAN_NO_NATIVE_DIALOGS", "1");
    QStringList shown;
    bool clicked = false;
    QTimer answer;
    answer.setInterval(20);
    // unwritableFolder does not return before its box is closed, so the answer has to come from a
    // timer that runs inside the box's event loop. Each tick looks at whatever dialog is on top:
    // first the box, then perhaps the folder dialog.
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // Further ticks may find the same box still open. Without this they would add the
            // button texts again and click twice.
            if (clicked)
                return;
            for (QAbstractButton *each : box->buttons())
                shown << each->text();
            for (QAbstractButton *each : box->buttons()) {
                if (each->text() == button) {
                    clicked = true;
                    each->click();
                    return;
                }
            }
            // No button has the wanted text. Closing the box lets the test end with a failed
            // comparison instead of waiting for ever.
            box->reject();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (!folderChosen) {
                dialog->reject();
                return;
            }
            // A folder dialog accepted with no name typed chooses the folder it shows.
            dialog->setDirectory(folder->path());
            dialog->selectFile(QString());
            // accept is protected in QFileDialog, so it is called by name as a slot.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    answer.start();
    MessageBoxDatabaseNotifier notifier;
    QString chosen;
    const UnwritableFolderChoice answered =
        notifier.unwritableFolder(QStringLiteral("Database folder is not writable"), QStringLiteral("text"),
                                  readOnlyPossible, &chosen);
    answer.stop();
    shown.sort();
    QCOMPARE(shown, buttons);
    QCOMPARE(int(answered), choice);
    // The two paths may differ in a slash at the end, which cleanPath removes.
    if (UnwritableFolderChoice(choice) == UnwritableFolderChoice::OtherFolder)
        QCOMPARE(QDir::cleanPath(chosen), QDir::cleanPath(folder->path()));
}

void DezDatabaseTest::missingDefaultFolderIsWarnedOnce()
{
    useDatabase(folderPath() + QStringLiteral("unplugged/"), QStringLiteral("Elsewhere"));
    TestDatabase t;
    QVERIFY(t.database->open());
    // The missing folder leads to a warning and not to an error: open() succeeds with VeridanData
    // in the default folder instead of the database that was named.
    QCOMPARE(t.notifier->warningTitles(), QStringList{"Database folder not found"});
    const QString defaultFolder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VeridanDatabase/");
    QCOMPARE(t.database->currentFilePath(), defaultFolder + QStringLiteral("VeridanData.dbb2"));
    QVERIFY(QFileInfo::exists(defaultFolder + QStringLiteral("VeridanData.dbb2")));
    // Opening again with the same object gives no second warning, so the user is told once.
    QVERIFY(t.database->open());
    QCOMPARE(t.notifier->warningTitles().size(), 1);
    // Closed first, then deleted. The file lies outside the test folder, so cleanup would leave it
    // behind for later tests.
    t.database.reset();
    QFile::remove(defaultFolder + QStringLiteral("VeridanData.dbb2"));
}

void DezDatabaseTest::keyFileIsCreatedPrivateAndStable()
{
    // No database has been made in this folder yet, so a missing key file is a first start and a
    // new key may be made.
    QFile::remove(DatabaseKey::filePath());
    QString problem;
    const QString key = DatabaseKey::load(&problem);
    QVERIFY2(!key.isEmpty(), qPrintable(problem));
    QCOMPARE(key.size(), 64);
    // 64 lowercase hex digits stand for 32 bytes, or 256 bits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(key).hasMatch());
    QCOMPARE(fileMode(DatabaseKey::filePath()), 0600);
    // The second call has to read the stored key. A new one each time would lock the user out of
    // every database made before.
    QCOMPARE(DatabaseKey::load(&problem), key);
    // Hidden files are included, as a temporary file may start with a dot. One left behind could
    // hold a copy of the key.
    const QStringList leftovers = QDir(QFileInfo(DatabaseKey::filePath()).absolutePath())
                                      .entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    QVERIFY(leftovers.isEmpty());

    TestDatabase t;
    QVERIFY(t.database->open()); // a database made with the new key opens again with it
    t.database.reset();
    TestDatabase again;
    QVERIFY(again.database->open());
}

// Databases made with the key exist: a new key would open none of them, so none is made.
void DezDatabaseTest::missingKeyWithDatabasesIsSaid()
{
    {
        // Makes a database with the present key and closes it. Its presence is what turns the
        // missing key file from a first start into a loss.
        TestDatabase t;
        QVERIFY(t.database->open());
    }
    const QByteArray before = sha256(folderPath() + QStringLiteral("TestDB.dbb2"));
    QVERIFY(QFile::remove(DatabaseKey::filePath()));
    QString problem;
    QVERIFY(DatabaseKey::load(&problem).isEmpty());
    QVERIFY2(problem.contains(QStringLiteral("is missing; the databases in %1 were made with it and cannot be "
                                             "opened until it is restored").arg(folderPath())),
             qPrintable(problem));
    // The failed load must not write a key file, or the next call would find a key that opens
    // nothing.
    QVERIFY(!QFileInfo::exists(DatabaseKey::filePath()));
    {
        TestDatabase t;
        QVERIFY(!t.database->open());
        QVERIFY(t.notifier->criticalTexts().constFirst().contains(QStringLiteral("is missing")));
    }
    QCOMPARE(sha256(folderPath() + QStringLiteral("TestDB.dbb2")), before);

    // The old key file back: the database opens as before.
    useKey(testKey());
    TestDatabase restored;
    QVERIFY(restored.database->open());
}

// A key file Qt's reader would fail on (a '@Variant' list declaring 962 million entries, as
// the fuzzer found for the stores) is set aside before Qt reads it: the key is then missing,
// said as such, the database is not opened, and neither file changes.
void DezDatabaseTest::hostileKeyFileIsSetAsideAndSaid()
{
    {
        TestDatabase t;
        QVERIFY(t.database->open());
    }
    const QString path = DatabaseKey::filePath();
    const QByteArray database = sha256(folderPath() + QStringLiteral("TestDB.dbb2"));
    // The backslashes are doubled so that the file contains the characters \0 and not NUL bytes. A
    // correct key follows in the same file: that load still returns nothing shows that no part of
    // it was used.
    const QByteArray hostile = QByteArray("[General]\nnames=@Variant(\\0\\0\\0\\v9aab)\n")
                               + "[Database]\nKey=" + testKey().toUtf8() + "\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(hostile), qint64(hostile.size()));
    }
    // Throws away notices from earlier tests, so that exactly one is expected below.
    SettingsFileGuard::takeNotices();
    QString problem;
    QVERIFY(DatabaseKey::load(&problem).isEmpty());
    QVERIFY2(problem.contains(QStringLiteral("is missing")), qPrintable(problem));
    const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                  .entryList({QStringLiteral("DatabaseKey.ini.refused-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.constFirst());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Moved aside byte for byte, so the key in it can still be recovered by hand.
    QCOMPARE(kept.readAll(), hostile);
    kept.close();
    const QStringList notices = SettingsFileGuard::takeNotices();
    QCOMPARE(notices.size(), 1);
    // The notice gives both names, the original and the new one, so the user can find the file.
    QVERIFY2(notices.constFirst().contains(path) && notices.constFirst().contains(aside.constFirst()),
             qPrintable(notices.constFirst()));
    {
        TestDatabase t;
        QVERIFY(!t.database->open());
        QVERIFY(t.notifier->criticalTexts().constFirst().contains(QStringLiteral("is missing")));
    }
    QCOMPARE(sha256(folderPath() + QStringLiteral("TestDB.dbb2")), database);
    // The folder of the key file outlives this test. A file left there would make the count of 1
    // above wrong in another run.
    QVERIFY(kept.remove());

    // The key written again as the program writes it: the database opens as before.
    useKey(testKey());
    TestDatabase restored;
    QVERIFY(restored.database->open());
}

void DezDatabaseTest::keyFileOpenToOthersIsClosed()
{
    QFile::setPermissions(DatabaseKey::filePath(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ReadGroup | QFile::ReadOther);
    // Checks the preparation: if the file were not open to others now, the 0600 below would prove
    // nothing.
    QCOMPARE(fileMode(DatabaseKey::filePath()), 0644);
    QString problem;
    // Loading returns the same key and closes the file to others on the way, without complaint.
    QCOMPARE(DatabaseKey::load(&problem), testKey());
    QCOMPARE(fileMode(DatabaseKey::filePath()), 0600);
}

void DezDatabaseTest::emptyKeyFailsWithAMessage()
{
    // Different from a missing file: no database exists here, yet no new key is made in its place
    // and load reports the key file by its path.
    useKey(QString());
    QString problem;
    QVERIFY(DatabaseKey::load(&problem).isEmpty());
    QVERIFY(problem.contains(DatabaseKey::filePath()));

    TestDatabase t;
    QVERIFY(!t.database->open());
    QCOMPARE(t.notifier->criticalTitles(), QStringList{"Cannot open database"});
    QVERIFY(t.notifier->criticalTexts().constFirst().contains(QLatin1String("DatabaseKey.ini")));
    QVERIFY(filesBelow(folder->path()).isEmpty());
}

void DezDatabaseTest::keyNeverReachesTheLog()
{
    // Turns on all debug output, so that messages normally filtered out are searched for the key
    // too.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    capturedMessages.clear();
    // The handler replaced here is kept, to be put back before the messages are examined.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // Two ways on which the key is used: a conversion that encrypts an old file, and an open
        // that fails because the key is wrong. Error texts are a likely place for a key to slip
        // out, so both run while messages are captured.
        copyFixture(QStringLiteral("Legacy.dbb"), QStringLiteral("Legacy.dbb"));
        useDatabase(folderPath(), QStringLiteral("Legacy"));
        TestDatabase converted;
        QVERIFY(converted.database->open());
        copyFixture(QStringLiteral("OtherKey.dbb2"), QStringLiteral("OtherKey.dbb2"));
        useDatabase(folderPath(), QStringLiteral("OtherKey"));
        TestDatabase refused;
        QVERIFY(!refused.database->open());
        for (const QString &text : refused.notifier->criticalTexts())
            QVERIFY(!text.contains(testKey()));
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // If nothing had been captured the loop below would pass without checking anything.
    QVERIFY(!capturedMessages.isEmpty());
    for (const QString &message : qAsConst(capturedMessages))
        QVERIFY2(!message.contains(testKey()), qPrintable(message));

    // The time makes the line unique, so a line from an earlier run in the same log is not taken
    // for this one.
    const QString marker = QStringLiteral("end of the key test %1").arg(QDateTime::currentMSecsSinceEpoch());
    Logger::getInstance().Log(marker, "DezDatabaseTest::keyNeverReachesTheLog", __LINE__);
    const auto logText = [] {
        QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    };
    // The marker is logged last. When it has reached the file the lines before it should be there
    // too, and only then does it make sense to search for the key.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(marker.toUtf8()), 10000);
    QVERIFY(!logText().contains(testKey().toUtf8()));
}

// The message box and the Patient Manager are widgets, so this program needs a full application
// object, unlike a test without windows.
QTEST_MAIN(DezDatabaseTest)
#include "tst_dezdatabase.moc"
