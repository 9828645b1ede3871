// Dated copies of the capillaroscopy databases: the names that count as a database's
// copies, pruning, today's copy through a temporary file, and "Copy All Databases".
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "../dbm/DbmFixture.h"
#include "Platform/Files/FileCopy.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "App/VeridanCustom.h"

#include <QApplication>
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

const QDate fifthOfMarch(2027, 3, 5);
const char killedCopyArgument[] = "--killed-copy";

// The child of killedCopiesGoWithTheNextBackup: a backup of the day given (of March 2027)
// that stops after its first chunk, says so and waits to be killed.
int runKilledCopy(char **argv)
{
    const QDate day(2027, 3, QByteArray(argv[3]).toInt());
    DatabaseBackup::setClockForTesting([day] { return day; });
    FileCopy::setChunkHookForTesting([](qint64) {
        std::printf("copying\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
        return 0;
    });
    DatabaseBackup::copyToday(QString::fromLocal8Bit(argv[2]));
    return 1;
}

using TestSupport::mainStore;

bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = QDateTime())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return !modified.isValid() || file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The sqlcipher CLI's answers to the statements with the test key.
QStringList cipherLines(const QString &path, const QByteArray &statements)
{
    QProcess sqlcipher;
    sqlcipher.start(QStringLiteral("sqlcipher"), {path});
    sqlcipher.write("PRAGMA key = '" + DatabaseTest::testKey().toUtf8() + "';\n" + statements);
    sqlcipher.closeWriteChannel();
    if (!sqlcipher.waitForFinished(60000))
        return {QStringLiteral("<sqlcipher did not finish>")};
    return QString::fromUtf8(sqlcipher.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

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
    void sameDayCopyIsKept();
    void interruptedCopyLeavesNothing();
    void killedCopiesGoWithTheNextBackup();
    void copyIsAWholeDatabase();
    void silentCopyKeepsThree();
    void copyAllDatabases();
    void copyAllTwiceOnOneDay();
    void copyAllReportsAnInterruptedCopy();
    void copyAllWithoutList_data();
    void copyAllWithoutList();

private:
    QString folder() const { return work->path() + QStringLiteral("/db"); }
    QString backups() const { return folder() + QStringLiteral("/backup/"); }
    QString database(const QString &name) const { return folder() + QLatin1Char('/') + name + QStringLiteral(".dbb2"); }
    void registerDatabases(const QStringList &names, bool withSlash = true);
    QStringList copyAllAnswered();

    std::unique_ptr<QTemporaryDir> work;
};

void DatabaseBackupsTest::initTestCase()
{
    registerSqlCipherDriver();
    DatabaseTest::useKey(DatabaseTest::testKey());
}

void DatabaseBackupsTest::init()
{
    mainStore()->clear();
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    DatabaseBackup::setClockForTesting([] { return fifthOfMarch; });
    for (const QString &name : {QStringLiteral("VeridanData"), QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data")})
        QVERIFY(writeFile(database(name), "database " + name.toUtf8()));
}

void DatabaseBackupsTest::cleanup()
{
    DatabaseBackup::setClockForTesting({});
    FileCopy::setChunkHookForTesting({});
    work.reset();
}

void DatabaseBackupsTest::registerDatabases(const QStringList &names, bool withSlash)
{
    const auto settings = mainStore();
    settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), names.size());
    for (int i = 0; i < names.size(); ++i) {
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i), names.at(i));
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + names.at(i),
                           QString(folder() + (withSlash ? QStringLiteral("/") : QString())));
    }
    settings->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), names.value(0));
}

// Runs "Copy All Databases" on a window and returns "title|text" of the boxes it showed.
QStringList DatabaseBackupsTest::copyAllAnswered()
{
    MainWindowCameraControls window;
    TestSupport::MessageBoxWatcher boxes;
    window.updateAllDatabases();
    return boxes.seen;
}

void DatabaseBackupsTest::dayNumbers_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("number");
    QTest::newRow("5 March 2027") << QDate(2027, 3, 5) << 2027 * 365 + 3 * 30 + 5;
    QTest::newRow("31 January") << QDate(2027, 1, 31) << 2027 * 365 + 61;
    QTest::newRow("1 February, the same number") << QDate(2027, 2, 1) << 2027 * 365 + 61;
}

void DatabaseBackupsTest::dayNumbers()
{
    QFETCH(QDate, date);
    QFETCH(int, number);
    QCOMPARE(DatabaseBackup::dayNumber(date), number);
}

