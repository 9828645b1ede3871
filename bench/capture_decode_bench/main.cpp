// What the streaming thread spends on one frame, against peers measured in the same run:
// (a) an MJPEG frame decoded into the bottom-up BGR sample, against cv::imdecode of the
//     same bytes; (b) a YUYV frame converted into the sample, against a plain memcpy of
//     the BGR frame. Arguments: width, height, OpenCV threads.

#include "Platform/Capture/FrameConverter.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"

#include <benchmark/benchmark.h>
#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Colour bars under noise, with text: about what a camera sees, and as hard to compress.
cv::Mat testPicture(int width, int height)
{
    cv::Mat picture(height, width, CV_8UC3);
    static const cv::Scalar bars[] = {{255, 255, 255}, {0, 255, 255}, {255, 255, 0}, {0, 255, 0},
                                      {255, 0, 255},   {0, 0, 255},   {255, 0, 0},   {0, 0, 0}};
    // Neighbouring bars share their integer bounds, so no column is left out even when the width
    // is not a multiple of eight; at 1920 each bar is 240 wide. The factor 0.75 brings 255 down to
    // about 191, which leaves room for the noise above it.
    for (int bar = 0; bar < 8; ++bar)
        picture.colRange(bar * width / 8, (bar + 1) * width / 8).setTo(bars[bar] * 0.75);
    cv::Mat noise(height, width, CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(4.5));
    cv::Mat noisy;
    cv::add(picture, noise, noisy, cv::noArray(), CV_8UC3);
    for (int line = 0; line < 4; ++line)
        cv::putText(noisy, "Inspection 0123456789 ABCDEFGH", cv::Point(width / 20, (line + 1) * height / 5),
                    cv::FONT_HERSHEY_SIMPLEX, height / 600.0, cv::Scalar(20, 20, 20), std::max(1, height / 400));
    cv::Mat rgb;
    cv::cvtColor(noisy, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

struct Frames
{
    std::vector<uint8_t> jpeg;
    std::vector<uint8_t> yuyv;
    CapturePixelFormat jpegFormat;
    CapturePixelFormat yuyvFormat;
};

// Makes the test frames once for each size and keeps them for the life of the process, as the
// library may call a benchmark function several times and several benchmarks share a size. An
// empty jpeg marks an entry not yet filled. The returned reference stays valid when other sizes
// are added, because std::map does not move its elements.
const Frames &framesFor(int width, int height)
{
    static std::map<std::pair<int, int>, Frames> made;
    Frames &frames = made[{width, height}];
    if (!frames.jpeg.empty())
        return frames;
    const cv::Mat rgb = testPicture(width, height);
    // The encoder gets a bare pointer without a row stride; this works because the freshly
    // allocated matrix has no gaps between its rows.
    SyntheticFrameGenerator::encodeJpeg(rgb.data, width, height, 85, frames.jpeg);
    frames.jpegFormat = SyntheticFrameGenerator::describe(V4L2_PIX_FMT_MJPEG, width, height, 0);
    frames.yuyvFormat = SyntheticFrameGenerator::describe(V4L2_PIX_FMT_YUYV, width, height, 0);
    frames.yuyv.resize(frames.yuyvFormat.sizeImage);
    // Any YUYV content converts at the same speed; the test picture's luma will do.
    cv::Mat grey;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    // YUYV takes two bytes per pixel: luma at the even offset, and at the odd one U and V in turn.
    // Pixel 0 writes bytes 0 and 1, pixel 1 bytes 2 and 3, so sizeImage must be at least width *
    // height * 2. The chroma bytes run from 128 to 191.
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        frames.yuyv[2 * i] = grey.data[i];
        frames.yuyv[2 * i + 1] = uint8_t(128 + (i % 64));
    }
    std::printf("# %dx%d: MJPEG frame of %zu bytes\n", width, height, frames.jpeg.size());
    return frames;
}

// OpenCV's thread count is global to the process, so each benchmark that calls OpenCV sets it
// again from its third argument instead of inheriting the last one's.
void setThreads(const benchmark::State &state)
{
    cv::setNumThreads(int(state.range(2)));
}

// The converter and the sample buffer are made before the loop and reused, so their construction
// is not timed. The frame only points into the cached JPEG bytes, which outlive it.
void BM_MjpegIntoSample(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const Frames &frames = framesFor(width, height);
    setThreads(state);
    FrameConverter converter;
    std::vector<uint8_t> sample(size_t(width) * size_t(height) * 3);
    CaptureRawFrame frame;
    frame.data = frames.jpeg.data();
    frame.bytesUsed = frames.jpeg.size();
    frame.format = frames.jpegFormat;
    for (auto _ : state) {
        if (!converter.toBottomUpBgr(frame, sample.data()))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(sample.data());
    }
}

void BM_ImdecodePeer(benchmark::State &state)
{
    const Frames &frames = framesFor(int(state.range(0)), int(state.range(1)));
    setThreads(state);
    // A one-row header over the cached bytes, without a copy. The const_cast is there because the
    // constructor takes a mutable pointer; imdecode only reads from it.
    const cv::Mat bytes(1, int(frames.jpeg.size()), CV_8UC1, const_cast<uint8_t *>(frames.jpeg.data()));
    for (auto _ : state) {
        // The result matrix is new in each iteration, so the peer's time includes allocating its
        // output.
        cv::Mat decoded = cv::imdecode(bytes, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(decoded.data);
    }
}

void BM_YuyvIntoSample(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const Frames &frames = framesFor(width, height);
    setThreads(state);
    FrameConverter converter;
    std::vector<uint8_t> sample(size_t(width) * size_t(height) * 3);
    CaptureRawFrame frame;
    frame.data = frames.yuyv.data();
    frame.bytesUsed = frames.yuyv.size();
    frame.format = frames.yuyvFormat;
    for (auto _ : state) {
        converter.toBottomUpBgr(frame, sample.data());
        benchmark::DoNotOptimize(sample.data());
    }
}

// Copies as many bytes as one BGR sample holds, 6,220,800 for 1920 x 1080. It sets no OpenCV
// thread count because memcpy does not use OpenCV, yet it takes the same arguments so that its
// names pair up.
void BM_MemcpyPeer(benchmark::State &state)
{
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 3;
    std::vector<uint8_t> from(bytes, 7);
    std::vector<uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler treat the copied bytes as read, so the memcpy can't be dropped.
        benchmark::ClobberMemory();
    }
}

// All four benchmarks must be registered through this function: printPairs matches a measurement
// to its peer by the argument part of the name. Real time is used because with two threads the
// main thread's CPU time would miss work done on the other.
void sizesAndThreads(benchmark::internal::Benchmark *benchmark)
{
    for (int threads : {1, 2}) {
        benchmark->Args({1920, 1080, threads});
        benchmark->Args({3840, 2160, threads});
    }
    benchmark->ArgNames({"w", "h", "cvthreads"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_MjpegIntoSample)->Apply(sizesAndThreads);
BENCHMARK(BM_ImdecodePeer)->Apply(sizesAndThreads);
BENCHMARK(BM_YuyvIntoSample)->Apply(sizesAndThreads);
BENCHMARK(BM_MemcpyPeer)->Apply(sizesAndThreads);

// Prints each measured figure as a ratio to its peer with the same arguments.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Keeps the real time of each successful run by full name, in the run's own time unit, which
    // is milliseconds here. Aggregates and failed runs are left out, and a repeated name
    // overwrites the earlier figure. The base class still prints the usual table.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::printf("\nRatios (same run, real time):\n");
        printPairs("BM_MjpegIntoSample", "BM_ImdecodePeer", 0.85);
        printPairs("BM_YuyvIntoSample", "BM_MemcpyPeer", 6.0);
    }

private:
    void printPairs(const std::string &measured, const std::string &peer, double limit) const
    {
        for (const auto &entry : times) {
            // The added "/" keeps out benchmarks whose names merely begin with the same text. What
            // follows the name, such as "/w:1920/h:1080/cvthreads:1/real_time", is then appended
            // to the peer's name for the lookup. A pair is skipped if the peer did not run, for
            // instance under a filter, or has no positive time to divide by.
            if (entry.first.rfind(measured + "/", 0) != 0)
                continue;
            const std::string arguments = entry.first.substr(measured.size());
            const auto other = times.find(peer + arguments);
            if (other == times.end() || other->second <= 0)
                continue;
            // With 8 ms against a peer's 10 ms the ratio is 0.80, which is "ok" under the limit of
            // 0.85; 9 ms would give 0.90 and "OVER". The verdict is only printed and does not
            // change the exit code.
            const double ratio = entry.second / other->second;
            std::printf("  %s%s: %.3f ms / %.3f ms = %.2fx (limit %.2fx) %s\n", measured.c_str(), arguments.c_str(),
                        entry.second, other->second, ratio, limit, ratio <= limit ? "ok" : "OVER");
        }
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, since the reporter collects its times while the benchmarks are being
    // reported.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
