// What exporting the Patient Manager's list of 10,000 patients costs, each against a peer in
// the same run: the CSV file against writing the same bytes from one prebuilt array to a
// QFile; the workbook against the workbook layer writing the same cells from a plain list
// of texts, so the reading of the model is what the pair compares.
#include "BenchDatabase.h"
#include "BenchSupport.h"

#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

namespace {

// Column headings for the workbook built by workbookFromTexts.
const QStringList searchKeys{QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("idNumber"),
                             QStringLiteral("birthDate")};

// The exported workbook is not handed to the desktop.
class NoOpener : public FileOpener
{
public:
    bool open(const QString &) override { return true; }
};

// The order of work in the constructor matters: the opener is installed before any workbook is
// written, and the rows are inserted before the model is loaded and its texts are copied.
struct Setup
{
    Setup()
    {
        ExcelWorkbook::installFileOpener(&opener);
        fill(BenchSupport::workSize(10000, 200));
        gui = std::make_unique<DEZCaseGUI>(nullptr, bench.database.get());
        gui->updateModel();
        // The view is looked up by its object name and used at once, so the widget must keep a
        // table view called tableView.
        const QAbstractItemModel *model = gui->findChild<QTableView *>(QStringLiteral("tableView"))->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->index(row, column).data().toString();
            cells << texts;
        }
        // One export ahead of the measurements supplies the exact bytes that plainFileWrite
        // writes.
        gui->writeAsCSVFile(csvPath);
        QFile written(csvPath);
        written.open(QIODevice::ReadOnly);
        csvBytes = written.readAll();
    }

    void fill(int patients)
    {
        QSqlDatabase db = bench.database->currentConnection();
        // One transaction around all rows avoids a commit to disk per insert.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) VALUES(?, ?, ?, ?, ?)"));
        for (int i = 1; i <= patients; ++i) {
            insert.addBindValue(i);
            // The names contain a non-ASCII letter and an apostrophe; as bound values they need no
            // quoting.
            insert.addBindValue(QStringLiteral("Åsa%1").arg(i));
            insert.addBindValue(QStringLiteral("O'Brien %1").arg(i));
            // Padded to five digits: 42 becomes ID-00042.
            insert.addBindValue(QStringLiteral("ID-%1").arg(i, 5, 10, QLatin1Char('0')));
            // Days stay within 1 to 28, so they exist in every month, and years within 1910 to
            // 1999. Patient 100 gets 17-5-1920.
            insert.addBindValue(QStringLiteral("%1-%2-19%3").arg(i % 28 + 1).arg(i % 12 + 1).arg(i % 90 + 10));
            insert.exec();
        }
        db.commit();
    }

    // Declared first because csvPath and workbookPath are built from its folder and gui holds a
    // pointer to its database; members are destroyed in reverse, so gui goes before the database.
    BenchDatabase bench;
    NoOpener opener;
    std::unique_ptr<DEZCaseGUI> gui;
    QList<QStringList> cells;
    QByteArray csvBytes;
    QString csvPath = bench.dir.filePath(QStringLiteral("patients.csv"));
    QString workbookPath = bench.dir.filePath(QStringLiteral("patients.xlsx"));
};

// Built on the first call and shared by the benchmarks. A global object would create the widget
// before main, when no QApplication exists yet.
Setup &setup()
{
    static Setup instance;
    return instance;
}

void patientListAsCsv(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        s.gui->writeAsCSVFile(s.csvPath);
    state.counters["patients"] = s.cells.size();
}

void plainFileWrite(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state) {
        // WriteOnly truncates the file on each pass, and the destructor closes it inside the loop,
        // so flushing is part of the time.
        QFile file(s.bench.dir.filePath(QStringLiteral("plain.csv")));
        file.open(QIODevice::WriteOnly);
        file.write(s.csvBytes);
    }
    state.counters["bytes"] = s.csvBytes.size();
}

void patientListAsWorkbook(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        s.gui->writeAsExcelFile(s.workbookPath);
    state.counters["patients"] = s.cells.size();
}

void workbookFromTexts(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state) {
        ExcelWorkbook workbook(nullptr, false);
        // Headings go to row 1 from column 2, leaving the first column without one. The texts
        // start at row 2, column 1, so cells[0][1] lands in row 2 under the heading "name".
        for (int k = 0; k < searchKeys.size(); ++k)
            workbook.setCell(1, k + 2, searchKeys.at(k));
        for (int j = 0; j < s.cells.size(); ++j) {
            const QStringList &texts = s.cells.at(j);
            for (int k = 0; k < texts.size(); ++k)
                workbook.setCell(j + 2, k + 1, texts.at(k));
        }
        workbook.saveAs(s.bench.dir.filePath(QStringLiteral("plain.xlsx")));
        workbook.close();
    }
}

} // namespace

BENCHMARK(patientListAsCsv)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(plainFileWrite)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(patientListAsWorkbook)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(workbookFromTexts)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));

int main(int argc, char *argv[])
{
    // Has to be set before the QApplication is constructed, which reads it to choose the platform
    // plugin; offscreen lets the widget run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInOwnHome<QApplication>(argc, argv);
}
