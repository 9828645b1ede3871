// Per-frame cost of the capture-layer delivery chain as the grabber runs it, against a plain
// copy of the same frame measured in the same run.
//
//   chain: GetPixels' copyFrame (swap red and blue, rows turned upright, one pass) from a
//          bottom-up BGR sample, then, read in place from the layer's buffer, contrast 130 /
//          offset 10 and the optional mirror in one pass into the output buffer (with lens
//          correction into the work buffer, then the remap into the output buffer).
//   peer:  one memcpy of the frame, sources rotating over 16 buffers.
//
// Counters: chain_ms and copy_ms per frame; plain and mirror: ratio = chain / copy, limits 3
// and 3.5 at 1920 x 1080 on 1 thread. Lens correction: period_ms, the frame period it has to
// fit (60 fps at 1920 x 1080, 25 fps at 3840 x 2160), and ratio = chain / period, limits 0.5
// at 1920 x 1080 on 1 thread and at 3840 x 2160 on 2, 1 at 3840 x 2160 on 1.

#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LensCorrectionFile.h"
#include "Video/LiveFrameProcessing.h"

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int rotation = 16;

enum class Variant { Plain, Mirror, Lens };

struct Frames
{
    Frames(int width, int height)
        : width(width), height(height), bytes(size_t(width) * size_t(height) * 3)
    {
        std::mt19937 random(7);
        for (int i = 0; i < rotation; ++i) {
            samples.emplace_back(bytes);
            cv::Mat sample(height, width, CV_8UC3, samples.back().data());
            cv::randu(sample, cv::Scalar::all(0), cv::Scalar::all(255));
            cv::rectangle(sample, {0, 0, width / 8, height / 8}, cv::Scalar(0, 0, 255), cv::FILLED);
        }
        layerOutput.resize(bytes);
        work.resize(bytes);
        output.resize(bytes);
        copyTarget.resize(bytes);
    }

    int width;
    int height;
    size_t bytes;
    std::vector<std::vector<uchar>> samples;
    std::vector<uchar> layerOutput;
    std::vector<uchar> work;
    std::vector<uchar> output;
    std::vector<uchar> copyTarget;
};

std::shared_ptr<const UndistortMaps> lensMaps(int width, int height)
{
    // The intrinsic and distortion of a plausible 1920-wide calibration, scaled as the
    // controller does it.
    const cv::Mat intrinsic = (cv::Mat_<double>(3, 3) << 1000, 0, 960, 0, 1000, 540, 0, 0, 1);
    const cv::Mat distortion = (cv::Mat_<double>(1, 5) << -0.2, 0.05, 0, 0, 0);
    auto maps = std::make_shared<UndistortMaps>();
    const cv::Mat scaled = LensCorrectionFile::scaledCameraMatrix(intrinsic, width);
    cv::initUndistortRectifyMap(scaled, distortion, cv::Mat(), scaled, cv::Size(width, height),
                                CV_16SC2, maps->map1, maps->map2);
    maps->width = width;
    maps->height = height;
    return maps;
}

void runChain(Frames &frames, int index, Variant variant, const UndistortMaps *maps)
{
    DirectShowCapture::copyFrame(frames.samples[size_t(index % rotation)].data(),
                                 frames.layerOutput.data(), frames.width, frames.height, true, true);
    const cv::Mat layer(frames.height, frames.width, CV_8UC3, frames.layerOutput.data());
    cv::Mat work(frames.height, frames.width, CV_8UC3, frames.work.data());
    cv::Mat output(frames.height, frames.width, CV_8UC3, frames.output.data());
    LiveFrameProcessing::processCaptureLayerFrame(layer, work, output, 130, 10,
                                                  variant == Variant::Mirror,
                                                  variant == Variant::Lens ? maps : nullptr);
}

double plainCopyMs(Frames &frames)
{
    using Clock = std::chrono::steady_clock;
    constexpr int rounds = 64;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(frames.copyTarget.data(), frames.samples[size_t(i % rotation)].data(),
                    frames.bytes);
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / rounds;
}

