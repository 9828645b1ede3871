// The capture-card back end's conversion of one 3840 x 2160 frame (NV12 or YUY2) into the
// grabber's RGB buffer at contrast 130 and brightness 10, on 2 threads, with and without the
// mirror. "period_share" is the time against the 16.68 ms frame period of 59.94 fps (limits:
// 0.5 without flips, 0.9 with the mirror); "copy_ratio" against a plain copy of the same
// frame in the same loop; "cpu_ms_per_frame" is the CPU time of all the process's threads
// meanwhile. The per-frame-temporary case makes its RGB image anew each frame.
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "Platform/CaptureCard/CaptureCardRecords.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/LiveFrameProcessing.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double framePeriodMs = 1000.0 / 59.94;

class BenchCard : public MagewellVideoCapture
{
public:
    BenchCard(uint32_t fourcc, int width, int height)
    {
        forceColorFormat(fourcc);
        forceFrameSize(width, height);
        SetContrast(130);
        SetBrightness(10);
    }
};

std::vector<uint8_t> noisyFrame(size_t bytes)
{
    std::vector<uint8_t> frame(bytes);
    std::mt19937 random(5);
    for (uint8_t &value : frame)
        value = uint8_t(random());
    return frame;
}

int frameBytes(uint32_t fourcc, int width, int height)
{
    return fourcc == CaptureCardLayer::MWFOURCC_YUY2 ? width * height * 2 : width * height * 3 / 2;
}

// The CPU time of all the process's threads, in milliseconds.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Times convert() on each frame against a plain copy of the source frame in the same loop.
template <typename Convert>
void timeFrames(benchmark::State &state, const std::vector<uint8_t> &source, Convert convert)
{
    std::vector<uint8_t> copyTarget(source.size());
    double converting = 0;
    double copying = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuStart = processCpuMs();
        const auto start = Clock::now();
        convert();
        const auto middle = Clock::now();
        cpu += processCpuMs() - cpuStart;
        std::memcpy(copyTarget.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copyTarget.data());
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        converting += std::chrono::duration<double, std::milli>(middle - start).count();
        copying += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double frames = double(state.iterations());
    state.counters["ms_per_frame"] = converting / frames;
    state.counters["cpu_ms_per_frame"] = cpu / frames;
    state.counters["period_share"] = converting / frames / framePeriodMs;
    state.counters["copy_ratio"] = converting / copying;
}

int benchWidth()
{
    return BenchSupport::workSize(3840, 640);
}

int benchHeight()
{
    return BenchSupport::workSize(2160, 360);
}

void cardConversion(benchmark::State &state)
{
    const uint32_t fourcc = state.range(0) == 0 ? CaptureCardLayer::MWFOURCC_NV12 : CaptureCardLayer::MWFOURCC_YUY2;
    const int width = benchWidth();
    const int height = benchHeight();
    cv::setNumThreads(2);
    BenchCard card(fourcc, width, height);
    card.SetMirror(state.range(1) != 0);
    std::vector<uint8_t> source = noisyFrame(size_t(frameBytes(fourcc, width, height)));
    std::vector<uint8_t> workBuffer(size_t(64) << 20);  // the grabber's 64 MiB buffer
    timeFrames(state, source, [&] { card.ProcessFrame(source.data(), int(source.size()), workBuffer.data()); });
}

// The conversion as it would be with a fresh RGB image each frame, for comparison.
void perFrameTemporary(benchmark::State &state)
{
    const int width = benchWidth();
    const int height = benchHeight();
    cv::setNumThreads(2);
    std::vector<uint8_t> source = noisyFrame(size_t(frameBytes(CaptureCardLayer::MWFOURCC_NV12, width, height)));
    std::vector<uint8_t> workBuffer(size_t(64) << 20);
    timeFrames(state, source, [&] {
        cv::Mat rgb(height, width, CV_8UC3);
        cv::cvtColor(cv::Mat(height * 3 / 2, width, CV_8UC1, source.data()), rgb, cv::COLOR_YUV2RGB_NV12);
        cv::Mat output(height, width, CV_8UC3, workBuffer.data());
        rgb.convertTo(output, CV_8U, 160.0 / 130.0, 10);
    });
}

// NV12 without flips, the back end's row blocks against two whole-frame passes through a
// reused RGB image, alternately ("ratio" below 1: the blocks are faster).
void rowBlocksAgainstWholeFrame(benchmark::State &state)
{
    const int width = benchWidth();
    const int height = benchHeight();
    cv::setNumThreads(2);
    BenchCard card(CaptureCardLayer::MWFOURCC_NV12, width, height);
    std::vector<uint8_t> source = noisyFrame(size_t(frameBytes(CaptureCardLayer::MWFOURCC_NV12, width, height)));
    std::vector<uint8_t> workBuffer(size_t(64) << 20);
    cv::Mat rgb(height, width, CV_8UC3);
    BenchSupport::paired(
        state, [&] { card.ProcessFrame(source.data(), int(source.size()), workBuffer.data()); },
        [&] {
            cv::cvtColor(cv::Mat(height * 3 / 2, width, CV_8UC1, source.data()), rgb, cv::COLOR_YUV2RGB_NV12);
            cv::Mat output(height, width, CV_8UC3, workBuffer.data());
            LiveFrameProcessing::adjustFrame(rgb, output, 130, 10, false);
        },
        0.0);
}

void silentMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

// Arguments: format (0 NV12, 1 YUY2), mirror.
BENCHMARK(cardConversion)
    ->ArgNames({"yuy2", "mirror"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(BenchSupport::iterations(100))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(perFrameTemporary)->Iterations(BenchSupport::iterations(100))->Unit(benchmark::kMillisecond);
BENCHMARK(rowBlocksAgainstWholeFrame)->Iterations(BenchSupport::iterations(100))->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qInstallMessageHandler(silentMessages);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
