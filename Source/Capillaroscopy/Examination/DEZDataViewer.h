#pragma once

#include "Capillaroscopy/Examination/DEZDataController.h"

// The data interface over the capillaroscopy database. A signed examination is locked: its
// stores, deletions, renames, content changes, notes and its own deletion are refused.
// Stored files are written out into the temp folder one at a time, so writing out a whole
// case holds one file in memory.
class DEZDataViewer : public DEZDataController
{
    Q_OBJECT

public:
    DEZDataViewer(DEZDatabase *database, const QString &tempFolder);
    ~DEZDataViewer() override;

    // The folder in which the program keeps the videos of the current database.
    QString videosFolder() const;

signals:
    void exportExcelAs(QString folder, int examinationIndex);

public slots:
    void openCase(int caseId) override;
    void openExamination(const QString &examinationDate) override;
    void newExamination() override;
    bool deleteCurrentExamination() override;
    void setExamination(const QString &examinationDate) override;
    int saveFileWithData(const QString &fileName, const QByteArray &data) override;
    int saveFileFromPath(const QString &fileName, const QString &filePath) override;
    int deleteFile(const QString &fileName) override;
    bool renameFile(const QString &oldName, const QString &newName) override;
    void getFiles() override;
    void getAllFiles() override;
    int getCaseFileCount() override;
    QString exportCaseToDir(const QString &folder, bool withGrid) override;
    QStringList getFlagFingerFileNames() override;
    QByteArray getCurrentFingerFile(const QString &fileName) override;
    QByteArray getHistoryFingerFile(const QString &examinationDate, const QString &fileName) override;
    bool changeFileWithData(const QString &fileName, const QByteArray &data) override;
    void getPictureWithText(const QString &fileName, QByteArray &text, QPixmap &picture) override;
    void getFileLocation(const QString &fileName, QString &examinationDate, QString &finger) override;
    void getFingerFlags(std::map<QString, int> &flags) override;
    int getCurrentFingerFlag() override;
    int getFlagFingerFlag() override;
    int getFlag(const QString &examinationDate, const QString &finger) override;
    void writeFlagFingerFlag(int flag) override;
    void deleteFlagFingerFlag() override;
    void getNotesAndFields(QStringList &texts, QList<bool> &signedMarks, QStringList &titles,
                           QStringList &fieldTexts) override;
    QByteArray getSummary() override;
    void saveSummary(const QByteArray &data) override;
    void getNotes(QStringList &texts, QList<bool> &signedMarks) override;
    bool writeNotes(const QStringList &texts, QList<bool> &signedMarks) override;
    void getThumbnails(const QString &examinationDate, const QString &finger, QStringList &names,
                       QList<QByteArray> &thumbnails) override;
    QString moduleName() override;
    void getFingerImageStates(std::map<QString, int> &states) override;

private:
    int storeResult(bool stored);
    void carryFollowUpFlags(const QString &previous);
    bool deleteVideoEntry(const QString &fileName);
    void dropFlagWithoutFiles();
};
