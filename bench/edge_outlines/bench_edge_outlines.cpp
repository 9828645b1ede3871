// Edge detection on a photo-like 1920 × 1080 picture (480 × 270 in smoke mode): shaded
// shapes on a gradient with sensor noise. "outlines" runs the whole manual detection with
// the outline items (addEdgeOutlines) against the bare Gaussian, Canny and findContours
// of the same picture, each freeing what it made inside its time ("ratio": outlines / bare,
// limit 1.3).
#include "BenchSupport.h"

#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/EdgeOutlineExtractor.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

QImage photoLike()
{
    const QSize size = BenchSupport::smokeMode() ? QSize(480, 270) : QSize(1920, 1080);
    QImage picture(size, QImage::Format_RGB888);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0, QColor(70, 60, 50));
    background.setColorAt(1, QColor(200, 190, 170));
    painter.fillRect(picture.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        const QPointF centre((i * 397) % size.width(), (i * 233) % size.height());
        const double radius = 20 + (i * 37) % 120;
        QRadialGradient shade(centre, radius);
        shade.setColorAt(0, QColor::fromHsv((i * 47) % 360, 120, 230));
        shade.setColorAt(1, QColor::fromHsv((i * 47) % 360, 200, 90));
        painter.setBrush(shade);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(centre, radius, radius * 0.7);
    }
    painter.end();
    cv::Mat noise(size.height(), size.width(), CV_8UC3);
    cv::theRNG().state = 3;
    cv::randn(noise, 0, 6);
    cv::Mat pixels(size.height(), size.width(), CV_8UC3, picture.bits(), size_t(picture.bytesPerLine()));
    cv::add(pixels, noise, pixels);
    return picture;
}

void outlinesAgainstBare(benchmark::State &state)
{
    const QImage picture = photoLike();
    const int filter = 2;
    const int lower = 40;
    const int higher = 120;
    double outlineSeconds = 0;
    double bareSeconds = 0;
    size_t outlines = 0;
    {
        // OpenCV sets up its workers and dispatch on the first run: neither side pays it.
        QGraphicsScene scene(0, 0, picture.width(), picture.height());
        DXFSceneHandler handler(&scene);
        handler.addEdgeOutlines(picture, false, filter, lower, higher);
    }
    for (auto _ : state) {
        QGraphicsScene scene(0, 0, picture.width(), picture.height());
        DXFSceneHandler handler(&scene);
        const auto start = Clock::now();
        outlines = size_t(handler.addEdgeOutlines(picture, false, filter, lower, higher));
        const auto traced = Clock::now();
        {
            // Ours frees its pictures and contours before it returns: so does the peer.
            cv::Mat grey = EdgeOutlineExtractor::greyOf(picture);
            cv::Mat blurred;
            cv::GaussianBlur(grey, blurred, cv::Size(2 * filter + 1, 2 * filter + 1), 0);
            cv::Mat edges;
            cv::Canny(blurred, edges, lower, higher, 3, true);
            std::vector<std::vector<cv::Point>> contours;
            std::vector<cv::Vec4i> hierarchy;
            cv::findContours(edges, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_NONE);
            benchmark::DoNotOptimize(contours.size());
        }
        const auto bare = Clock::now();
        outlineSeconds += std::chrono::duration<double>(traced - start).count();
        bareSeconds += std::chrono::duration<double>(bare - traced).count();
    }
    state.counters["outlines"] = double(outlines);
    state.counters["outlines_ms"] = outlineSeconds / double(state.iterations()) * 1e3;
    state.counters["bare_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? outlineSeconds / bareSeconds : 0;
    state.counters["limit"] = 1.3;
}

} // namespace

BENCHMARK(outlinesAgainstBare)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(20));

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
