// The camera-library frame path: (a) the contrast filter against a plain copy of the same
// bytes; (b) the named camera's correction on 2 threads (resize 2048 x 1536 -> 2000 x 1500,
// flip, swap to RGB, brightness, copy), alone, with the layer's MJPEG decode of the frame, and
// with the denoiser. At 22 frames a second the period is 45.5 ms.

#include "BenchSupport.h"

#include "Platform/Capture/FrameConverter.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"
#include "Video/LibraryCameras/CapillaroscopeFramePath.h"
#include "Video/LibraryCameras/DEZContrast.h"
#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"

#include <benchmark/benchmark.h>

#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <vector>

namespace {

// The camera size is what the capture side delivers and the frame size is what remains after the
// resize. Both pairs shrink by the same factor: 2000 / 2048 and 250 / 256 are each about 0.977, so
// smoke mode keeps the resize ratio, with 187.5 rows cut to 187.
struct Sizes
{
    int cameraWidth;
    int cameraHeight;
    int frameWidth;
    int frameHeight;
};

Sizes sizes()
{
    if (BenchSupport::smokeMode())
        return {256, 192, 250, 187};
    return {2048, 1536, 2000, 1500};
}

std::vector<uint8_t> pattern(int width, int height)
{
    // Three bytes per pixel with no row padding. The casts make the product a size_t before it can
    // overflow an int; 2000 x 1500 gives 9,000,000 bytes.
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    SyntheticFrameGenerator::drawPicture(7, width, height, rgb.data());
    return rgb;
}

void memcpyOfTheFrame(benchmark::State &state)
{
    const Sizes s = sizes();
    const std::vector<uint8_t> source = pattern(s.frameWidth, s.frameHeight);
    std::vector<uint8_t> destination(source.size());
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), source.size());
        // The copy's result is never read, so these two calls keep the compiler from dropping the
        // memcpy.
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    // Bytes over all iterations, counted the same way in contrastFilter, so the two throughput
    // figures compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

void contrastFilter(benchmark::State &state)
{
    const Sizes s = sizes();
    std::vector<uint8_t> source = pattern(s.frameWidth, s.frameHeight);
    std::vector<uint8_t> destination(source.size());
    DEZContrast filter;
    // The factor is set once before the loop, so the timed part holds only transform.
    filter.beginParamTransfer();
    filter.setFactor(130);
    filter.endParamTransfer();
    const CameraLib::FrameType type{CameraLib::ColorFormat::RGB24, s.frameWidth, s.frameHeight};
    CameraLib::FrameData from{type, source.data()};
    // A separate destination keeps one pass's output from becoming the next pass's input.
    CameraLib::FrameData to{type, destination.data()};
    for (auto _ : state) {
        filter.transform(from, to);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

// What the back end does with one locked sink buffer of the named camera.
void correctFrame(cv::Mat &camera, cv::Mat &resized, const Sizes &s, RandomizedRedundantDXTDenoise *denoiser,
                  int strength, std::vector<uint8_t> &output)
{
    // cv::resize reuses the memory of resized while its size and type still match, so repeated
    // calls need not allocate.
    cv::resize(camera, resized, cv::Size(s.frameWidth, s.frameHeight), 0, 0, cv::INTER_LINEAR);
    CapillaroscopeFramePath::Settings settings;
    settings.flipVertical = true;
    settings.brightness = 10;
    settings.denoiseStrength = strength;
    CapillaroscopeFramePath::finish(resized, settings, denoiser, output.data());
}

void namedCameraFramePath(benchmark::State &state)
{
    // The arguments are the denoising strength and a flag for decoding: {54, 0} denoises at 54
    // without the decode, {0, 1} decodes without denoising.
    const int strength = int(state.range(0));
    const bool decode = state.range(1) != 0;
    // OpenCV's thread count is process-wide, so the old value is kept and put back after the loop
    // for whatever runs next.
    const int threads = cv::getNumThreads();
    cv::setNumThreads(2);
    const Sizes s = sizes();
    std::vector<uint8_t> rgb = pattern(s.cameraWidth, s.cameraHeight);
    std::vector<uint8_t> jpeg;
    SyntheticFrameGenerator::encodeJpeg(rgb.data(), s.cameraWidth, s.cameraHeight, 85, jpeg);
    cv::Mat camera(s.cameraHeight, s.cameraWidth, CV_8UC3);
    // Without the decode every pass resizes this one BGR picture; with it, the flip below
    // overwrites the picture first.
    cv::cvtColor(cv::Mat(s.cameraHeight, s.cameraWidth, CV_8UC3, rgb.data()), camera, cv::COLOR_RGB2BGR);
    std::vector<uint8_t> bottomUp(rgb.size());
    cv::Mat resized;
    std::vector<uint8_t> output(size_t(s.frameWidth) * size_t(s.frameHeight) * 3);
    // Sized for the frame, not the camera, because denoising comes after the resize. It is built
    // outside the loop, so its set-up is not timed.
    RandomizedRedundantDXTDenoise denoiser(cv::Size(s.frameWidth, s.frameHeight));
    FrameConverter converter;
    CaptureRawFrame raw;
    // raw only points into jpeg, which must not be resized or freed while the loop runs.
    raw.data = jpeg.data();
    raw.bytesUsed = jpeg.size();
    raw.format.fourcc = V4L2_PIX_FMT_MJPEG;
    raw.format.width = s.cameraWidth;
    raw.format.height = s.cameraHeight;

    for (auto _ : state) {
        if (decode) {
            // The layer: decode, then rows top-down into the sink buffer.
            converter.toBottomUpBgr(raw, bottomUp.data());
            cv::flip(cv::Mat(s.cameraHeight, s.cameraWidth, CV_8UC3, bottomUp.data()), camera, 0);
        }
        // Strength 0 passes no denoiser at all.
        correctFrame(camera, resized, s, strength > 0 ? &denoiser : nullptr, strength, output);
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    cv::setNumThreads(threads);
}

void smokeArguments(benchmark::internal::Benchmark *bench)
{
    bench->Args({0, 0})->Args({0, 1});
    if (!BenchSupport::smokeMode())
        bench->Args({6, 0})->Args({54, 0});
    // Wall time is needed because the work is spread over two threads, and the main thread's CPU
    // time would miss the other's share.
    bench->Unit(benchmark::kMillisecond)->UseRealTime();
    // Google Benchmark takes either a fixed iteration count or a minimum time, so each branch sets
    // just one.
    if (BenchSupport::smokeMode())
        bench->Iterations(1);
    else
        bench->MinTime(1.0);
}

} // namespace

BENCHMARK(memcpyOfTheFrame)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(0.5));
BENCHMARK(contrastFilter)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(0.5));
// Apply calls smokeArguments while the benchmark is being registered, before main runs.
BENCHMARK(namedCameraFramePath)->Apply(smokeArguments);

BENCHMARK_MAIN();
