#pragma once

#include "Gallery/PdfDocumentInfo.h"
#include "Gallery/SimpleReport.h"

#include <memory>

class FileOpener;
class LoadingDialog;
class QPainter;
class QPrinter;
class QTextCursor;

// The measurement report: while it is open every picture the main window shows lands in
// its first free slot with its measurement text and properties. "Save As PDF" writes an
// A4 PDF: the page (on one PDF page, or two when it is too tall), then one page per
// picture with the picture at full width, its measurement table, comments and properties.
// Base of the capillaroscopy report window.
class ReportAttributes : public SimpleReport
{
    Q_OBJECT

public:
    static constexpr double painterScale = 3.516;
    static constexpr double documentScale = 0.2927400468384075; // 1 / 3.416
    static constexpr int pageSplitHeight = 900;

    ReportAttributes();
    ~ReportAttributes() override;

    void writeToSummary(const QList<QStringList> &rows, const QString &text) override;
    void writeAllToTable(const QStringList &values, const QStringList &fieldTitles) override;
    void setExamination(int caseId, const QString &examinationDate, QWidget *patternTable) override;
    QString getFullNameModule() override;
    void addCapillaroscopeImage(const QPixmap &picture, const QString &caption, const QString &finger, int flag,
                                const QString &text) override;
    void writePrintedName(const QString &name) override;
    void createPDF(const QString &path) override;
    void setDefaultReference() override;

    virtual void addPageModuleBased(QPrinter *printer, QPainter *painter, int *pageNumber, const QString &header);
    virtual bool isTwoPages();
    virtual void prepareforPrint();
    virtual void restoreAfterPrint();
    virtual void hidePanel(bool hide);

    // Puts the picture into the first free slot; nothing when all are full.
    void addReportImages(const QPixmap &picture, const QString &title, const QString &text,
                         const QString &properties);
    void addPicture(const QPixmap &picture, const QString &caption, QTextCursor *cursor);
    static void addTable(const QString &text, QTextCursor *cursor);
    static void addComments(const QString &text, QTextCursor *cursor);
    void addImageProperties(const QString &properties, QTextCursor *cursor);
    // What follows the first ":" of the line-th line (0-based) less one separator
    // character, with "\n" appended.
    static QString getInfo(const QString &text, int line);

    // Tests replace the desktop's viewer of the finished PDF.
    void setFileOpener(std::unique_ptr<FileOpener> opener);
    LoadingDialog *loadingDialog() const { return loading.get(); }

public slots:
    void saveReportFunc() override;

protected:
    // Title (the report's title and subtitle, else the file's name), author (the
    // company line, else the user) and creator of the PDF written to path.
    PdfDocumentInfo::Info documentInfo(const QString &path) const;
    void layOutPage();
    // Renders the whole page at the painter's origin, laid out as it is now.
    void renderPage(QPainter *painter);
    // The page number at offset from the printable area's bottom-right corner, in
    // device pixels so that it always shows, and pageSubject() at the left edge of the
    // same line; the counter goes up by one.
    void drawPageNumber(QPrinter *printer, QPainter *painter, int *pageNumber, int rightOffset);
    // Whom every PDF page is about, printed at the foot of each page; empty for none.
    virtual QString pageSubject() { return QString(); }
    // The proposal of "Save As PDF": folder and file name.
    virtual QString proposedReportPath();
    // Where "Save As PDF" wrote to, for the next proposal.
    virtual void rememberReportFolder(const QString &folder);
    // The "First page" notice of a split page.
    virtual void announceSplitPage();

    std::unique_ptr<LoadingDialog> loading;
    int pictureTitlePointSize = 27;
    int notesHeight = 0;

private:
    bool writePages(QPrinter *printer, QPainter *painter, int steps);

    std::unique_ptr<FileOpener> fileOpener;
};
