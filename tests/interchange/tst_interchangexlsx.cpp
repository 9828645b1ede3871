// Workbooks as spreadsheet programs read them: the measurement table's numbers as numeric
// cells on the first sheet, the file handed to the user being the one the user chose, and
// a sheet added to an existing workbook that stays in it.
#include "../measurement_scene/MeasurementSceneFixture.h"
#include "InterchangeTable.h"
#include "LibreOfficeRows.h"
#include "TestSupport.h"

#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "MainWindow/ExcelTableWorkbook.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Platform/Xlsx/XlsxSheet.h"
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the program that would show the workbook: it notes each path and reports success,
// so the code under test goes on as after a normal opening.
class RecordingOpener : public FileOpener
{
public:
    bool open(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    QStringList opened;
};

// The table export asks its window for the workbook to write into. This override supplies a real
// ExcelTableWorkbook, so the test ends in a file on disk that other programs can read.
class ExportWindow : public FakeMainWindow
{
public:
    std::unique_ptr<TableWorkbook> createTableWorkbook(bool quitWhenDone) override
    {
        return std::make_unique<ExcelTableWorkbook>(quitWhenDone);
    }
};

// A file that cannot be opened reads as empty, so a workbook that has vanished differs from the
// bytes it held before.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Quote all text cells: LibreOffice then writes numbers bare and text in quotes.
const QString quotingFilter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true");

// For the exported table, which stays after the run; the other workbooks live in the test's
// temporary folder or are removed again.
QString keptFile(const QString &name)
{
    const QString folder = TestSupport::outputFolder() + QStringLiteral("/interchange");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace

// Workbooks are written through ExcelWorkbook or the scene's export and read back from disk
// through XlsxWorkbook, never from the writer's own memory. The recording opener shows which file,
// if any, the user would have been given.
class InterchangeXlsxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plainNumbers_data();
    void plainNumbers();
    void tableExportHoldsNumbersOnTheFirstSheet();
    void handOverOpensTheChosenFile();
    void sheetAddedToAnExistingWorkbookStays();
    void failedAddLeavesTheWorkbookAsItWas();

private:
    QString path(const QString &name) const { return folder->filePath(name); }

    // Replaced in init(), which removes the folder of the test before, so file lists and names
    // never carry over.
    std::unique_ptr<QTemporaryDir> folder;
    // Installed by address in ExcelWorkbook, which is shared by all tests. It has to outlive the
    // installation, which cleanup() takes back.
    RecordingOpener opener;
};

void InterchangeXlsxTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    opener.opened.clear();
    ExcelWorkbook::installFileOpener(&opener);
}

// Runs after a failed test too. A failed check returns from the test at once, possibly with the
// write limit still on, and the next test could then save nothing.
void InterchangeXlsxTest::cleanup()
{
    SafeFileWriter::setWriteLimitForTesting(-1);
    ExcelWorkbook::installFileOpener(nullptr);
}

// A text counts as a number only in its plainest form: an optional minus, digits without a
// needless leading zero, a point with digits on both sides, and no more than 15 digits. Anything
// else stays text so that the cell shows what was typed.
void InterchangeXlsxTest::plainNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::newRow("decimals") << QStringLiteral("12.35") << true << 12.35;
    QTest::newRow("integer") << QStringLiteral("3") << true << 3.0;
    QTest::newRow("negative") << QStringLiteral("-0.5") << true << -0.5;
    QTest::newRow("zero") << QStringLiteral("0") << true << 0.0;
    QTest::newRow("15 digits") << QStringLiteral("123456789012345") << true << 123456789012345.0;
    // Spreadsheet programs keep 15 significant digits. As a number this code would lose its last
    // digit, 6, and show 0 there.
    QTest::newRow("code of 16 digits") << QStringLiteral("1234567890123456") << false << 0.0;
    // As a number this would become 7 and lose its zeros, which matter in a code or serial number.
    QTest::newRow("leading zero") << QStringLiteral("007") << false << 0.0;
    QTest::newRow("plus sign") << QStringLiteral("+3") << false << 0.0;
    QTest::newRow("comma") << QStringLiteral("12,35") << false << 0.0;
    QTest::newRow("unit") << QStringLiteral("12.35 µm") << false << 0.0;
    QTest::newRow("exponent") << QStringLiteral("1e5") << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("point only") << QStringLiteral(".5") << false << 0.0;
}

