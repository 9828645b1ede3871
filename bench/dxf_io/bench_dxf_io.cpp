// DXF reading and writing on a generated drawing of LINEs (100,000; 100 in smoke mode).
// "import" runs the whole import (check, measuring and drawing pass, items) against
// dxflib reading the same bytes twice into an empty adapter ("ratio": import / bare,
// limit 4). "check" runs the file check alone against one bare dxflib pass (limit 1).
// "export" writes the imported drawing against writing the same LINEs with bare
// DL_WriterA calls.
#include "BenchQtMain.h"
#include "BenchSupport.h"

#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfFileCheck.h"
#include "Compare/Dxf/DxfImport.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

int lineCount()
{
    return BenchSupport::workSize(100000, 100);
}

QByteArray generatedDrawing(int lines)
{
    QByteArray bytes = "0\nSECTION\n2\nENTITIES\n";
    // With these coordinates an entity takes about 60 bytes at most, so 80 for each line leaves
    // room and the appends below need not reallocate.
    bytes.reserve(lines * 80);
    for (int i = 0; i < lines; ++i) {
        const int x = i % 1000;
        const int y = i / 1000;
        bytes += "0\nLINE\n8\n0\n62\n" + QByteArray::number(1 + i % 250) + "\n10\n"
                 + QByteArray::number(x * 1.5) + "\n20\n" + QByteArray::number(y * 2.25)
                 + "\n11\n" + QByteArray::number(x * 1.5 + 7.125) + "\n21\n"
                 + QByteArray::number(y * 2.25 + 3.5) + "\n";
    }
    bytes += "0\nENDSEC\n0\nEOF\n";
    return bytes;
}

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The callbacks of DL_CreationAdapter do nothing, so this costs dxflib's own parsing plus the
// copying of the bytes into a string and a stream. That copying is part of every bare time
// measured with it.
void bareRead(const QByteArray &bytes)
{
    std::istringstream stream(bytes.toStdString());
    DL_CreationAdapter empty;
    DL_Dxf dxf;
    dxf.in(stream, &empty);
}

// Both sides run in the same iteration on the same bytes, so a slow phase of the machine tends to
// touch both and disturbs the ratio less.
void importAgainstBare(benchmark::State &state)
{
    const QByteArray bytes = generatedDrawing(lineCount());
    double importSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        // Scene and handler are new in each iteration, so the item count checked below starts from
        // nothing. They are built before the first clock reading and destroyed after the last,
        // outside both times.
        QGraphicsScene picture(0, 0, 1920, 1080);
        DXFSceneHandler handler(&picture);
        const auto start = Clock::now();
        const DxfImportResult result = importDxfBytes(bytes, &handler, picture.sceneRect());
        const auto imported = Clock::now();
        bareRead(bytes);
        bareRead(bytes);
        const auto bare = Clock::now();
        importSeconds += seconds(start, imported);
        bareSeconds += seconds(imported, bare);
        if (!result.ok() || handler.drawnItems.size() != lineCount())
            state.SkipWithError("the import lost lines");
    }
    state.counters["import_ms"] = importSeconds / double(state.iterations()) * 1e3;
    state.counters["bare_twice_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    // The ratio is taken from the sums, so the number of iterations cancels out. With 0.9 s of
    // import and 0.3 s of bare reading over 3 iterations, import_ms is 300 and the ratio 3. A bare
    // time of zero gives 0 instead of a division by zero.
    state.counters["ratio"] = bareSeconds > 0 ? importSeconds / bareSeconds : 0;
}

void checkAgainstBare(benchmark::State &state)
{
    const QByteArray bytes = generatedDrawing(lineCount());
    double checkSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // An empty string means the drawing was accepted; any text is the reason for refusing it
        // and fails the benchmark below.
        const QString problem = DxfFileCheck::check(bytes);
        const auto checked = Clock::now();
        bareRead(bytes);
        const auto bare = Clock::now();
        checkSeconds += seconds(start, checked);
        bareSeconds += seconds(checked, bare);
        if (!problem.isEmpty())
            state.SkipWithError("the generated drawing was refused");
    }
    state.counters["check_ms"] = checkSeconds / double(state.iterations()) * 1e3;
    state.counters["bare_once_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? checkSeconds / bareSeconds : 0;
}

// Repeats the coordinate formulas of generatedDrawing, so both writers put out the same geometry.
// A change to the layout there has to be made here too, or the export ratio compares different
// drawings.
void bareWrite(const std::string &path, int lines)
{
    DL_Dxf dxf;
    DL_WriterA *writer = dxf.out(path.c_str(), DL_Codes::AC1015);
    const DL_Attributes attributes("0", 1, -1, -1, "BYLAYER");
    writer->sectionEntities();
    for (int i = 0; i < lines; ++i) {
        const int x = i % 1000;
        const int y = i / 1000;
        dxf.writeLine(*writer, DL_LineData(x * 1.5, y * 2.25, 0, x * 1.5 + 7.125, y * 2.25 + 3.5, 0),
                      attributes);
    }
    // The section end and the end-of-file mark have to be written while the file is still open.
    // The writer comes from out() as a raw pointer and is freed here, after closing.
    writer->sectionEnd();
    writer->dxfEOF();
    writer->close();
    delete writer;
}

void exportAgainstBare(benchmark::State &state)
{
    const QByteArray bytes = generatedDrawing(lineCount());
    QGraphicsScene picture(0, 0, 1920, 1080);
    DXFSceneHandler handler(&picture);
    // One import serves all iterations: only writing is timed, and each round overwrites the same
    // two files.
    importDxfBytes(bytes, &handler, picture.sceneRect());
    // Puts the view back to the identity transform, so no scaling or shift set during the import
    // carries over into the timed exports.
    handler.drawingView->setTransform(QTransform());
    QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("export.dxf"));
    const std::string bare = folder.filePath(QStringLiteral("bare.dxf")).toStdString();
    double exportSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool written = handler.exportDXF(exported);
        const auto done = Clock::now();
        bareWrite(bare, lineCount());
        const auto bareDone = Clock::now();
        exportSeconds += seconds(start, done);
        bareSeconds += seconds(done, bareDone);
        if (!written)
            state.SkipWithError("the export failed");
    }
    state.counters["export_ms"] = exportSeconds / double(state.iterations()) * 1e3;
    state.counters["bare_writer_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? exportSeconds / bareSeconds : 0;
}

} // namespace

// The iteration counts are fixed, and the library's own time column covers both sides of each
// comparison, so the counters are the figures to read.
BENCHMARK(importAgainstBare)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(3));
BENCHMARK(checkAgainstBare)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5));
BENCHMARK(exportAgainstBare)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(3));

int main(int argc, char **argv)
{
    // The per-entity debug lines of the handler are not part of the work measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
