// The capillaroscopy report window: its slots, flags, page split, print look, the
// "Examination Data" page with its footer, and a filled report written as PDF.
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/DEZReportDocument.h"
#include "Capillaroscopy/Examination/DEZReportTextEdit.h"
#include "Gallery/ReportView.h"
#include "ModalDialogs.h"
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "ui_report.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ReportFixtures::pdfPages;

namespace {

using ReportFixtures::RecordingOpener;

// Opens the protected parts of the report window to the tests and swaps in an opener that notes
// the PDF path. createPDF therefore leaves its path in opened, and the split notices are counted
// in splitNotices.
class Window : public DEZReportAttributes
{
public:
    // The window takes ownership of the opener, which keeps a pointer to opened. That list belongs
    // to this subclass and goes before the base part, so the opener must not write to it during
    // destruction.
    Window() { setFileOpener(std::make_unique<RecordingOpener>(&opened)); }
    Ui::report *form() const { return ui; }
    QList<ReportView *> views() const { return pictureSlots; }
    bool referenceSet() const { return referenceImageSet; }
    void setReferenceFlag(bool set) { referenceImageSet = set; }
    QLineEdit *date() const { return dateEdit; }
    using DEZReportAttributes::proposedReportPath;
    using DEZReportAttributes::rememberReportFolder;
    QStringList opened;
    int splitNotices = 0;

protected:
    // Counts the notice and then lets the real one run. The answer must be arranged before the
    // base call, because a modal box does not return until something closes it.
    void announceSplitPage() override
    {
        ++splitNotices;
        TestSupport::onModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
        DEZReportAttributes::announceSplitPage();
    }
};

QPixmap shot(int width, int height)
{
    return QPixmap::fromImage(ReportFixtures::gradient(width, height));
}

// Returns the text of one page, counted from 1, by giving pdftotext the same first and last page.
// The final "-" sends the text to standard output, and -layout keeps words on one printed line
// together, which the footer checks rely on.
QString pdfPageText(const QString &pdf, int page)
{
    return ReportFixtures::run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page),
                                             pdf, "-"});
}

} // namespace

// Each test builds its own Window, so slots, flags and counters start fresh. What they share is
// set up once in initTestCase: the current folder with the logos and the stored note titles.
class CapiReportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void built();
    void examinationChangeEmptiesSlots();
    void fullSlotsDropFurtherPictures();
    void captionsBelowPictures_data();
    void captionsBelowPictures();
    void flagLabels_data();
    void flagLabels();
    void pageSplit_data();
    void pageSplit();
    void removedReferenceHiddenWhilePrinting();
    void examinationDataPageFooter();
    void longPatientLineIsShortened();
    void emptySummaryKeepsRows();
    void filledReportAsPdf();
    void proposedFileNamesThePatient();

private:
    QTemporaryDir work;
};

void CapiReportWindowTest::initTestCase()
{
    QVERIFY(work.isValid());
    // The current folder must change before the copies, since their targets are relative names.
    // QFile::copy refuses to overwrite, which is no obstacle in a newly made folder.
    QVERIFY(QDir::setCurrent(work.path()));
    QVERIFY(QFile::copy(VERIDAN_REPORT_LOGOS "/Capillaroscopy.png", "Capillaroscopy.png"));
    QVERIFY(QFile::copy(VERIDAN_REPORT_LOGOS "/Veridan.png", "Veridan.png"));
    installFontSubstitutions();
    // The note titles are stored before any Window exists. filledReportAsPdf later looks for
    // "Anamnesis" in the PDF text, so changing that title here breaks that test. The store is
    // flushed when the pointer goes out of scope.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue("Capillaroscopy/notes/0", "Anamnesis");
    store->setValue("Capillaroscopy/notes/1", "Status");
    store->setValue("Capillaroscopy/notes/2", "Actions");
    for (int i = 1; i <= 4; ++i)
        store->setValue(QString("Enabled Notes/Enable_Notes%1").arg(i), true);
}

