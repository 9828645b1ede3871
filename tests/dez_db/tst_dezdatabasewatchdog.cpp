// The watchdog: a folder that goes away is noticed within a few periods and creates nothing;
// when it is back the next recovery reopens the same file once; stopping never waits for the
// user and never warns about the database being closed.
#include "DatabaseTestSupport.h"

#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>

using namespace DatabaseTest;

namespace {

// Every database from openDatabase() gets this period. The time limit on noticing a lost folder is
// worked out from it as well, so changing it moves both together.
const std::chrono::milliseconds period(50);

// Atomic because Qt calls the message handler in whichever thread logs. It is not set back between
// tests, so a test that needs a fresh check must compare with a value it read earlier.
std::atomic<int> reachableChecks{0};
QtMessageHandler previousHandler = nullptr;

// Turns the log into a signal the tests can wait for: a message with this prefix adds one to the
// counter and is swallowed. Other debug output is dropped, and warnings and worse go on to the
// earlier handler. The handler may run in several threads at once, so it touches nothing but the
// atomic and the pointer.
void countChecks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("No Connection Issues")))
        ++reachableChecks;
    else if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// Linux lists one directory per thread of the process here. Without /proc the list is empty and
// the count is 0, so comparing two counts still holds.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

class DezDatabaseWatchdogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void lostFolderIsNoticedAndRecoveredOnce();
    void failedRecoveryStaysClosedAndSaysSoOnce();
    void destroyingWithTheWarningUpReturns();
    void destroyingDuringChecksNeverWarns();

private:
    std::unique_ptr<TestDatabase> openDatabase();
    QString databaseFolder() const { return base->path() + QStringLiteral("/drive/"); }
    QString awayFolder() const { return base->path() + QStringLiteral("/drive-away"); }
    // Renaming takes the path away at once while the file itself stays whole, much like a drive
    // being pulled out.
    bool unplug() { return QDir().rename(base->path() + QStringLiteral("/drive"), awayFolder()); }
    // QDir::rename refuses a target that exists, so this also fails if something has made the
    // folder again in the meantime.
    bool plugIn() { return QDir().rename(awayFolder(), base->path() + QStringLiteral("/drive")); }

    // Replaced before each test. Letting the old one go deletes its whole tree, including a
    // drive-away folder left by a test that ended unplugged.
    std::unique_ptr<QTemporaryDir> base;
};

void DezDatabaseWatchdogTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    previousHandler = qInstallMessageHandler(countChecks);
}

void DezDatabaseWatchdogTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void DezDatabaseWatchdogTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(databaseFolder()));
    useDatabase(databaseFolder(), QStringLiteral("Watched"));
}

// The period is set before open() so that it already holds when the database starts working. A
// failed open gives null instead of a QVERIFY, which can't be used in a function that returns a
// value; callers check the pointer.
std::unique_ptr<TestDatabase> DezDatabaseWatchdogTest::openDatabase()
{
    auto t = std::make_unique<TestDatabase>();
    t->database->setWatchdogPeriod(period);
    if (!t->database->open())
        return nullptr;
    return t;
}

