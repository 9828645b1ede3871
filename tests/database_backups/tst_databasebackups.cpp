// Dated copies of the capillaroscopy databases: the names that count as a database's
// copies, pruning, today's copy through a temporary file, and "Copy All Databases".
#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "../dbm/DbmFixture.h"
#include "Platform/Files/FileCopy.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "App/VeridanCustom.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// The fixed day that init installs as the clock; copyOf spells it out again as "05-03-2027", so
// the two have to change together.
const QDate fifthOfMarch(2027, 3, 5);
// Appears as "14-30-05" in the file names. Because this time stands still, two copies in one test
// fall into the same second unless the test sets another time.
const QTime copyTime(14, 30, 5);
const char noticeName[] = "READ ME - database key.txt";
// First argument of the child process. main looks for it before the test framework sees the
// command line.
const char killedCopyArgument[] = "--killed-copy";

// The child of killedCopiesGoWithTheNextBackup: a backup of the day given (of March 2027)
// that stops after the chunk given, says so and waits to be killed.
int runKilledCopy(char **argv)
{
    // The child gets the source path in argv[2], the day in argv[3] and the number of chunks in
    // argv[4], the order in which killedCopiesGoWithTheNextBackup passes them.
    const QDate day(2027, 3, QByteArray(argv[3]).toInt());
    const qint64 stopAfter = QByteArray(argv[4]).toLongLong();
    DatabaseBackup::setClockForTesting([day] { return day; });
    DatabaseBackup::setTimeOfDayForTesting([] { return copyTime; });
    // The copy calls the hook with the number of chunks done so far. Returning 0 lets it go on,
    // while an errno value such as ENOSPC makes it fail, as the disk-full tests do.
    FileCopy::setChunkHookForTesting([stopAfter](qint64 chunksDone) {
        if (chunksDone < stopAfter)
            return 0;
        std::printf("copying\n");
        // Standard output is a pipe to the parent here and therefore buffered. Without the flush
        // the line would stay in this process and the parent would wait for it until its timeout.
        std::fflush(stdout);
        // pause returns after a handled signal, so the loop keeps the process here with its
        // half-written file until it is killed.
        for (;;)
            ::pause();
        return 0;
    });
    DatabaseBackup::copyToday(QString::fromLocal8Bit(argv[2]));
    // Reached only when the copy ended without stopping in the hook. The parent then finds no
    // "copying" line and its test fails.
    return 1;
}

using TestSupport::mainStore;

// Opening with WriteOnly truncates, so a second call replaces the whole content. Without a valid
// time the file keeps the modification time the system gave it.
bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = QDateTime())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // setFileTime needs the file open, so it is called before the destructor closes it.
    return !modified.isValid() || file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// A file that can't be opened reads as empty, so comparing the result with a non-empty text also
// proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a backup folder but its key notice, which keyNotice looks at.
QStringList namesIn(const QString &folder)
{
    // A missing folder gives an empty list. Temporary files are not filtered out, so a leftover of
    // a failed copy makes the comparisons fail.
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // removeOne does nothing when the notice is absent, so this also works on a folder that has
    // had no backup yet.
    names.removeOne(QLatin1String(noticeName));
    return names;
}

// Puts an expected list into the order namesIn returns. That is not the order of time: "-" comes
// before "." in the character set, so "14-30-05-2.dbb2" sorts ahead of "14-30-05.dbb2".
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The name of a copy made at copyTime on 5 March 2027; number > 1: the later copies of
// that second.
QString copyOf(const QString &name, int number = 1)
{
    // copyOf("VeridanData", 2) gives "VeridanData 05-03-2027 14-30-05-2.dbb2"; the first copy of
    // the second carries no number.
    return name + QStringLiteral(" 05-03-2027 14-30-05") + (number > 1 ? QStringLiteral("-%1").arg(number) : QString())
           + QStringLiteral(".dbb2");
}