void CapiReportWindowTest::built()
{
    Window window;
    // The window is never shown here, so isVisible would be false for every part. isHidden tells
    // whether a part itself has been hidden.
    QVERIFY(window.form()->detailsWidget->isHidden());
    QVERIFY(!window.form()->physicianWidget->isHidden());
    QVERIFY(window.referenceSet());
    QCOMPARE(window.form()->refImage->height(), 120);
    QCOMPARE(window.tableEditor()->parentWidget(), window.form()->topWidget->parentWidget());
    QCOMPARE(window.tableEditor()->minimumHeight(), 230);
    window.writePrintedName("Dr. Lind");
    QCOMPARE(window.form()->printedName->text(), QStringLiteral("Dr. Lind"));
    QVERIFY(window.getFullNameModule().isEmpty());
    // The first two fields make up the patient text, joined by " - ". Before anything is written
    // the text is empty, as the check above requires.
    window.writeAllToTable({"Åsa Öberg", "00123", "1970", "exam"}, {});
    QCOMPARE(window.getFullNameModule(), QStringLiteral("Åsa Öberg - 00123"));
}

void CapiReportWindowTest::examinationChangeEmptiesSlots()
{
    Window window;
    for (int i = 0; i < 3; ++i)
        window.addCapillaroscopeImage(shot(80, 60), QString("R%1").arg(i), "R2", 0, "text");
    // The third slot is checked first, so that finding no pictures after setExamination means they
    // were removed and not that they never arrived.
    QVERIFY(window.views().at(2)->isImage());
    window.setExamination(1, "16-12-2026      10.00", nullptr);
    for (ReportView *view : window.views())
        QVERIFY(!view->isImage());
}

void CapiReportWindowTest::fullSlotsDropFurtherPictures()
{
    Window window;
    const int slotCount = window.views().size();
    for (int i = 0; i < slotCount; ++i)
        window.addCapillaroscopeImage(shot(40, 30), QString("p%1").arg(i), "L2", 0, QString("text %1").arg(i));
    QCOMPARE(window.views().at(5)->getTextFile(), QStringLiteral("text 5"));
    // One picture more than there are slots. Its title is then looked for in every slot, so
    // replacing an earlier picture would fail just as a wrong position would.
    window.addCapillaroscopeImage(shot(40, 30), "dropped", "L2", 1, "dropped");
    for (ReportView *view : window.views())
        QVERIFY(view->getTitle() != "dropped");
}

void CapiReportWindowTest::captionsBelowPictures_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    // The data function has no window to count slots in, so -1 stands for all of them and the test
    // replaces it with the real number.
    QTest::newRow("every slot") << -1;
}

// Each caption's glyphs start below its picture in the slot, whatever the slots hold.
void CapiReportWindowTest::captionsBelowPictures()
{
    QFETCH(int, count);
    Window window;
    const int pictures = count < 0 ? window.views().size() : count;
    for (int i = 0; i < pictures; ++i)
        window.addCapillaroscopeImage(shot(640, 480), QString("ÅÖ R%1-A").arg(i), "R5", 0, QString());
    window.show();
    // The visible scene area depends on the size the slot gets on screen, so the caption checks
    // below wait for the window to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < pictures; ++i) {
        QGraphicsSimpleTextItem *caption = window.views().at(i)->caption();
        const QFontMetricsF metrics(caption->font());
        // Finds where the ink starts, not where the text item starts. The ascent leads from the
        // item's top to the baseline, and the glyph rectangle's top is negative above it. With a
        // position of 482, an ascent of 12 and a top of -11 the ink starts at 483, below the 480
        // high picture. The ring and dots of "ÅÖ" make the test text tall.
        const double inkTop = caption->pos().y() + metrics.ascent() + metrics.boundingRect(caption->text()).top();
        QVERIFY2(inkTop > 480.0, qPrintable(QString("slot %1: %2").arg(i).arg(inkTop)));
        // The caption is inside what the slot shows.
        const QRectF shown = window.views().at(i)->mapToScene(window.views().at(i)->viewport()->rect()).boundingRect();
        // The viewport has whole pixels while the caption has fractional scene coordinates, so one
        // unit of slack is allowed on each side.
        QVERIFY(shown.adjusted(-1, -1, 1, 1).contains(caption->sceneBoundingRect()));
    }
}

