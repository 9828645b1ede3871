// The measurement table's exports: the workbook, the CSV fall-back when no workbook can
// be written, the folder remembered by the first export, and the command of the main window.
#include "../measurement_scene/MeasurementSceneFixture.h"
#include "LibreOfficeRows.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "MainWindow/ExcelTableWorkbook.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/Xlsx/XlsxWorkbook.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Stands in for the program that would open an exported file: it notes the path and reports
// success. Nothing is launched, and a test can count how often an export handed a file over.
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

// Accepts every cell and fails only at saveAs, so the export gets through the whole table before
// it learns that no workbook can be written. That is the way into the CSV question.
class FailingWorkbook : public TableWorkbook
{
public:
    bool setCell(int, int, const QString &) override { return true; }
    bool setNumber(int, int, double, int) override { return true; }
    bool saveAs(const QString &) override { return false; }
    void close() override {}
};

// Decides which workbook the export writes to. failingLayer is read when the workbook is created,
// so a test must set it before it starts the export.
class ExportWindow : public FakeMainWindow
{
public:
    std::unique_ptr<TableWorkbook> createTableWorkbook(bool quitWhenDone) override
    {
        if (failingLayer)
            return std::make_unique<FailingWorkbook>();
        return std::make_unique<ExcelTableWorkbook>(quitWhenDone);
    }
    bool failingLayer = false;
};

// The scene keeps pointers to window and settings. Members are destroyed in reverse order of
// declaration, so scene must stay declared last to go before the two it points to.
struct ExportFixture
{
    ExportFixture()
    {
        scene = std::make_unique<VeridanMeasurementsHandler>(&window, &settings);
    }
    ExportWindow window;
    MeasurementSettings settings;
    std::unique_ptr<VeridanMeasurementsHandler> scene;
};

// A null string leaves the cell without an item, while an empty one that is not null gets an item
// with no text. Only the row count is set here, so the table must already have its columns. The
// table takes ownership of the items.
void fillTable(QTableWidget &table, const QList<QStringList> &rows)
{
    table.setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (!rows[row][column].isNull())
                table.setItem(row, column, new QTableWidgetItem(rows[row][column]));
        }
    }
}

const QList<QStringList> goldenRows = {
    {QStringLiteral("Line 1"), QStringLiteral("Length"), QStringLiteral("12.35"), QStringLiteral("µm")},
    {QStringLiteral("Cap \"A\""), QStringLiteral("Count"), QStringLiteral("3"), QStringLiteral("")},
};

// Every field is quoted and followed by a semicolon, the last one too, and lines end in CR LF.
// Quotes inside a field are doubled: Cap "A" becomes "Cap ""A""". The micro sign is the two UTF-8
// bytes C2 B5, and no byte order mark comes before the header.
const QByteArray goldenCsv = "\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n"
                             "\"Line 1\";\"Length\";\"12.35\";\"\xc2\xb5m\";\r\n"
                             "\"Cap \"\"A\"\"\";\"Count\";\"3\";\"\";\r\n";

// A file that cannot be opened gives an empty array, just as an empty file does. Comparing with
// content that is not empty therefore also catches a missing file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The folder must exist already, as opening does not create it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the next file dialog with file (cancels it when file is empty).
void answerFileDialog(const QString &file)
{
    // The answer has to be set up before the export starts, because the export waits in the
    // dialog. The name is captured by value, as the handler runs after this function has returned.
    TestSupport::onModal<QFileDialog>([file](QFileDialog *dialog) {
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // The overwrite question is the dialog's own, tested with the dialogs.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file);
        TestSupport::acceptDialog(dialog);
    });
}

// Records the next box's title and text and presses button on it.
std::shared_ptr<QString> answerBox(QMessageBox::StandardButton button = QMessageBox::Ok)
{
    // Shared between the caller and the handler, which fills it only when a box appears. It stays
    // empty if none does, and unwritableTargetIsRefused relies on that.
    auto shown = std::make_shared<QString>();
    TestSupport::onModal<QMessageBox>([shown, button](QMessageBox *box) {
        *shown = box->windowTitle() + QLatin1Char('|') + box->text();
        // A box without the expected button is rejected, so that it cannot hold up the test.
        if (QAbstractButton *pressed = box->button(button))
            pressed->click();
        else
            box->reject();
    });
    return shown;
}

