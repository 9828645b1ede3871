#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <map>

class DEZDatabase;

// The state of the open patient case and the operations the examination controller needs
// of the capillaroscopy database: examinations, stored files per finger, finger flags,
// notes and the saved pattern table. An examination is known by its date text exactly as
// stored. Every operation acts on the current case and, unless it names another, on the
// current examination and finger.
class DEZDataController : public QObject
{
    Q_OBJECT

public:
    // Results of the two store operations.
    enum StoreResult { StoreFailed = 0, StoreRefusedSigned = 2, Stored = 3, StoreRefusedReadOnly = 4 };
    // Results of deleteFile: the kind of the deleted file, or why nothing was deleted.
    enum DeleteResult {
        DeleteFailed = 0,
        DeleteRefusedSigned = 2,
        DeletedVideo = 3,
        DeletedSound = 4,
        DeletedPicture = 5,
        DeletedTiff = 6,
        DeleteRefusedReadOnly = 7
    };

    DEZDataController(DEZDatabase *database, const QString &tempFolder);
    ~DEZDataController() override;

    int getCaseId() const { return caseId; }
    QString getCurrentExamination() const { return currentExamination; }
    QString getCurrentFinger() const { return currentFinger; }
    QString getFlagFinger() const { return flagFinger; }
    QString getHistoryFinger() const { return historyFinger; }
    QString getFirstName() const { return firstName; }
    QString getLastName() const { return lastName; }
    QString getIdNumber() const { return idNumber; }
    QString getBirthDate() const { return birthDate; }
    QStringList getExaminations() const { return examinations; }
    bool isSigned() const { return examinationSigned; }
    // The database is open read-only (its folder cannot be written): every change to it
    // is refused, before the database would fail it.
    bool isReadOnly() const;
    // Why the database refused the last delete, with its file; empty when it did not.
    QString databaseFailure() const;
    QString tempFolderPath() const { return tempFolder; }

    // Removes every file directly inside the temp folder; refuses an empty folder text and
    // a folder that is no longer the one given at construction (for example replaced by a
    // link). Returns whether the folder could be emptied.
    bool cleanFiles();
    // No case is open any more: no patient, examination or finger is current.
    void closeCase();
    // Writes each names[i] with the bytes data[i] into the temp folder. "report.txt" and
    // names that are no plain file names are left out (and logged).
    void creatFilesFromNameAndData(const QStringList &names, const QList<QByteArray> &data);

public slots:
    virtual void openCase(int caseId) = 0;
    virtual void openExamination(const QString &examinationDate) = 0;
    virtual void newExamination() = 0;
    virtual bool deleteCurrentExamination() = 0;
    virtual void setExamination(const QString &examinationDate) = 0;
    virtual int saveFileWithData(const QString &fileName, const QByteArray &data) = 0;
    virtual int saveFileFromPath(const QString &fileName, const QString &filePath) = 0;
    virtual int deleteFile(const QString &fileName) = 0;
    virtual bool renameFile(const QString &oldName, const QString &newName) = 0;
    virtual void getFiles() = 0;
    virtual void getAllFiles() = 0;
    virtual int getCaseFileCount() = 0;
    virtual QString exportCaseToDir(const QString &folder, bool withGrid) = 0;
    virtual QStringList getFlagFingerFileNames() = 0;
    virtual QByteArray getCurrentFingerFile(const QString &fileName) = 0;
    virtual QByteArray getHistoryFingerFile(const QString &examinationDate, const QString &fileName) = 0;
    virtual bool changeFileWithData(const QString &fileName, const QByteArray &data) = 0;
    virtual void getPictureWithText(const QString &fileName, QByteArray &text, QPixmap &picture) = 0;
    virtual void getFileLocation(const QString &fileName, QString &examinationDate, QString &finger) = 0;
    virtual void getFingerFlags(std::map<QString, int> &flags) = 0;
    virtual int getCurrentFingerFlag() = 0;
    virtual int getFlagFingerFlag() = 0;
    virtual int getFlag(const QString &examinationDate, const QString &finger) = 0;
    virtual void writeFlagFingerFlag(int flag) = 0;
    virtual void deleteFlagFingerFlag() = 0;
    virtual void getNotesAndFields(QStringList &texts, QList<bool> &signedMarks, QStringList &titles,
                                   QStringList &fieldTexts) = 0;
    virtual QByteArray getSummary() = 0;
    virtual void saveSummary(const QByteArray &data) = 0;
    virtual void getNotes(QStringList &texts, QList<bool> &signedMarks) = 0;
    virtual bool writeNotes(const QStringList &texts, QList<bool> &signedMarks) = 0;
    // The notes of examination examinationDate of the open case, which need not be the
    // current one (the notes panel saves its last edit after another examination was chosen).
    bool writeNotesOf(const QString &examinationDate, const QStringList &texts, QList<bool> &signedMarks);
    virtual void getThumbnails(const QString &examinationDate, const QString &finger, QStringList &names,
                               QList<QByteArray> &thumbnails) = 0;
    virtual QString moduleName() = 0;
    virtual void setCurrentFinger(const QString &finger);
    virtual void setFlagFinger(const QString &finger);
    virtual void setHistoryFinger(const QString &finger);
    virtual void getFingerImageStates(std::map<QString, int> &states) = 0;

protected:
    // Writes one stored file into the temp folder; false when it was left out or failed.
    bool writeTempFile(const QString &name, const QByteArray &data);

    QString firstName;
    QString lastName;
    QString idNumber;
    QString birthDate;
    int caseId = -1;
    QStringList examinations;
    QString currentExamination;
    bool examinationSigned = false;
    QString currentFinger;
    QString flagFinger;
    QString historyFinger;
    const QString tempFolder;
    DEZDatabase *database;

private:
    QString tempFolderIdentity; // the canonical path at construction
};
