// The measurement report: the picture pages' table and comments, the page split, the
// progress, and the whole road through the real window: "Create Report", two measured
// pictures clicked in the strip, "Save As PDF", and the PDF read back with poppler.
#include "App/LoadingDialog.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "Gallery/ReportAttributes.h"
#include "Gallery/ReportView.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_report.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <memory>

using ReportFixtures::pdfPages;
using ReportFixtures::pdfText;

namespace {

using ReportFixtures::RecordingOpener;

// Opens up the page's protected members and records what a PDF run does: the files handed to the
// opener, the progress values and the split notices. Nothing is opened in an outside viewer,
// because the opener is replaced in the constructor.
class Report : public ReportAttributes
{
public:
    Report()
    {
        setFileOpener(std::make_unique<RecordingOpener>(&opened));
        // Integer division turns the bar's value into a percentage: 300 is recorded as 100, and 33
        // to 35 all as 11. The signal fires only when the value changes, so repeated values leave
        // no entry.
        connect(loadingDialog()->progressBar(), &QProgressBar::valueChanged, this,
                [this](int value) { progress.append(value / 3); });
    }
    Ui::report *form() const { return ui; }
    QLineEdit *date() const { return dateEdit; }
    QList<ReportView *> views() const { return pictureSlots; }
    void setReferenceFlag(bool set) { referenceImageSet = set; }

    QStringList opened;
    QList<int> progress;
    int splitNotices = 0;

protected:
    // The answer to the message box must be arranged before the base class shows it, because the
    // modal box blocks until it is closed.
    void announceSplitPage() override
    {
        ++splitNotices;
        TestSupport::onModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
        ReportAttributes::announceSplitPage();
    }
};

// "Device:" … "ScreenMagnification:", an empty line, the table header, rows, comments.
QString pictureText(const QStringList &rows, const QString &comment)
{
    QString text = "Device:\tSynthetic\r\nFormat:\tFormat: 1000x600\r\nMagnification:\tPredefined 100x\r\n"
                   "Calibration:\t0.00125\r\nUnit:\tµm\r\nScreenMagnification:\t100\r\n\r\n";
    if (!rows.isEmpty())
        text += "Tool\tPhysicalQuantity\tValue\tUnit\r\n" + rows.join("\r\n") + "\r\n";
    return text + "Comments:\t" + comment + "\r\n";
}

// Looks only at frames directly below the root frame and returns null if none is a table. The
// comment tests rely on that null to show that no table was made.
QTextTable *firstTable(QTextDocument *document)
{
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// Selects from the first to the last cursor position of each cell, so an empty cell yields an
// empty string and the list has one entry per column.
QStringList rowTexts(QTextTable *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cells.append(cursor.selectedText());
    }
    return cells;
}

QPixmap shot(int width, int height)
{
    return QPixmap::fromImage(ReportFixtures::gradient(width, height));
}

// The real window, without live video and questions.
class ReportWindow : public MainWindowCameraControls
{
public:
    // Runs the start-up steps by hand. The settings are read here, so a test must store its
    // picture folder before calling this. The load timer is stopped so that its timeout doesn't
    // interfere with the test.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
        generateSourcePath();
    }
    void exitOk() override { sceneData.saveFlag = true; }
    // Messages are collected instead of shown, so no box can block the test; the window test
    // requires the list to stay empty.
    void showWindowMessage(const QString &text) override { messages.append(text); }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    PicturesWidget *strip() const { return pictureStrip; }
    QStringList messages;
};

// `findChildren` follows the object tree, which needn't match the slot numbers, so the views are
// sorted by slot index. Entry 0 is then the slot that is filled first.
QList<ReportView *> slotsOf(QWidget *report)
{
    QList<ReportView *> views = report->findChildren<ReportView *>();
    std::sort(views.begin(), views.end(),
              [](ReportView *a, ReportView *b) { return a->slotIndex() < b->slotIndex(); });
    return views;
}