void CapiReportWindowTest::flagLabels_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0 << " ";
    QTest::newRow("1") << 1 << "Follow Up";
    QTest::newRow("4") << 4 << "Followed Up";
    // Unknown flags give an empty label, while flag 0 gives a single space. The two cases must
    // stay distinct, because the test compares the exact text.
    QTest::newRow("1000") << 1000 << "";
    QTest::newRow("-1") << -1 << "";
}

void CapiReportWindowTest::flagLabels()
{
    QFETCH(int, flag);
    QFETCH(QString, label);
    Window window;
    window.addCapillaroscopeImage(shot(40, 30), "R5-A", "R5", flag, "text");
    // getFlag ends the label with a line break even when there is no label: flag 1 gives "Follow
    // Up\n" and flag 1000 gives just "\n".
    QCOMPARE(window.views().first()->getFlag(), label + "\n");
    QCOMPARE(window.views().first()->getLinkText(), QStringLiteral("R5"));
}

void CapiReportWindowTest::pageSplit_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("formPages");
    // The limit lies between these two rows: a total height of 900 still fits one form page, and
    // one pixel more needs two.
    QTest::newRow("900") << 900 << 1;
    QTest::newRow("901") << 901 << 2;
}

void CapiReportWindowTest::pageSplit()
{
    QFETCH(int, sum);
    QFETCH(int, formPages);
    Window window;
    // The position is chosen to differ from where createPDF leaves the window: y goes from 300 to
    // 50, while x must stay at 200.
    window.move(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui::report *form = window.form();
    window.prepareforPrint(); // the split is decided in the print look
    QCoreApplication::processEvents();
    // The heights are read after prepareforPrint, since the split is judged on them in that look.
    // The picture area gets the rest: if the others add up to 520, it becomes 380 for a sum of 900
    // and 381 for 901.
    const int others = form->logoImage->height() + form->companyEdit->height() + form->signatureWidget->height()
                       + window.tableEditor()->height() + form->refImage->height();
    form->imagesWidget->setFixedHeight(sum - others);
    // Waits until the picture area really has its new height, so that isTwoPages is not asked
    // about an old layout.
    QTRY_COMPARE(form->imagesWidget->height(), sum - others);
    QCOMPARE(window.isTwoPages(), formPages == 2);
    window.restoreAfterPrint();

    const QString pdf = work.filePath(QString("split-%1.pdf").arg(sum));
    window.createPDF(pdf);
    // The form pages, then the examination data page.
    QCOMPARE(window.splitNotices, formPages - 1);
    // No pictures were added, so only the form and the data page count. A sum of 900 gives no
    // notice and two pages, 901 gives one notice and three pages.
    QCOMPARE(pdfPages(pdf), formPages + 1);
    QCOMPARE(window.y(), 50);
    QCOMPARE(window.x(), 200);
    // After printing, the table editor must be back in its screen state, visible and with the
    // minimum height that built() checks.
    QVERIFY(!window.tableEditor()->isHidden());
    QCOMPARE(window.tableEditor()->minimumHeight(), 230);
}

void CapiReportWindowTest::removedReferenceHiddenWhilePrinting()
{
    Window window;
    window.show();
    window.prepareforPrint();
    QVERIFY(!window.form()->refImage->isHidden()); // the finger map is printed
    window.restoreAfterPrint();
    // With the flag cleared, the print look hides the reference image and restoreAfterPrint shows
    // it again. The flag itself stays cleared until setDefaultReference sets it.
    window.setReferenceFlag(false);
    window.prepareforPrint();
    QVERIFY(window.form()->refImage->isHidden());
    window.restoreAfterPrint();
    QVERIFY(!window.form()->refImage->isHidden());
    window.setDefaultReference();
    QVERIFY(window.referenceSet());
}

void CapiReportWindowTest::examinationDataPageFooter()
{
    Window window;
    const QString pdf = work.filePath("footer.pdf");
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Resolution, page size and output file have to be set before the painter starts on the
        // printer.
        printer.setResolution(320);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter painter(&printer);
        painter.scale(ReportAttributes::painterScale, ReportAttributes::painterScale);
        painter.save();
        // The number is unlike the real page position on purpose. The footer must print the 7 it
        // was given and leave 8 for the next page, although this is the second page of the PDF.
        int pageNumber = 7;
        window.addPageModuleBased(&printer, &painter, &pageNumber, "Doe - 42 - Report - ");
        QCOMPARE(pageNumber, 8);
        painter.restore();
    }
    // The block above has ended, which destroys the painter before the printer and completes the
    // file. Page 1 stays blank, because addPageModuleBased begins a new page before it draws.
    QCOMPARE(pdfPages(pdf), 2);
    const QString page = pdfPageText(pdf, 2);
    QVERIFY2(page.contains("Examination Data"), qPrintable(page));
    QVERIFY2(page.contains("Doe - 42 - Report - 7"), qPrintable(page));
}

