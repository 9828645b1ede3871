// The live denoiser on synthetic colour frames with Gaussian noise of sigma 20 and the
// live threshold 36 (2.7 times the noise on the filtered plane). Every benchmark runs
// twice: first in a child pinned to two CPUs (taskset -c 0,1, two OpenCV threads), as a
// modest capture PC would run it, then on all cores ("cpus" tells which).
//
// colorDenoise: 300 frames per size; median_ms and p99_ms per frame, "ratio" = median /
//   33 ms (one frame time at 30 fps; at most 1 keeps up with live video).
// plane spacing: denoisePlane of the 1080p luma at jittered spacings 2 ... 9 (9 is live);
//   "ratio" against the same 33 ms.
// xphoto: cv::xphoto::dctDenoising (8 x 8) on the same luma, once; "speedup" = its time /
//   the live median measured in the same run. Interior luma PSNR (16-pixel margin) of the
//   noisy frame, the live filter, spacing 4, the full filter and xphoto 8 x 8 as counters,
//   and colour_psnr of the live frame.
#include "BenchSupport.h"
#include "DenoiseTexture.h"
#include "Imaging/Denoising/DenoiseUtilities.h"
#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/xphoto.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float threshold = 36.0f;
constexpr double sigma = 20.0;
constexpr double frameLimitMs = 33.0;
const char *const pinnedVariable = "VERIDAN_BENCH_PINNED";

struct Scene
{
    cv::Mat clean;
    cv::Mat noisy;
    cv::Mat cleanLuma;
    cv::Mat noisyLuma;
};

// The plane the denoiser filters: 0.299 B + 0.587 G + 0.114 R of a camera frame.
cv::Mat filteredPlaneOf(const cv::Mat &bgr)
{
    cv::Mat luma;
    cv::transform(bgr, luma, cv::Matx13f(0.299f, 0.587f, 0.114f));
    return luma;
}

const Scene &scene(cv::Size size)
{
    static std::map<std::pair<int, int>, Scene> scenes;
    Scene &s = scenes[{size.width, size.height}];
    if (s.clean.empty()) {
        s.clean = DenoiseTexture::colour(size, 11);
        cv::theRNG().state = 0x12345678;
        addSyntheticNoise(s.clean, s.noisy, sigma, 0.0);
        s.cleanLuma = filteredPlaneOf(s.clean);
        s.noisyLuma = filteredPlaneOf(s.noisy);
    }
    return s;
}

double lumaPsnr(const Scene &s, const cv::Mat &plane)
{
    return cv::PSNR(DenoiseTexture::interior(s.cleanLuma), DenoiseTexture::interior(plane), 255.0);
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void setTimes(benchmark::State &state, const std::vector<double> &millis)
{
    const double median = percentile(millis, 0.5);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = percentile(millis, 0.99);
    state.counters["ratio"] = median / frameLimitMs;
    state.counters["cpus"] = cv::getNumThreads();
}

// Each iteration filters a fresh copy of the input; only the filter is timed.
template <typename Filter>
void timeEachFrame(benchmark::State &state, const cv::Mat &input, cv::Mat &work, Filter filter)
{
    std::vector<double> millis;
    for (auto _ : state) {
        input.copyTo(work);
        const auto start = Clock::now();
        filter(work);
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        millis.push_back(seconds * 1e3);
        benchmark::DoNotOptimize(work.data);
    }
    setTimes(state, millis);
}

// Median time of the live filter on a frame, in seconds.
double liveMedianSeconds(RandomizedRedundantDXTDenoise &denoiser, const cv::Mat &noisy, int frames)
{
    std::vector<double> times;
    cv::Mat work;
    for (int i = 0; i < frames; ++i) {
        noisy.copyTo(work);
        const auto start = Clock::now();
        denoiser.colorDenoise(work, threshold);
        times.push_back(secondsSince(start));
    }
    return percentile(times, 0.5);
}

void colorDenoise(benchmark::State &state)
{
    const cv::Size size(int(state.range(0)), int(state.range(1)));
    const Scene &s = scene(size);
    RandomizedRedundantDXTDenoise denoiser(size);
    cv::Mat work;
    timeEachFrame(state, s.noisy, work, [&](cv::Mat &frame) { denoiser.colorDenoise(frame, threshold); });
}
// A smoke run checks that the benchmark works, so it takes the smallest frame only.
void frameSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({640, 480});
    if (BenchSupport::smokeMode())
        return;
    benchmark->Args({1280, 960})->Args({1920, 1080})->Args({2000, 1500});
}