// The text must equal the action's text exactly, including any mnemonic ampersand; otherwise the
// result is null.
QAction *actionNamed(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// The early tests feed picture texts straight to the static helpers `addTable`, `addComments` and
// `getInfo`. The middle ones build a `Report`, fill its slots and read back the PDF it writes. The
// last one drives the whole window. They share the working folder and the settings stores, which
// `init` resets.
class MeasurementReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void table_data();
    void table();
    void tableRowsStopAtTheLimit();
    void comments_data();
    void comments();
    void getInfo_data();
    void getInfo();
    void firstFreeSlotAndFullPage();
    void pageSplit_data();
    void pageSplit();
    void progressOfThreePages();
    void imageProperties_data();
    void imageProperties();
    void releasedPictureLeftOut();
    void unwritablePathSaysSoAndKeepsOldFile();
    void saveAsProposesDateName_data();
    void saveAsProposesDateName();
    void reportThroughTheWindow();

private:
    // Shared by all tests and removed with the test object; tests that write here use their own
    // file names or delete the old file first.
    QTemporaryDir work;
};

// The working folder with its logo is prepared before any page is built. A failed check here makes
// Qt Test skip all the test functions.
void MeasurementReportTest::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(ReportFixtures::useWorkingFolderWithLogo(work.path()));
    installFontSubstitutions();
}

// Qt runs this before each test function and each data row, so a value stored by one row, such as
// the false in `imageProperties`, can't reach the next. The stores come back as owning pointers;
// deleting them at the end of each statement also writes the change out.
void MeasurementReportTest::init()
{
    std::unique_ptr<QSettings>(SimpleReport::openTemplateStore())->clear();
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->remove("Export Image Properties To Report");
}

void MeasurementReportTest::table_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("one row") << pictureText({"L1\tLength\t12.35\tµm"}, "a comment")
                             << QList<QStringList>{{"L1", "Length", "12.35", "µm"}};
    // U+FFFD stands where a character could not be decoded. Its place beside the "m" decides the
    // unit: before it the unit becomes "µm", after it "m²".
    QTest::newRow("replacement character before m")
        << pictureText({QString("L1\tLength\t3\t") + QChar(0xFFFD) + "m"}, "")
        << QList<QStringList>{{"L1", "Length", "3", "µm"}};
    QTest::newRow("replacement character after m")
        << pictureText({QString("A1\tArea\t3\tm") + QChar(0xFFFD)}, "")
        << QList<QStringList>{{"A1", "Area", "3", "m²"}};
    // Each table row has four cells: missing fields are left empty, and a fifth field is dropped.
    QTest::newRow("row without tabs") << pictureText({"abc"}, "")
                                      << QList<QStringList>{{"abc", "", "", ""}};
    QTest::newRow("row with five fields") << pictureText({"a\tb\tc\td\te"}, "")
                                          << QList<QStringList>{{"a", "b", "c", "d"}};
    // The empty line ends the table, so the L2 row after it must not appear.
    QTest::newRow("rows end at an empty line")
        << pictureText({"L1\tLength\t1\tmm", "", "L2\tLength\t2\tmm"}, "")
        << QList<QStringList>{{"L1", "Length", "1", "mm"}};
    // This text has neither rows nor "Comments:", yet it gets a table holding just the heading
    // row. The texts in `comments_data`, which have "Comments:" and no rows, get no table at all.
    QTest::newRow("no rows, no comment in the header") << QString("Device:\tx\n") << QList<QStringList>{};
    // Lines are cut at 64 KiB before they are split: the fields past the cut are gone.
    const QString fields = "\tLength\t1\tmm";
    // The other fields take 12 characters, so 65524 letters make the line exactly 65536 long, the
    // longest that is kept whole.
    QTest::newRow("line of 64 KiB kept whole")
        << pictureText({QString(64 * 1024 - fields.size(), 'a') + fields}, "")
        << QList<QStringList>{{QString(64 * 1024 - fields.size(), 'a'), "Length", "1", "mm"}};
    // The cut falls inside the 70000 letters, so every tab of that line is lost and one filled
    // cell remains. Reading goes on at the next real line, not at the cut-off rest, so L2 is the
    // second row.
    QTest::newRow("longer line cut at 64 KiB") << pictureText({QString(70000, 'a') + fields, "L2\tLength\t2\tmm"}, "")
                                               << QList<QStringList>{{QString(64 * 1024, 'a'), "", "", ""},
                                                                     {"L2", "Length", "2", "mm"}};
    // Replacing "Comments:" puts a table header and a line of 1048576 letters in its place. The
    // tab and line end that followed "Comments:" now end that long line.
    QTest::newRow("line of 1 MiB cut at 64 KiB")
        << pictureText({}, "").replace("Comments:", "Tool\tPhysicalQuantity\tValue\tUnit\r\n" + QString(1 << 20, 'b'))
        << QList<QStringList>{{QString(64 * 1024, 'b'), "", "", ""}};
}