// The sqlcipher CLI's answers to the statements with the test key.
QStringList cipherLines(const QString &path, const QByteArray &statements)
{
    // Opens the file with a separate program rather than the application's driver, so the answer
    // does not depend on the code under test. The sqlcipher program has to be on the search path.
    QProcess sqlcipher;
    sqlcipher.start(QStringLiteral("sqlcipher"), {path});
    // The key has to come before the other statements, since SQLCipher can't read an encrypted
    // file until it is set.
    sqlcipher.write("PRAGMA key = '" + DatabaseTest::testKey().toUtf8() + "';\n" + statements);
    // End of input is what makes the command line program quit; with the channel left open
    // waitForFinished would run into its timeout.
    sqlcipher.closeWriteChannel();
    // Also false when the program could not be started. The marker text keeps such a failure from
    // looking like an empty answer.
    if (!sqlcipher.waitForFinished(60000))
        return {QStringLiteral("<sqlcipher did not finish>")};
    return QString::fromUtf8(sqlcipher.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each test works in a temporary folder of its own with three small source files, a cleared
// settings store and a fixed clock. init sets these up before every test and every data row, and
// cleanup removes the folder and the hooks, so the tests don't depend on each other's files or
// settings. Only the driver and the database key last for the whole run.
class DatabaseBackupsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dayNumbers_data();
    void dayNumbers();
    void names_data();
    void names();
    void copiesOfOneDatabase();
    void pruningRemovesOnlyTheOldest();
    void todaysCopy();
    void sameDayCopiesAreAllKept();
    void keyNotice();
    void interruptedCopyLeavesNothing();
    void restoreOnAnotherInstallation();
    void killedCopiesGoWithTheNextBackup();
    void copyIsAWholeDatabase();
    void silentCopyKeepsThree();
    void copyAllDatabases();
    void copyAllTwiceOnOneDay();
    void copyAllReportsAnInterruptedCopy();
    void copyAllWithoutList_data();
    void copyAllWithoutList();

private:
    // Comes without a trailing slash, while backups() ends with one so that a file name can be
    // appended directly.
    QString folder() const { return work->path() + QStringLiteral("/db"); }
    QString backups() const { return folder() + QStringLiteral("/backup/"); }
    QString database(const QString &name) const { return folder() + QLatin1Char('/') + name + QStringLiteral(".dbb2"); }
    void registerDatabases(const QStringList &names, bool withSlash = true);
    QStringList copyAllAnswered();

    // Deleting the object deletes the folder with everything in it. It is empty between cleanup
    // and the next init, so the path helpers above may be used only inside a test.
    std::unique_ptr<QTemporaryDir> work;
};

void DatabaseBackupsTest::initTestCase()
{
    // Has to happen before any test opens an encrypted database, because Qt looks the driver up
    // among those registered.
    registerSqlCipherDriver();
    DatabaseTest::useKey(DatabaseTest::testKey());
}

void DatabaseBackupsTest::init()
{
    // The copies record day numbers in this store and some tests register databases in it;
    // clearing it keeps one test's entries out of the next.
    mainStore()->clear();
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    DatabaseBackup::setClockForTesting([] { return fifthOfMarch; });
    DatabaseBackup::setTimeOfDayForTesting([] { return copyTime; });
    // The names are chosen to be confused easily: one is the start of another, and one has a blank
    // where the date could begin. The content names its database, so a copy shows which source it
    // came from. Copying works on bytes, so these plain texts will do as databases.
    for (const QString &name : {QStringLiteral("VeridanData"), QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data")})
        QVERIFY(writeFile(database(name), "database " + name.toUtf8()));
}

void DatabaseBackupsTest::cleanup()
{
    // Empty functions take the hooks out again. QtTest runs cleanup after a failed test too, so a
    // simulated full disk does not reach the next one.
    DatabaseBackup::setClockForTesting({});
    DatabaseBackup::setTimeOfDayForTesting({});
    FileCopy::setChunkHookForTesting({});
    work.reset();
}

// Writes the list that "Copy All Databases" reads: a count, the names under the numbers 0 to count
// - 1, and a folder stored under each name. withSlash chooses between the two spellings of the
// folder.
void DatabaseBackupsTest::registerDatabases(const QStringList &names, bool withSlash)
{
    const auto settings = mainStore();
    settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), names.size());
    for (int i = 0; i < names.size(); ++i) {
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i), names.at(i));
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + names.at(i),
                           QString(folder() + (withSlash ? QStringLiteral("/") : QString())));
    }
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    settings->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), names.value(0));
}

// Runs "Copy All Databases" on a window and returns "title|text" of the boxes it showed.
QStringList DatabaseBackupsTest::copyAllAnswered()
{
    // A new window for each call means that a second run can know of the first only through the
    // settings and the files.
    MainWindowCameraControls window;
    // Has to exist before the copying starts, since updateAllDatabases shows its boxes before it
    // returns.
    TestSupport::MessageBoxWatcher boxes;
    window.updateAllDatabases();
    return boxes.seen;
}

void DatabaseBackupsTest::dayNumbers_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("number");
    // The number is year * 365 + month * 30 + day, here 739855 + 90 + 5 = 739950.
    QTest::newRow("5 March 2027") << QDate(2027, 3, 5) << 2027 * 365 + 3 * 30 + 5;
    // Months count as 30 days, so 30 + 31 = 61 here equals 60 + 1 = 61 for the next row. Different
    // days can therefore share a number, and the difference of two numbers is only roughly a count
    // of days.
    QTest::newRow("31 January") << QDate(2027, 1, 31) << 2027 * 365 + 61;
    QTest::newRow("1 February, the same number") << QDate(2027, 2, 1) << 2027 * 365 + 61;
}

void DatabaseBackupsTest::dayNumbers()
{
    QFETCH(QDate, date);
    QFETCH(int, number);
    QCOMPARE(DatabaseBackup::dayNumber(date), number);
}

