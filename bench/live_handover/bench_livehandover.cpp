// One live frame's road in the main window: the capture controller's updateVideoSignal,
// the window's updateLiveScene (direct connection, as the camera layer makes it) and the
// live view's updateImage, against a plain copy of the same RGB888 frame timed in the same
// loop. The figure is the "ratio" counter (road time / copy time); "ms_per_frame" is the
// road's own time per frame.
#include "BenchSupport.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Video/VeridanVideoHandler.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uchar> noisyFrame(int width, int height)
{
    std::vector<uchar> frame(size_t(width) * height * 3);
    std::mt19937 random(11);
    for (uchar &value : frame)
        value = uchar(random());
    return frame;
}

// The window with a controller whose grabber never starts: the frames are emitted here.
class HandOverWindow : public MainWindowCameraControls
{
public:
    VeridanVideoHandler *attach(int width, int height)
    {
        captureController = new VeridanVideoHandler;
        frameWidth = width;
        frameHeight = height;
        connectLiveRoute();
        return captureController;
    }
};

void liveHandOver(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    std::vector<uchar> frame = noisyFrame(width, height);
    std::vector<uchar> target(frame.size());
    HandOverWindow window;
    VeridanVideoHandler *controller = window.attach(width, height);

    double road = 0;
    double copy = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        emit controller->updateVideoSignal(frame.data());
        const auto middle = Clock::now();
        std::memcpy(target.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        road += std::chrono::duration<double, std::milli>(middle - start).count();
        copy += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double frames = double(state.iterations());
    state.counters["ms_per_frame"] = road / frames;
    state.counters["copy_ms"] = copy / frames;
    state.counters["ratio"] = road / copy;
}

void silentMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

BENCHMARK(liveHandOver)->Args({1920, 1080})->Args({3840, 2160})->Iterations(BenchSupport::iterations(1000))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silentMessages);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