BENCHMARK(colorDenoise)
    ->Apply(frameSizes)
    ->Iterations(BenchSupport::iterations(300))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void planeSpacing(benchmark::State &state)
{
    const cv::Size size = BenchSupport::smokeMode() ? cv::Size(320, 240) : cv::Size(1920, 1080);
    const Scene &s = scene(size);
    const int spacing = int(state.range(0));
    RandomizedRedundantDXTDenoise denoiser(size);
    denoiser.setSampling(size, cv::Size(16, 16), spacing, SamplingPattern::JitteredGrid);
    cv::Mat work;
    timeEachFrame(state, s.noisyLuma, work, [&](cv::Mat &plane) { denoiser.denoisePlane(plane, threshold); });
    state.counters["luma_psnr"] = lumaPsnr(s, work);
}
BENCHMARK(planeSpacing)->DenseRange(2, 9)->Iterations(BenchSupport::iterations(60))->UseManualTime()->Unit(benchmark::kMillisecond);

void againstXphoto(benchmark::State &state)
{
    // xphoto takes minutes on a full-HD frame in the sanitizer build.
    const cv::Size size = BenchSupport::smokeMode() ? cv::Size(320, 240) : cv::Size(1920, 1080);
    const Scene &s = scene(size);
    RandomizedRedundantDXTDenoise live(size);
    const double liveSeconds = liveMedianSeconds(live, s.noisy, 30);
    cv::Mat reference;
    double xphotoSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        cv::xphoto::dctDenoising(s.noisyLuma, reference, sigma * 0.668, 8);
        xphotoSeconds = secondsSince(start);
        state.SetIterationTime(xphotoSeconds);
    }
    state.counters["xphoto_s"] = xphotoSeconds;
    state.counters["live_ms"] = liveSeconds * 1e3;
    state.counters["speedup"] = xphotoSeconds / liveSeconds;
    state.counters["cpus"] = cv::getNumThreads();

    cv::Mat frame = s.noisy.clone();
    live.colorDenoise(frame, threshold);
    cv::cvtColor(frame, frame, cv::COLOR_RGB2BGR);
    auto filteredPlane = [&](int spacing, int pattern) {
        RandomizedRedundantDXTDenoise denoiser(size);
        denoiser.setSampling(size, cv::Size(16, 16), spacing, pattern);
        cv::Mat plane = s.noisyLuma.clone();
        denoiser.denoisePlane(plane, threshold);
        return plane;
    };
    state.counters["psnr_noisy"] = lumaPsnr(s, s.noisyLuma);
    state.counters["psnr_live"] = lumaPsnr(s, filteredPlaneOf(frame));
    state.counters["psnr_spacing4"] = lumaPsnr(s, filteredPlane(4, SamplingPattern::JitteredGrid));
    state.counters["psnr_full"] = lumaPsnr(s, filteredPlane(1, SamplingPattern::Full));
    state.counters["psnr_xphoto8"] = lumaPsnr(s, reference);
    state.counters["colour_psnr_noisy"] =
        cv::PSNR(DenoiseTexture::interior(s.clean), DenoiseTexture::interior(s.noisy), 255.0);
    state.counters["colour_psnr_live"] =
        cv::PSNR(DenoiseTexture::interior(s.clean), DenoiseTexture::interior(frame), 255.0);
}
BENCHMARK(againstXphoto)->Iterations(BenchSupport::iterations(1))->UseManualTime()->Unit(benchmark::kSecond);

// Runs this program again under taskset -c 0,1 with the same arguments; true when it ended well.
bool runPinnedChild(char **argv)
{
    std::vector<char *> arguments = {const_cast<char *>("taskset"), const_cast<char *>("-c"),
                                     const_cast<char *>("0,1")};
    for (char **argument = argv; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        setenv(pinnedVariable, "1", 1);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool pinned = std::getenv(pinnedVariable) != nullptr;
    if (!pinned && !runPinnedChild(argv))
        std::fprintf(stderr, "bench_denoise: the run on two CPUs failed\n");
    if (pinned)
        cv::setNumThreads(2);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
