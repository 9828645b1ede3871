// One count change as the examination makes it: six counts into the pattern table, the
// table saved as form XML, that XML loaded back and copied into the displayed table;
// against one load of the blank table form in the same run. The change must stay within
// three of those loads (and under 50 ms).
#include "BenchSupport.h"

#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/PatternTableForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

void BM_BlankFormLoad(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> form(PatternTableForm::loadBlank());
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_BlankFormLoad)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(40));

// The two halves of a change, for the figures.
void BM_SaveTable(benchmark::State &state)
{
    std::unique_ptr<QWidget> form(PatternTableForm::loadBlank());
    for (auto _ : state)
        benchmark::DoNotOptimize(PatternTableForm::save(form.get()));
    state.counters["bytes"] = double(PatternTableForm::save(form.get()).size());
}
BENCHMARK(BM_SaveTable)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(40));

void BM_LoadStoredTable(benchmark::State &state)
{
    std::unique_ptr<QWidget> form(PatternTableForm::loadBlank());
    const QByteArray stored = PatternTableForm::save(form.get());
    for (auto _ : state) {
        std::unique_ptr<QWidget> loaded(PatternTableForm::load(stored));
        benchmark::DoNotOptimize(loaded.get());
    }
}
BENCHMARK(BM_LoadStoredTable)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(40));

void BM_CountChange(benchmark::State &state)
{
    DEZDocument document;
    PatternTableForm::loadInto(document, QByteArray(), {QStringLiteral("Name"), QStringLiteral("1"),
                                                        QStringLiteral("01-01-1970"), QStringLiteral("today")});
    int count = 0;
    for (auto _ : state) {
        ++count;
        document.setCapillaryValues(QStringLiteral("L3"), QStringLiteral("B"), {0, 0, 0, 0, 0, 0});
        const QByteArray stored = PatternTableForm::save(document.getSummaryWidget());
        std::unique_ptr<QWidget> loaded(PatternTableForm::load(stored));
        document.setSummaryData(loaded.get());
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CountChange)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(40));

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
