#pragma once

#include "Capillaroscopy/Examination/DEZController.h"

class DEZDatabase;
class DEZDataViewer;
class DEZNotes;
class DEZReportAttributes;

// The examination controller the main window builds: it adds the data viewer over the
// database, the notes panel and the report window to the controller, and sends the
// report operations to the report window.
class DEZManipulator : public DEZController
{
    Q_OBJECT

public:
    DEZManipulator(QWidget *parent, DEZDatabase *database, const QString &tempFolder);
    ~DEZManipulator() override;

    DEZDataViewer *dataViewer() const { return viewer; }
    DEZNotes *notesPanel() const { return notes; }
    DEZReportAttributes *reportWindow() const { return report; }

    void setReportExamination(int caseId, const QString &examinationDate, QWidget *patternTable) override;
    void writeSummaryToReport(const QList<QStringList> &rows, const QString &text) override;
    void setReportTable(const QStringList &values, const QStringList &fieldTitles) override;
    void writePrintedNameToReport(const QString &name) override;
    void addImageToReport(const QPixmap &picture, const QString &fileName, const QString &finger, int flag,
                          const QString &text) override;
    bool isReportVisible() override;
    // A pending edit of the notes is written before the case goes.
    void closeCase() override;
    void refreshDatabaseNames() override;

signals:
    void databaseManagerClicked();
    void databaseNames();

public slots:
    void changeNotes();
    void createReportTriggered() override;
    void exportCaseTriggered() override;
    void saveNote(const QStringList &texts, const QList<bool> &signedState);
    void exportExcelSheetFile(const QString &folder, int examinationRow);

private:
    DEZReportAttributes *report = nullptr;
    DEZDataViewer *viewer = nullptr;
    DEZNotes *notes = nullptr;
};