void InterchangeXlsxTest::plainNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    // None of the accepted rows expects -1, so a plainNumber() that returns true without storing a
    // value is caught, the row for 0 included.
    double parsed = -1;
    QCOMPARE(XlsxSheet::plainNumber(text, &parsed), number);
    if (number)
        QCOMPARE(parsed, value);
}

void InterchangeXlsxTest::tableExportHoldsNumbersOnTheFirstSheet()
{
    ExportWindow window;
    MeasurementSettings settings;
    VeridanMeasurementsHandler scene(&window, &settings);
    const QList<QStringList> rows = InterchangeTable::rows();
    InterchangeTable::fill(window.table, rows);
    const QString file = keptFile(QStringLiteral("export-table.xlsx"));
    QFile::remove(file);
    scene.exportAsExcelFile(file);

    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    // The export must not leave an empty default sheet beside the table.
    QCOMPARE(read.sheetCount(), 1);
    XlsxSheet sheet;
    // Parsed from the package part itself because cellText() gives a cell's text but not whether
    // it is stored as a number.
    QVERIFY(sheet.parse(read.package().part(read.sheetPartName(0))));
    // Sheet rows and columns count from 1 and the headings take row 1, so rows[0] is in sheet row
    // 2. The value, at index 2 of the list, is in column 3.
    for (int row = 0; row < rows.size(); ++row) {
        // "inlineStr" means that the text stands in the cell itself and not in a shared table of
        // strings.
        QCOMPARE(sheet.cellType(row + 2, 1), QStringLiteral("inlineStr"));
        QCOMPARE(sheet.cellType(row + 2, 3), QStringLiteral("n")); // the value column
        // Compared as numbers, so that 2.50 and 2.5 count as equal here; the decimals shown are
        // checked through LibreOffice below.
        QCOMPARE(read.cellText(0, row + 2, 3).toDouble(), rows[row][2].toDouble());
    }
    // The columns are as wide as their longest text.
    const QByteArray sheetXml = read.package().part(read.sheetPartName(0));
    QVERIFY2(sheetXml.contains("<cols>") && sheetXml.contains("customWidth=\"1\""), sheetXml.left(600).constData());
    // The workbook handed to the user is the file the user chose.
    QCOMPARE(opener.opened, QStringList{file});

    // LibreOffice shows the table on the first sheet with the numbers as numbers, with the
    // decimals the table showed.
    const QStringList shown = TestSupport::libreOfficeRows(file, quotingFilter, path(QStringLiteral("lo")));
    // One line for each measurement and one for the headings.
    QCOMPARE(shown.size(), rows.size() + 1);
    QCOMPARE(shown[0], QStringLiteral("\"Tool\",\"Parameter\",\"Value\",\"Unit\""));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList &cells = rows[row];
        QString tool = cells[0];
        // CSV doubles a quotation mark within a quoted text: 5" is written as "5""".
        tool.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // An empty text is an empty cell.
        const QString unit = cells[3].isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(cells[3]);
        // The value stands without quotation marks: the filter quotes text cells, so a number
        // stored as text would show up here as "12.35". All four places are filled in one call, so
        // a percent sign and digit in a tool's name is not taken for a place.
        const QString expected = QStringLiteral("\"%1\",\"%2\",%3,%4").arg(tool, cells[1], cells[2], unit);
        QCOMPARE(shown[row + 1], expected);
    }
}