void DatabaseBackupsTest::names_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isCopy");
    QTest::newRow("own copy") << QStringLiteral("VeridanData 05-03-2027.dbb2") << true;
    QTest::newRow("longer name") << QStringLiteral("VeridanData2 05-03-2027.dbb2") << false;
    QTest::newRow("name with a blank") << QStringLiteral("Veridan Data 05-03-2027.dbb2") << false;
    QTest::newRow("temporary of a copy") << QStringLiteral("VeridanData 05-03-2027.dbb2.part") << false;
    QTest::newRow("short date") << QStringLiteral("VeridanData 5-3-2027.dbb2") << false;
    QTest::newRow("no date") << QStringLiteral("VeridanData 32-13-2027.dbb2") << false;
    QTest::newRow("other suffix") << QStringLiteral("VeridanData 05-03-2027.db") << false;
}

void DatabaseBackupsTest::names()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isCopy);
    QCOMPARE(DatabaseBackup::isCopyOf(database(QStringLiteral("VeridanData")), fileName), isCopy);
    QCOMPARE(DatabaseBackup::backupFile(database(QStringLiteral("Veridan Data")), fifthOfMarch),
             backups() + QStringLiteral("Veridan Data 05-03-2027.dbb2"));
    QCOMPARE(DatabaseBackup::databaseFile(folder(), QStringLiteral("VeridanData")), database(QStringLiteral("VeridanData")));
    QCOMPARE(DatabaseBackup::databaseFile(folder() + QLatin1Char('/'), QStringLiteral("VeridanData")),
             database(QStringLiteral("VeridanData")));
}

void DatabaseBackupsTest::copiesOfOneDatabase()
{
    QVERIFY(QDir().mkpath(backups()));
    const QDateTime noon(fifthOfMarch, QTime(12, 0));
    // Two copies on one day: the earlier modification time is the older copy.
    QVERIFY(writeFile(backups() + "VeridanData 04-03-2027.dbb2", "b", noon));
    QVERIFY(writeFile(backups() + "VeridanData 01-12-2026.dbb2", "a", noon.addDays(30))); // date wins over time
    for (const QString &other : {QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data")})
        QVERIFY(writeFile(backups() + other + " 01-01-2020.dbb2", "other", noon));
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData"))),
             (QStringList{backups() + "VeridanData 01-12-2026.dbb2", backups() + "VeridanData 04-03-2027.dbb2"}));
}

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
    QVERIFY(writeFile(backups() + "VeridanData 05-02-2027.dbb2", "copy", QDateTime(QDate(2027, 2, 5), QTime(9, 0))));
    QVERIFY(DatabaseBackup::pruneOldest(database(QStringLiteral("VeridanData"))));
    QStringList expected;
    for (const QString &name : names) {
        for (int day = 1; day <= 4; ++day)
            expected << name + QStringLiteral(" 0%1-02-2027.dbb2").arg(day);
    }
    expected.removeOne(QStringLiteral("VeridanData 01-02-2027.dbb2"));
    expected << QStringLiteral("VeridanData 05-02-2027.dbb2");
    expected.sort();
    QCOMPARE(namesIn(backups()), expected);
    // Four left: one more goes at the next call, never two at once.
    QVERIFY(DatabaseBackup::pruneOldest(database(QStringLiteral("VeridanData"))));
    QVERIFY(!DatabaseBackup::pruneOldest(database(QStringLiteral("VeridanData"))));
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData"))).size(), 3);
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("VeridanData2"))).size(), 4);
    QCOMPARE(DatabaseBackup::copiesOf(database(QStringLiteral("Veridan Data"))).size(), 4);
}

void DatabaseBackupsTest::todaysCopy()
{
    const DatabaseBackup::CopyResult result = DatabaseBackup::copyToday(database(QStringLiteral("Veridan Data")));
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(namesIn(backups()), QStringList{QStringLiteral("Veridan Data 05-03-2027.dbb2")});
    QCOMPARE(readFile(backups() + "Veridan Data 05-03-2027.dbb2"), QByteArray("database Veridan Data"));

    const DatabaseBackup::CopyResult missing = DatabaseBackup::copyToday(database(QStringLiteral("Gone")));
    QVERIFY(!missing.ok);
    QVERIFY(!missing.reason.isEmpty());
}

void DatabaseBackupsTest::sameDayCopyIsKept()
{
    QVERIFY(DatabaseBackup::copyToday(database(QStringLiteral("VeridanData"))).ok);
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), "changed since"));
    const DatabaseBackup::CopyResult again = DatabaseBackup::copyToday(database(QStringLiteral("VeridanData")));
    QVERIFY(!again.ok);
    QVERIFY(again.existedToday);
    QCOMPARE(again.reason, QStringLiteral("a backup of today already exists"));
    QCOMPARE(readFile(backups() + "VeridanData 05-03-2027.dbb2"), QByteArray("database VeridanData"));
}