// Each file name is judged as a possible copy of the database VeridanData. Pruning deletes what
// counts as a copy, so a wrong "true" would put another file at risk.
void DatabaseBackupsTest::names_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isCopy");
    QTest::newRow("own copy, date only") << QStringLiteral("VeridanData 05-03-2027.dbb2") << true;
    QTest::newRow("own copy with its time") << QStringLiteral("VeridanData 05-03-2027 14-30-05.dbb2") << true;
    QTest::newRow("second copy of a second") << QStringLiteral("VeridanData 05-03-2027 14-30-05-2.dbb2") << true;
    // It has the right shape, but 25 is not an hour, so the digits have to form a real time.
    QTest::newRow("no time of day") << QStringLiteral("VeridanData 05-03-2027 25-30-05.dbb2") << false;
    QTest::newRow("longer name with time") << QStringLiteral("VeridanData2 05-03-2027 14-30-05.dbb2") << false;
    QTest::newRow("key notice") << QString::fromLatin1(noticeName) << false;
    // The database name has to be followed directly by the blank before the date; a mere common
    // beginning is not enough.
    QTest::newRow("longer name") << QStringLiteral("VeridanData2 05-03-2027.dbb2") << false;
    QTest::newRow("name with a blank") << QStringLiteral("Veridan Data 05-03-2027.dbb2") << false;
    QTest::newRow("temporary of a copy") << QStringLiteral("VeridanData 05-03-2027.dbb2.part") << false;
    QTest::newRow("short date") << QStringLiteral("VeridanData 5-3-2027.dbb2") << false;
    // Day 32 of month 13 fits the digit pattern, so the date has to be checked as well as the
    // shape.
    QTest::newRow("no date") << QStringLiteral("VeridanData 32-13-2027.dbb2") << false;
    QTest::newRow("other suffix") << QStringLiteral("VeridanData 05-03-2027.db") << false;
}

void DatabaseBackupsTest::names()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isCopy);
    QCOMPARE(DatabaseBackup::isCopyOf(database(QStringLiteral("VeridanData")), fileName), isCopy);
    // This check and the two below don't use the row's data; they simply run again with each row.
    QCOMPARE(DatabaseBackup::backupFile(database(QStringLiteral("Veridan Data")), QDateTime(fifthOfMarch, copyTime)),
             backups() + copyOf(QStringLiteral("Veridan Data")));
    // The folder with and without its final slash has to give the same path, because the settings
    // may hold either spelling.
    QCOMPARE(DatabaseBackup::databaseFile(folder(), QStringLiteral("VeridanData")), database(QStringLiteral("VeridanData")));
    QCOMPARE(DatabaseBackup::databaseFile(folder() + QLatin1Char('/'), QStringLiteral("VeridanData")),
             database(QStringLiteral("VeridanData")));
}

void DatabaseBackupsTest::copiesOfOneDatabase()
{
    QVERIFY(QDir().mkpath(backups()));
    // The modification times below are set against the order expected from the names, so sorting
    // by file time alone would fail.
    const QDateTime noon(fifthOfMarch, QTime(12, 0));
    // Two copies on one day: the earlier modification time is the older copy.
    QVERIFY(writeFile(backups() + "VeridanData 04-03-2027.dbb2", "b", noon));
    // The time in the name wins over the modification time; a copy named by its date
    // alone counts as made at the start of its day.
    QVERIFY(writeFile(backups() + "VeridanData 04-03-2027 08-00-00.dbb2", "c", noon.addDays(-10)));
    // The number in the name makes this later than the unnumbered copy of the same second,
    // although its modification time is ten days older.
    QVERIFY(writeFile(backups() + "VeridanData 04-03-2027 08-00-00-2.dbb2", "d", noon.addDays(-20)));
    QVERIFY(writeFile(backups() + "VeridanData 01-12-2026.dbb2", "a", noon.addDays(30))); // date wins over time
    // Dated 2020, these would come first in the list if they were taken for copies of VeridanData.
    for (const QString &other : {QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data")})
        QVERIFY(writeFile(backups() + other + " 01-01-2020.dbb2", "other", noon));
    // The list runs from the oldest to the newest: first by date, then by time of day with a bare
    // date as midnight, then by the number.
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData"))),
             (QStringList{backups() + "VeridanData 01-12-2026.dbb2", backups() + "VeridanData 04-03-2027.dbb2",
                          backups() + "VeridanData 04-03-2027 08-00-00.dbb2",
                          backups() + "VeridanData 04-03-2027 08-00-00-2.dbb2"}));
}

// Three copies of a database are kept, and a call removes at most one. VeridanData goes from five
// to four to three, and the third call finds nothing to remove.
void DatabaseBackupsTest::pruningRemovesOnlyTheOldest()
{
    QVERIFY(QDir().mkpath(backups()));
    const QStringList names{QStringLiteral("VeridanData"), QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data")};
    for (const QString &name : names) {
        for (int day = 1; day <= 4; ++day) {
            QVERIFY(writeFile(backups() + name + QStringLiteral(" 0%1-02-2027.dbb2").arg(day), "copy",
                              QDateTime(QDate(2027, 2, day), QTime(9, 0))));
        }
    }
    // Gives VeridanData a fifth copy while the other two databases have four each, which is also
    // more than three, so pruning the wrong one would show.
    QVERIFY(writeFile(backups() + "VeridanData 05-02-2027.dbb2", "copy", QDateTime(QDate(2027, 2, 5), QTime(9, 0))));
    QVERIFY(DatabaseBackup::pruneOldest(database(QStringLiteral("VeridanData"))));
    QStringList expected;
    for (const QString &name : names) {
        for (int day = 1; day <= 4; ++day)
            expected << name + QStringLiteral(" 0%1-02-2027.dbb2").arg(day);
    }
    // Of the thirteen files only the oldest of VeridanData may be gone, which leaves twelve.
    expected.removeOne(QStringLiteral("VeridanData 01-02-2027.dbb2"));
    expected << QStringLiteral("VeridanData 05-02-2027.dbb2");
    expected.sort();
    QCOMPARE(namesIn(backups()), expected);
    // Four left: one more goes at the next call, never two at once.
    QVERIFY(DatabaseBackup::pruneOldest(database(QStringLiteral("VeridanData"))));
    // The return value says whether a file was removed; with three copies left it is false.
    QVERIFY(!DatabaseBackup::pruneOldest(database(QStringLiteral("VeridanData"))));
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData"))).size(), 3);
    // Still four, because pruning touches only the database it is called for.
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData2"))).size(), 4);
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("Veridan Data"))).size(), 4);
}

