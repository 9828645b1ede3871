// A radius circle dragged over 10,000 pointer moves, each rebuilding the circle and its
// full label, against the same number of bare steps timed in the same run: one settings
// read of "Measurements/NumberOfDecimals" and one QGraphicsEllipseItem::setRect.
#include "Measurements/Items/VeridanItemsGroup.h"
#include "Measurements/Items/VeridanRadiusCircleItem.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

namespace {

int moveCount()
{
    return BenchSupport::workSize(10000, 20);
}

// The pointer circles the press point at a radius that grows by a tenth of a pixel a move.
QPointF pointer(int move)
{
    const double r = 50 + 0.1 * (move % 5000);
    return QPointF(960 + r, 540 + 0.5 * (move % 7));
}

void BM_RadiusCircleDrag(benchmark::State &state)
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    const int moves = moveCount();
    for (auto _ : state) {
        auto *circle = new VeridanRadiusCircleItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1, &scene);
        circle->initiateRendering(QPointF(960, 540));
        circle->setCalibration(QStringLiteral("mm"), 0.01);
        for (int i = 0; i < moves; ++i)
            circle->renderScene(pointer(i));
        state.PauseTiming();
        delete circle;
        state.ResumeTiming();
    }
    state.counters["moves"] = moves;
}
BENCHMARK(BM_RadiusCircleDrag)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5));

void BM_BareStepsPeer(benchmark::State &state)
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    auto *ellipse = scene.addEllipse(QRectF());
    const int moves = moveCount();
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < moves; ++i) {
            sum += VeridanItemsGroup::decimalsSetting();
            const double r = pointer(i).x() - 960;
            ellipse->setRect(960 - r, 540 - r, 2 * r, 2 * r);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["moves"] = moves;
}
BENCHMARK(BM_BareStepsPeer)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5));

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
