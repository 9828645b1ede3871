// The watchdog: a thread that checks every period that the database file can still be
// opened, warns when it cannot, and leaves the reconnection to the next operation.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "Capillaroscopy/Database/DEZDatabaseNotifier.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// The test connection's name is one for the whole process, so two watchdogs take turns.
std::mutex testConnectionInUse;

QString lostConnectionText()
{
    return DEZDatabase::tr(
        "Database connection is lost with 'Error opening database'. The database connection will "
        "be established automatically once the connection issue is fixed.\n\n Possible solutions :\n"
        "1. If the database is in an external drive, reconnect the drive to your computer and click OK.\n"
        "2. If the database is on server, check your network connection to server and click OK once "
        "the connection issue is addressed.\n"
        "3. If none of the above resolve the issue, contact Veridan for support.");
}

} // namespace

void DEZDatabase::checkDatabaseConnectivity()
{
    qDebug() << "DEZDatabase::checkDatabaseConnectivity" << watchdogRunning.load();
    if (watchdogStarted)
        return;
    qDebug() << "Intialize database";
    watchdogStarted = true;
    // Set before the thread runs, so a stop that comes first is never overwritten.
    watchdogRunning = true;
    watchdogThread = std::thread(&DEZDatabase::watchdogLoop, this);
}

void DEZDatabase::watchdogLoop()
{
    while (watchdogRunning) {
        if (!databaseReachable() && watchdogRunning) {
            warnConnectionLost();
            if (watchdogRunning)
                connectionLost = true;
        }
        std::unique_lock<std::mutex> lock(watchdogSleepMutex);
        watchdogWakeup.wait_for(lock, watchdogPeriod, [this] { return !watchdogRunning; });
    }
}

// Opens a read-only clone of the connection: it reaches the file without creating it.
bool DEZDatabase::databaseReachable()
{
    const QString testName = QStringLiteral("TestConnection_8512");
    std::lock_guard<std::mutex> nameLock(testConnectionInUse);
    QString name;
    QSqlDatabase test;
    {
        std::lock_guard<std::recursive_mutex> lock(connectionMutex);
        name = databaseName;
        test = QSqlDatabase::cloneDatabase(name, testName);
    }
    bool reachable = false;
    if (test.isValid()) {
        test.setConnectOptions(QStringLiteral("QSQLCIPHER_OPEN_READONLY"));
        reachable = test.open() && test.isOpen();
        if (reachable)
            qDebug() << "No Connection Issues" << name;
        else
            qDebug() << "Connection Issues" << test.isValid() << test.isOpen() << test.lastError().text();
        test.close();
    } else {
        qDebug() << "Connection Issues: no connection named" << name;
    }
    test = QSqlDatabase();
    QSqlDatabase::removeDatabase(testName);
    return reachable;
}

// Shows the warning and waits until the user closes it or the watchdog stops.
void DEZDatabase::warnConnectionLost()
{
    {
        std::lock_guard<std::mutex> lock(watchdogSleepMutex);
        warningClosed = false;
    }
    notifier->showConnectionLost(tr("VERIDAN Database Error"), lostConnectionText(), [this] {
        {
            std::lock_guard<std::mutex> lock(watchdogSleepMutex);
            warningClosed = true;
        }
        watchdogWakeup.notify_all();
    });
    std::unique_lock<std::mutex> lock(watchdogSleepMutex);
    watchdogWakeup.wait(lock, [this] { return warningClosed || !watchdogRunning; });
}

void DEZDatabase::stopWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(watchdogSleepMutex);
        watchdogRunning = false;
    }
    watchdogWakeup.notify_all();
    if (watchdogThread.joinable())
        watchdogThread.join();
    if (notifier)
        notifier->dismissConnectionLost();
}

void DEZDatabase::checkDatabaseIssuesAndFixThem()
{
    if (opening || !connectionLost.exchange(false))
        return;
    const QScopedValueRollback<bool> recovering(opening, true);

    QString problem;
    bool reopened = false;
    {
        std::lock_guard<std::recursive_mutex> lock(connectionMutex);
        remove();
        qDebug() << "Recreating Connection";
        reopened = openFile(false, &problem);
    }
    if (reopened) {
        recoveryFailureShown = false;
        rebuildPatientModel();
        checkDatabaseConnectivity();
        return;
    }
    // Stay closed; the next operation tries again, the user hears of it once per loss.
    connectionLost = true;
    if (!recoveryFailureShown) {
        recoveryFailureShown = true;
        showOpenFailure(problem);
    }
}