// A picture text of more rows than any measurement table holds: the report reads the first
// 100,000 and no more.
void MeasurementReportTest::tableRowsStopAtTheLimit()
{
    // One row more than the limit. A single `arg` call fills both `%1` places, so row 7 reads "L7,
    // Length, 7, mm".
    QStringList rows;
    for (int i = 1; i <= 100001; ++i)
        rows << QString("L%1\tLength\t%1\tmm").arg(i);
    const QString text = pictureText(rows, "");
    QTextDocument document;
    QTextCursor cursor(&document);
    ReportAttributes::addTable(text, &cursor);
    QTextTable *table = firstTable(&document);
    QVERIFY(table);
    // The extra row is the heading; data row n therefore sits at table row n.
    QCOMPARE(table->rows(), 100000 + 1);
    QCOMPARE(rowTexts(table, 1), (QStringList{"L1", "Length", "1", "mm"}));
    // The last row kept is number 100000, so it is the surplus at the end that is dropped.
    QCOMPARE(rowTexts(table, 100000), (QStringList{"L100000", "Length", "100000", "mm"}));
}

void MeasurementReportTest::table()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QTextDocument document;
    QTextCursor cursor(&document);
    ReportAttributes::addTable(text, &cursor);
    QVERIFY(document.toPlainText().contains("Measurement Results"));
    QTextTable *table = firstTable(&document);
    QVERIFY(table);
    QCOMPARE(table->rows(), rows.size() + 1);
    // The heading is written by the report, not copied: "PhysicalQuantity" in the text becomes
    // "Parameter" on the page.
    QCOMPARE(rowTexts(table, 0), (QStringList{"Tool", "Parameter", "Value", "Unit"}));
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(rowTexts(table, row + 1), rows.at(row));
}

void MeasurementReportTest::comments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comment");
    // Picture text without table rows: "Comments:" is its seventh line (0-based) and
    // the page shows no table, only the comment.
    QTest::newRow("seventh line Comments:") << pictureText({}, "Loop widened") << "Loop widened\r\n";
    // The comment may start on the line after "Comments:" as well as behind it on the same line.
    QTest::newRow("after a newline") << QString("Comments:\nnext line") << "next line";
    QTest::newRow("nothing after it") << QString("Comments:") << "";
}

// Table and comments go through one cursor, so the order of the two calls is the order on the
// page. An empty comment must leave out the "Comments" heading too. The expected text is trimmed
// because the comment may carry the line end of the picture text.
void MeasurementReportTest::comments()
{
    QFETCH(QString, text);
    QFETCH(QString, comment);
    QTextDocument document;
    QTextCursor cursor(&document);
    ReportAttributes::addTable(text, &cursor);
    ReportAttributes::addComments(text, &cursor);
    QVERIFY(!firstTable(&document));
    QVERIFY(!document.toPlainText().contains("Measurement Results"));
    if (comment.isEmpty()) {
        QVERIFY(!document.toPlainText().contains("Comments"));
    } else {
        QVERIFY(document.toPlainText().contains("Comments\n" + comment.trimmed()));
    }
}