void DezDatabaseWatchdogTest::lostFolderIsNoticedAndRecoveredOnce()
{
    const auto t = openDatabase();
    QVERIFY(t);
    // Waits for one good check first, so the thread count taken next includes the thread that does
    // the checking.
    QTRY_VERIFY(reachableChecks > 0);
    const int threadsBefore = threadCount();
    QSqlQueryModel *firstModel = t->database->currentPatientModel();

    QElapsedTimer sinceUnplugged;
    QVERIFY(unplug());
    // Started after the rename, so the time the rename takes is not counted.
    sinceUnplugged.start();
    QTRY_VERIFY_WITH_TIMEOUT(t->notifier->lostWarnings > 0, 5000);
    // Measured from the worker's side, not by the polling: within three periods.
    QVERIFY2(sinceUnplugged.elapsed() <= 3 * period.count() + 50,
             qPrintable(QString::number(sinceUnplugged.elapsed())));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A lost folder must not lead to a new database in the application data folder, nor to the
    // lost folder being made again.
    QVERIFY(!QFileInfo::exists(appData + QStringLiteral("/Watched.dbb2")));
    QVERIFY(!QFileInfo::exists(databaseFolder()));

    QVERIFY(plugIn());
    // Read after the folder is back: a count above this value means a check has found it reachable
    // again.
    const int checks = reachableChecks;
    QTRY_VERIFY(reachableChecks > checks);
    t->database->checkDatabaseIssuesAndFixThem();
    QSqlQueryModel *recovered = t->database->currentPatientModel();
    QVERIFY(recovered && recovered != firstModel);
    // A second call with nothing wrong must leave the model alone. Another pointer here would mean
    // the file had been reopened twice.
    t->database->checkDatabaseIssuesAndFixThem();
    QCOMPARE(t->database->currentPatientModel(), recovered);
    QVERIFY(t->notifier->criticalTitles().isEmpty());
    // Recovery must not leave an additional thread running beside the ones that were there before.
    QCOMPARE(threadCount(), threadsBefore);
    QCOMPARE(QDir(databaseFolder()).entryList(QDir::Files), QStringList{"Watched.dbb2"});
}

void DezDatabaseWatchdogTest::failedRecoveryStaysClosedAndSaysSoOnce()
{
    const auto t = openDatabase();
    QVERIFY(t);
    QVERIFY(unplug());
    QTRY_VERIFY(t->notifier->lostWarnings > 0);
    t->database->checkDatabaseIssuesAndFixThem();
    // A second warning shows that the watching goes on after a failed recovery.
    QTRY_VERIFY(t->notifier->lostWarnings > 1);
    t->database->checkDatabaseIssuesAndFixThem();
    // Two recoveries have failed by now, yet the list holds one title.
    QCOMPARE(t->notifier->criticalTitles(), QStringList{"Cannot open database"});
    // The false keeps the lookup from opening the connection; with Qt's default of true the
    // question itself could change the answer.
    QVERIFY(!QSqlDatabase::database(QStringLiteral("Watched"), false).isOpen());
    QVERIFY(!QFileInfo::exists(databaseFolder()));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!QFileInfo::exists(appData + QStringLiteral("/Watched.dbb2")));

    QVERIFY(plugIn());
    const int checks = reachableChecks;
    QTRY_VERIFY(reachableChecks > checks);
    t->database->checkDatabaseIssuesAndFixThem();
    QVERIFY(QSqlDatabase::database(QStringLiteral("Watched"), false).isOpen());
}

void DezDatabaseWatchdogTest::destroyingWithTheWarningUpReturns()
{
    auto t = openDatabase();
    QVERIFY(t);
    // Set before the folder goes, so that the very first warning already finds it.
    t->notifier->holdWarnings = true;
    QVERIFY(unplug());
    QTRY_VERIFY(t->notifier->lostWarnings > 0);
    QElapsedTimer timer;
    timer.start();
    // Destroys the whole TestDatabase while the warning is up. A destructor that waited for an
    // answer would hang here, and one that is merely slow fails the limit below.
    t.reset();
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void DezDatabaseWatchdogTest::destroyingDuringChecksNeverWarns()
{
    // The folder stays in place throughout, so a warning could come only from the closing. Many
    // rounds are needed because the moment at which the destructor meets a check differs from one
    // to the next.
    for (int i = 0; i < 200; ++i) {
        auto t = openDatabase();
        QVERIFY(t);
        RecordingNotifier *notifier = t->notifier;
        const int warningsBefore = notifier->lostWarnings;
        // Odd rounds let pending events run first; even rounds destroy the database straight after
        // opening.
        if (i % 2)
            QTest::qWait(0);
        // Only the database goes. The rest of t stays alive, because the notifier is still read
        // below.
        t->database.reset();
        QCOMPARE(notifier->lostWarnings.load(), warningsBefore);
        QCOMPARE(warningsBefore, 0);
    }
}

QTEST_GUILESS_MAIN(DezDatabaseWatchdogTest)
#include "tst_dezdatabasewatchdog.moc"
