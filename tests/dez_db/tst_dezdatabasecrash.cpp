// A database process killed at any moment leaves every file whole: committed blobs stay,
// a killed conversion leaves the older file or a verified new one, and a killed upgrade is
// finished by the next open.
#include "DatabaseTestSupport.h"

#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;

namespace {

// A connection for looking into a file after the child is gone.
class Inspection
{
public:
    // The default options keep open() from creating a database, so a missing file shows up as
    // opened being false instead of passing as an empty one. The upgrade test passes empty options
    // because it makes its file through this class.
    Inspection(const QString &file, const QString &key,
               const QString &options = QStringLiteral("QSQLCIPHER_OPEN_NOCREATE"))
    {
        // The connection name is fixed, so only one Inspection may exist at a time; the tests keep
        // each one in its own scope or loop round.
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("inspection"));
        db.setDatabaseName(file);
        db.setPassword(key);
        db.setConnectOptions(options);
        opened = db.open();
    }
    ~Inspection()
    {
        db.close();
        // Qt wants no QSqlDatabase handle left when a connection is removed, so the member lets go
        // of it first. A QSqlQuery on this connection must be gone before that too.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("inspection"));
    }
    QSqlDatabase db;
    // Holds the result of open(), since a constructor can't return it; each test checks it before
    // its first query.
    bool opened = false;
};

QString childProgram()
{
    return QStringLiteral(VERIDAN_DB_CHILD);
}

// How long a child may take to reach a point or to end. A loaded machine can stretch a
// child's start and its encrypted writes to minutes; the limit only keeps a hung child
// from outlasting the test (its CTest timeout is 900 s).
constexpr int childLimitMs = 600000;

// Waits, looking every millisecond, until condition holds or the child has ended.
template<typename Condition>
bool waitFor(QProcess &child, Condition condition, int timeoutMs = childLimitMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the child's state, so output or files left by a child that
    // has just ended still count as reached. False means the child ended or the limit passed
    // first.
    while (!condition()) {
        if (child.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs)
            return false;
        // No event loop runs inside a test slot, so this call is also what takes in the child's
        // output and notices its end. Without it state() and the read buffer would not move on.
        child.waitForReadyRead(1);
    }
    return true;
}

// Makes an older file with no password: one row of 1 MiB for each megabyte asked for, with ids
// from 1. The conversion test later counts these rows.
void fillLegacyFile(const QString &path, int megabytes)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("legacy"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                                      "idNumber varchar(40),birthDate varchar(40), caseFolder varchar(40))")));
    QVERIFY(query.exec(QStringLiteral("create table files(id int primary key ,caseId int, examinationDate varchar(40), "
                                      "finger varchar(40), filename varchar(1024), data blob)")));
    QVERIFY(db.transaction());
    QVERIFY(query.prepare(QStringLiteral("insert into files values(?, 1, 'd', 'R3', ?, ?)")));
    QRandomGenerator random(7);
    QByteArray blob(1 << 20, '\0');
    for (int i = 1; i <= megabytes; ++i) {
        // fillRange counts 32-bit words, not bytes: 1048576 / 4 = 262144 words fill the blob
        // exactly. The fixed seed gives the same contents on every run.
        random.fillRange(reinterpret_cast<quint32 *>(blob.data()), blob.size() / 4);
        query.addBindValue(i);
        query.addBindValue(QStringLiteral("clip%1.avi").arg(i));
        query.addBindValue(blob);
        QVERIFY(query.exec());
    }
    QVERIFY(db.commit());
    query.finish();
    // The query also holds on to the connection, so it is replaced by an empty one before the
    // database is closed and its name removed.
    query = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("legacy"));
}

} // namespace

// Each slot works in its own temporary folder, so the tests don't depend on each other's files.
// They share only what initTestCase() sets up, which Qt Test runs first.
class DezDatabaseCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void committedBlobsSurviveKills();
    void killedConversionLeavesOneWholeFile();
    void killedUpgradeIsFinishedByTheNextOpen();
    void killedDeletesLeavePatientsWhole();
};

void DezDatabaseCrashTest::initTestCase()
{
    // The driver must be registered before any connection of type QSQLCIPHER is added, which both
    // the helpers above and the tests do.
    registerSqlCipherDriver();
    useKey(testKey());
}