// `getInfo` returns what follows the label on the given line, counted from 0, with one newline
// added. A line that doesn't exist or has no colon gives the newline alone.
void MeasurementReportTest::getInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("unit line") << pictureText({}, "") << 4 << "µm\n";
    QTest::newRow("first line") << pictureText({}, "") << 0 << "Synthetic\n";
    QTest::newRow("missing line") << QString("a:\tb") << 4 << "\n";
    // The limit counts the label as well: "Device:" and its tab take 8 of the 65536 characters,
    // which leaves 65528 for the value.
    QTest::newRow("line cut at 64 KiB") << "Device:\t" + QString(70000, 'x') + "\r\nFormat:\tf" << 0
                                        << QString(64 * 1024 - 8, 'x') + "\n";
    QTest::newRow("no colon") << QString("x\ny\n") << 1 << "\n";
}

void MeasurementReportTest::getInfo()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, value);
    QCOMPARE(ReportAttributes::getInfo(text, line), value);
}

// Removing the first picture frees slot 0, and the next picture must go there rather than behind
// "two.png". With slots 0 and 1 taken, 14 more fill all 16, ending with "fill13". A further
// picture is dropped without replacing one.
void MeasurementReportTest::firstFreeSlotAndFullPage()
{
    Report report;
    report.addReportImages(shot(100, 80), "one.png", "text one", "props one");
    report.addReportImages(shot(100, 80), "two.png", "text two", "props two");
    QCOMPARE(report.views().at(0)->getTitle(), QStringLiteral("one.png"));
    QCOMPARE(report.views().at(1)->getTextFile(), QStringLiteral("text two"));
    QCOMPARE(report.views().at(1)->getImageProperties(), QStringLiteral("props two"));
    report.views().at(0)->removeImage();
    report.addReportImages(shot(100, 80), "three.png", QString(), QString());
    QCOMPARE(report.views().at(0)->getTitle(), QStringLiteral("three.png"));
    for (int i = 0; i < 14; ++i)
        report.addReportImages(shot(50, 40), QString("fill%1").arg(i), QString(), QString());
    report.addReportImages(shot(50, 40), "too many", QString(), QString());
    for (ReportView *view : report.views())
        QVERIFY(view->getTitle() != "too many");
    QCOMPARE(report.views().last()->getTitle(), QStringLiteral("fill13"));
}

// `sum` is the total height of the page's parts. 900 is the largest that still fits one page, and
// 901 is the first that splits. The reference picture counts towards the total when it is set.
void MeasurementReportTest::pageSplit_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("withReference");
    QTest::addColumn<int>("pages");
    QTest::newRow("900") << 900 << false << 1;
    QTest::newRow("901") << 901 << false << 2;
    QTest::newRow("901 with the reference picture") << 901 << true << 2;
}