void DatabaseBackupsTest::todaysCopy()
{
    // The source with a blank in its name is used, so the path and the date suffix are checked
    // with two blanks in play.
    const DatabaseBackup::CopyResult result = DatabaseBackup::copyToday(database(QStringLiteral("Veridan Data")));
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(result.file, backups() + copyOf(QStringLiteral("Veridan Data")));
    QCOMPARE(namesIn(backups()), QStringList{copyOf(QStringLiteral("Veridan Data"))});
    QCOMPARE(readFile(backups() + copyOf(QStringLiteral("Veridan Data"))), QByteArray("database Veridan Data"));

    // A source that does not exist is reported through ok and reason, which the callers show to
    // the user.
    const DatabaseBackup::CopyResult missing = DatabaseBackup::copyToday(database(QStringLiteral("Gone")));
    QVERIFY(!missing.ok);
    QVERIFY(!missing.reason.isEmpty());
}

// Several backups on one day are all kept, also within one second, each as it was.
void DatabaseBackupsTest::sameDayCopiesAreAllKept()
{
    QVERIFY(DatabaseBackup::copyToday(database(QStringLiteral("VeridanData"))).ok);
    // Changing the source between the copies gives each a content of its own, so an overwritten
    // copy would be noticed.
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), "changed since"));
    const DatabaseBackup::CopyResult again = DatabaseBackup::copyToday(database(QStringLiteral("VeridanData")));
    QVERIFY2(again.ok, qPrintable(again.reason));
    // Moves the clock on within the same day, so the third copy gets a new time instead of the
    // number 3. The next init puts copyTime back.
    DatabaseBackup::setTimeOfDayForTesting([] { return QTime(17, 0); });
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), "evening"));
    QVERIFY(DatabaseBackup::copyToday(database(QStringLiteral("VeridanData"))).ok);
    const QString evening = QStringLiteral("VeridanData 05-03-2027 17-00-00.dbb2");
    QCOMPARE(namesIn(backups()),
             sorted(QStringList{copyOf(QStringLiteral("VeridanData")), copyOf(QStringLiteral("VeridanData"), 2), evening}));
    QCOMPARE(readFile(backups() + copyOf(QStringLiteral("VeridanData"))), QByteArray("database VeridanData"));
    QCOMPARE(readFile(backups() + copyOf(QStringLiteral("VeridanData"), 2)), QByteArray("changed since"));
    QCOMPARE(readFile(backups() + evening), QByteArray("evening"));
    // The newest copy comes last, which pruning relies on when it takes the oldest from the front.
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData"))).constLast(), backups() + evening);
}