// The value alone reads as empty both for a missing key and for a stored empty string, so exists
// reports which of the two it was.
QString storedFolder(bool *exists)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    *exists = store->contains(QStringLiteral("Measurements/Excelfilesaveas"));
    return store->value(QStringLiteral("Measurements/Excelfilesaveas")).toString();
}

// The first four cells of every row.
QList<QStringList> cellsOf(const QStringList &rows)
{
    // Brings every row to exactly four cells: a row of five fields, as a trailing separator can
    // give, loses the fifth, and a row of two gains two null strings, which compare equal to empty
    // ones.
    QList<QStringList> cells;
    for (const QString &row : rows) {
        QStringList fields = TestSupport::csvFields(row);
        while (fields.size() < 4)
            fields.append(QString());
        cells.append(fields.mid(0, 4));
    }
    return cells;
}

// Copies goldenRows during static initialisation, which follows the order of definition within a
// source file, so it must stay below goldenRows.
const QList<QStringList> tableWithHeader = {
    {QStringLiteral("Tool"), QStringLiteral("Parameter"), QStringLiteral("Value"), QStringLiteral("Unit")},
    goldenRows[0],
    goldenRows[1],
};

} // namespace

class TableExportsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTableExportsNothing();
    void firstExportRemembersItsFolder();
    void cancelledDialogWritesNothing();
    void workbookHoldsTheTable();
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each
    // row, with init and cleanup around every row.
    void failingWorkbookOffersCsv_data();
    void failingWorkbookOffersCsv();
    void unwritableTargetIsRefused_data();
    void unwritableTargetIsRefused();
    void csvKeepsColumnsInPlace();
    void csvIsReadBackByLibreOffice();
    void exportCommandOfTheMainWindow();

private:
    QString path(const QString &name) const { return folder->filePath(name); }

    // Replaced in init; the previous QTemporaryDir deletes its folder and files as it goes.
    std::unique_ptr<QTemporaryDir> folder;
    RecordingOpener opener;
};

void TableExportsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The main store outlives a single test. Without this, a folder remembered by an earlier test
    // would keep the next export from counting as the first.
    store->remove(QStringLiteral("Measurements/Excelfilesaveas"));
    opener.opened.clear();
    ExcelWorkbook::installFileOpener(&opener);
}

void TableExportsTest::cleanup()
{
    // The opener was installed as a plain pointer to a member of this object, so it is withdrawn
    // after each test and does not outlast it there.
    ExcelWorkbook::installFileOpener(nullptr);
}

void TableExportsTest::emptyTableExportsNothing()
{
    ExportFixture f;
    const auto shown = answerBox();
    f.scene->exportExcelSheetAs();
    QCOMPARE(*shown, QStringLiteral("Export Failed!|No Measurements to Export!"));
    QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    // Starts as true, so the check below passes only if storedFolder really found no key.
    bool exists = true;
    storedFolder(&exists);
    QVERIFY(!exists);
}

void TableExportsTest::firstExportRemembersItsFolder()
{
    ExportFixture f;
    fillTable(f.window.table, goldenRows);
    QVERIFY(QDir().mkpath(path(QStringLiteral("A"))) && QDir().mkpath(path(QStringLiteral("B"))));
    answerFileDialog(path(QStringLiteral("A/run.xlsx")));
    f.scene->exportExcelSheetAs();
    // Each answer serves one dialog, so the second export needs its own.
    answerFileDialog(path(QStringLiteral("B/run.xlsx")));
    f.scene->exportExcelSheetAs();
    bool exists = false;
    // The second export went to B, yet the store still names A: only the first export sets the
    // folder.
    QCOMPARE(storedFolder(&exists), path(QStringLiteral("A")));
    QVERIFY(QFile::exists(path(QStringLiteral("A/run.xlsx"))));
    QVERIFY(QFile::exists(path(QStringLiteral("B/run.xlsx"))));
    // Each export is handed to the user's spreadsheet program once.
    QCOMPARE(opener.opened.size(), 2);
}