void MeasurementReportTest::pageSplit()
{
    QFETCH(int, sum);
    QFETCH(bool, withReference);
    QFETCH(int, pages);
    Report report;
    report.setReferenceFlag(withReference);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    Ui::report *form = report.form();
    // The test is made in the print look, where the notes row shrinks to its text.
    report.prepareforPrint();
    // Heights must be read after the switch to the print look, since they change with it. The
    // pictures' area then gets whatever is missing from `sum`, so the total hits the limit to the
    // pixel on any font or style.
    const int others = form->logoImage->height() + form->companyEdit->height() + form->detailsWidget->height()
                       + form->signatureWidget->height() + (withReference ? form->refImage->height() : 0);
    form->imagesWidget->setFixedHeight(sum - others);
    // The layout applies the new height when events are processed, so `isTwoPages` may be asked
    // only after the wait.
    QTRY_COMPARE(form->imagesWidget->height(), sum - others);
    QCOMPARE(report.isTwoPages(), pages == 2);
    // Back to the screen look first, so that `createPDF` starts from the same state as for a user.
    report.restoreAfterPrint();

    // The row's tag in the name keeps the PDFs of the rows apart.
    const QString pdf = work.filePath(QString("split-%1.pdf").arg(QTest::currentDataTag()));
    report.createPDF(pdf);
    QCOMPARE(report.splitNotices, pages == 2 ? 1 : 0);
    QCOMPARE(pdfPages(pdf), pages);
    // The opener is called once, with the finished file.
    QCOMPARE(report.opened, QStringList{pdf});
    // The page is back in its screen look.
    QVERIFY(!form->topWidget->isHidden());
    QVERIFY(!form->imagesWidget->isHidden());
    QVERIFY(!form->detailsWidget->isHidden());
    QCOMPARE(form->reportSpacer->height(), 0);
    QCOMPARE(form->refImage->isHidden(), false);
}

// Three pages come from one page with the slots and one page for each of the two pictures. The
// list must match exactly: it starts at 0, rises without a step back and ends at 100, after which
// the loading dialog is hidden.
void MeasurementReportTest::progressOfThreePages()
{
    Report report;
    report.show();
    report.addReportImages(shot(400, 300), "one.png", pictureText({"L1\tLength\t1\tmm"}, "first"), "p");
    report.addReportImages(shot(400, 300), "two.png", pictureText({}, "second"), "p");
    const QString pdf = work.filePath("three.pdf");
    report.createPDF(pdf);
    QCOMPARE(report.progress, (QList<int>{0, 11, 16, 22, 100}));
    QVERIFY(report.loadingDialog()->isHidden());
    QCOMPARE(pdfPages(pdf), 3);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains("one.png, mm") || text.contains("one.png"));
    QVERIFY(text.contains("second"));
}

// The invalid QVariant stands for a setting that was never stored; the properties are then shown,
// as with true.
void MeasurementReportTest::imageProperties_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
}

void MeasurementReportTest::imageProperties()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, shown);
    // Stored before the PDF is made, through a temporary store whose deletion writes the value
    // out.
    if (setting.isValid())
        std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue("Export Image Properties To Report",
                                                                               setting);
    Report report;
    report.addReportImages(shot(300, 200), "p.png", pictureText({}, "the comment"), "Owner: lab\nSize: 1 KB");
    const QString pdf = work.filePath("properties.pdf");
    report.createPDF(pdf);
    const QString text = pdfText(pdf);
    // The comment is printed whatever the setting is. This check shows that the picture page
    // exists, so missing properties are due to the setting.
    QVERIFY(text.contains("the comment"));
    QCOMPARE(text.contains("Image Properties:"), shown);
    QCOMPARE(text.contains("Owner: lab"), shown);
}

void MeasurementReportTest::releasedPictureLeftOut()
{
    Report report;
    report.show();
    report.addReportImages(shot(300, 200), "kept.png", pictureText({}, "kept comment"), QString());
    report.addReportImages(shot(300, 200), "released.png", pictureText({}, "released comment"), QString());
    // The view takes mouse events on its viewport, so the click goes there. One left click
    // releases the picture and empties the slot, and its page and comment then leave the PDF: two
    // pages remain, the slots and "kept.png".
    QTest::mouseClick(report.views().at(1)->viewport(), Qt::LeftButton);
    QVERIFY(!report.views().at(1)->isImage());
    const QString pdf = work.filePath("released.pdf");
    report.createPDF(pdf);
    QCOMPARE(pdfPages(pdf), 2);
    QVERIFY(!pdfText(pdf).contains("released comment"));
}

