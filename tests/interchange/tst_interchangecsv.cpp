// CSV files as spreadsheet programs read them: the table export (also when a name typed
// into the workbook dialog ends in ".csv") and the live file, UTF-8 with quotes doubled,
// written through the safe writer so that a failure keeps the previous file.
#include "../measurement_scene/MeasurementSceneFixture.h"
#include "InterchangeTable.h"
#include "LibreOfficeRows.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/VeridanCustom.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "MainWindow/ExcelTableWorkbook.h"
#include "MainWindow/StreamingMeasurementsToExcel.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes the place of the opener that would hand a finished workbook to another program: it notes
// the path, reports success and starts nothing.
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

// Gives the scene a real ExcelTableWorkbook through the window's factory method, so an export that
// took the workbook route would really make one.
class ExportWindow : public FakeMainWindow
{
public:
    std::unique_ptr<TableWorkbook> createTableWorkbook(bool quitWhenDone) override
    {
        return std::make_unique<ExcelTableWorkbook>(quitWhenDone);
    }
};

// Reads raw bytes, so CR LF stays visible to the comparison. A missing file and an empty one both
// give an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Files named here lie outside the temporary folder and remain after the run. Callers must remove
// the one of an earlier run first.
QString keptFile(const QString &name)
{
    const QString folder = TestSupport::outputFolder() + QStringLiteral("/interchange");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// The file's bytes as the export must write them: every field quoted with its quotes
// doubled and followed by ";", CR LF line ends, UTF-8 without a byte-order mark.
QByteArray expectedCsv(const QList<QStringList> &rows, bool asciiMicro)
{
    QByteArray bytes;
    // The header goes through the same quoting as the data rows.
    QList<QStringList> all{InterchangeTable::header()};
    all += rows;
    for (const QStringList &row : all) {
        for (QString field : row) {
            if (asciiMicro)
                field.replace(QChar(0x00B5), QLatin1Char('u'));
            // The inner quotes are doubled before the outer ones are added, or those would be
            // doubled too: Cap "A" becomes "Cap ""A""" in the file.
            field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            bytes += '"' + field.toUtf8() + "\";";
        }
        bytes += "\r\n";
    }
    return bytes;
}

// Call this before the export: the export blocks while its modal dialog is open, so the answer has
// to be waiting by then. The path is captured by value because this function has returned when the
// handler runs. Turning off the overwrite question keeps a second box from appearing.
void answerFileDialog(const QString &file)
{
    TestSupport::onModal<QFileDialog>([file](QFileDialog *dialog) {
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file);
        TestSupport::acceptDialog(dialog);
    });
}

// The handler and the caller share the string, so it stays valid whichever ends first. It holds
// "title|text" once a box was answered and stays empty if none appeared, which lets a test notice
// a missing message.
std::shared_ptr<QString> answerBox()
{
    auto shown = std::make_shared<QString>();
    TestSupport::onModal<QMessageBox>([shown](QMessageBox *box) {
        *shown = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
    });
    return shown;
}

} // namespace

// The installed opener and the write limit are global to the process. init and cleanup run around
// each test, and cleanup also runs after a failed check has left a test early, so neither setting
// leaks into the next one.
class InterchangeCsvTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedCsvNameWritesCsv();
    void liveFileKeepsTheTable();
    void fullDiskKeepsTheOldFile();

private:
    QString path(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
    // Installed by address in init, so it has to live as long as the tests; cleanup takes the
    // pointer out again.
    RecordingOpener opener;
};

void InterchangeCsvTest::init()
{
    // Replacing the pointer deletes the previous test's folder with its files.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    opener.opened.clear();
    ExcelWorkbook::installFileOpener(&opener);
}

void InterchangeCsvTest::cleanup()
{
    SafeFileWriter::setWriteLimitForTesting(-1);
    ExcelWorkbook::installFileOpener(nullptr);
}