// A patient line too long for the foot is shortened; the footer and its number stay whole.
void CapiReportWindowTest::longPatientLineIsShortened()
{
    Window window;
    // Twelve repeats of 16 characters make a name of 192 characters, too long for the foot of the
    // page.
    const QString name = QString("Öberg-Lindqvist ").repeated(12);
    window.writeAllToTable({name, "SE-19700101", "1970-01-01", "16-12-2026 10.00", "", "", "", "", "", ""}, {});
    const QString pdf = work.filePath("long-footer.pdf");
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(320);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter painter(&printer);
        painter.scale(ReportAttributes::painterScale, ReportAttributes::painterScale);
        painter.save();
        int pageNumber = 3;
        window.addPageModuleBased(&printer, &painter, &pageNumber, "Doe - 42 - Report - ");
        painter.restore();
    }
    const QString page = pdfPageText(pdf, 2);
    QVERIFY2(page.contains("Doe - 42 - Report - 3"), qPrintable(page));
    QVERIFY2(page.contains("Öberg-Lindqvist Öberg-Lindqvist"), qPrintable(page));
    // The ellipsis marks the cut. Together with the two checks above it shows that the start of
    // the name survives and that the footer text is not what gets shortened.
    QVERIFY2(page.contains(QChar(0x2026)), qPrintable(page));
}

void CapiReportWindowTest::emptySummaryKeepsRows()
{
    Window window;
    QList<QStringList> rows;
    for (int i = 0; i < 12; ++i)
        rows.append(QStringList{QString("Category %1").arg(i), QString::number(i)});
    window.writeToSummary(rows, QString());
    QCOMPARE(window.examinationDocument()->cellText(2, 5), QStringLiteral("0"));
    // An empty list must leave the table as it was. The values of the first and the seventh row
    // are read again after this call, so clearing or rewriting the table would show.
    window.writeToSummary({}, QString());
    QCOMPARE(window.examinationDocument()->cellText(2, 5), QStringLiteral("0"));
    QCOMPARE(window.examinationDocument()->cellText(11, 5), QStringLiteral("6"));
}