void MeasurementReportTest::unwritablePathSaysSoAndKeepsOldFile()
{
    Report report;
    QString message;
    // The handler is set up before `createPDF`, which blocks in the message box until it is
    // accepted.
    TestSupport::onModal<QMessageBox>([&message](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    report.createPDF(work.filePath("missing-folder/report.pdf"));
    QVERIFY2(message.startsWith("The report could not be written to"), qPrintable(message));
    // A failed write must not hand a path to the opener.
    QVERIFY(report.opened.isEmpty());
    // Names that begin with a dot are listed only with `QDir::Hidden`.
    QCOMPARE(QDir(work.path()).entryList({".report.pdf*"}, QDir::Hidden | QDir::Files), QStringList());
}

void MeasurementReportTest::saveAsProposesDateName_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("name");
    // A null date means that the test leaves the page's own date untouched.
    QTest::newRow("today, as the page starts") << QString() << QDate::currentDate().toString("yyyy-MM-dd") + "_report.pdf";
    QTest::newRow("typed date") << "2026-01-02" << "2026-01-02_report.pdf";
    // The date is typed into the page: folders in it stay in the file name.
    QTest::newRow("parent folder between") << "x/../y" << "x_.._y_report.pdf";
    // With the slashes turned into underscores the text would be ".._.._x"; the proposed name
    // lacks the leading dots, which leaves "_.._x".
    QTest::newRow("parent folders first") << "../../x" << "_.._x_report.pdf";
    QTest::newRow("absolute path") << "/etc/passwd" << "_etc_passwd_report.pdf";
    // A blank date leaves no characters for the name, so "report" takes its place.
    QTest::newRow("nothing left") << " " << "report_report.pdf";
}

void MeasurementReportTest::saveAsProposesDateName()
{
    QFETCH(QString, date);
    QFETCH(QString, name);
    // The dialog must open in this folder; the proposed path is checked against it below.
    VeridanCustom::setFolderLocation(work.path());
    Report report;
    if (!date.isNull())
        report.date()->setText(date);
    QString proposed;
    const QString chosen = work.filePath("chosen.pdf");
    QFile::remove(chosen);  // left by the row before: no overwrite question
    // The proposal is read before `selectFile` replaces it. The lambda may capture locals by
    // reference because it runs while `trigger` is still on the stack.
    TestSupport::onModal<QFileDialog>([&](QFileDialog *dialog) {
        proposed = dialog->selectedFiles().value(0);
        dialog->selectFile(chosen);
        TestSupport::acceptDialog(dialog);
    });
    // The action returns only after the dialog is closed and the PDF is written, so the checks can
    // follow without waiting.
    actionNamed(&report, "Save As PDF")->trigger();
    QCOMPARE(QFileInfo(proposed).fileName(), name);
    QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(work.path()).absoluteFilePath());
    QCOMPARE(report.opened, QStringList{chosen});
    // With no pictures only the page with the slots is printed.
    QCOMPARE(pdfPages(chosen), 1);
}