// The key never goes into the backup folder; a notice there says where it is kept.
void DatabaseBackupsTest::keyNotice()
{
    QVERIFY(DatabaseBackup::copyToday(database(QStringLiteral("VeridanData"))).ok);
    const QString notice = backups() + QLatin1String(noticeName);
    QCOMPARE(DatabaseBackup::keyNoticeFile(database(QStringLiteral("VeridanData"))), notice);
    const QByteArray text = readFile(notice);
    QVERIFY(text.contains("opens only with the database key"));
    // The path is compared as the bytes of its encoded file name, since the notice was read as raw
    // bytes.
    QVERIFY(text.contains(QFile::encodeName(DatabaseKey::filePath())));
    QVERIFY(text.contains("VeridanData.dbb2"));
    QVERIFY(!text.contains(DatabaseTest::testKey().toUtf8()));
    // Goes through every file in the folder, the copy and the notice alike, rather than namesIn,
    // which would skip the notice.
    for (const QString &entry : QDir(backups()).entryList(QDir::Files))
        QVERIFY2(!readFile(backups() + entry).contains(DatabaseTest::testKey().toUtf8()), qPrintable(entry));
}

void DatabaseBackupsTest::interruptedCopyLeavesNothing()
{
    // Three chunks, so that the failure after the first one leaves a part written and a part still
    // to come.
    QByteArray big(3 * FileCopy::chunkSize, 'x');
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), big));
    // Stands in for a disk that fills up: ENOSPC after the first chunk ends the copy with that
    // error.
    FileCopy::setChunkHookForTesting([](qint64 done) { return done == 1 ? ENOSPC : 0; });
    const DatabaseBackup::CopyResult result = DatabaseBackup::copyToday(database(QStringLiteral("VeridanData")));
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(namesIn(backups()), QStringList()); // no half copy under any name
    QVERIFY(!QFileInfo::exists(backups()));       // nor the folder made for it
    // result.file is filled in for a failed copy too, so the log can say which file was being
    // made.
    const QString logged = QStringLiteral("ERROR: Backup of %1 to %2 failed: %3")
                               .arg(database(QStringLiteral("VeridanData")), result.file, result.reason);
    const auto logText = [] {
        QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    // The log is read again at each try, so a line that reaches the file a little after copyToday
    // returns is still found.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(logged), 10000);
    // A folder that was there stays, with what it held.
    QVERIFY(QDir().mkpath(backups()));
    QVERIFY(writeFile(backups() + "VeridanData 01-03-2027.dbb2", "old"));
    // The hook is still set, so this copy fails in the same way, now with a folder that existed
    // before.
    QVERIFY(!DatabaseBackup::copyToday(database(QStringLiteral("VeridanData"))).ok);
    QCOMPARE(namesIn(backups()), QStringList{QStringLiteral("VeridanData 01-03-2027.dbb2")});
}

// A backup killed half way leaves its temporary copy; the next backup, of whatever day,
// clears those of every day first and leaves other files alone, so kills never add up.
void DatabaseBackupsTest::killedCopiesGoWithTheNextBackup()
{
    const QString source = database(QStringLiteral("VeridanData"));
    QVERIFY(writeFile(source, QByteArray(16 * 1024 * 1024, 'd')));
    QVERIFY(QDir().mkpath(backups()));
    // Each of these differs from a temporary copy of VeridanData in one point: another database, a
    // name that is no copy, or no six characters after ".part".
    const QStringList others{QStringLiteral("VeridanData2 01-03-2027.dbb2.partAbC123"),
                             QStringLiteral("notes.txt.partAbC123"), QStringLiteral("VeridanData 01-03-2027.dbb2.part")};
    for (const QString &other : others)
        QVERIFY(writeFile(backups() + other, "not ours"));
    // VERIDAN_BACKUP_KILLS raises the count for a long run by hand (50 and more).
    const int kills = qEnvironmentVariableIsSet("VERIDAN_BACKUP_KILLS") ? qEnvironmentVariableIntValue("VERIDAN_BACKUP_KILLS")
                                                                      : 5;
    // A value that is no number reads as 0, and the loop would then pass without killing anything.
    QVERIFY(kills > 0);
    const qint64 sourceChunks = QFileInfo(source).size() / FileCopy::chunkSize;
    for (int kill = 1; kill <= kills; ++kill) {
        // Days of March and the point of the kill (after 1 to 3 of the 4 chunks) go round.
        const int day = 1 + (kill - 1) % 28;
        // Stays between 1 and one less than the number of chunks, so something is written and
        // something is missing. With four chunks, five kills stop after 1, 2, 3, 1 and 2. The
        // source needs at least two chunks, or the remainder would be taken by zero.
        const qint64 stopAfter = 1 + (kill - 1) % (sourceChunks - 1);
        QProcess child;
        // Errors of the child appear in the test's own output, while its standard output stays
        // readable here.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same program again; main sees the argument and runs runKilledCopy instead of
        // the tests.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(killedCopyArgument), source,
                                                              QString::number(day), QString::number(stopAfter)});
        QVERIFY(child.waitForStarted());
        // Waiting also ends when the child has stopped early. The next comparison then fails at
        // once instead of after a minute.
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() != QProcess::Running, 60000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("copying"));
        // On Unix this is SIGKILL, which a process can't catch, so the child gets no chance to
        // delete its temporary file.
        child.kill();
        QVERIFY(child.waitForFinished());
        // The six question marks stand for the random ending of a temporary file, so the ".part"
        // file written above does not match. The blank before the digit keeps VeridanData2 out.
        QStringList parts = QDir(backups()).entryList({QStringLiteral("VeridanData [0-3]*.dbb2.part??????")}, QDir::Files);
        // One and not as many as the kills so far, because each child cleared the leftover of the
        // one before it, made under another day.
        QCOMPARE(parts.size(), 1);
        QVERIFY2(parts.constFirst().startsWith(
                     QStringLiteral("VeridanData %1-03-2027 14-30-05.dbb2.part").arg(day, 2, 10, QLatin1Char('0'))),
                 qPrintable(parts.constFirst()));
        // The chunks reported as done are really in the file, not in a buffer that died with the
        // process.
        QCOMPARE(QFileInfo(backups() + parts.constFirst()).size(), stopAfter * FileCopy::chunkSize);
    }

    // With five kills the last leftover has the very date and time of this copy, yet the copy gets
    // no "-2": a temporary file does not take up a name.
    QVERIFY(DatabaseBackup::copyToday(source).ok);
    QStringList expected = others + QStringList{copyOf(QStringLiteral("VeridanData"))};
    expected.sort();
    QCOMPARE(namesIn(backups()), expected);
}