void DatabaseBackupsTest::interruptedCopyLeavesNothing()
{
    QByteArray big(3 * FileCopy::chunkSize, 'x');
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), big));
    FileCopy::setChunkHookForTesting([](qint64 done) { return done == 1 ? ENOSPC : 0; });
    const DatabaseBackup::CopyResult result = DatabaseBackup::copyToday(database(QStringLiteral("VeridanData")));
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(namesIn(backups()), QStringList()); // no half copy under any name
}

// A backup killed half way leaves its temporary copy; the next backup, of whatever day,
// clears those of every day first and leaves other files alone, so kills never add up.
void DatabaseBackupsTest::killedCopiesGoWithTheNextBackup()
{
    const QString source = database(QStringLiteral("VeridanData"));
    QVERIFY(writeFile(source, QByteArray(16 * 1024 * 1024, 'd')));
    QVERIFY(QDir().mkpath(backups()));
    const QStringList others{QStringLiteral("VeridanData2 01-03-2027.dbb2.partAbC123"),
                             QStringLiteral("notes.txt.partAbC123"), QStringLiteral("VeridanData 01-03-2027.dbb2.part")};
    for (const QString &other : others)
        QVERIFY(writeFile(backups() + other, "not ours"));
    const int kills = 5;
    for (int day = 1; day <= kills; ++day) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(killedCopyArgument), source, QString::number(day)});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() != QProcess::Running, 60000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("copying"));
        child.kill();
        QVERIFY(child.waitForFinished());
        QStringList parts = QDir(backups()).entryList({QStringLiteral("VeridanData 0*.dbb2.part??????")}, QDir::Files);
        QCOMPARE(parts.size(), 1);
        QVERIFY(parts.constFirst().startsWith(QStringLiteral("VeridanData 0%1-03-2027.dbb2.part").arg(day)));
        QCOMPARE(QFileInfo(backups() + parts.constFirst()).size(), FileCopy::chunkSize);
    }

    QVERIFY(DatabaseBackup::copyToday(source).ok);
    QStringList expected = others + QStringList{QStringLiteral("VeridanData 05-03-2027.dbb2")};
    expected.sort();
    QCOMPARE(namesIn(backups()), expected);
}

void DatabaseBackupsTest::copyIsAWholeDatabase()
{
    QVERIFY(DbmFixture::makeDatabase(folder() + QLatin1Char('/'), QStringLiteral("Clinic"),
                                         {QStringLiteral("Berg"), QStringLiteral("Lind"), QStringLiteral("Ek")}));
    QVERIFY(DatabaseBackup::copyToday(database(QStringLiteral("Clinic"))).ok);
    const QString copy = backups() + QStringLiteral("Clinic 05-03-2027.dbb2");
    QCOMPARE(cipherLines(copy, "PRAGMA integrity_check;\n"), QStringList{QStringLiteral("ok")});
    QCOMPARE(cipherLines(copy, "SELECT count(*) FROM cases;\n"),
             cipherLines(database(QStringLiteral("Clinic")), "SELECT count(*) FROM cases;\n"));
    QCOMPARE(cipherLines(copy, "SELECT count(*) FROM cases;\n"), QStringList{QStringLiteral("3")});
}

void DatabaseBackupsTest::silentCopyKeepsThree()
{
    QVERIFY(QDir().mkpath(backups()));
    for (int day = 1; day <= 3; ++day)
        QVERIFY(writeFile(backups() + QStringLiteral("VeridanData 0%1-03-2027.dbb2").arg(day), "old"));
    MainWindowCameraControls window;
    QVERIFY(window.silentDatabaseBackup(database(QStringLiteral("VeridanData"))));
    QCOMPARE(namesIn(backups()), (QStringList{QStringLiteral("VeridanData 02-03-2027.dbb2"),
                                              QStringLiteral("VeridanData 03-03-2027.dbb2"),
                                              QStringLiteral("VeridanData 05-03-2027.dbb2")}));
    QCOMPARE(mainStore()->value(QStringLiteral("database/VeridanData")).toInt(), DatabaseBackup::dayNumber(fifthOfMarch));
    // A failed copy is reported, and prunes nothing more.
    QVERIFY(!window.silentDatabaseBackup(database(QStringLiteral("VeridanData"))));
    QVERIFY(!window.silentDatabaseBackup(database(QStringLiteral("Gone"))));
    QCOMPARE(namesIn(backups()).size(), 3);
}

