// Live frames into the "Interval Display" window. "copy" times updateLiveScene(uchar*)
// with a 1920 x 1080 frame (the delivery thread's share) against a bare memcpy of the
// same frame (ratio limit 1.5). "refresh" times the 15 ms GUI refresh (the waiting frame
// made a pixmap and handed to the picture area) against a bare QPixmap::fromImage of the
// same frame.
#include "BenchLiveWindow.h"
#include "BenchPaired.h"
#include "BenchQtMain.h"
#include "BenchSupport.h"

#include "Compare/OverlayComparisonWidget.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<OverlayComparisonWidget> liveWindow(QSize size)
{
    return BenchSupport::startLive(std::make_unique<OverlayComparisonWidget>(), size);
}

void copy(benchmark::State &state)
{
    auto window = liveWindow(BenchSupport::liveFrameSize());
    BenchSupport::frameCopyAgainstMemcpy(state, *window, 1.5);
}

void refresh(benchmark::State &state)
{
    const QSize size = BenchSupport::liveFrameSize();
    auto window = liveWindow(size);
    std::vector<uchar> frame = BenchSupport::liveFrameBytes(size);
    // The first frame makes the live scene; the timed ones only refresh it.
    window->updateLiveScene(frame.data());
    window->updateLiveScene();
    const QImage same(frame.data(), size.width(), size.height(), size.width() * 3, QImage::Format_RGB888);
    // The copy is the delivery thread's share, timed by "copy".
    BenchSupport::paired(
        state, [&] { window->updateLiveScene(frame.data()); }, [&] { window->updateLiveScene(); },
        [&] { benchmark::DoNotOptimize(QPixmap::fromImage(same)); }, 0.0);
}

} // namespace

BENCHMARK(copy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(300));
BENCHMARK(refresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(100));

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
