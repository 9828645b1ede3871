// Two loops over many chain segments, each against a peer timed in the same run:
// recalibrating 2,000 segments, whose labels read "Measurements/NumberOfDecimals" on
// every value, against the same number of bare settings reads (and against the loop
// with the setting read once); and hover snapping over 1,000 segments with the pointer
// near none, against the projection and distance arithmetic alone.
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString micro = QStringLiteral("\u00B5m");

// Segments in a grid over a 1920 × 1080 picture, 40 long, across and down by turns.
struct Chain
{
    explicit Chain(int count)
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Measurements/NumberOfDecimals"), 3);
        store->sync();
        for (int i = 0; i < count; ++i) {
            const QPointF start(20 + (i % 40) * 47, 20 + (i / 40 % 20) * 52);
            const QPointF direction[] = {{40, 0}, {0, 40}};
            auto *segment = new VeridanMultipleLineItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), i + 1,
                                                        &scene);
            segment->setCalibration(QStringLiteral("mm"), 0.01);
            segment->initiateRendering(start);
            segment->finishRendering(start + direction[i % 2]);
            segments.push_back(segment);
        }
    }

    void recalibrate(int round)
    {
        const bool metric = round % 2 == 0;
        for (VeridanMultipleLineItem *segment : segments)
            segment->setCalibration(metric ? QStringLiteral("mm") : micro, metric ? 0.01 : 7.0);
    }

    QGraphicsScene scene{0, 0, 1920, 1080};
    std::vector<VeridanMultipleLineItem *> segments;
};

int segmentCount(int full)
{
    return BenchSupport::workSize(full, 20);
}

void BM_SetCalibration(benchmark::State &state)
{
    Chain chain(segmentCount(2000));
    int round = 0;
    for (auto _ : state)
        chain.recalibrate(round++);
    state.counters["segments"] = chain.segments.size();
}
BENCHMARK(BM_SetCalibration)->Unit(benchmark::kMillisecond);

// The same loop with the setting read once for the whole pass.
void BM_SetCalibrationReadOnce(benchmark::State &state)
{
    Chain chain(segmentCount(2000));
    int round = 0;
    for (auto _ : state) {
        const VeridanItemsGroup::DecimalsSnapshot once;
        chain.recalibrate(round++);
    }
    state.counters["segments"] = chain.segments.size();
}
BENCHMARK(BM_SetCalibrationReadOnce)->Unit(benchmark::kMillisecond);

// A label rewrite reads the setting twice: for the rounding and for the number's text.
void BM_BareSettingsReadsPeer(benchmark::State &state)
{
    Chain chain(segmentCount(2000));
    const int reads = 2 * static_cast<int>(chain.segments.size());
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < reads; ++i)
            sum += VeridanItemsGroup::decimalsSetting();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["reads"] = reads;
}
BENCHMARK(BM_BareSettingsReadsPeer)->Unit(benchmark::kMillisecond);

// Between the rows and columns of the grid: more than 16 from the line through any
// segment, so no segment snaps.
const QPointF farPointer(20 + 5 * 47 + 23.5, 20 + 5 * 52 + 26);

void BM_CheckNearestMiss(benchmark::State &state)
{
    Chain chain(segmentCount(1000));
    for (auto _ : state) {
        int snaps = 0;
        for (VeridanMultipleLineItem *segment : chain.segments) {
            QPointF p = farPointer;
            snaps += segment->checkNearestPoint(p) ? 1 : 0;
        }
        benchmark::DoNotOptimize(snaps);
        if (snaps != 0)
            state.SkipWithError("the pointer snapped");
    }
    state.counters["segments"] = chain.segments.size();
}
BENCHMARK(BM_CheckNearestMiss)->Unit(benchmark::kMicrosecond);

void BM_ProjectionPeer(benchmark::State &state)
{
    Chain chain(segmentCount(1000));
    std::vector<QLineF> lines;
    for (VeridanMultipleLineItem *segment : chain.segments)
        lines.push_back(segment->segmentLine());
    for (auto _ : state) {
        int near = 0;
        for (const QLineF &line : lines) {
            const QPointF foot = VeridanMeasurementsSegment::projectPointOnLine(
                line.x1(), line.y1(), line.x2(), line.y2(), farPointer.x(), farPointer.y());
            near += std::hypot(farPointer.x() - foot.x(), farPointer.y() - foot.y()) < 16.0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(near);
    }
    state.counters["segments"] = lines.size();
}
BENCHMARK(BM_ProjectionPeer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