void DezDatabaseCrashTest::committedBlobsSurviveKills()
{
    QTemporaryDir folder;
    QRandomGenerator random(20);
    QSet<int> committed;
    // All rounds use the same folder, so each child after the first opens the file its killed
    // predecessor left behind.
    for (int round = 0; round < 20; ++round) {
        QProcess child;
        child.start(childProgram(), {QStringLiteral("--blobs"), folder.path(), QStringLiteral("Crash")});
        QVERIFY(child.waitForStarted());
        // The upper bound is excluded, so the kill comes after 1 to 5 reported ids.
        const int wanted = int(random.bounded(1, 6));
        int printed = 0;
        // A read can end in the middle of a line. With "12\n1" only 12 is taken, and the "1" waits
        // here for its remaining digits.
        QByteArray pending;
        const bool reached = waitFor(child, [&] {
            pending += child.readAllStandardOutput();
            while (pending.contains('\n')) {
                const int end = pending.indexOf('\n');
                committed.insert(pending.left(end).toInt());
                pending.remove(0, end + 1);
                ++printed;
            }
            return printed >= wanted;
        });
        // The child is expected to keep writing until it is killed; one that ends early fails the
        // test with its own error output.
        QVERIFY2(reached, child.readAllStandardError().constData());
        child.kill();
        QVERIFY(child.waitForFinished());
    }

    Inspection inspection(folder.path() + QStringLiteral("/Crash.dbb2"), testKey());
    QVERIFY(inspection.opened);
    QCOMPARE(column(inspection.db, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    const QStringList stored = column(inspection.db, QStringLiteral("SELECT id FROM files"));
    // Checked in one direction only: a blob may have been committed just before the kill without
    // its id having been read here, so extra rows are allowed.
    for (int id : qAsConst(committed))
        QVERIFY2(stored.contains(QString::number(id)), qPrintable(QString::number(id)));
    // Each of the 20 rounds gave at least one id, so a smaller set would mean that an id was
    // reported twice.
    QVERIFY(committed.size() >= 20);
}

void DezDatabaseCrashTest::killedConversionLeavesOneWholeFile()
{
    QTemporaryDir templateFolder;
    const QString legacyTemplate = templateFolder.filePath(QStringLiteral("Big.dbb"));
    fillLegacyFile(legacyTemplate, 20);
    const QByteArray legacySum = sha256(legacyTemplate);
    QRandomGenerator random(10);

    for (int round = 0; round < 10; ++round) {
        QTemporaryDir folder;
        const QString legacy = folder.filePath(QStringLiteral("Big.dbb"));
        const QString current = folder.filePath(QStringLiteral("Big.dbb2"));
        QVERIFY(QFile::copy(legacyTemplate, legacy));
        // The threshold lies between 0 and 23068671 bytes, while the blobs alone take 20971520.
        // Kills therefore fall from before the first write to around the end of the copy.
        const qint64 threshold = qint64(random.bounded(22 << 20));

        QProcess child;
        child.start(childProgram(), {QStringLiteral("--open"), folder.path(), QStringLiteral("Big")});
        QVERIFY(child.waitForStarted());
        // The result is ignored on purpose: a threshold above the final size is never reached, and
        // then the child simply ends with its conversion done.
        waitFor(child, [&] {
            qint64 written = QFileInfo(current).size();
            // The data may be growing in a file beside the target, so the largest of Big.dbb2 and
            // the names that begin with Big.dbb2- counts as progress.
            for (const QFileInfo &copy : QDir(folder.path()).entryInfoList({QStringLiteral("Big.dbb2-*")}))
                written = qMax(written, copy.size());
            return written >= threshold;
        });
        child.kill();
        child.waitForFinished();

        // While the older file exists it must be byte for byte the template, whatever lies next to
        // it. Only once it is gone must the new file hold all 20 rows.
        if (QFileInfo::exists(legacy)) {
            QCOMPARE(sha256(legacy), legacySum);
            continue;
        }
        Inspection inspection(current, testKey());
        QVERIFY(inspection.opened);
        QCOMPARE(column(inspection.db, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        QCOMPARE(column(inspection.db, QStringLiteral("SELECT count(*) FROM files")), QStringList{"20"});
    }
}

void DezDatabaseCrashTest::killedUpgradeIsFinishedByTheNextOpen()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Upgrade.dbb2"));
    {
        // An encrypted file from before the version table, with pictures to make thumbnails of.
        Inspection maker(file, testKey(), QString());
        QVERIFY(maker.opened);
        QSqlQuery query(maker.db);
        QVERIFY(query.exec(QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                                          "idNumber varchar(40),birthDate varchar(40), caseFolder varchar(40))")));
        QVERIFY(query.exec(QStringLiteral("create table files(id int primary key ,caseId int, examinationDate varchar(40), "
                                          "finger varchar(40), filename varchar(1024), data blob)")));
        QImage picture(1600, 1200, QImage::Format_RGB32);
        QVERIFY(maker.db.transaction());
        QVERIFY(query.prepare(QStringLiteral("insert into files values(?, 1, ?, 'R3', ?, ?)")));
        for (int i = 1; i <= 40; ++i) {
            picture.fill(QColor::fromHsv(i * 9, 200, 200));
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPG", 90);
            query.addBindValue(i);
            query.addBindValue(QStringLiteral("exam %1").arg(i));
            query.addBindValue(QStringLiteral("p%1.jpg").arg(i));
            query.addBindValue(jpeg);
            QVERIFY(query.exec());
        }
        QVERIFY(maker.db.commit());
    }

    QProcess child;
    child.start(childProgram(), {QStringLiteral("--open"), folder.path(), QStringLiteral("Upgrade")});
    QVERIFY(child.waitForStarted());
    // SQLite keeps a rollback journal under this name while it changes the file, so its appearance
    // shows that the upgrade has begun to write.
    const bool writing = waitFor(child, [&] { return QFileInfo::exists(file + QStringLiteral("-journal")); });
    child.kill();
    child.waitForFinished();
    QVERIFY2(writing, "the upgrade ended before it could be interrupted");

    QProcess again;
    again.start(childProgram(), {QStringLiteral("--open"), folder.path(), QStringLiteral("Upgrade")});
    QVERIFY(again.waitForFinished(childLimitMs));
    // The second child finds what the killed one left, and has to complete the upgrade and end by
    // itself.
    QCOMPARE(again.exitCode(), 0);

    Inspection inspection(file, testKey());
    QVERIFY(inspection.opened);
    QCOMPARE(column(inspection.db, QStringLiteral("SELECT number FROM version")), QStringList{"110"});
    // count(thumbnail) skips NULL, so 40 means that each of the 40 pictures got its thumbnail.
    QCOMPARE(column(inspection.db, QStringLiteral("SELECT count(thumbnail) FROM files")), QStringList{"40"});
    // Each picture has its own examination date, so one flags row is expected for each of them.
    QCOMPARE(column(inspection.db, QStringLiteral("SELECT count(*) FROM flags WHERE flag = 0")), QStringList{"40"});
}

void DezDatabaseCrashTest::killedDeletesLeavePatientsWhole()
{
    QTemporaryDir folder;
    const int patients = 40;
    useDatabase(folder.path() + QLatin1Char('/'), QStringLiteral("Deletes"));
    {
        TestDatabase t;
        QVERIFY(t.database->open());
        DEZDatabase &db = *t.database;
        for (int i = 1; i <= patients; ++i) {
            // The ids must run from 1 to 40 without gaps, because the checks after each kill look
            // patients up by these numbers.
            QCOMPARE(db.addCase({QStringLiteral("P%1").arg(i), QStringLiteral("L"), QString::number(i), QString()}), i);
            const QString date = QStringLiteral("exam %1").arg(i);
            for (int f = 0; f < 5; ++f)
                QVERIFY(db.writeFileToDatabase(i, {QStringLiteral("f%1.avi").arg(f), date, QStringLiteral("R3")},
                                               QByteArray(4096, char(f))));
            QVERIFY(db.writeFlags(i, date, QStringLiteral("R3"), 0));
            QVERIFY(db.writeNotes(i, date, {QStringLiteral("notes")}, {false}));
            QVERIFY(db.writeSummary(i, date, QByteArray("<form/>")));
            QVERIFY(db.writeAdditionalFields(i, {QStringLiteral("T")}, {QStringLiteral("t")}));
            // Borrows the connection the open database already uses, which bears the database's
            // name; false keeps this call from opening it.
            QSqlQuery exam(QSqlDatabase::database(QStringLiteral("Deletes"), false));
            // arg() replaces every %1 at once, so patient 3 gets VALUES(3, 'exam 3', 3).
            QVERIFY(exam.exec(QStringLiteral("INSERT INTO examinations VALUES(%1, 'exam %1', %1)").arg(i)));
        }
    }

    // The tables that refer to a patient by caseId. Together with cases they make the seven places
    // counted below.
    const QStringList tables = {"examinations", "files", "flags", "report", "summary", "additionalFields"};
    QRandomGenerator random(46);
    // Deletions add up over the rounds, so later children start with fewer patients, and a patient
    // already gone must stay gone.
    for (int round = 0; round < 10; ++round) {
        QProcess child;
        child.start(childProgram(), {QStringLiteral("--delete-cases"), folder.path(), QStringLiteral("Deletes")});
        QVERIFY(child.waitForStarted());
        const int wanted = int(random.bounded(1, 4));
        int printed = 0;
        waitFor(child, [&] {
            printed += child.readAllStandardOutput().count('\n');
            return printed >= wanted;
        });
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            QVERIFY(child.waitForFinished(childLimitMs));
        } else {
            // A starved test can hear of the reports only after the child has deleted the
            // rest and ended: then it must have ended cleanly.
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }

        Inspection inspection(folder.filePath(QStringLiteral("Deletes.dbb2")), testKey());
        QVERIFY(inspection.opened);
        for (int id = 1; id <= patients; ++id) {
            // The comparison yields 1 or 0 however many rows there are, so five files count as one
            // table.
            int present = column(inspection.db, QStringLiteral("SELECT count(*) > 0 FROM cases WHERE id = %1").arg(id))
                              .value(0).toInt();
            for (const QString &table : tables) {
                present += column(inspection.db, QStringLiteral("SELECT count(*) > 0 FROM %1 WHERE caseId = %2")
                                                     .arg(table).arg(id)).value(0).toInt();
            }
            // Seven is an untouched patient and zero a deleted one. If only the cases row were
            // gone, the sum would be 6 and the test would fail.
            QVERIFY2(present == 0 || present == 7, qPrintable(QStringLiteral("patient %1 in %2 tables").arg(id).arg(present)));
        }
    }
}

// Runs the slots under a QCoreApplication, so no display is needed; QImage works without a GUI
// application.
QTEST_GUILESS_MAIN(DezDatabaseCrashTest)
#include "tst_dezdatabasecrash.moc"