void MeasurementReportTest::reportThroughTheWindow()
{
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    const QString folder = pictures.path() + '/';
    QVERIFY(ReportFixtures::writeMeasuredPicture(folder + "first_measured.png", QSize(1000, 600),
                                                 {{"L1", "Length", "12.35", "µm"}}, "Capillary loop widened"));
    QVERIFY(ReportFixtures::writeMeasuredPicture(folder + "second_measured.png", QSize(800, 600),
                                                 {{"C1", "Radius", "4.00", "mm"}}, "Second field"));
    // Stored before `start`, which reads the settings and with them the folder shown in the strip.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue("VeridanMainWindow/folder", folder);

    ReportWindow window;
    window.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.form()->actionCreate_Report->trigger();
    ReportAttributes *report = window.measurementReportWindow();
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QStringList opened;
    report->setFileOpener(std::make_unique<RecordingOpener>(&opened));

    // A second "Create Report" replaces the first window.
    QPointer<ReportAttributes> first = report;
    window.form()->actionCreate_Report->trigger();
    // The QPointer turns null only on deletion, so the old window must be gone by the time the
    // action returns, not merely hidden.
    QVERIFY(first.isNull());
    // The old pointer is dangling now and must be fetched again. The new window also has its own
    // opener, so the recording one is set a second time.
    report = window.measurementReportWindow();
    report->setFileOpener(std::make_unique<RecordingOpener>(&opened));

    PicturesWidget *strip = window.strip();
    // The strip fills while events run, so both pictures are awaited before any row is clicked.
    QTRY_COMPARE_WITH_TIMEOUT(strip->count(), 2, 20000);
    for (int row = 0; row < 2; ++row) {
        const QPoint centre = strip->visualItemRect(strip->item(row)).center();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // The click is handled in the background. Waiting for the slot before the next click
        // ensures that click number `row` fills slot number `row`.
        QTRY_VERIFY_WITH_TIMEOUT(slotsOf(report).at(row)->isImage(), 10000);
    }
    const QList<ReportView *> views = slotsOf(report);
    QCOMPARE(views.size(), 16);
    QStringList titles{views.at(0)->getTitle(), views.at(1)->getTitle()};
    // Sorted because the order of the pictures in the strip is not part of this test.
    titles.sort();
    QCOMPARE(titles, (QStringList{"first_measured.png", "second_measured.png"}));
    QVERIFY(!views.at(2)->isImage());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(views.at(i)->getTextFile().contains("Tool\tPhysicalQuantity\tValue\tUnit"));
        QVERIFY(views.at(i)->getImageProperties().startsWith("Title: "));
    }
    QVERIFY(window.messages.isEmpty());
    // Lets pending layout and paint events finish before the page is grabbed.
    QCoreApplication::processEvents();
    report->grab().save(TestSupport::outputFolder() + "/report_page.png");

    const QString pdf = TestSupport::outputFolder() + "/report.pdf";
    // Avoids the overwrite question and keeps a file from an earlier run from passing the checks.
    QFile::remove(pdf);
    TestSupport::onModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(pdf);
        TestSupport::acceptDialog(dialog);
    });
    actionNamed(report, "Save As PDF")->trigger();
    QCOMPARE(opened, QStringList{pdf});

    const QString info = ReportFixtures::pdfInfo(pdf);
    // One page with the slots and one for each picture; `\b` keeps 30 or more from matching.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\b")), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));
    const QString text = pdfText(pdf);
    for (const QString &expected : {QString("Measurement Results"), QString("Tool"), QString("µm"),
                                    QString("Capillary loop widened"), QString("12.35")})
        QVERIFY2(text.contains(expected), qPrintable(expected));

    QTemporaryDir rendered;
    // Starts at -1, so a tool that never ran can't pass for a success.
    int exitCode = -1;
    // At 30 dots per inch an A4 page is about 248 by 351 pixels: small, but enough to tell a
    // picture from blank paper.
    ReportFixtures::run("pdftoppm", {"-r", "30", "-png", pdf, rendered.filePath("page")}, &exitCode);
    QCOMPARE(exitCode, 0);
    // Sorted by name, so the first entry is page 1.
    const QStringList pages = QDir(rendered.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 3);
    // Page 1: the first picture in the slot area is coloured, not blank.
    const QImage page = QImage(rendered.filePath(pages.first())).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    int coloured = 0;
    // For a page 351 high this scans rows 117 to 262, leaving out the logo and the top part of the
    // page.
    for (int y = page.height() / 3; y < page.height() * 3 / 4; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // White, grey and black have equal channels and a difference of 0, so paper and plain
            // text don't count; only clearly bluish pixels do.
            if (c.blue() - c.red() > 30)
                ++coloured;
        }
    }
    QVERIFY2(coloured > 50, qPrintable(QString::number(coloured)));
}

// Creates the QApplication that the widgets need before any of them is built. The .moc include
// below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MeasurementReportTest)
#include "tst_measurementreport.moc"
