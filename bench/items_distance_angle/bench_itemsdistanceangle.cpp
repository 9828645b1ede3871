// Hover snapping over 1,000 finished items (500 distance lines, 500 angles) with the
// pointer near none, against the bare projection and distance arithmetic over the same
// segments (one per line, two arms per angle), timed in the same run.
#include "Measurements/Items/Veridan2LineAngleItem.h"
#include "Measurements/Items/VeridanSimpleLineItem.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Items in a grid over a 1920 × 1080 picture, each in a 47 × 52 cell: lines 40 across,
// angles with arms 40 across and 40 down.
struct Items
{
    explicit Items(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QPointF corner(20 + (i % 40) * 47, 20 + (i / 40 % 20) * 52);
            if (i % 2 == 0) {
                auto *line = new VeridanSimpleLineItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red),
                                                       i + 1, &scene);
                line->setCalibration(QStringLiteral("mm"), 0.01);
                line->initiateRendering(corner);
                line->finishRendering(corner + QPointF(40, 0));
                items.push_back(line);
                segments.emplace_back(corner, corner + QPointF(40, 0));
            } else {
                auto *angle = new Veridan2LineAngleItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red),
                                                        i + 1, &scene);
                angle->setCalibration(QStringLiteral("mm"), 0.01);
                for (const QPointF &p : {corner, corner + QPointF(40, 0), corner + QPointF(0, 40)})
                    angle->finishRendering(p);
                items.push_back(angle);
                segments.emplace_back(corner, corner + QPointF(40, 0));
                segments.emplace_back(corner, corner + QPointF(0, 40));
            }
        }
    }

    QGraphicsScene scene{0, 0, 1920, 1080};
    std::vector<VeridanMeasurementsSegment *> items;
    std::vector<QLineF> segments;
};

int itemCount()
{
    return BenchSupport::workSize(1000, 20);
}

// Inside a cell, more than 16 from every line and arm.
const QPointF farPointer(20 + 5 * 47 + 28, 20 + 5 * 52 + 30);

void BM_CheckNearestMiss(benchmark::State &state)
{
    Items all(itemCount());
    for (auto _ : state) {
        int snaps = 0;
        for (VeridanMeasurementsSegment *item : all.items) {
            QPointF p = farPointer;
            snaps += item->checkNearestPoint(p) ? 1 : 0;
        }
        benchmark::DoNotOptimize(snaps);
        if (snaps != 0)
            state.SkipWithError("the pointer snapped");
    }
    state.counters["items"] = all.items.size();
}
BENCHMARK(BM_CheckNearestMiss)->Unit(benchmark::kMicrosecond);

void BM_ProjectionPeer(benchmark::State &state)
{
    Items all(itemCount());
    for (auto _ : state) {
        int near = 0;
        for (const QLineF &line : all.segments) {
            const QPointF foot = VeridanMeasurementsSegment::projectPointOnLine(
                line.x1(), line.y1(), line.x2(), line.y2(), farPointer.x(), farPointer.y());
            near += std::hypot(farPointer.x() - foot.x(), farPointer.y() - foot.y()) < 16.0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(near);
    }
    state.counters["segments"] = all.segments.size();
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