void deliveryChain(benchmark::State &state, Variant variant)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    cv::setNumThreads(int(state.range(2)));
    Frames frames(width, height);
    const std::shared_ptr<const UndistortMaps> maps = lensMaps(width, height);

    using Clock = std::chrono::steady_clock;
    double chainMs = 0;
    int index = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        runChain(frames, index++, variant, maps.get());
        benchmark::DoNotOptimize(frames.output.data());
        chainMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    chainMs /= double(state.iterations());
    const double copyMs = plainCopyMs(frames);
    state.counters["chain_ms"] = chainMs;
    state.counters["copy_ms"] = copyMs;
    const bool large = width > 1920;
    const int threads = int(state.range(2));
    if (variant == Variant::Lens) {
        const double periodMs = large ? 40.0 : 1000.0 / 60.0;
        state.counters["period_ms"] = periodMs;
        state.counters["ratio"] = chainMs / periodMs;
        if (large)
            state.counters["limit"] = threads == 1 ? 1.0 : 0.5;
        else if (threads == 1)
            state.counters["limit"] = 0.5;
    } else {
        state.counters["ratio"] = chainMs / copyMs;
        if (!large && threads == 1)
            state.counters["limit"] = variant == Variant::Mirror ? 3.5 : 3.0;
    }
    cv::setNumThreads(-1);
}

void plainCopy(benchmark::State &state)
{
    Frames frames(int(state.range(0)), int(state.range(1)));
    int index = 0;
    for (auto _ : state) {
        std::memcpy(frames.copyTarget.data(), frames.samples[size_t(index++ % rotation)].data(),
                    frames.bytes);
        benchmark::ClobberMemory();
    }
}

// One stage of the chain alone, for finding where the time goes.
enum class Stage { CopyFrame, Contrast, Mirror, Remap };

void chainStage(benchmark::State &state, Stage stage)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    cv::setNumThreads(int(state.range(2)));
    Frames frames(width, height);
    const std::shared_ptr<const UndistortMaps> maps = lensMaps(width, height);
    cv::Mat work(height, width, CV_8UC3, frames.work.data());
    cv::Mat output(height, width, CV_8UC3, frames.output.data());
    int index = 0;
    for (auto _ : state) {
        switch (stage) {
        case Stage::CopyFrame:
            DirectShowCapture::copyFrame(frames.samples[size_t(index++ % rotation)].data(),
                                         frames.layerOutput.data(), width, height, true, true);
            break;
        case Stage::Contrast:
            LiveFrameProcessing::applyContrastBrightness(work, 130, 10);
            break;
        case Stage::Mirror:
            LiveFrameProcessing::mirrorHorizontally(work);
            break;
        case Stage::Remap:
            LiveFrameProcessing::undistort(work, output, *maps);
            break;
        }
        benchmark::ClobberMemory();
    }
    cv::setNumThreads(-1);
}

} // namespace

BENCHMARK_CAPTURE(chainStage, copyFrame, Stage::CopyFrame)->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainStage, contrast, Stage::Contrast)->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainStage, mirror, Stage::Mirror)->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chainStage, remap, Stage::Remap)->Args({1920, 1080, 1})->Args({1920, 1080, 2})
    ->Args({3840, 2160, 1})->Args({3840, 2160, 2})->Unit(benchmark::kMillisecond);

// Arguments: width, height, OpenCV threads.
BENCHMARK(plainCopy)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deliveryChain, plain, Variant::Plain)
    ->Args({1920, 1080, 1})->Args({1920, 1080, 2})->Args({3840, 2160, 1})->Args({3840, 2160, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deliveryChain, mirror, Variant::Mirror)
    ->Args({1920, 1080, 1})->Args({1920, 1080, 2})->Args({3840, 2160, 1})->Args({3840, 2160, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deliveryChain, lens, Variant::Lens)
    ->Args({1920, 1080, 2})->Args({3840, 2160, 2})->Args({1920, 1080, 1})->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