// Backup, delete, restore on a second installation (its own folder and settings, the key
// file kept apart as the notice says), open: the same patients, examinations and pictures.
void DatabaseBackupsTest::restoreOnAnotherInstallation()
{
    const QString clinicFolder = folder() + QStringLiteral("/clinic/");
    QVERIFY(QDir().mkpath(clinicFolder));
    DatabaseTest::useDatabase(clinicFolder, QStringLiteral("Clinic"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    }
    // Letters outside ASCII, here and in the patients' names, would show a change of encoding on
    // the way.
    const QByteArray text("Öberg, Åsa: notes");
    // Joining the columns makes one string of each row, and hex() below does the same for binary
    // data, so whole tables compare as string lists.
    const QString cases = QStringLiteral("SELECT id || '|' || name || '|' || lastname || '|' || idNumber FROM cases ORDER BY id");
    const QString files = QStringLiteral("SELECT caseId || '|' || examinationDate || '|' || finger || '|' || filename || '|' "
                                         "|| hex(data) FROM files ORDER BY id");
    QStringList caseRows, fileRows;
    int oberg = -1;
    QString examination;
    {
        // The inner block closes this database before its file is copied and deleted further down.
        std::unique_ptr<DatabaseTest::TestDatabase> t = DatabaseTest::openTestDatabase();
        QVERIFY(t);
        // addCase returns the new patient's id, negative on failure. The fields are first name,
        // last name, id number and birth date.
        oberg = t->database->addCase({QStringLiteral("Åsa"), QStringLiteral("Öberg"), QStringLiteral("SE-19700101"),
                                      QStringLiteral("01-01-1970")});
        QVERIFY(t->database->addCase({QStringLiteral("Ivan"), QStringLiteral("Жуков"), QStringLiteral("RU-1"),
                                      QStringLiteral("02-02-1980")}) >= 0);
        QVERIFY(oberg >= 0);
        examination = t->database->addExamination(oberg);
        QVERIFY(!examination.isEmpty());
        QVERIFY(t->database->writeFileToDatabase(oberg, {QStringLiteral("Finger1.png"), examination, QStringLiteral("1")}, png));
        QVERIFY(t->database->writeFileToDatabase(oberg, {QStringLiteral("report.txt"), examination, QStringLiteral("1")}, text));
        // The connection bears the database's name. With false Qt hands it over as it is and does
        // not try to open it.
        const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Clinic"), false);
        caseRows = DatabaseTest::column(db, cases);
        fileRows = DatabaseTest::column(db, files);
        // Guards the later comparison: two empty lists would be equal as well.
        QCOMPARE(caseRows.size(), 2);
        QCOMPARE(fileRows.size(), 2);
    }
    const DatabaseBackup::CopyResult copy = DatabaseBackup::copyToday(clinicFolder + QStringLiteral("Clinic.dbb2"));
    QVERIFY2(copy.ok, qPrintable(copy.reason));
    // With the original gone, the data compared at the end can come only from the copy.
    QVERIFY(QFile::remove(clinicFolder + QStringLiteral("Clinic.dbb2")));

    const QString secondFolder = work->path() + QStringLiteral("/second installation/");
    QVERIFY(QDir().mkpath(secondFolder));
    QVERIFY(QFile::copy(copy.file, secondFolder + QStringLiteral("Clinic.dbb2")));
    // Forgets the first folder, as on a computer where the program has never run.
    mainStore()->clear();
    // Also proves that a key file was there to be lost; the next call puts the key back.
    QVERIFY(QFile::remove(DatabaseKey::filePath()));
    DatabaseTest::useKey(DatabaseTest::testKey()); // the key file brought along
    DatabaseTest::useDatabase(secondFolder, QStringLiteral("Clinic"));
    std::unique_ptr<DatabaseTest::TestDatabase> restored = DatabaseTest::openTestDatabase();
    QVERIFY(restored);
    QVERIFY(restored->notifier->criticalTitles().isEmpty());
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Clinic"), false);
    QCOMPARE(DatabaseTest::column(db, QStringLiteral("PRAGMA cipher_version")).size(), 1);
    QCOMPARE(DatabaseTest::column(db, cases), caseRows);
    QCOMPARE(DatabaseTest::column(db, files), fileRows);
    QCOMPARE(restored->database->getFile(oberg, examination, QStringLiteral("1"), QStringLiteral("report.txt")), text);
    QImage back;
    QVERIFY(back.loadFromData(restored->database->getFile(oberg, examination, QStringLiteral("1"), QStringLiteral("Finger1.png"))));
    // PNG is lossless, so the pixels must be equal. The format is converted first because the
    // loaded image may use another one, and QImage compares formats too.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
}

void DatabaseBackupsTest::copyIsAWholeDatabase()
{
    // Unlike the small texts from init this is a real encrypted database, so the copy can be
    // opened and queried.
    QVERIFY(DbmFixture::makeDatabase(folder() + QLatin1Char('/'), QStringLiteral("Clinic"),
                                         {QStringLiteral("Berg"), QStringLiteral("Lind"), QStringLiteral("Ek")}));
    QVERIFY(DatabaseBackup::copyToday(database(QStringLiteral("Clinic"))).ok);
    const QString copy = backups() + copyOf(QStringLiteral("Clinic"));
    QCOMPARE(cipherLines(copy, "PRAGMA integrity_check;\n"), QStringList{QStringLiteral("ok")});
    QCOMPARE(cipherLines(copy, "SELECT count(*) FROM cases;\n"),
             cipherLines(database(QStringLiteral("Clinic")), "SELECT count(*) FROM cases;\n"));
    // Comparing with the original is not enough, as two failed runs of sqlcipher would give the
    // same text. The number 3 stands for the three patients made above.
    QCOMPARE(cipherLines(copy, "SELECT count(*) FROM cases;\n"), QStringList{QStringLiteral("3")});
}

void DatabaseBackupsTest::silentCopyKeepsThree()
{
    QVERIFY(QDir().mkpath(backups()));
    // Starts with the full number of copies, so the next one has to push out the copy of 1 March.
    for (int day = 1; day <= 3; ++day)
        QVERIFY(writeFile(backups() + QStringLiteral("VeridanData 0%1-03-2027.dbb2").arg(day), "old"));
    MainWindowCameraControls window;
    QVERIFY(window.silentDatabaseBackup(database(QStringLiteral("VeridanData"))));
    QCOMPARE(namesIn(backups()), (QStringList{QStringLiteral("VeridanData 02-03-2027.dbb2"),
                                              QStringLiteral("VeridanData 03-03-2027.dbb2"),
                                              copyOf(QStringLiteral("VeridanData"))}));
    // A successful copy stores its day number under the database's name, here 739950.
    QCOMPARE(mainStore()->value(QStringLiteral("database/VeridanData")).toInt(), DatabaseBackup::dayNumber(fifthOfMarch));
    // A second copy the same day is made too; the oldest goes.
    QVERIFY(window.silentDatabaseBackup(database(QStringLiteral("VeridanData"))));
    QCOMPARE(namesIn(backups()), sorted(QStringList{QStringLiteral("VeridanData 03-03-2027.dbb2"),
                                              copyOf(QStringLiteral("VeridanData")),
                                              copyOf(QStringLiteral("VeridanData"), 2)}));
    // A failed copy is reported, and prunes nothing more.
    QVERIFY(!window.silentDatabaseBackup(database(QStringLiteral("Gone"))));
    // Pruning follows a successful copy only; otherwise a run of failures could use up the good
    // copies.
    QCOMPARE(namesIn(backups()).size(), 3);
}

void DatabaseBackupsTest::copyAllDatabases()
{
    // The folder stored without its "/" still names the files.
    registerDatabases({QStringLiteral("VeridanData"), QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data"),
                       QStringLiteral("Missing")},
                      false);
    const QStringList boxes = copyAllAnswered();
    // Already in the order of namesIn, because a blank sorts before letters and digits. The
    // missing database does not stop the others from being copied.
    QCOMPARE(namesIn(backups()), (QStringList{copyOf(QStringLiteral("Veridan Data")), copyOf(QStringLiteral("VeridanData")),
                                              copyOf(QStringLiteral("VeridanData2"))}));
    // All failures are gathered in one box, one line for each database, instead of a box each.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("Backup Database|These databases could not be backed up:")),
             qPrintable(boxes.first()));
    QVERIFY(boxes.first().contains(QLatin1String("Missing: ")));
    QVERIFY(!boxes.first().contains(QLatin1String("VeridanData:")));
    const int today = DatabaseBackup::dayNumber(fifthOfMarch);
    // The day is recorded for each database by its name, not just for the current one.
    QCOMPARE(mainStore()->value(QStringLiteral("database/VeridanData2")).toInt(), today);
    QCOMPARE(mainStore()->value(QStringLiteral("database/Veridan Data")).toInt(), today);
}

