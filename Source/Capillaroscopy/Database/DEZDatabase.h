#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class DEZDatabaseNotifier;
class QSqlDatabase;
class QSqlQuery;
class QSqlQueryModel;

// The current capillaroscopy database: one SQLCipher file "<folder><name>.dbb2" reached
// through the Qt SQL connection named after the database. open() converts an older plain
// ".dbb" file, brings the schema to the current version and starts a watchdog thread that
// checks the file stays reachable; the next operation after a loss reopens the connection.
//
// The data operations keep patients ("cases"), their examinations (keyed by case id and
// date text), stored files per finger, finger flags, notes and the pattern-table summary.
// Every value from outside is a bound parameter; a writer changes everything it was asked
// to or nothing, and returns true only when all its statements succeeded.
class DEZDatabase : public QObject
{
    Q_OBJECT

public:
    static const int currentSchemaVersion = 110;

    // The parent is not used: the capillaroscopy layer deletes the database itself.
    explicit DEZDatabase(QObject *parent = nullptr);
    ~DEZDatabase() override;

    // The value getFlag() gives a finger without a flag, and the picture states.
    static const int noFlag = 1000;
    static const int hasStoredFile = 0;
    static const int noStoredFile = 2;

    // Seams for tests; set them before the first open().
    void setNotifier(std::unique_ptr<DEZDatabaseNotifier> notifier);
    void setWatchdogPeriod(std::chrono::milliseconds period);
    // Where addExamination() takes the time of day from.
    void setClock(std::function<QDateTime()> clock);

    bool open();
    bool remove();
    // True while the database is open read-only, as the user chose for a folder that
    // cannot be written: every change fails and the file stays as it is.
    bool isReadOnly() const;

    void checkDatabaseConnectivity();
    void checkDatabaseIssuesAndFixThem();

    // The patient-list model open() built over the connection; null before.
    QSqlQueryModel *currentPatientModel() const { return patientModel.get(); }
    QString currentDatabaseName() const { return databaseName; }
    QString currentFilePath() const;
    // The module's connection, for a caller that makes several writes one change
    // (WriteTransaction): the writers then nest as savepoints.
    QSqlDatabase currentConnection() const;

    // The patient list: columns id, first name, last name, ID number, birth date. Both
    // refill the model that open() built and fetch every row, so no read stays open on the
    // file; after a lost connection they work on the new model, so callers set the
    // returned pointer on their view after every call.
    virtual QSqlQueryModel *getModel();
    // Patients whose searchColumn starts with text ("%" and "_" keep their LIKE meaning),
    // letters compared under full Unicode case folding, ordered by sortColumn. searchColumn is one of "name", "lastname", "idNumber" and
    // "birthDate" or the title of a shown additional field; any other gives no rows. An
    // unknown sortColumn sorts by "name".
    virtual QSqlQueryModel *searchModel(const QString &text, const QString &sortColumn,
                                        const QString &searchColumn, bool ascending);

    // Stored file and finger names become parts of paths: a name passes when it is
    // non-empty, at most 255 UTF-8 bytes, neither "." nor "..", and free of "/", "\",
    // NUL and control characters.
    static bool isSafeFileName(const QString &name);
    // A database name the lists and the folder can take: not empty, no leading blank, no
    // "..", not the watchdog's connection name, and name + ".dbb2" a plain file name.
    static bool isValidDatabaseName(const QString &name);
    // Why the name is no valid database name, for the user; empty when it is valid.
    static QString databaseNameProblem(const QString &name);
    // "Capillaroscopy/databaseDir" of the main settings store, ending with "/"; an empty
    // or absent setting gives the default folder "VeridanDatabase" in the user's Documents,
    // never the working folder.
    static QString configuredDatabaseFolder();

    // A JPEG (quality 100) of the picture in data, fitted into 100 x 75; empty when data is
    // no picture or announces more than 100 megapixels.
    static QByteArray makeThumbnail(const QByteArray &data);