void InterchangeXlsxTest::handOverOpensTheChosenFile()
{
    // A new workbook that is handed over without a file goes to the documents folder, not
    // into a temporary folder that goes with the program.
    QString handed;
    {
        ExcelWorkbook workbook(nullptr, false);
        QVERIFY(workbook.setTableText(1, 1, QStringLiteral("4.5")));
        // The file name is asked for after close(), which writes the workbook and hands it over.
        workbook.close();
        handed = workbook.handedOverFile();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Just the folder and the beginning of the name are fixed; the rest is left to the program, so
    // the test goes on with the path it was told.
    QVERIFY2(handed.startsWith(documents + QStringLiteral("/Book ")), qPrintable(handed));
    QCOMPARE(opener.opened, QStringList{handed});
    XlsxWorkbook read;
    QCOMPARE(read.load(handed), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.sheetCount(), 1);
    // Sheets count from 0, rows and columns from 1: this is cell A1 of the first sheet.
    QCOMPARE(read.cellText(0, 1, 1), QStringLiteral("4.5"));
    // The documents folder is outside the test's temporary folder, so nothing else would take this
    // workbook away.
    QVERIFY(QFile::remove(handed));
}

void InterchangeXlsxTest::sheetAddedToAnExistingWorkbookStays()
{
    const QString file = path(QStringLiteral("user.xlsx"));
    {
        // Plays the part of the user's own workbook. saveAs() does not hand it to the opener,
        // which is why a single opening is expected further down.
        ExcelWorkbook workbook(QString(), false);
        QVERIFY(workbook.setCell(1, 1, QStringLiteral("the user's own")));
        QVERIFY(workbook.saveAs(file));
    }
    {
        // This constructor takes the existing file and the name of the sheet to add. There is no
        // close() here on purpose: the destructor has to save and hand over by itself.
        ExcelWorkbook workbook(nullptr, file, false, QStringLiteral("Exam 2026-12-15"));
        QVERIFY(workbook.setTableText(1, 1, QStringLiteral("17")));
    } // ends as the program's end would end it
    QCOMPARE(opener.opened, QStringList{file});
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.sheetCount(), 2);
    QCOMPARE(read.sheetName(0), QStringLiteral("Sheet1"));
    // The first sheet keeps its name, place and content; the new one comes after it.
    QCOMPARE(read.cellText(0, 1, 1), QStringLiteral("the user's own"));
    QCOMPARE(read.sheetName(1), QStringLiteral("Exam 2026-12-15"));
    QCOMPARE(read.cellText(1, 1, 1), QStringLiteral("17"));
    // No temporary or backup file may be left beside the user's workbook.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("user.xlsx")});
}

void InterchangeXlsxTest::failedAddLeavesTheWorkbookAsItWas()
{
    const QString file = path(QStringLiteral("user.xlsx"));
    {
        ExcelWorkbook workbook(QString(), false);
        QVERIFY(workbook.setCell(1, 1, QStringLiteral("the user's own")));
        QVERIFY(workbook.saveAs(file));
    }
    // Taken before the failure, to compare the whole file byte by byte and not just its cells.
    const QByteArray before = readFile(file);
    // Set only now, since the user's workbook above had to be written in full. The limit of 100 is
    // far too small for a workbook, so the save breaks off midway.
    SafeFileWriter::setWriteLimitForTesting(100); // the disk is full
    {
        ExcelWorkbook workbook(nullptr, file, false, QStringLiteral("Exam"));
        QVERIFY(workbook.setCell(1, 1, QStringLiteral("new")));
        // Closed by hand so that the object is still there to be asked about the outcome; an empty
        // path says that nothing was handed over.
        workbook.close();
        QVERIFY(workbook.handedOverFile().isEmpty());
    }
    SafeFileWriter::setWriteLimitForTesting(-1);
    // A failed save must not open the old workbook as if the new sheet were in it.
    QVERIFY(opener.opened.isEmpty());
    QCOMPARE(readFile(file), before);
    // What was written before the failure has to be gone as well.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("user.xlsx")});
}

QTEST_MAIN(InterchangeXlsxTest)
#include "tst_interchangexlsx.moc"