void DatabaseBackupsTest::copyAllDatabases()
{
    // The folder stored without its "/" still names the files.
    registerDatabases({QStringLiteral("VeridanData"), QStringLiteral("VeridanData2"), QStringLiteral("Veridan Data"),
                       QStringLiteral("Missing")},
                      false);
    const QStringList boxes = copyAllAnswered();
    QCOMPARE(namesIn(backups()), (QStringList{QStringLiteral("Veridan Data 05-03-2027.dbb2"),
                                              QStringLiteral("VeridanData 05-03-2027.dbb2"),
                                              QStringLiteral("VeridanData2 05-03-2027.dbb2")}));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("Backup Database|These databases could not be backed up:")),
             qPrintable(boxes.first()));
    QVERIFY(boxes.first().contains(QLatin1String("Missing: ")));
    QVERIFY(!boxes.first().contains(QLatin1String("VeridanData:")));
    const int today = DatabaseBackup::dayNumber(fifthOfMarch);
    QCOMPARE(mainStore()->value(QStringLiteral("database/VeridanData2")).toInt(), today);
    QCOMPARE(mainStore()->value(QStringLiteral("database/Veridan Data")).toInt(), today);
}

void DatabaseBackupsTest::copyAllTwiceOnOneDay()
{
    registerDatabases({QStringLiteral("VeridanData"), QStringLiteral("Veridan Data")});
    QCOMPARE(copyAllAnswered(), QStringList{QStringLiteral("Backup Database|Databases backup successful!")});
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), "changed since"));
    const QStringList second = copyAllAnswered();
    QCOMPARE(second.size(), 1);
    QVERIFY(second.first().contains(QLatin1String("VeridanData: a backup of today already exists")));
    QVERIFY(second.first().contains(QLatin1String("Veridan Data: a backup of today already exists")));
    QCOMPARE(readFile(backups() + "VeridanData 05-03-2027.dbb2"), QByteArray("database VeridanData"));
}

// A copy failing halfway (disk full) is named in the warning and leaves nothing of its
// name, so the next run the same day makes it instead of taking it for today's copy.
void DatabaseBackupsTest::copyAllReportsAnInterruptedCopy()
{
    registerDatabases({QStringLiteral("VeridanData"), QStringLiteral("Veridan Data")});
    const QByteArray big(3 * FileCopy::chunkSize, 'x');
    QVERIFY(writeFile(database(QStringLiteral("VeridanData")), big));
    FileCopy::setChunkHookForTesting([](qint64 chunks) { return chunks == 2 ? ENOSPC : 0; });
    const QStringList boxes = copyAllAnswered();
    QCOMPARE(namesIn(backups()), QStringList{QStringLiteral("Veridan Data 05-03-2027.dbb2")});
    QCOMPARE(boxes, QStringList{QStringLiteral("Backup Database|These databases could not be backed up:\nVeridanData: ")
                                + FileCopy::errorText(ENOSPC)});

    FileCopy::setChunkHookForTesting({});
    const QStringList again = copyAllAnswered();
    QCOMPARE(again.size(), 1);
    QVERIFY2(again.first().contains(QLatin1String("Veridan Data: a backup of today already exists")), qPrintable(again.first()));
    QVERIFY(!again.first().contains(QLatin1String("VeridanData:")));
    QCOMPARE(readFile(backups() + "VeridanData 05-03-2027.dbb2"), big);
}

void DatabaseBackupsTest::copyAllWithoutList_data()
{
    QTest::addColumn<int>("count"); // -1: no "DatabaseCount"
    QTest::addColumn<QStringList>("copies");
    QTest::newRow("no count: the current folder's VeridanData") << -1
                                                               << QStringList{QStringLiteral("VeridanData 05-03-2027.dbb2")};
    QTest::newRow("count 0") << 0 << QStringList();
}

void DatabaseBackupsTest::copyAllWithoutList()
{
    QFETCH(int, count);
    QFETCH(QStringList, copies);
    {
        const auto settings = mainStore();
        settings->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder());
        if (count >= 0)
            settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), count);
    }
    QCOMPARE(copyAllAnswered(), QStringList{QStringLiteral("Backup Database|Databases backup successful!")});
    QCOMPARE(namesIn(backups()), copies);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], killedCopyArgument) == 0) {
        QCoreApplication app(argc, argv);
        return runKilledCopy(argv);
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DatabaseBackupsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_databasebackups.moc"
