/*
 * Lets a test run the real controller and read back what it would have passed to the report.
 * Overridden calls store their arguments in public fields: table values and the printed name are
 * replaced by each call, while pictures and opened paths pile up in call order. A test sets
 * reportVisible itself before the click under test.
 */
#pragma once

#include "Capillaroscopy/Examination/DEZController.h"

#include <QPixmap>
#include <QStringList>

// The report side of the controller, recorded.
class RecordingController : public DEZController
{
public:
    using DEZController::DEZController;

    void setReportExamination(int, const QString &examinationDate, QWidget *) override
    {
        reportExaminations.append(examinationDate);
    }
    void writeSummaryToReport(const QList<QStringList> &, const QString &) override {}
    void setReportTable(const QStringList &values, const QStringList &titles) override
    {
        tableValues = values;
        tableTitles = titles;
    }
    void writePrintedNameToReport(const QString &name) override { printedName = name; }
    void addImageToReport(const QPixmap &, const QString &fileName, const QString &finger, int flag,
                          const QString &text) override
    {
        // The four lists grow together, so one index describes one picture in all of them.
        reportPictures.append(fileName);
        reportTexts.append(text);
        reportFingers.append(finger);
        reportFlags.append(flag);
    }
    bool isReportVisible() override { return reportVisible; }
    void refreshDatabaseNames() override { ++databaseNameRefreshes; }
    void createReportTriggered() override {}
    void exportCaseTriggered() override {}

    bool reportVisible = false;
    QStringList tableValues;
    QStringList tableTitles;
    QString printedName;
    QStringList reportPictures;
    QStringList reportTexts;
    QStringList reportFingers;
    QList<int> reportFlags;
    QStringList opened;
    QStringList reportExaminations;
    int databaseNameRefreshes = 0;

protected:
    bool openWithDesktop(const QString &path) override
    {
        // Only the path is kept and no desktop program starts; true tells the caller that opening
        // worked.
        opened.append(path);
        return true;
    }
};
