// A DXF drawing of 100,000 LINE entities. "nearest" times DXFScene::checkNearestItem over
// every line against "bare", a plain loop computing the same point-to-line distances
// ("ratio" nearest / bare); "scale" times applyScale (one slider step) against a plain
// loop calling updateLabel on as many measured lines; "paint" times one paint of the
// proxy-embedded drawing view against the same drawing in a plain QGraphicsView of the same
// size and render hints (limit 1.3).
#include "BenchQtMain.h"
#include "BenchSupport.h"

#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QLineItem.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

int lineCount()
{
    return BenchSupport::workSize(100000, 200);
}

struct Drawing
{
    QGraphicsScene picture{0, 0, 2000, 2000};
    DXFSceneHandler handler{&picture};

    Drawing()
    {
        const int count = lineCount();
        for (int i = 0; i < count; ++i) {
            const double x = (i * 37) % 1900;
            const double y = (i * 91) % 1900;
            handler.addLineItem(x, y, x + 40, y + (i % 7) * 5, i % 255);
        }
    }
};

double bareDistances(const QList<QGraphicsItem *> &items, QPointF point)
{
    double best = 2147483647.0;
    int index = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *line = static_cast<QLineItem *>(items.at(i));
        const QPointF a = line->mapToScene(line->line().p1());
        const QPointF b = line->mapToScene(line->line().p2());
        const QPointF d = b - a;
        const double distance = std::abs(d.y() * (point.x() - a.x()) - d.x() * (point.y() - a.y()))
                                / std::hypot(d.x(), d.y());
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return best + index;
}

void nearest(benchmark::State &state)
{
    Drawing drawing;
    const QList<QGraphicsItem *> items = drawing.handler.drawnItems;
    double nearestSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        int index = -1;
        drawing.handler.checkNearestItem(items, QPointF(1000, 1000), index, true);
        const auto checked = Clock::now();
        benchmark::DoNotOptimize(bareDistances(items, QPointF(1000, 1000)));
        const auto bare = Clock::now();
        benchmark::DoNotOptimize(index);
        nearestSeconds += std::chrono::duration<double>(checked - start).count();
        bareSeconds += std::chrono::duration<double>(bare - checked).count();
    }
    state.counters["nearest_ms"] = nearestSeconds / double(state.iterations()) * 1e3;
    state.counters["bare_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? nearestSeconds / bareSeconds : 0;
}

void scale(benchmark::State &state)
{
    QGraphicsScene picture(0, 0, 2000, 2000);
    DXFSceneHandler handler(&picture);
    std::vector<std::unique_ptr<QDXFGraphicsLineItem>> plain;
    const int count = BenchSupport::workSize(20000, 100);
    for (int i = 0; i < count; ++i) {
        const QLineF geometry(i % 1900, i % 1700, i % 1900 + 30, i % 1700);
        auto *line = new QDXFGraphicsLineItem(geometry);
        line->label = QDXFGraphicsTextItem::createLabel(line, geometry.p1(), QStringLiteral("L "),
                                                        handler.labelPen, handler.labelFont,
                                                        true, false);
        handler.addToDrawing(line);
        auto copy = std::make_unique<QDXFGraphicsLineItem>(geometry);
        copy->label = QDXFGraphicsTextItem::createLabel(copy.get(), geometry.p1(),
                                                        QStringLiteral("L "), handler.labelPen,
                                                        handler.labelFont, true, false);
        plain.push_back(std::move(copy));
    }
    double scaleSeconds = 0;
    double bareSeconds = 0;
    double factor = 1.0;
    for (auto _ : state) {
        factor = factor > 2 ? 1.0 : factor + 0.1;
        const auto start = Clock::now();
        handler.applyScale(factor);
        const auto scaled = Clock::now();
        for (auto &line : plain)
            line->updateLabel();
        const auto bare = Clock::now();
        scaleSeconds += std::chrono::duration<double>(scaled - start).count();
        bareSeconds += std::chrono::duration<double>(bare - scaled).count();
    }
    state.counters["applyScale_ms"] = scaleSeconds / double(state.iterations()) * 1e3;
    state.counters["updateLabel_loop_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? scaleSeconds / bareSeconds : 0;
}

void paint(benchmark::State &state)
{
    Drawing drawing;
    // The plain view shows the whole drawing as the drawing's own view does: at its size,
    // with its render hints and without scroll bars. It is shown (off screen): a view never
    // shown lays out no viewport, and renders a corner of the drawing only.
    QGraphicsView plainView(drawing.handler.drawingScene);
    plainView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plainView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plainView.setRenderHints(drawing.handler.drawingView->renderHints());
    plainView.setAttribute(Qt::WA_DontShowOnScreen);
    plainView.resize(drawing.handler.drawingView->size());
    plainView.show();
    QImage embedded(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    QImage plain(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    double embeddedSeconds = 0;
    double plainSeconds = 0;
    const auto paintPlain = [&] {
        QPainter painter(&plain);
        // render() paints with the painter's hints, not the view's.
        painter.setRenderHints(plainView.renderHints());
        plainView.render(&painter);
    };
    {
        // The first paint builds the scene's item index and polishes the views, once for both.
        QPainter painter(&embedded);
        drawing.picture.render(&painter);
    }
    paintPlain();
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            QPainter painter(&embedded);
            drawing.picture.render(&painter);
        }
        const auto first = Clock::now();
        paintPlain();
        const auto second = Clock::now();
        embeddedSeconds += std::chrono::duration<double>(first - start).count();
        plainSeconds += std::chrono::duration<double>(second - first).count();
    }
    state.counters["embedded_ms"] = embeddedSeconds / double(state.iterations()) * 1e3;
    state.counters["plain_view_ms"] = plainSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? embeddedSeconds / plainSeconds : 0;
    state.counters["limit"] = 1.3;
}

} // namespace

BENCHMARK(nearest)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(10));
BENCHMARK(scale)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5));
BENCHMARK(paint)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5));

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