void TableExportsTest::cancelledDialogWritesNothing()
{
    ExportFixture f;
    fillTable(f.window.table, goldenRows);
    answerFileDialog(QString());
    f.scene->exportExcelSheetAs();
    bool exists = false;
    QCOMPARE(storedFolder(&exists), QString());
    // Unlike the export of an empty table, a cancelled dialog leaves the key in the store, with an
    // empty value.
    QVERIFY(exists);
    QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(opener.opened.isEmpty());
}

void TableExportsTest::workbookHoldsTheTable()
{
    ExportFixture f;
    fillTable(f.window.table, goldenRows);
    const QString file = path(QStringLiteral("run.xlsx"));
    answerFileDialog(file);
    f.scene->exportExcelSheetAs();

    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    const QStringList header{QStringLiteral("Tool"), QStringLiteral("Parameter"), QStringLiteral("Value"), QStringLiteral("Unit")};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(read.cellText(0, 1, column + 1), header[column]);
    for (int row = 0; row < goldenRows.size(); ++row) {
        for (int column = 0; column < 4; ++column) {
            // Rows and columns count from 1 and the header takes row 1, so goldenRows[1][0] is
            // expected at row 3, column 1.
            QCOMPARE(read.cellText(0, row + 2, column + 1), goldenRows[row][column]);
            // fillTable creates items with Qt's default flags, so it is the export that leaves the
            // cells neither selectable nor editable.
            QCOMPARE(f.window.table.item(row, column)->flags(), Qt::NoItemFlags);
        }
    }
    QCOMPARE(opener.opened.size(), 1);

    // LibreOffice serves as a second reader, so the file is not judged by XlsxWorkbook alone.
    const QStringList rows = TestSupport::libreOfficeRows(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                             path(QStringLiteral("lo")));
    QCOMPARE(cellsOf(rows), tableWithHeader);
}

void TableExportsTest::failingWorkbookOffersCsv_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("csv"); // empty: none written
    QTest::newRow("Cancel") << QStringLiteral("run.xlsx") << int(QMessageBox::Cancel) << QString();
    QTest::newRow("OK") << QStringLiteral("run.xlsx") << int(QMessageBox::Ok) << QStringLiteral("run.csv");
    // Replacing the first ".xlsx" in the path would change the folder name; x.xlsx.d/run.xlsx must
    // become x.xlsx.d/run.csv. The next row checks that the suffix is matched in any case,
    // RUN.XLSX giving RUN.csv.
    QTest::newRow("only the final suffix") << QStringLiteral("x.xlsx.d/run.xlsx") << int(QMessageBox::Ok)
                                           << QStringLiteral("x.xlsx.d/run.csv");
    QTest::newRow("upper-case suffix") << QStringLiteral("RUN.XLSX") << int(QMessageBox::Ok) << QStringLiteral("RUN.csv");
}

void TableExportsTest::failingWorkbookOffersCsv()
{
    QFETCH(QString, target);
    QFETCH(int, answer);
    QFETCH(QString, csv);
    ExportFixture f;
    f.window.failingLayer = true;
    fillTable(f.window.table, goldenRows);
    const QString file = path(target);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    // Contents that can be recognised, to show that a failed save leaves an existing workbook
    // untouched whichever answer is given.
    const QByteArray known("the user's earlier workbook");
    QVERIFY(writeFile(file, known));

    answerFileDialog(file);
    // Both answers are set up beforehand; they do not clash, as one waits for a QFileDialog and
    // the other for a QMessageBox.
    const auto question = answerBox(QMessageBox::StandardButton(answer));
    f.scene->exportExcelSheetAs();

    QCOMPARE(*question, QStringLiteral("Export Error!|Failed to export Excel Sheet! Probably excel is not installed!\n Would you like to export as CSV?"));
    QCOMPARE(readFile(file), known);
    const QStringList files = QDir(QFileInfo(file).path()).entryList(QDir::Files);
    if (csv.isEmpty()) {
        QCOMPARE(files, QStringList{QFileInfo(file).fileName()});
    } else {
        QCOMPARE(readFile(path(csv)), goldenCsv);
        // The earlier workbook and the new CSV, with no leftover beside them.
        QCOMPARE(files.size(), 2);
    }
}

