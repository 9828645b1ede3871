// GUI-thread cost of one render tick that draws a new frame, and frame-thread cost of
// handing a frame to the live view, each against a plain copy of the same RGB frame timed
// in the same loop. The figure is the "ratio" counter (candidate time / copy time).
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "View/MeasurementSettings.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The fixed seed gives the same bytes on every run, so timings of two runs compare the same data.
// The size is computed in size_t from the first factor on: 3840 × 2160 × 3 makes 24,883,200 bytes.
std::vector<uchar> noisyFrame(int width, int height)
{
    std::vector<uchar> frame(size_t(width) * height * 3);
    std::mt19937 random(7);
    for (uchar &value : frame)
        value = uchar(random());
    return frame;
}

// Running sums in milliseconds for the measured call and for the plain copy that follows it in the
// same iteration.
struct Timing
{
    double candidate = 0;
    double peer = 0;

    // The middle time point ends the candidate's span and starts the copy's, so the copy has to
    // follow the candidate directly; work put between them would be charged to the copy.
    void add(Clock::time_point start, Clock::time_point middle, Clock::time_point end)
    {
        candidate += std::chrono::duration<double, std::milli>(middle - start).count();
        peer += std::chrono::duration<double, std::milli>(end - middle).count();
    }

    // The ratio divides the two totals, as the iteration count would cancel out. Call it after the
    // loop, when state.iterations() holds the final count.
    void report(benchmark::State &state) const
    {
        const double calls = double(state.iterations());
        state.counters["ms_per_call"] = candidate / calls;
        state.counters["copy_ms"] = peer / calls;
        state.counters["ratio"] = candidate / peer;
    }
};

// The live view as the main window builds it, its timers stopped: ticks are called here.
struct LiveView
{
    // Members are initialised in declaration order, so sceneData and label exist before the scene
    // and the view receive their addresses. Keep the two smart pointers declared after them.
    LiveView()
        : scene(new VeridanLiveScene(nullptr, &sceneData)), view(new VeridanVideoView(scene.get(), &label))
    {
        view->stopTimer();
    }
    // The view holds the scene's raw pointer, so it goes first, while scene, label and settings
    // are still alive.
    ~LiveView() { view.reset(); }

    MeasurementSettings sceneData;
    QLabel label;
    std::unique_ptr<VeridanLiveScene> scene;
    std::unique_ptr<VeridanVideoView> view;
};

void copyFrame(const std::vector<uchar> &frame, std::vector<uchar> &target)
{
    std::memcpy(target.data(), frame.data(), frame.size());
    // Nothing reads the target, so these two calls keep the compiler from dropping the copy.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
}

void renderTick(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    std::vector<uchar> frame = noisyFrame(width, height);
    std::vector<uchar> target(frame.size());
    LiveView live;
    Timing timing;
    for (auto _ : state) {
        // A fresh hand-over before each tick gives doUpdate a new frame to draw. It lies outside
        // the measured span but inside the loop, so the library's own time column includes it and
        // the copy; read the counters instead.
        live.view->updateImage(frame.data(), width, height); // the frame thread's part
        const auto start = Clock::now();
        live.view->doUpdate();
        const auto middle = Clock::now();
        copyFrame(frame, target);
        timing.add(start, middle, Clock::now());
    }
    timing.report(state);
}

void frameHandOver(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    std::vector<uchar> frame = noisyFrame(width, height);
    std::vector<uchar> target(frame.size());
    LiveView live;
    Timing timing;
    for (auto _ : state) {
        const auto start = Clock::now();
        live.view->updateImage(frame.data(), width, height);
        const auto middle = Clock::now();
        copyFrame(frame, target);
        timing.add(start, middle, Clock::now());
    }
    timing.report(state);
}

// Drops Qt's messages, so that no log output is written during the timed spans.
void silentMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

BENCHMARK(renderTick)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(frameHandOver)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // QApplication chooses its platform plugin while it is constructed, so this has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silentMessages);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
