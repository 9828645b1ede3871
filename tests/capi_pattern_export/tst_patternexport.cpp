// The pattern table's exports: new workbooks, a sheet added to the user's workbook, the
// CSV file, and every failure of the table. Results are read back by tools of their own
// (unzip, xmllint, Python's zipfile and csv), not by our workbook layer.
#include "../capi_pattern_table/PatternTableFixture.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "Capillaroscopy/Examination/PatternTableLayout.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "Measurements/TableWorkbook.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace PatternTableFixture;

namespace {

// Settings key under which the table remembers the folder of the last chosen workbook. It has to
// match the key the table itself uses, because storedFolder() and the cancel test look at the raw
// stored value.
const QString folderKey = QStringLiteral("Capillaroscopy/Excelfilesaveas");

// Stands in for the program that would show a finished workbook, so the tests can check which
// paths were opened and how often without starting anything.
class RecordingOpener : public FileOpener
{
public:
    bool open(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

// Reports failure through return values, not exceptions, so it exercises the path where the export
// has to notice a false result.
class RefusingWorkbook : public TableWorkbook
{
public:
    bool setCell(int, int, const QString &) override { return false; }
    bool setNumber(int, int, double, int) override { return false; }
    bool saveAs(const QString &) override { return false; }
    void close() override {}
};

// A table whose spreadsheet layer throws on opening or refuses every cell.
class FailingDocument : public DEZDocument
{
public:
    // Throws is the default, so a test that leaves the field alone gets the exception;
    // RefusesCells has to be set before the export starts.
    enum class Failure { Throws, RefusesCells };
    Failure failure = Failure::Throws;

protected:
    // The export obtains its workbook through this virtual call, so overriding it is enough to
    // break the spreadsheet layer while the rest of the table stays real.
    std::unique_ptr<TableWorkbook> openWorkbook(const QString &, bool) override
    {
        if (failure == Failure::Throws)
            throw std::runtime_error("Failed to open Excel file");
        return std::make_unique<RefusingWorkbook>();
    }
};

// Runs a tool to its end, waiting at most 30 seconds, and returns its standard output; error
// output is not returned.
QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    // The exit code means something only after a normal exit, so a crashed tool is reported as -1
    // and cannot be taken for success.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The environment variable lets the build choose the interpreter; otherwise python3 is looked up
// on the path.
QString python()
{
    return qEnvironmentVariable("VERIDAN_PYTHON", QStringLiteral("python3"));
}

// The script named by VERIDAN_READ_BACK gets the kind ("xlsx" or "csv") and the file, and prints
// JSON. If that output does not parse, the result is a null document, whose lookups give empty
// values, so the caller's comparisons fail instead of crashing.
QJsonDocument readBack(const QString &kind, const QString &file)
{
    int code = -1;
    const QByteArray json = run(python(), {qEnvironmentVariable("VERIDAN_READ_BACK"), kind, file}, &code);
    if (code != 0)
        qWarning() << "read_back.py failed on" << file;
    return QJsonDocument::fromJson(json);
}

// With -t, unzip checks the stored checksums of the entries without extracting them, which catches
// a truncated or damaged archive.
bool zipTestPasses(const QString &file)
{
    int code = -1;
    run(QStringLiteral("unzip"), {QStringLiteral("-tq"), file}, &code);
    return code == 0;
}

// The file and the part reach the shell as $0 and $1, not pasted into the command text, so spaces
// in a path do no harm. A pipe's exit code is that of its last command, here xmllint, which also
// rejects the empty input left when the part does not exist.
bool sheetPassesXmllint(const QString &file, const QString &part)
{
    int code = -1;
    run(QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("unzip -p \"$0\" \"$1\" | xmllint --noout -"), file, part}, &code);
    return code == 0;
}

QByteArray unzipPart(const QString &file, const QString &part)
{
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, part});
}

// A file that cannot be opened gives the same empty array as an empty file, so check for content
// before using the result as a reference.
QByteArray bytesOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The read-back lists sheets in order but keys their cells by sheet name, so the index is first
// turned into a name. Cells missing from the sheet are missing from the result, which lets tests
// tell "not written" from "empty".
QJsonObject cellsOf(const QJsonDocument &workbook, int sheet)
{
    const QString name = workbook[QStringLiteral("sheets")].toArray().at(sheet)[QStringLiteral("name")].toString();
    return workbook[QStringLiteral("cells")].toObject().value(name).toObject();
}