void DatabaseBackupsTest::copyAllTwiceOnOneDay()
{
    // Both copies of a database fall into the same second, so the second run has to number its
    // files.
    registerDatabases({QStringLiteral("VeridanData"), QStringLiteral("Veridan Data")});
    QCOMPARE(copyAllAnswered(), QStringList{QStringLiteral("Backup Database|Databases backup successful!")});
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), "changed since"));
    QCOMPARE(copyAllAnswered(), QStringList{QStringLiteral("Backup Database|Databases backup successful!")});
    QCOMPARE(namesIn(backups()), sorted(QStringList{copyOf(QStringLiteral("Veridan Data")), copyOf(QStringLiteral("Veridan Data"), 2),
                                              copyOf(QStringLiteral("VeridanData")), copyOf(QStringLiteral("VeridanData"), 2)}));
    QCOMPARE(readFile(backups() + copyOf(QStringLiteral("VeridanData"))), QByteArray("database VeridanData"));
    QCOMPARE(readFile(backups() + copyOf(QStringLiteral("VeridanData"), 2)), QByteArray("changed since"));
}

// A copy failing halfway (disk full) is named in the warning and leaves nothing of its
// name; the next run the same day makes it under that name.
void DatabaseBackupsTest::copyAllReportsAnInterruptedCopy()
{
    registerDatabases({QStringLiteral("VeridanData"), QStringLiteral("Veridan Data")});
    const QByteArray big(3 * FileCopy::chunkSize, 'x');
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), big));
    // Only VeridanData has as many as two chunks. The other source is a few bytes long, so its
    // copy goes through although the hook is set for both.
    FileCopy::setChunkHookForTesting([](qint64 chunks) { return chunks == 2 ? ENOSPC : 0; });
    const QStringList boxes = copyAllAnswered();
    QCOMPARE(namesIn(backups()), QStringList{copyOf(QStringLiteral("Veridan Data"))});
    // The comparison is exact: only the database that failed is listed, followed by the system's
    // text for the error.
    QCOMPARE(boxes, QStringList{QStringLiteral("Backup Database|These databases could not be backed up:\nVeridanData: ")
                                + FileCopy::errorText(ENOSPC)});

    FileCopy::setChunkHookForTesting({});
    QCOMPARE(copyAllAnswered(), QStringList{QStringLiteral("Backup Database|Databases backup successful!")});
    QCOMPARE(readFile(backups() + copyOf(QStringLiteral("VeridanData"))), big);
    // VeridanData has no "-2", since its failed copy left no name behind, while the other database
    // now has two copies.
    QCOMPARE(namesIn(backups()), sorted(QStringList{copyOf(QStringLiteral("Veridan Data")), copyOf(QStringLiteral("Veridan Data"), 2),
                                              copyOf(QStringLiteral("VeridanData"))}));
}