void InterchangeCsvTest::typedCsvNameWritesCsv()
{
    ExportWindow window;
    MeasurementSettings settings;
    VeridanMeasurementsHandler scene(&window, &settings);
    const QList<QStringList> rows = InterchangeTable::rows();
    InterchangeTable::fill(window.table, rows);
    const QString file = keptFile(QStringLiteral("export-table.csv"));
    // With the old file gone, the bytes read below can only come from this export.
    QFile::remove(file);
    answerFileDialog(file);
    scene.exportExcelSheetAs();

    const QByteArray bytes = readFile(file);
    QCOMPARE(bytes, expectedCsv(rows, false));
    // Spelled out by hand, apart from expectedCsv, so that a mistake shared by the helper and the
    // export would still show. The next line does the same for the micro sign, two bytes in UTF-8.
    QVERIFY(bytes.contains("\"Cap \"\"A\"\"\";"));
    QVERIFY(bytes.contains("\"\xc2\xb5m\";"));
    QVERIFY(opener.opened.isEmpty()); // no workbook was made

    // LibreOffice, told the file's ";" separator and UTF-8, reads the table as it stands.
    const QStringList shown = TestSupport::libreOfficeRows(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                                           path(QStringLiteral("lo")));
    // One row more than the data, for the header; the loop below therefore reads shown[row + 1].
    QCOMPARE(shown.size(), rows.size() + 1);
    // Each field is followed by ";", so a row ends in an empty field; the cut keeps the four real
    // columns.
    QCOMPARE(TestSupport::csvFields(shown[0]).mid(0, 4), InterchangeTable::header());
    for (int row = 0; row < rows.size(); ++row) {
        // Calc shows a number read from text in its general format ("124.5" for "124.50").
        QStringList fields = TestSupport::csvFields(shown[row + 1]).mid(0, 4);
        QStringList expected = rows[row];
        QCOMPARE(fields.size(), 4);
        // The value is compared as a number and then taken out of both lists, so the other three
        // columns can be compared as exact text.
        QCOMPARE(fields[2].toDouble(), expected[2].toDouble());
        fields.removeAt(2);
        expected.removeAt(2);
        QCOMPARE(fields, expected);
    }
}

void InterchangeCsvTest::liveFileKeepsTheTable()
{
    const QList<QStringList> rows = InterchangeTable::rows();
    QTableWidget table;
    InterchangeTable::fill(table, rows);
    // Set before the exporter is made, so that the live file goes to this test's folder.
    VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"),
                                   folder->path());
    StreamingMeasurementsToExcel exporter(nullptr, &table);
    // The file is read straight after this call, so the test needs the first export to be complete
    // when startExport returns.
    exporter.startExport();
    const QString file = path(QStringLiteral("Veridan_Measurements.csv"));
    // The live file writes the micro sign as "um" for the tools that read it; the rest,
    // "²" included, is UTF-8.
    QCOMPARE(readFile(file), expectedCsv(rows, true));
    // Only the micro sign is replaced: "µm²" becomes "um²", with the "²" still as its two UTF-8
    // bytes.
    QVERIFY(readFile(file).contains("\"um\xc2\xb2\";"));
    const QString kept = keptFile(QStringLiteral("live.csv"));
    // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first.
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));

    const QStringList shown = TestSupport::libreOfficeRows(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                                           path(QStringLiteral("lo")));
    QCOMPARE(shown.size(), rows.size() + 1);
    // The value is compared as text here, so the first row needs a number that Calc shows
    // unchanged.
    QCOMPARE(TestSupport::csvFields(shown[1]).mid(0, 4),
             (QStringList{QStringLiteral("Line 1"), QStringLiteral("Length"), rows[0][2], QStringLiteral("um")}));
    // value() gives an empty string when the row is too short, so a missing column fails the
    // comparison instead of reading beyond the list.
    QCOMPARE(TestSupport::csvFields(shown.last()).value(3), QStringLiteral("um²"));
}

void InterchangeCsvTest::fullDiskKeepsTheOldFile()
{
    ExportWindow window;
    MeasurementSettings settings;
    VeridanMeasurementsHandler scene(&window, &settings);
    InterchangeTable::fill(window.table, InterchangeTable::rows());
    const QString file = path(QStringLiteral("run.csv"));
    QVERIFY(writeFile(file, "the user's earlier table"));
    // Set only after the earlier file is written. The limit must stay below the size of the
    // exported table, or the write would succeed and no box would appear.
    SafeFileWriter::setWriteLimitForTesting(200);
    const auto shown = answerBox();
    scene.writeAsCSVFile(file);
    // Lifted before the checks, because a failing one returns at once.
    SafeFileWriter::setWriteLimitForTesting(-1);
    QCOMPARE(*shown, QStringLiteral("Export Error!|Failed to export CSV Sheet!"));
    QCOMPARE(readFile(file), QByteArray("the user's earlier table"));
    // Hidden files are listed as well, so a partial or temporary file left by the failed write
    // would show up.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("run.csv")});
}

QTEST_MAIN(InterchangeCsvTest)
#include "tst_interchangecsv.moc"
