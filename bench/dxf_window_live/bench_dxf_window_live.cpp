// Live frames into the DXF window. "copy" times updateLiveScene(uchar*) with a
// 1920 x 1080 frame (the delivery thread's share) against a bare memcpy of the same frame
// ("ratio" copy / memcpy, limit 1.5). "refresh" times the 15 ms refresh (the waiting frame
// made the background) and one repaint of the view with a drawing of 10,000 lines over
// the live picture, against the same refresh over the placeholder drawing without items.
#include "BenchSupport.h"

#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QSize frameSize()
{
    return BenchSupport::smokeMode() ? QSize(640, 480) : QSize(1920, 1080);
}

std::vector<uchar> frameBytes(QSize size)
{
    std::vector<uchar> bytes(size_t(size.width()) * size.height() * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uchar(i % 253);
    return bytes;
}

std::unique_ptr<DxfWindow> liveWindow(QSize size)
{
    auto window = std::make_unique<DxfWindow>(nullptr, 0.01, QStringLiteral("mm"));
    window->resize(1400, 900);
    window->show();
    window->setFrameSize(size.width(), size.height());
    window->startLive();
    return window;
}

void copy(benchmark::State &state)
{
    const QSize size = frameSize();
    auto window = liveWindow(size);
    std::vector<uchar> frame = frameBytes(size);
    std::vector<uchar> target(frame.size());
    double copySeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        window->updateLiveScene(frame.data());
        const auto copied = Clock::now();
        std::memcpy(target.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(target.data());
        const auto bare = Clock::now();
        copySeconds += std::chrono::duration<double>(copied - start).count();
        bareSeconds += std::chrono::duration<double>(bare - copied).count();
    }
    state.counters["copy_ms"] = copySeconds / double(state.iterations()) * 1e3;
    state.counters["memcpy_ms"] = bareSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? copySeconds / bareSeconds : 0;
}

double refreshSeconds(DxfWindow &window, const std::vector<uchar> &frame, int rounds)
{
    double seconds = 0;
    for (int round = 0; round < rounds; ++round) {
        window.updateLiveScene(const_cast<uchar *>(frame.data()));
        const auto start = Clock::now();
        window.updateLiveScene();
        window.view()->viewport()->repaint();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    return seconds;
}

void refresh(benchmark::State &state)
{
    const QSize size = frameSize();
    const int lines = BenchSupport::workSize(10000, 200);
    std::vector<uchar> frame = frameBytes(size);
    auto drawn = liveWindow(size);
    for (int i = 0; i < lines; ++i) {
        const double x = (i * 37) % 1800;
        const double y = (i * 91) % 1000;
        drawn->drawing()->addLineItem(x, y, x + 40, y + (i % 7) * 5, 1 + i % 254);
    }
    auto empty = liveWindow(size);
    double drawnSeconds = 0;
    double emptySeconds = 0;
    for (auto _ : state) {
        drawnSeconds += refreshSeconds(*drawn, frame, 1);
        emptySeconds += refreshSeconds(*empty, frame, 1);
    }
    state.counters["with_drawing_ms"] = drawnSeconds / double(state.iterations()) * 1e3;
    state.counters["without_ms"] = emptySeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = emptySeconds > 0 ? drawnSeconds / emptySeconds : 0;
}

} // namespace

BENCHMARK(copy)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(200));
BENCHMARK(refresh)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(20));

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
