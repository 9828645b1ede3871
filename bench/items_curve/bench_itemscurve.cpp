// One free-hand curve drawn through renderScene, a label rewrite per move, against
// appending the same points to a bare QPainterPath and showing each new segment as a line
// item of its own (setting the whole path on one item each move would grow with the
// square of the points), in the same run; at 1,000 and 10,000 points, so that the growth
// is on record; and the growth itself: a curve of 10,000 points against one of 1,000, drawn
// alternately, at most 12 times the cost.
#include "Measurements/Items/VeridanCurveItem.h"

#include "BenchPaired.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::vector<QPointF> strokePoints(int count)
{
    std::vector<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = i * 0.01;
        points.emplace_back(960 + 800 * std::sin(t * 0.7), 540 + 450 * std::cos(t * 1.1));
    }
    return points;
}

void fixDecimals()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                    QStringLiteral("Veridan"));
    store.setValue(QStringLiteral("Measurements/NumberOfDecimals"), 3);
    store.sync();
}

int pointCount(const benchmark::State &state)
{
    return BenchSupport::workSize(static_cast<int>(state.range(0)), 20);
}

// The stroke drawn as the scene draws it: press, calibration, a move per point, release.
VeridanCurveItem *drawCurve(QGraphicsScene &scene, const std::vector<QPointF> &points)
{
    auto *curve = new VeridanCurveItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), &scene, 1);
    curve->initiateRendering(points.front());
    curve->setCalibration(QStringLiteral("mm"), 0.01);
    for (size_t i = 1; i < points.size(); ++i)
        curve->renderScene(points[i]);
    curve->finishRendering(points.back());
    benchmark::DoNotOptimize(curve->pathLength());
    return curve;
}

void BM_CurveDrag(benchmark::State &state)
{
    fixDecimals();
    const std::vector<QPointF> points = strokePoints(pointCount(state));
    QGraphicsScene scene(0, 0, 1920, 1080);
    for (auto _ : state) {
        VeridanCurveItem *curve = drawCurve(scene, points);
        state.PauseTiming();
        delete curve;
        state.ResumeTiming();
    }
    state.counters["points"] = points.size();
}
BENCHMARK(BM_CurveDrag)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ten times the points at most twelve times the cost; each curve is deleted untimed by the
// next round's set-up.
void BM_CurveGrowth(benchmark::State &state)
{
    fixDecimals();
    const std::vector<QPointF> longStroke = strokePoints(BenchSupport::workSize(10000, 200));
    const std::vector<QPointF> shortStroke = strokePoints(BenchSupport::workSize(1000, 20));
    QGraphicsScene scene(0, 0, 1920, 1080);
    std::unique_ptr<VeridanCurveItem> longCurve, shortCurve;
    BenchSupport::paired(
        state,
        [&] {
            longCurve.reset();
            shortCurve.reset();
        },
        [&] { longCurve.reset(drawCurve(scene, longStroke)); }, [&] { shortCurve.reset(drawCurve(scene, shortStroke)); },
        12.0);
}
BENCHMARK(BM_CurveGrowth)->UseManualTime()->MinTime(BenchSupport::minTime(5.0))->Unit(benchmark::kMillisecond);

void BM_BarePathPeer(benchmark::State &state)
{
    const std::vector<QPointF> points = strokePoints(pointCount(state));
    QGraphicsScene scene(0, 0, 1920, 1080);
    const QPen pen(Qt::red, 2);
    for (auto _ : state) {
        auto *group = new QGraphicsItemGroup;
        scene.addItem(group);
        QPainterPath path(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            const QPointF from = path.currentPosition();
            path.lineTo(points[i]);
            auto *segment = new QGraphicsLineItem(QLineF(from, points[i]), group);
            segment->setPen(pen);
        }
        benchmark::DoNotOptimize(path.elementCount());
        state.PauseTiming();
        delete group;
        state.ResumeTiming();
    }
    state.counters["points"] = points.size();
}
BENCHMARK(BM_BarePathPeer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