    // Patients: four texts (first name, last name, ID number, birth date). The ID number
    // is unique: addCase() gives -1 and updateCase() false when another patient holds it.
    virtual int addCase(const QStringList &patient);
    virtual bool updateCase(int caseId, const QStringList &patient);
    // The date text of the new examination, formatted by "date/Select date"; the existing
    // one when the patient already has an examination of this minute; empty on failure.
    virtual QString addExamination(int caseId);
    // The patient's examination date texts, newest first.
    virtual QStringList openExamination(int caseId);
    QStringList getPatientCases(int caseId);
    virtual int getId(const QString &name, const QString &lastname, const QString &idNumber,
                      const QString &birthDate);
    virtual QString getIdNumber(const QString &name, const QString &lastname, const QString &birthDate);
    // Name, last name, ID number, birth date and case folder; five empty texts for no patient.
    QStringList getPatientInfo(int caseId);
    bool deleteCase(int caseId);
    bool deleteExamination(int caseId, const QString &examinationDate);
    // After a failed delete: the file and the database's reason, "<file>: <reason>", for
    // the user's message; empty after a delete that succeeded.
    QString lastFailure() const { return failure; }
    // Appends the seven titles and texts of the patient's additional fields, if it has them.
    void getAdditionalFields(int caseId, QStringList &titles, QStringList &texts);
    // Short lists are padded with empty texts to seven, longer ones cut.
    bool writeAdditionalFields(int caseId, const QStringList &titles, const QStringList &texts);

    // Stored files. Lists keep the order in which the files were stored and leave out rows
    // whose names are no plain file names (see isSafeFileName), paired lists in step.
    virtual QStringList getAllFileNames(int caseId);
    // The examination's "report.txt", any finger, as UTF-8.
    virtual QString loadText(int caseId, const QString &examinationDate);
    virtual int amountOfImages(int caseId, const QString &examinationDate, const QString &finger);
    // Stores the examination's "report.txt" (finger "NA") unless it has one already.
    virtual bool saveFile(int caseId, const QString &examinationDate, const QByteArray &data);
    virtual bool deleteFile(int caseId, const QString &examinationDate, const QString &fileName);
    // Renames the file and its side text ("<base>.txt") on every finger of the examination.
    virtual bool renameFile(int caseId, const QString &examinationDate, const QString &oldName,
                            const QString &newName);
    // nameDateFinger: file name, examination date, finger. The data is stored as given,
    // with a thumbnail unless the name holds ".txt" or the data is no picture.
    bool writeFileToDatabase(int caseId, const QStringList &nameDateFinger, const QByteArray &data);
    // The picture at picturePath, re-encoded at quality 100 in the format of its suffix;
    // false, storing nothing, when it cannot be read.
    bool writeFileToDatabase(int caseId, const QStringList &nameDateFinger, const QString &picturePath);
    QByteArray getFile(int caseId, const QString &examinationDate, const QString &finger,
                       const QString &fileName);
    QStringList getFileNames(int caseId, const QString &examinationDate, const QString &finger);
    QStringList getFileNames(int caseId, const QString &examinationDate);
    int getFileCount(int caseId, const QString &examinationDate, const QString &finger);
    void getFileNamesAndFiles(int caseId, const QString &examinationDate, const QString &finger,
                              QPair<QStringList, QList<QByteArray>> &files);
    QList<QByteArray> getFiles(int caseId, const QString &examinationDate);
    QList<QByteArray> getAllFiles(int caseId);
    // Hands the stored files of the finger to visit one at a time, in storage order, so that a
    // reader holds one file at a time; visitCaseFiles does so for every file of the patient.
    // Names that are no plain file names are left out. false when the statement failed.
    using FileVisitor = std::function<void(const QString &name, const QByteArray &data)>;
    bool visitFiles(int caseId, const QString &examinationDate, const QString &finger,
                    const FileVisitor &visit);
    bool visitCaseFiles(int caseId, const FileVisitor &visit);
    // Every stored file of the examination, all fingers, one at a time in storage order,
    // with the names as stored: the caller makes them safe for its own use.
    bool visitExaminationFiles(int caseId, const QString &examinationDate, const FileVisitor &visit);
    // The data of the examination's first stored file of that name, any finger; a null
    // array when there is none.
    QByteArray getExaminationFile(int caseId, const QString &examinationDate, const QString &fileName);
    // The number of stored video entries (names holding ".avi") of the whole database whose
    // content is exactly data, the path of a video file; -1 when the statement failed.
    int countFilesHolding(const QByteArray &data);
    // Appends each stored file of the finger and a thumbnail made from it (empty for no picture).
    void getThumbnails(int caseId, const QString &examinationDate, const QString &finger,
                       QStringList &names, QList<QByteArray> &thumbnails);
    // The examination and finger of the file; unchanged when the patient has no such file.
    void getImageInfo(int caseId, QString &examinationDate, QString &finger, const QString &fileName);
    bool changeDataOfFile(int caseId, const QString &examinationDate, const QString &finger,
                          const QString &fileName, const QByteArray &data);

