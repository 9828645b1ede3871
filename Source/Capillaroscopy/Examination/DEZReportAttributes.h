#pragma once

#include "Gallery/ReportAttributes.h"

#include <memory>

class DEZReportDocument;
class DEZReportTextEdit;

// The capillaroscopy report window: the report page with the patient, field and notes
// table of the current examination in the page, the "Examination Data" page printed
// after it, and the finger map as the reference picture. The examination controller
// feeds it; PDF, slots and templates are the base dialog's.
class DEZReportAttributes : public ReportAttributes
{
    Q_OBJECT

public:
    static constexpr int tableMinimumHeight = 230;

    DEZReportAttributes();
    ~DEZReportAttributes() override;

    void writeToSummary(const QList<QStringList> &rows, const QString &text) override;
    void writeAllToTable(const QStringList &values, const QStringList &fieldTitles) override;
    // Another examination: every picture slot is emptied.
    void setExamination(int caseId, const QString &examinationDate, QWidget *patternTable) override;
    QString getFullNameModule() override;
    void addCapillaroscopeImage(const QPixmap &picture, const QString &caption, const QString &finger, int flag,
                                const QString &text) override;
    void writePrintedName(const QString &name) override;
    void setDefaultReference() override;
    void addPageModuleBased(QPrinter *printer, QPainter *painter, int *pageNumber, const QString &footer) override;
    bool isTwoPages() override;
    void prepareforPrint() override;
    void restoreAfterPrint() override;
    void hidePanel(bool hide) override;

    DEZReportTextEdit *tableEditor() const { return tableEdit; }
    DEZReportDocument *examinationDocument() const { return document.get(); }

    // The key of the folder the last report was saved in.
    static const char *const reportFolderKey;

protected:
    // The patient's name and ID and the examination date.
    QString pageSubject() override;
    // The last report folder (else Documents), the file named after patient and examination.
    QString proposedReportPath() override;
    void rememberReportFolder(const QString &folder) override;

private:
    void showFingerMap();

    DEZReportTextEdit *tableEdit; // in the page's layout
    QString patientName;
    QString patientId;
    QString examinationDate;
    std::unique_ptr<DEZReportDocument> document;
};