void DatabaseBackupsTest::copyAllWithoutList_data()
{
    QTest::addColumn<int>("count"); // -1: no "DatabaseCount"
    QTest::addColumn<QStringList>("copies");
    // With no count stored, the copying falls back to VeridanData in the folder kept under
    // "Capillaroscopy/databaseDir".
    QTest::newRow("no count: the current folder's VeridanData") << -1
                                                               << QStringList{copyOf(QStringLiteral("VeridanData"))};
    // A stored count of 0 is an empty list, not a missing one: nothing is copied, and the success
    // box still appears.
    QTest::newRow("count 0") << 0 << QStringList();
}

void DatabaseBackupsTest::copyAllWithoutList()
{
    QFETCH(int, count);
    QFETCH(QStringList, copies);
    {
        const auto settings = mainStore();
        settings->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder());
        // For -1 nothing is written, and init has cleared the store, so the key is really absent.
        if (count >= 0)
            settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), count);
    }
    QCOMPARE(copyAllAnswered(), QStringList{QStringLiteral("Backup Database|Databases backup successful!")});
    QCOMPARE(namesIn(backups()), copies);
}

int main(int argc, char **argv)
{
    // Five arguments with the program's own name. This comes before qExec, which would reject the
    // option as unknown.
    if (argc == 5 && qstrcmp(argv[1], killedCopyArgument) == 0) {
        // The child only copies a file and shows no window, so it needs no QApplication.
        QCoreApplication app(argc, argv);
        return runKilledCopy(argv);
    }
    // Needed for the tests that create a MainWindowCameraControls and watch its message boxes, as
    // widgets can't exist without it.
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DatabaseBackupsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_databasebackups.moc"
