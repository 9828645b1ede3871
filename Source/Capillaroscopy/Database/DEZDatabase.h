#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class DEZDatabaseNotifier;
class QSqlDatabase;
class QSqlQueryModel;

// The current capillaroscopy database: one SQLCipher file "<folder><name>.dbb2" reached
// through the Qt SQL connection named after the database. open() converts an older plain
// ".dbb" file, brings the schema to the current version and starts a watchdog thread that
// checks the file stays reachable; the next operation after a loss reopens the connection.
class DEZDatabase : public QObject
{
    Q_OBJECT

public:
    static const int currentSchemaVersion = 110;

    // The parent is not used: the capillaroscopy layer deletes the database itself.
    explicit DEZDatabase(QObject *parent = nullptr);
    ~DEZDatabase() override;

    // Seams for tests; set them before the first open().
    void setNotifier(std::unique_ptr<DEZDatabaseNotifier> notifier);
    void setWatchdogPeriod(std::chrono::milliseconds period);

    bool open();
    bool remove();

    void checkDatabaseConnectivity();
    void checkDatabaseIssuesAndFixThem();

    // The patient-list model open() built over the connection; null before.
    QSqlQueryModel *currentPatientModel() const { return patientModel.get(); }
    QString currentDatabaseName() const { return databaseName; }
    QString currentFilePath() const;

    // Stored file and finger names become parts of paths: a name passes when it is
    // non-empty, at most 255 UTF-8 bytes, neither "." nor "..", and free of "/", "\",
    // NUL and control characters.
    static bool isSafeFileName(const QString &name);

    // A JPEG (quality 100) of the picture in data, fitted into 100 x 75; empty when data is
    // no picture or announces more than 100 megapixels.
    static QByteArray makeThumbnail(const QByteArray &data);

    // Sets the flag of one finger of an examination, keeping one row per finger.
    bool writeFlags(int caseId, const QString &examinationDate, const QString &finger, int flag);

private:
    bool chooseFile();
    bool openFile(bool allowCreate, QString *problem);
    bool prepareSchema(QString *problem);
    bool createDatabase();
    bool checkDatabase();
    bool updateDatabaseFromV100();
    int storedVersion();
    void rebuildPatientModel();
    QSqlDatabase connection() const;
    void showOpenFailure(const QString &reason);
    bool schemaFailed(const QString &trace, const QString &error);

    void watchdogLoop();
    bool databaseReachable();
    void warnConnectionLost();
    void stopWatchdog();

    QString databaseFolder;
    QString databaseName;
    std::shared_ptr<QSqlQueryModel> patientModel;
    bool casesTableExisted = false;
    bool versionTableExisted = false;
    std::thread watchdogThread;
    std::condition_variable watchdogWakeup;
    std::mutex watchdogSleepMutex;
    std::recursive_mutex connectionMutex;
    std::atomic<bool> watchdogRunning{false};
    std::atomic<bool> connectionLost{false};

    std::unique_ptr<DEZDatabaseNotifier> notifier;
    std::chrono::milliseconds watchdogPeriod{30000};
    bool watchdogStarted = false;
    bool warningClosed = false;      // under watchdogSleepMutex
    bool opening = false;            // open() or the recovery runs; no nested recovery
    bool recoveryFailureShown = false;
    QString folderResetWarning;      // the constructor replaced a missing folder
    QString schemaError;
};