    // Finger flags: one row per finger of an examination.
    bool writeFlags(int caseId, const QString &examinationDate, const QString &finger, int flag);
    int getFlag(int caseId, const QString &examinationDate, const QString &finger);
    void getFingerFlags(int caseId, const QString &examinationDate, std::map<QString, int> &flags);
    // Sets R2..R5 and L2..L5 to noStoredFile, then every finger with stored files to
    // hasStoredFile. That includes "NA", the finger of the report text, when it is stored.
    void getFingerImageStates(int caseId, const QString &examinationDate, std::map<QString, int> &states);
    bool deleteFlag(int caseId, const QString &examinationDate, const QString &finger);

    // Notes: notes, anamnesis, status, actions and printed name, padded to five; the first
    // signed mark is stored as given (none counts as false).
    bool writeNotes(int caseId, const QString &examinationDate, const QStringList &texts,
                    const QList<bool> &signedMarks);
    // Appends five texts and one mark; empty texts and false without notes.
    void getNotes(int caseId, const QString &examinationDate, QStringList &texts, QList<bool> &signedMarks);
    bool getSigned(int caseId, const QString &examinationDate);
    bool writeSummary(int caseId, const QString &examinationDate, const QByteArray &data);
    QByteArray getSummary(int caseId, const QString &examinationDate);

private:
    bool chooseFile();
    bool openFile(bool allowCreate, QString *problem);
    bool answerUnwritableFolder(const QString &name, QString *folder);
    bool prepareSchema(QString *problem);
    bool createDatabase();
    bool checkDatabase();
    bool updateDatabaseFromV100();
    int storedVersion();
    void rebuildPatientModel();
    QSqlQueryModel *fillPatientModel(QSqlQuery &query);
    QSqlQueryModel *emptyPatientModel();
    QSqlDatabase connection() const;
    void showOpenFailure(const QString &reason);
    bool schemaFailed(const QString &trace, const QString &error);

    static QString examinationDateText(const QDateTime &when);
    bool logDeleteFailure(const QSqlDatabase &db, const QString &what, const QString &reason);
    QStringList examinationDates(int caseId);
    QStringList fileNames(int caseId, const QString &condition, const QVariantList &values,
                          QList<QByteArray> *contents = nullptr);
    QList<QByteArray> fileContents(const QString &condition, const QVariantList &values);
    enum class StoredNames { SafeOnly, AsStored };
    bool visitRows(int caseId, const QString &condition, const QVariantList &values, const FileVisitor &visit,
                   StoredNames names = StoredNames::SafeOnly);
    void keepSafeNames(int caseId, QStringList &names, QList<QByteArray> *paired) const;
    static void logLeftOutNames(int caseId);
    int countFiles(int caseId, const QString &examinationDate, const QString &finger);
    bool insertFile(int caseId, const QStringList &nameDateFinger, const QByteArray &data,
                    const QByteArray &thumbnail);
    QVariant examinationRowId(const QString &table, int caseId, const QString &examinationDate, bool *ok);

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
    std::function<QDateTime()> clock{[] { return QDateTime::currentDateTime(); }};
    bool watchdogStarted = false;
    bool warningClosed = false;      // under watchdogSleepMutex
    bool opening = false;            // open() or the recovery runs; no nested recovery
    bool readOnly = false;           // opened read-only from an unwritable folder
    bool recoveryFailureShown = false;
    QString folderResetWarning;      // the constructor replaced a missing folder
    QString schemaError;
    QString failure;                 // why the last delete failed
};
