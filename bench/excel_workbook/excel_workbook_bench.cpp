// A table export into a template workbook: open it, write 1,000 rows of 10 cells and
// save, against a bare libzip write of the same parts (the finished sheet XML included)
// in the same run. Smoke mode writes 10 rows.
#include "BenchSupport.h"
#include "TemplateWorkbook.h"

#include "Gallery/ExcelWorkbook.h"
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <zip.h>

namespace {

// Measures an export through ExcelWorkbook beside a plain libzip write, both working in one
// temporary folder that files() creates on first use. fillAndSave is the timed work of the first
// benchmark and the untimed preparation of the second, which loads the finished export and takes
// its parts from there. The second therefore does not need the first to have run. Both report
// rows() times 10 cells per iteration, so their item rates compare directly.
int rows()
{
    return BenchSupport::workSize(1000, 10);
}

struct Files
{
    // Must stay the first member: members are initialised in declaration order, and both paths
    // below are built from this folder.
    QTemporaryDir folder;
    QString templateFile = folder.filePath(QStringLiteral("template.xlsx"));
    QString output = folder.filePath(QStringLiteral("export.xlsx"));
    Files() { TemplateWorkbook::write(templateFile); }
};

Files &files()
{
    static Files shared;
    return shared;
}

void fillAndSave(const QString &source, const QString &target)
{
    ExcelWorkbook workbook(source, false);
    // Rows go in at 4 to 1003 (4 to 13 in smoke mode), so the first three rows of the template are
    // not written to.
    for (int row = 1; row <= rows(); ++row) {
        for (int column = 1; column <= 10; ++column)
            workbook.setCell(row + 3, column, QStringLiteral("%1.%2 µm").arg(row).arg(column));
    }
    workbook.saveAs(target);
}

void BM_ExcelWorkbookExport(benchmark::State &state)
{
    for (auto _ : state)
        fillAndSave(files().templateFile, files().output);
    state.SetItemsProcessed(state.iterations() * rows() * 10);
}
BENCHMARK(BM_ExcelWorkbookExport)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(20));

// The same parts, already built, written by libzip alone.
void BM_BareLibzipWrite(benchmark::State &state)
{
    fillAndSave(files().templateFile, files().output);
    XlsxWorkbook finished;
    finished.load(files().output);
    const XlsxPackage &package = finished.package();
    const QStringList names = package.partNames();
    std::vector<QByteArray> parts;
    for (const QString &name : names)
        parts.push_back(package.part(name));
    const QByteArray target = files().folder.filePath(QStringLiteral("bare.xlsx")).toUtf8();

    for (auto _ : state) {
        int error = 0;
        // ZIP_TRUNCATE starts each round with an empty archive; otherwise the names of the round
        // before would still be there.
        zip_t *archive = zip_open(target.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (int i = 0; i < names.size(); ++i) {
            // The final 0 leaves the buffer with the caller, so parts must stay alive and
            // unchanged until zip_close, which is when libzip reads, compresses and writes the
            // data.
            zip_source_t *source = zip_source_buffer(archive, parts[size_t(i)].constData(),
                                                     zip_uint64_t(parts[size_t(i)].size()), 0);
            zip_file_add(archive, names[i].toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        }
        zip_close(archive);
    }
    state.SetItemsProcessed(state.iterations() * rows() * 10);
}
BENCHMARK(BM_BareLibzipWrite)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(20));

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
