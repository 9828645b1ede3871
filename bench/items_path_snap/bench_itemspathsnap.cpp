// Hover snapping on a finished free line and a finished polygon of 500 vertices each,
// the pointer near a middle segment, against the bare projection and distance loop
// over the same segments, timed in the same run.
#include "Measurements/Items/VeridanFreeLineItem.h"
#include "Measurements/Items/VeridanPolygonItem.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

int vertexCount()
{
    return BenchSupport::workSize(500, 10);
}

// A zigzag across the picture: vertex i at x = 20 + 3.6 i, y alternating 300 and 700.
QPointF vertex(int i)
{
    return QPointF(20 + 3.6 * i, i % 2 == 0 ? 300 : 700);
}

// Beside the middle segment, 5 pixels off it.
QPointF pointer(int vertices)
{
    const int middle = vertices / 2;
    const QPointF m = (vertex(middle) + vertex(middle + 1)) / 2;
    return m + QPointF(5, 0);
}

template <typename Item> void drawPath(Item *item, int vertices)
{
    item->setCalibration(QStringLiteral("mm"), 0.01);
    for (int i = 0; i < vertices; ++i)
        item->finishRendering(vertex(i));
    item->finishDrawing();
}

template <typename Item> void snapOn(benchmark::State &state, Item *item)
{
    const QPointF at = pointer(vertexCount());
    for (auto _ : state) {
        QPointF p = at;
        const bool snapped = item->checkNearestPoint(p);
        benchmark::DoNotOptimize(p);
        if (!snapped)
            state.SkipWithError("no snap");
    }
    state.counters["segments"] = item->path().elementCount() - 1;
}

void BM_FreeLineSnap(benchmark::State &state)
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    auto *line = new VeridanFreeLineItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1, &scene);
    drawPath(line, vertexCount());
    snapOn(state, line);
}
BENCHMARK(BM_FreeLineSnap)->Unit(benchmark::kMicrosecond);

void BM_PolygonSnap(benchmark::State &state)
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    auto *polygon = new VeridanPolygonItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), &scene, 1);
    drawPath(polygon, vertexCount());
    snapOn(state, polygon);
}
BENCHMARK(BM_PolygonSnap)->Unit(benchmark::kMicrosecond);

// The same segments as the free line's, projected and measured, nearest kept.
void BM_ProjectionPeer(benchmark::State &state)
{
    const int vertices = vertexCount();
    QPainterPath path(vertex(0));
    for (int i = 1; i < vertices; ++i)
        path.lineTo(vertex(i));
    const QPointF at = pointer(vertices);
    for (auto _ : state) {
        double best = 2147483647.0;
        QPointF nearest = at;
        for (int i = 0; i + 1 < path.elementCount(); ++i) {
            const QPointF a = path.elementAt(i);
            const QPointF b = path.elementAt(i + 1);
            const QPointF foot =
                VeridanMeasurementsSegment::projectPointOnLine(a.x(), a.y(), b.x(), b.y(), at.x(), at.y());
            const double d = std::hypot(at.x() - foot.x(), at.y() - foot.y());
            if (d < best) {
                best = d;
                nearest = foot;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
    state.counters["segments"] = path.elementCount() - 1;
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
