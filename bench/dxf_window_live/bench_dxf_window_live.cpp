// Live frames into the DXF window. "copy" times updateLiveScene(uchar*) with a
// 1920 x 1080 frame (the delivery thread's share) against a bare memcpy of the same frame
// ("ratio" ours / peer, limit 1.5). "refresh" times the 15 ms refresh (the waiting frame
// made the background) and one repaint of the view with a drawing of 10,000 lines over
// the live picture, against the same refresh over the placeholder drawing without items
// (limit 1.3).
#include "BenchLiveWindow.h"
#include "BenchQtMain.h"
#include "BenchSupport.h"

#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<DxfWindow> liveWindow(QSize size)
{
    return BenchSupport::startLive(std::make_unique<DxfWindow>(nullptr, 0.01, QStringLiteral("mm")), size);
}

void copy(benchmark::State &state)
{
    auto window = liveWindow(BenchSupport::liveFrameSize());
    BenchSupport::frameCopyAgainstMemcpy(state, *window, 1.5);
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
    const QSize size = BenchSupport::liveFrameSize();
    const int lines = BenchSupport::workSize(10000, 200);
    std::vector<uchar> frame = BenchSupport::liveFrameBytes(size);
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
    state.counters["limit"] = 1.3;
}

} // namespace

BENCHMARK(copy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(200));
BENCHMARK(refresh)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(20));

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
