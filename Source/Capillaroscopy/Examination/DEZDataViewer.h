#pragma once

#include "Capillaroscopy/Examination/DEZDataController.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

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

    // ---- Case export (DEZDataViewerCaseExport.cpp) ---------------------------------
    // Where the export takes its date and time from; the local clock when empty.
    void setExportClock(std::function<QDateTime()> clock);
    // The names of the files the last export could not write or copy.
    QStringList filesNotExported() const;
    // Whether the last case export was cancelled; it then left no folder or file behind.
    bool wasExportCancelled() const { return exportCancelled; }
    // Writes the picture to path, with a 1 mm grid when a calibration is found in its text
    // keys or in sideText (null: none); false when nothing could be written.
    bool exportImagewithGrid(const QString &path, const QByteArray &pictureData, const QString &extension,
                             const QByteArray &sideText);
    // A name from the database as one part of an exported path: "/" and "\" become "-",
    // NUL goes, and an empty name, "." or ".." becomes "_".
    static QString exportFileName(QString name);
    // Calibration and unit of line 6 of a picture's side text (0 and empty when absent).
    static bool readTXTImageCalibration(const QByteArray &sideText, double &calibration, QString &unit);

signals:
    void exportExcelAs(QString folder, int examinationIndex);
    // Progress of a video copy of the case export.
    void videoCopyStatus(const QString &text);
    // Files of the case export written so far.
    void exportProgress(int filesDone);

public slots:
    // Stops the running case export: no further file is written, video copies are stopped,
    // and what was written goes again.
    void cancelExport();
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
    struct VideoCopy;

    void exportExamination(const QString &caseFolder, const QString &examinationFolder, const QString &examination,
                           bool withGrid);
    QByteArray notesText(const QString &examination);
    void writeExportFile(const QString &path, const QByteArray &bytes);
    void copyVideo(const QString &storedPath, const QString &target);
    void waitForVideoCopies();
    void drawGrid(QImage &picture, double step);
    bool savePicture(const QString &path, const QImage &picture, const QString &extension);
    // The canonical path of a stored video path when it names a file directly in the
    // videos folder; empty otherwise.
    QString videoInVideosFolder(const QString &storedPath) const;

    std::function<QDateTime()> exportClock;
    QStringList notExported;
    std::vector<std::shared_ptr<VideoCopy>> videoCopies;
    bool exportCancelled = false;
    int exportedFiles = 0;

    int storeResult(bool stored);
    void carryFollowUpFlags(const QString &previous);
    bool deleteVideoEntry(const QString &fileName);
    void dropFlagWithoutFiles();
};
