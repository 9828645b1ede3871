// A measurement table of 10,000 rows and four columns written through CsvWriter, against
// the same bytes built once in one QByteArray and written to a QFile, in the same run.
// Smoke mode writes 100 rows.
#include "BenchSupport.h"

#include "Measurements/CsvWriter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <vector>

namespace {

using Row = std::array<std::string, 4>;

// The rows are built on the first call and then shared by both benchmarks, so they write the same
// values. std::to_string prints six decimals: row 1 holds "12.500000" and row 3 "12.520000". The
// unit is spelt as UTF-8 bytes.
const std::vector<Row> &table()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> built;
        const int count = BenchSupport::workSize(10000, 100);
        for (int i = 0; i < count; ++i)
            built.push_back({"Line " + std::to_string(i + 1), "Length", std::to_string(12.5 + i * 0.01),
                             "\xc2\xb5m"});
        return built;
    }();
    return rows;
}

QTemporaryDir &folder()
{
    static QTemporaryDir shared;
    return shared;
}

void BM_CsvWriterTable(benchmark::State &state)
{
    const std::string file = QFile::encodeName(folder().filePath(QStringLiteral("writer.csv"))).toStdString();
    for (auto _ : state) {
        // The writer lives for one iteration, so creating and destroying it is part of the
        // measured time.
        CsvWriter writer(file, ";");
        writer << "Tool" << "Parameter" << "Value" << "Unit";
        writer.endLine();
        for (const Row &row : table()) {
            for (const std::string &field : row)
                writer << field;
            writer.endLine();
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(table().size()));
}
BENCHMARK(BM_CsvWriterTable)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(50));

// The bytes CsvWriter writes, built once.
QByteArray tableBytes()
{
    // Each field is quoted and followed by a separator, the last one too, so a line ends in
    // ";\r\n". The quoting does no escaping, which is enough because no field in the table
    // contains a quote. A change to the table's header must be made here as well as in
    // BM_CsvWriterTable.
    QByteArray bytes("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n");
    for (const Row &row : table()) {
        for (const std::string &field : row)
            bytes += '"' + QByteArray::fromStdString(field) + "\";";
        bytes += "\r\n";
    }
    return bytes;
}

void BM_QFileSameBytes(benchmark::State &state)
{
    // Built before the loop, so only opening, writing and closing the file are timed; the QFile
    // closes when it goes out of scope at the end of each iteration.
    const QByteArray bytes = tableBytes();
    const QString file = folder().filePath(QStringLiteral("plain.csv"));
    for (auto _ : state) {
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    }
    state.SetItemsProcessed(state.iterations() * qint64(table().size()));
}
BENCHMARK(BM_QFileSameBytes)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(50));

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