void CapiReportWindowTest::filledReportAsPdf()
{
    Window window;
    window.writeAllToTable({"Åsa Öberg", "00123", "1970-04-01", "16-12-2026      10.00", "Nurse", "No",
                            "Raynaud since 2019", "Hands cold", "Control in 6 months", "Left hand first"},
                           {"Occupation", "Smoker"});
    window.writePrintedName("Dr. Lind");
    QList<QStringList> rows;
    for (int i = 0; i < 12; ++i) {
        // Twelve rows share six names, so rows 0 and 6 are both "Category 0". Each row has its
        // name and eight values, and only the very first value is not zero.
        QStringList row{QString("Category %1").arg(i % 6)};
        for (int k = 0; k < 8; ++k)
            row.append(i == 0 && k == 0 ? "2" : "0");
        rows.append(row);
    }
    window.writeToSummary(rows, QString());
    // Of these flags only 1 has a visible label, which is why the text must contain "Follow Up"
    // exactly once further down. "Followed Up" does not contain that phrase and is checked
    // separately.
    const QList<int> flags{0, 1, 1000};
    for (int i = 0; i < flags.size(); ++i)
        window.addCapillaroscopeImage(shot(640, 480), QString("ÅÖ R5-A picture %1").arg(i + 1), "R5", flags.at(i),
                                      QString());
    // This text becomes the middle part of the footer: the patient text, then "Report", then the
    // page number, as in "Åsa Öberg - 00123 - Report - 2".
    window.date()->setText("Report");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab().save(TestSupport::outputFolder() + "/capi_report.png");

    const QString pdf = TestSupport::outputFolder() + "/capillaroscopy_report.pdf";
    // Removes the result of an earlier run, so that the checks below can only read what this run
    // wrote.
    QFile::remove(pdf);
    window.createPDF(pdf);
    QCOMPARE(window.opened, QStringList{pdf});

    const QString info = ReportFixtures::pdfInfo(pdf);
    // A4 measures about 595.28 by 841.89 points. The pattern accepts the size with or without
    // decimals, and a height that starts with 841 or 842.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(pdfPages(pdf) >= 2);
    const QString text = ReportFixtures::run("pdftotext", {"-layout", pdf, "-"});
    for (const QString &expected : {QString("Examination Data"), QString("R5"), QString("L2"),
                                    QString("Anamnesis"), QString("Åsa Öberg")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    QVERIFY(!text.contains("Followed Up"));
    QCOMPARE(text.count("Follow Up"), 1);
    // The examination data page carries the footer with its page number.
    const int formPages = window.splitNotices + 1;
    const QString dataPage = pdfPageText(pdf, formPages + 1);
    QVERIFY2(dataPage.contains("Examination Data"), qPrintable(dataPage));
    QVERIFY2(dataPage.contains(QString("Åsa Öberg - 00123 - Report - %1").arg(formPages + 1)), qPrintable(dataPage));
    // The last term is one page for each of the three pictures. Without a split this gives 1 + 1 +
    // 3 = 5 pages.
    QCOMPARE(pdfPages(pdf), formPages + 1 + 3);
    // Every page says whom and which examination it is about.
    for (int page = 1; page <= pdfPages(pdf); ++page) {
        const QString pageText = pdfPageText(pdf, page);
        // The examination was entered with a run of spaces between date and time, but the page
        // line is expected with one.
        QVERIFY2(pageText.contains("Åsa Öberg - 00123 - 16-12-2026 10.00"), qPrintable(QString::number(page) + pageText));
    }

    // Starts at -1 so that the final check passes only if the run really reported success.
    int exitCode = -1;
    ReportFixtures::run("pdftoppm", {"-r", "50", "-png", "-f", "1", "-l", "1", "-singlefile", pdf,
                                     TestSupport::outputFolder() + "/capillaroscopy_report_page1"},
                        &exitCode);
    QCOMPARE(exitCode, 0);
}

void CapiReportWindowTest::proposedFileNamesThePatient()
{
    Window window;
    window.writeAllToTable({"Åsa Öberg", "SE-19700101", "1970-01-01", "16-12-2026      10.00", "", "", "", "",
                            "", ""},
                           {});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The name joins patient, number and examination with underscores, and the run of spaces in
    // the examination shrinks to one.
    QCOMPARE(window.proposedReportPath(), documents + "/Åsa Öberg_SE-19700101_16-12-2026 10.00_report.pdf");

    QTemporaryDir last;
    window.rememberReportFolder(last.path());
    // Remembering a folder changes only where the file is proposed.
    QCOMPARE(QFileInfo(window.proposedReportPath()).absolutePath(), last.path());
    // A folder that is gone is not proposed.
    window.rememberReportFolder(last.path() + "/gone");
    QCOMPARE(QFileInfo(window.proposedReportPath()).absolutePath(), documents);

    Window unnamed;
    // Without a patient the word "report" takes the place of the joined fields, and the usual
    // ending follows it.
    QCOMPARE(QFileInfo(unnamed.proposedReportPath()).fileName(), QStringLiteral("report_report.pdf"));
}

QTEST_MAIN(CapiReportWindowTest)
#include "tst_capireportwindow.moc"