void TableExportsTest::unwritableTargetIsRefused_data()
{
    QTest::addColumn<bool>("readOnlyFolder"); // else: a folder that is a file
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder that is a file") << false;
}

void TableExportsTest::unwritableTargetIsRefused()
{
    QFETCH(bool, readOnlyFolder);
    // Root is not bound by folder permissions, so the export would succeed. The other row still
    // runs for root, as nobody can create a file below a plain file.
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    ExportFixture f;
    fillTable(f.window.table, goldenRows);
    QString file;
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("locked"))));
        // Read and execute let the owner list and enter the folder but not create files in it.
        QFile::setPermissions(path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        file = path(QStringLiteral("locked/run.xlsx"));
    } else {
        QVERIFY(writeFile(path(QStringLiteral("plain")), "x"));
        file = path(QStringLiteral("plain/run.xlsx"));
    }
    // The dialog itself would refuse such a folder; the export is asked directly.
    const auto shown = answerBox();
    answerFileDialog(file);
    f.scene->exportExcelSheetAs();
    if (shown->isEmpty()) // the file dialog refused the name before the export saw it
        QSKIP("the file dialog did not take the name");
    // Both rows expect this one message, whatever makes the target unwritable, and not the offer
    // of a CSV.
    QCOMPARE(*shown, QStringLiteral("Export Error!|Failed to export Excel Sheet! Cannot write while the excel sheet is open!"));
    QVERIFY(!QFile::exists(file));
    QVERIFY(opener.opened.isEmpty());
    if (readOnlyFolder)
        QFile::setPermissions(path(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TableExportsTest::csvKeepsColumnsInPlace()
{
    ExportFixture f;
    // The null string leaves no item in the Parameter column. The writer must still put out an
    // empty field there, or 4.5 would move from Value to Parameter.
    fillTable(f.window.table, {{QStringLiteral("Line 1"), QString(), QStringLiteral("4.5"), QStringLiteral("mm")}});
    const QString file = path(QStringLiteral("gap.csv"));
    f.scene->writeAsCSVFile(file);
    QCOMPARE(readFile(file), QByteArray("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n\"Line 1\";\"\";\"4.5\";\"mm\";\r\n"));
}

void TableExportsTest::csvIsReadBackByLibreOffice()
{
    ExportFixture f;
    fillTable(f.window.table, goldenRows);
    const QString file = path(QStringLiteral("table.csv"));
    f.scene->writeAsCSVFile(file);
    QCOMPARE(readFile(file), goldenCsv);
    const QString kept = TestSupport::outputFolder() + QStringLiteral("/table_export.csv");
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first. This copy
    // remains after the temporary folder is deleted.
    QFile::remove(kept);
    QFile::copy(file, kept);

    // Read with ";" and UTF-8, written back with "," so the cells can be compared.
    const QStringList rows = TestSupport::libreOfficeRows(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                             path(QStringLiteral("lo")));
    QCOMPARE(cellsOf(rows), tableWithHeader);
}

void TableExportsTest::exportCommandOfTheMainWindow()
{
    MainWindowCameraControls window;
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("measurementTable"));
    QVERIFY(table);
    fillTable(*table, goldenRows);
    const QString file = path(QStringLiteral("run.xlsx"));
    answerFileDialog(file);
    QAction *command = window.findChild<QAction *>(QStringLiteral("actionExportTable"));
    QVERIFY(command);
    // Triggering a disabled action does nothing, so the command is enabled here whatever state the
    // window gave it.
    command->setEnabled(true);
    command->trigger();
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.cellText(0, 1, 1), QStringLiteral("Tool"));
    QCOMPARE(read.cellText(0, 3, 1), QStringLiteral("Cap \"A\""));
    // The opener installed in init also serves the real main window, which uses no fixture here.
    QCOMPARE(opener.opened.size(), 1);
}

QTEST_MAIN(TableExportsTest)
#include "tst_tableexports.moc"
