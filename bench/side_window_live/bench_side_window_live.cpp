// Live frames into the "Interval Display" window. "copy" times updateLiveScene(uchar*)
// with a 1920 x 1080 frame (the delivery thread's share) against a bare memcpy of the
// same frame (ratio limit 1.5). "refresh" times the 15 ms GUI refresh (the waiting frame
// made a pixmap and handed to the picture area) against a bare QPixmap::fromImage of the
// same frame.
#include "BenchPaired.h"
#include "BenchSupport.h"

#include "Compare/OverlayComparisonWidget.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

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

std::unique_ptr<OverlayComparisonWidget> liveWindow(QSize size)
{
    auto window = std::make_unique<OverlayComparisonWidget>();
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
    BenchSupport::paired(
        state, [&] { window->updateLiveScene(frame.data()); },
        [&] {
            std::memcpy(target.data(), frame.data(), frame.size());
            benchmark::DoNotOptimize(target.data());
        },
        1.5);
}

void refresh(benchmark::State &state)
{
    const QSize size = frameSize();
    auto window = liveWindow(size);
    std::vector<uchar> frame = frameBytes(size);
    // The first frame makes the live scene; the timed ones only refresh it.
    window->updateLiveScene(frame.data());
    window->updateLiveScene();
    const QImage same(frame.data(), size.width(), size.height(), size.width() * 3, QImage::Format_RGB888);
    double oursTotal = 0.0, peerTotal = 0.0;
    for (auto _ : state) {
        // The copy is the delivery thread's share, timed by "copy".
        window->updateLiveScene(frame.data());
        const double ours = BenchSupport::millisecondsOf([&] { window->updateLiveScene(); });
        peerTotal += BenchSupport::millisecondsOf([&] { benchmark::DoNotOptimize(QPixmap::fromImage(same)); });
        oursTotal += ours;
        state.SetIterationTime(ours / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursTotal / n;
    state.counters["peer_ms"] = peerTotal / n;
    state.counters["ratio"] = oursTotal / peerTotal;
}

} // namespace

BENCHMARK(copy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(300));
BENCHMARK(refresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(100));

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