// Spreadsheet columns count from 1 and have no zero digit, hence the minus one in both steps. For
// 28, 27 % 26 = 1 gives B and 27 / 26 = 1 carries on to give A, so the name is AB; 26 gives Z and
// stops.
QString columnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar('A' + (column - 1) % 26));
    return name;
}

// Call this before the export that opens the dialog, because the dialog is modal and blocks the
// test until it is answered. An empty file name means the user cancels.
void chooseFile(const QString &file)
{
    TestSupport::onModal<QFileDialog>([file](QFileDialog *dialog) {
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Choosing an existing file would otherwise raise a second, nested question about
        // overwriting.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file);
        TestSupport::acceptDialog(dialog);
    });
}

// Opens the store afresh on each call, so it sees what the table has written by then. The
// temporary owner keeps the settings alive until the value has been copied out.
QString storedFolder()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->value(folderKey).toString();
}

} // namespace

class PatternExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportsReadBackByOtherTools();
    void sheetAddedToTheStyledWorkbook();
    void onlyFilledCountCellsAreWritten();
    void sheetNameFollowsTheExamination_data();
    void sheetNameFollowsTheExamination();
    void hostileTextsStayTexts_data();
    void hostileTextsStayTexts();
    void descriptiveTableGoesToTheWorkbookOnly();
    void cancelledSelectionWritesNothing();
    void failedExportKeepsTheOldWorkbook();
    void openWorkbookRefusesTheExport();
    void unreadableWorkbookIsNotChanged();
    void refusedCellOffersTheCsvFile();
    void throwingLayerWritesTheCsvOnOk();

private:
    QString output(const QString &name) const { return folder.filePath(name); }

    // Shared by all tests and deleted with the test object. Files of one test are still there for
    // the next, so each test uses file names of its own.
    QTemporaryDir folder;
    RecordingOpener opener;
};

void PatternExportTest::initTestCase()
{
    // Redirects the standard paths to test locations, so it has to come before anything looks one
    // up.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
    // Installed by address; the opener is a member, so it lives as long as the tests run.
    ExcelWorkbook::installFileOpener(&opener);
}

void PatternExportTest::init()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Clearing has to come before the category names are stored, or it would erase them. It also
    // removes the remembered folder, which the cancel test expects to be absent at its start.
    store->clear();
    store->sync();
    storeCategoryNames();
    opener.opened.clear();
}

void PatternExportTest::cleanup()
{
    // Runs even when a test stopped early at a failed check, so a write limit cannot leak into the
    // next test. A value of -1 lifts the limit.
    SafeFileWriter::setWriteLimitForTesting(-1);
}

// One value goes into each half of the table, so both blocks of the sheet and both halves of a CSV
// line are checked.
void PatternExportTest::exportsReadBackByOtherTools()
{
    const auto document = blankDocument();
    cell(*document, QStringLiteral("R5A1"))->setText(QStringLiteral("2"));
    cell(*document, QStringLiteral("R4B1_3"))->setText(QStringLiteral("7"));
    const QString workbook = TestSupport::outputFolder() + QStringLiteral("/pattern_table.xlsx");
    // Removes the result of an earlier run, so the checks below cannot pass on an old file.
    QFile::remove(workbook);
    document->exportExcelSheet(workbook, true);
    // Takes the workbook's path; the text file appears beside it under the same base name with the
    // suffix csv.
    document->writeCSVFile(workbook);

    QVERIFY(zipTestPasses(workbook));
    QVERIFY(sheetPassesXmllint(workbook, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QJsonDocument read = readBack(QStringLiteral("xlsx"), workbook);
    const QJsonArray sheets = read[QStringLiteral("sheets")].toArray();
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.at(0)[QStringLiteral("part")].toString(), QStringLiteral("xl/worksheets/sheet1.xml"));
    QCOMPARE(sheets.at(0)[QStringLiteral("name")].toString(), QStringLiteral("Exam 16-12-2026      10.30"));
    const QJsonObject cells = cellsOf(read, 0);
    // The first block has its headings in row 7 and six categories in rows 8 to 13; the second has
    // headings in row 15 and rows 16 to 21. A finger takes four columns plus an empty one, so L5
    // fills B to E and L4 starts at G, which puts L4_B in H.
    QCOMPARE(cells[QStringLiteral("B8")].toString(), QStringLiteral("2"));
    QCOMPARE(cells[QStringLiteral("B7")].toString(), QStringLiteral("R5_A"));
    QCOMPARE(cells[QStringLiteral("H15")].toString(), QStringLiteral("L4_B"));
    QCOMPARE(cells[QStringLiteral("H16")].toString(), QStringLiteral("7"));
    QCOMPARE(cells[QStringLiteral("A2")].toString(), QStringLiteral("Name: O'Brien"));
    QCOMPARE(cells[QStringLiteral("A3")].toString(), QStringLiteral("ID: ID-4711"));
    QCOMPARE(cells[QStringLiteral("A4")].toString(), QStringLiteral("Dob: 02-03-1961"));
    QCOMPARE(cells[QStringLiteral("A5")].toString(), QStringLiteral("ExaminationDate: 16-12-2026      10.30"));
    QCOMPARE(cells[QStringLiteral("A8")].toString(), categoryNames().at(0));
    QCOMPARE(cells[QStringLiteral("A21")].toString(), categoryNames().at(5));
    QCOMPARE(cells[QStringLiteral("T15")].toString(), QStringLiteral("L2_D"));

    const QString csv = TestSupport::outputFolder() + QStringLiteral("/pattern_table.csv");
    const QJsonArray rows = readBack(QStringLiteral("csv"), csv).array();
    // One heading line and six categories.
    QCOMPARE(rows.size(), 7);
    const QJsonArray first = rows.at(0).toArray();
    // Six leading fields, then 8 fingers times 4 columns: 6 + 32 = 38. Data lines have one leading
    // field, so the heading of data field n is at n + 5.
    QCOMPARE(first.size(), 38);
    QCOMPARE(first.at(1).toString(), QStringLiteral("Name: O'Brien"));
    QCOMPARE(first.at(2).toString(), QStringLiteral("DOB: 02-03-1961"));
    QCOMPARE(first.at(3).toString(), QStringLiteral("Case ID: ID-4711"));
    QCOMPARE(first.at(4).toString(), QStringLiteral("Examintion Date: 16-12-2026      10.30"));
    QCOMPARE(first.at(6).toString(), QStringLiteral("R5_A"));
    QCOMPARE(first.at(37).toString(), QStringLiteral("L2_D"));
    const QList<QStringList> table = document->getSummaryData();
    for (int row = 1; row <= 6; ++row) {
        const QJsonArray line = rows.at(row).toArray();
        QCOMPARE(line.size(), 33);
        // The summary lists the six categories twice, right hand in rows 0 to 5 and left hand in
        // rows 6 to 11. A CSV line joins the two, and mid(1) drops the second copy of the category
        // name: 1 + 16 + 16 = 33 fields.
        const QStringList expected = table.at(row - 1) + table.at(row + 5).mid(1);
        for (int field = 0; field < 33; ++field)
            QCOMPARE(line.at(field).toString(), expected.at(field));
    }
    QCOMPARE(rows.at(1).toArray().at(1).toString(), QStringLiteral("2"));
    // Field 0 is the category, 1 to 16 the right hand, 17 to 20 L5 and 21 to 24 L4, so L4_B is
    // field 22.
    QCOMPARE(rows.at(1).toArray().at(22).toString(), QStringLiteral("7"));
}

// Adding a sheet must leave the user's own sheets and styles as they were, so the parts are
// recorded before the export and compared afterwards.
void PatternExportTest::sheetAddedToTheStyledWorkbook()
{
    const QString styled = TestSupport::outputFolder() + QStringLiteral("/pattern_table_styled.xlsx");
    QFile::remove(styled);
    int code = -1;
    run(python(), {qEnvironmentVariable("VERIDAN_STYLED_XLSX"), styled}, &code);
    QCOMPARE(code, 0);
    const QJsonDocument before = readBack(QStringLiteral("xlsx"), styled);
    const QByteArray stylesBefore = unzipPart(styled, QStringLiteral("xl/styles.xml"));

    const auto document = blankDocument();
    cell(*document, QStringLiteral("R5A1"))->setText(QStringLiteral("2"));
    // Has to exist before the export, since a message box would block the test. It also records
    // what was shown; an empty list proves that no box appeared.
    BoxAnswerer boxes;
    chooseFile(styled);
    document->addExcelSheet();
    QCOMPARE(boxes.seen, QStringList());

    // The sheet goes into the workbook the user chose, which then opens for the user: it
    // stays there when the program ends.
    QCOMPARE(storedFolder(), QFileInfo(styled).absolutePath());
    QCOMPARE(opener.opened, QStringList{styled});
    QVERIFY(zipTestPasses(styled));
    QCOMPARE(unzipPart(styled, QStringLiteral("xl/styles.xml")), stylesBefore);

    const QJsonDocument after = readBack(QStringLiteral("xlsx"), styled);
    const QJsonArray sheets = after[QStringLiteral("sheets")].toArray();
    QCOMPARE(sheets.size(), 3);
    QCOMPARE(sheets.at(0)[QStringLiteral("name")].toString(), QStringLiteral("Patients"));
    QCOMPARE(sheets.at(1)[QStringLiteral("name")].toString(), QStringLiteral("Notes"));
    QCOMPARE(sheets.at(2)[QStringLiteral("name")].toString(), QStringLiteral("Exam 16-12-2026      10.30"));
    // Covers the user's two sheets, the styles and the shared strings, none of which the added
    // sheet may alter or extend.
    for (const QString &part : {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/worksheets/sheet2.xml"),
                                QStringLiteral("xl/styles.xml"), QStringLiteral("xl/sharedStrings.xml")})
        QCOMPARE(after[QStringLiteral("parts")][part].toString(), before[QStringLiteral("parts")][part].toString());
    QCOMPARE(cellsOf(after, 2)[QStringLiteral("B8")].toString(), QStringLiteral("2"));
    // The part name comes from the read-back, so the test does not depend on how the new sheet's
    // file is numbered.
    QVERIFY(sheetPassesXmllint(styled, sheets.at(2)[QStringLiteral("part")].toString()));

    // A second table of the same examination gets a name of its own.
    chooseFile(styled);
    document->addExcelSheet();
    QCOMPARE(opener.opened, (QStringList{styled, styled}));
    const QJsonArray again = readBack(QStringLiteral("xlsx"), styled)[QStringLiteral("sheets")].toArray();
    QCOMPARE(again.size(), 4);
    // The date name has 26 characters, so the suffix of 4 still fits into the 31 that a sheet name
    // may have.
    QCOMPARE(again.at(3)[QStringLiteral("name")].toString(), QStringLiteral("Exam 16-12-2026      10.30 (2)"));
}

// Empty counts must leave no cell at all, not a cell with empty text, because a spreadsheet treats
// the two differently, for instance when counting filled cells.
void PatternExportTest::onlyFilledCountCellsAreWritten()
{
    const auto document = blankDocument();
    cell(*document, QStringLiteral("R5A1"))->setText(QStringLiteral("2"));
    const QString workbook = output(QStringLiteral("only.xlsx"));
    document->exportExcelSheet(workbook, true);
    const QJsonObject cells = cellsOf(readBack(QStringLiteral("xlsx"), workbook), 0);
    // First data rows of the two blocks. Columns 2 to 20 also take in the empty separator columns.
    for (const int firstRow : {8, 16}) {
        for (int row = firstRow; row < firstRow + 6; ++row) {
            QVERIFY(!cells[QStringLiteral("A%1").arg(row)].toString().isEmpty());
            for (int column = 2; column <= 20; ++column) {
                const QString reference = columnName(column) + QString::number(row);
                if (reference != QLatin1String("B8"))
                    QVERIFY2(!cells.contains(reference), qPrintable(reference));
            }
        }
    }
    QCOMPARE(cells[QStringLiteral("B8")].toString(), QStringLiteral("2"));
    // One empty column after each finger.
    QVERIFY(!cells.contains(QStringLiteral("F7")));
    QCOMPARE(cells[QStringLiteral("G7")].toString(), QStringLiteral("R4_A"));
}

void PatternExportTest::sheetNameFollowsTheExamination_data()
{
    QTest::addColumn<QString>("examinationDate");
    QTest::addColumn<QString>("sheetName");
    // Characters that a sheet name may not contain become a dash one for one: the bracket, colon,
    // star, question mark and backslash after "a" give five dashes.
    QTest::newRow("slashes and brackets") << "12/16/2026 [a]:*?\\" << "Exam 12-16-2026 -a-----";
    // Cut at exactly 31 characters, which here leaves a trailing space in the name.
    QTest::newRow("longer than 31") << "2026-12-16      10.30 and a long note"
                                    << "Exam 2026-12-16      10.30 and ";
    // Without a date the separating space goes too.
    QTest::newRow("empty") << QString() << "Exam";
}

void PatternExportTest::sheetNameFollowsTheExamination()
{
    QFETCH(QString, examinationDate);
    QFETCH(QString, sheetName);
    DEZDocument document;
    PatternTableForm::loadInto(document, QByteArray(),
                               {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1970"), examinationDate});
    const QString workbook = output(QStringLiteral("named.xlsx"));
    document.exportExcelSheet(workbook, true);
    const QJsonArray sheets = readBack(QStringLiteral("xlsx"), workbook)[QStringLiteral("sheets")].toArray();
    // The data rows write to the same file name, so a single sheet also shows that this export
    // replaces an existing workbook and does not add to it.
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.at(0)[QStringLiteral("name")].toString(), sheetName);
    QVERIFY(sheetName.size() <= 31);
}

// The two formats protect texts differently. A CSV field has no type, so a leading =, +, - or @
// gets an apostrophe to keep a spreadsheet from evaluating it. A workbook cell can be marked as
// text, so there the text stays as typed.
void PatternExportTest::hostileTextsStayTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("csvText");
    QTest::addColumn<QString>("sheetText");
    QTest::newRow("quote") << "a\"b" << "a\"b" << "a\"b";
    QTest::newRow("separator") << "x;y" << "x;y" << "x;y";
    QTest::newRow("line break") << "one\ntwo" << "one\ntwo" << "one\ntwo";
    QTest::newRow("formula") << "=1+1" << "'=1+1" << "=1+1";
    QTest::newRow("plus") << "+SUM(A1)" << "'+SUM(A1)" << "+SUM(A1)";
    QTest::newRow("minus") << "-2" << "'-2" << "-2";
    QTest::newRow("at") << "@cmd" << "'@cmd" << "@cmd";
    // XML 1.0 does not allow this character, so the sheet drops it to stay well-formed; the CSV
    // file keeps it.
    QTest::newRow("control character") << QStringLiteral("a\u0001b") << QStringLiteral("a\u0001b") << "ab";
}

void PatternExportTest::hostileTextsStayTexts()
{
    QFETCH(QString, typed);
    QFETCH(QString, csvText);
    QFETCH(QString, sheetText);
    DEZDocument document;
    PatternTableForm::loadInto(document, QByteArray(),
                               {typed, QStringLiteral("7"), QStringLiteral("1970"), QStringLiteral("today")});
    cell(document, QStringLiteral("R5A1"))->setText(typed);
    // "Normal" is the caption of the first category, so the typed text also reaches column A and
    // the first CSV field.
    cell(document, QStringLiteral("Normal"))->setText(typed);
    const QString workbook = output(QStringLiteral("hostile.xlsx"));
    document.exportExcelSheet(workbook, true);
    document.writeCSVFile(workbook);

    QVERIFY(sheetPassesXmllint(workbook, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QJsonObject cells = cellsOf(readBack(QStringLiteral("xlsx"), workbook), 0);
    QCOMPARE(cells[QStringLiteral("B8")].toString(), sheetText);
    QCOMPARE(cells[QStringLiteral("A8")].toString(), sheetText);
    // A formula would be stored in an f element, so its absence shows that "=1+1" went in as text.
    QVERIFY(!unzipPart(workbook, QStringLiteral("xl/worksheets/sheet1.xml")).contains("<f>"));

    const QJsonArray rows = readBack(QStringLiteral("csv"), output(QStringLiteral("hostile.csv"))).array();
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows.at(0).toArray().size(), 38);
    // No apostrophe here: the field starts with "Name: ", so the typed text cannot be at its
    // start.
    QCOMPARE(rows.at(0).toArray().at(1).toString(), QStringLiteral("Name: ") + typed);
    QCOMPARE(rows.at(1).toArray().size(), 33);
    QCOMPARE(rows.at(1).toArray().at(0).toString(), csvText);
    QCOMPARE(rows.at(1).toArray().at(1).toString(), csvText);
    // The neighbour stays empty, and the line keeps its 33 fields: a quote, separator or line
    // break in the text has not split the field.
    QCOMPARE(rows.at(1).toArray().at(2).toString(), QString());
}

void PatternExportTest::descriptiveTableGoesToTheWorkbookOnly()
{
    // Builds a descriptive form from line edits whose object names follow the layout, row_Text for
    // captions and row_finger for values. Saving this form and loading it into the document is
    // what makes the table a descriptive one.
    QWidget stored;
    for (const QString &row : PatternTableLayout::descriptiveRows()) {
        auto *caption = new QLineEdit(row, &stored);
        caption->setObjectName(row + QStringLiteral("_Text"));
        for (const QString &finger : PatternTableLayout::descriptiveFingers()) {
            // The text names its own finger and row, so a value that lands in the wrong cell shows
            // up in the comparison.
            auto *edit = new QLineEdit(finger + QLatin1Char(':') + row, &stored);
            edit->setObjectName(row + QLatin1Char('_') + finger);
        }
    }
    DEZDocument document;
    PatternTableForm::loadInto(document, PatternTableForm::save(&stored), header());
    const QString workbook = output(QStringLiteral("descriptive.xlsx"));
    BoxAnswerer boxes;
    document.writeCSVFile(workbook);
    // For this kind of table the CSV call writes no file and, as the box check below confirms,
    // shows no message.
    QVERIFY(!QFile::exists(output(QStringLiteral("descriptive.csv"))));
    document.exportExcelSheet(workbook, true);
    QCOMPARE(boxes.seen, QStringList());

    const QJsonObject cells = cellsOf(readBack(QStringLiteral("xlsx"), workbook), 0);
    QCOMPARE(cells[QStringLiteral("B7")].toString(), QStringLiteral("R5"));
    QCOMPARE(cells[QStringLiteral("F7")].toString(), QStringLiteral("L2"));
    QCOMPARE(cells[QStringLiteral("I7")].toString(), QStringLiteral("L5"));
    QCOMPARE(cells[QStringLiteral("A8")].toString(), QStringLiteral("density1"));
    QCOMPARE(cells[QStringLiteral("B8")].toString(), QStringLiteral("R5:density1"));
    QCOMPARE(cells[QStringLiteral("A16")].toString(), QStringLiteral("morphology5"));
    QCOMPARE(cells[QStringLiteral("I16")].toString(), QStringLiteral("L5:morphology5"));
    // The descriptive table is a single block: nine rows from 8 to 16 and eight fingers in B to I,
    // with no empty columns between them.
    QVERIFY(!cells.contains(QStringLiteral("A17")));
    QCOMPARE(cells[QStringLiteral("A2")].toString(), QStringLiteral("Name: O'Brien"));
}

void PatternExportTest::cancelledSelectionWritesNothing()
{
    const auto document = blankDocument();
    chooseFile(QString());
    document->addExcelSheet();
    // Asks for the key itself, because a stored empty folder would read the same as none.
    QVERIFY(!std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->contains(folderKey));

    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(folderKey, folder.path());
    chooseFile(QString());
    document->addExcelSheet();
    QCOMPARE(storedFolder(), folder.path());
    chooseFile(QString());
    document->exportExcelSheetAs();
    QCOMPARE(storedFolder(), folder.path());
    QCOMPARE(opener.opened, QStringList());
}

void PatternExportTest::failedExportKeepsTheOldWorkbook()
{
    const QString workbook = output(QStringLiteral("kept.xlsx"));
    const auto document = blankDocument();
    document->exportExcelSheet(workbook, true);
    const QByteArray old = bytesOf(workbook);
    // Guards the comparison below, which would also hold for two unreadable files.
    QVERIFY(!old.isEmpty());
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // noticed.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    // Changes the content, so the old bytes can survive only if the new workbook did not replace
    // them.
    cell(*document, QStringLiteral("R5A1"))->setText(QStringLiteral("99"));
    SafeFileWriter::setWriteLimitForTesting(64);
    // Cancel declines the CSV offer; accepting it would add a file and upset the folder
    // comparison.
    BoxAnswerer boxes(QMessageBox::Cancel);
    document->exportExcelSheet(workbook, true);
    // Lifted before the checks, since a failing one leaves the function at once.
    SafeFileWriter::setWriteLimitForTesting(-1);
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Export Error!|Failed to export Excel Sheet! Probably excel is "
                                                    "not installed!\n Would you like to export as CSV?")});
    QCOMPARE(bytesOf(workbook), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

void PatternExportTest::openWorkbookRefusesTheExport()
{
    const QString workbook = output(QStringLiteral("table.xlsx"));
    // Named like the file a spreadsheet program puts beside a workbook it has open. Its presence
    // alone blocks the export; it is empty and already closed when the export runs.
    QFile lock(output(QStringLiteral(".~lock.table.xlsx#")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    const auto document = blankDocument();
    BoxAnswerer boxes(QMessageBox::Ok);
    chooseFile(workbook);
    document->exportExcelSheetAs();
    QCOMPARE(boxes.seen, QStringList{QStringLiteral(
                             "Export Error!|Failed to export Excel Sheet! Cannot write while the excel sheet is open!")});
    QVERIFY(!QFile::exists(workbook));
    // The box is answered with Ok, yet no CSV file appears: this message offers none, unlike that
    // of a failed save.
    QVERIFY(!QFile::exists(output(QStringLiteral("table.csv"))));
    QCOMPARE(opener.opened, QStringList());
    // The wait cursor has to be gone on the failure path as well, or the application would look
    // busy for good.
    QVERIFY(!QApplication::overrideCursor());
    // The first choice remembers its folder.
    QCOMPARE(storedFolder(), folder.path());
    // With the lock file gone, the same choice succeeds, so the refusal leaves no lasting state
    // behind.
    QFile::remove(lock.fileName());

    chooseFile(workbook);
    document->exportExcelSheetAs();
    QVERIFY(zipTestPasses(workbook));
    QCOMPARE(opener.opened.size(), 1);
    QVERIFY(!QApplication::overrideCursor());
}

void PatternExportTest::unreadableWorkbookIsNotChanged()
{
    const QString workbook = output(QStringLiteral("broken.xlsx"));
    // Starts with the signature of a zip entry, so a look at the first four bytes would accept it;
    // the failure comes when the archive is read.
    const QByteArray garbage("PK\x03\x04 this is no workbook at all");
    QFile out(workbook);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(garbage);
    out.close();
    const auto document = blankDocument();
    BoxAnswerer boxes(QMessageBox::Ok);
    chooseFile(workbook);
    document->addExcelSheet();
    // Adding a sheet reports the failure without the CSV question that exportExcelSheet() asks.
    QCOMPARE(boxes.seen,
             QStringList{QStringLiteral("Export Error!|Failed to export Excel Sheet! Probably excel is not installed!")});
    QCOMPARE(bytesOf(workbook), garbage);
    QCOMPARE(opener.opened, QStringList());
}

// Declining the offer must leave neither file behind, and nothing may be opened.
void PatternExportTest::refusedCellOffersTheCsvFile()
{
    FailingDocument document;
    document.failure = FailingDocument::Failure::RefusesCells;
    PatternTableForm::loadInto(document, QByteArray(), header());
    const QString workbook = output(QStringLiteral("refused.xlsx"));
    BoxAnswerer boxes(QMessageBox::Cancel);
    document.exportExcelSheet(workbook, false);
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Export Error!|Failed to export Excel Sheet! Probably excel is "
                                                    "not installed!\n Would you like to export as CSV?")});
    QVERIFY(!QFile::exists(workbook));
    QVERIFY(!QFile::exists(output(QStringLiteral("refused.csv"))));
    QCOMPARE(opener.opened, QStringList());
}

void PatternExportTest::throwingLayerWritesTheCsvOnOk()
{
    FailingDocument document;
    PatternTableForm::loadInto(document, QByteArray(), header());
    cell(document, QStringLiteral("R3C3"))->setText(QStringLiteral("5"));
    const QString workbook = output(QStringLiteral("fallback.xlsx"));
    // Acts as a caller that is already showing the wait cursor. The export has to take it off when
    // it fails, which the check after it confirms.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BoxAnswerer boxes(QMessageBox::Ok);
    document.exportExcelSheet(workbook, false);
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QFile::exists(workbook));
    const QJsonArray rows = readBack(QStringLiteral("csv"), output(QStringLiteral("fallback.csv"))).array();
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows.at(3).toArray().at(11).toString(), QStringLiteral("5"));
}

// Supplies a main function with a QApplication, which the widgets and dialogs need. The moc file
// is included below because the class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(PatternExportTest)
#include "tst_patternexport.moc"
