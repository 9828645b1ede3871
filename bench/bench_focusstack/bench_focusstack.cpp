// Wall time and peak memory of stacking the synthetic 7-frame 2048 x 1536 JPEG series in a
// child process pinned to two CPUs (taskset -c 0,1), as a user's run would see them. Our
// side is tools/focus_stack_demo; the peer is a `focus-stack` executable (FOCUS_STACK_BIN
// or PATH) run on the same files with --threads=2. Without the peer the figures are held
// against the limits the peer reached on the reference machine: 5.1 s and 0.65 GB.
// Counters: wall_s and peak_mb of each side, and "ratio" (ours / peer, or ours / limit).
// addImageFusion times one fusion of the automated run, which stalls the GUI thread, at
// 1920 x 1080 and 2592 x 1944; its "ratio" is against a 500 ms stall.
#include "BenchSupport.h"
#include "FocusSeries.h"
#include "Imaging/FocusStackingEngine.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double limitSeconds = 5.1;
constexpr double limitMegabytes = 0.65 * 1024;

struct ChildRun
{
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;
};

ChildRun runPinned(const std::vector<std::string> &command)
{
    std::vector<std::string> full = {"taskset", "-c", "0,1"};
    full.insert(full.end(), command.begin(), command.end());
    std::vector<char *> arguments;
    for (std::string &argument : full)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return run;
    if (child == 0) {
        if (!std::getenv("BENCH_VERBOSE")) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
        }
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string peerProgram()
{
    if (const char *configured = std::getenv("FOCUS_STACK_BIN"))
        return configured;
    return std::system("command -v focus-stack > /dev/null 2>&1") == 0 ? "focus-stack" : std::string();
}

const std::vector<std::string> &seriesFiles()
{
    static const std::vector<std::string> files = [] {
        char pattern[] = "/tmp/bench_focusstack-XXXXXX";
        const char *folder = mkdtemp(pattern);
        if (!folder)
            return std::vector<std::string>();
        const cv::Size size(BenchSupport::workSize(2048, 512), BenchSupport::workSize(1536, 384));
        return FocusSeries(size, 7).write(folder, "jpg");
    }();
    return files;
}

void stackSeries(benchmark::State &state)
{
    const std::vector<std::string> &files = seriesFiles();
    if (files.empty()) {
        state.SkipWithError("cannot write the focus series");
        return;
    }
    const std::string folder = files.front().substr(0, files.front().rfind('/'));
    std::vector<std::string> ours = {FOCUS_STACK_DEMO, folder + "/ours.jpg"};
    ours.insert(ours.end(), files.begin(), files.end());
    const std::string peer = peerProgram();
    std::vector<std::string> theirs = {peer, "--threads=2", "--output=" + folder + "/peer.jpg"};
    theirs.insert(theirs.end(), files.begin(), files.end());

    ChildRun our;
    ChildRun their;
    for (auto _ : state) {
        our = runPinned(ours);
        if (!our.ok) {
            state.SkipWithError("focus_stack_demo failed");
            return;
        }
        if (!peer.empty())
            their = runPinned(theirs);
        state.SetIterationTime(our.seconds);
    }
    state.counters["wall_s"] = our.seconds;
    state.counters["peak_mb"] = our.peakMegabytes;
    if (their.ok) {
        state.counters["peer_wall_s"] = their.seconds;
        state.counters["peer_peak_mb"] = their.peakMegabytes;
        state.counters["ratio"] = our.seconds / their.seconds;
    } else {
        state.counters["limit_s"] = limitSeconds;
        state.counters["limit_mb"] = limitMegabytes;
        state.counters["ratio"] = our.seconds / limitSeconds;
        state.counters["peak_ratio"] = our.peakMegabytes / limitMegabytes;
    }
}

void addImageFusion(benchmark::State &state)
{
    const FocusSeries series(cv::Size(int(state.range(0)), int(state.range(1))), 2);
    double seconds = 0;
    for (auto _ : state) {
        FocusStackingEngine engine;
        engine.addImage(series.frames()[0]);
        const auto start = std::chrono::steady_clock::now();
        engine.addImage(series.frames()[1]);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    state.counters["ms_per_fusion"] = 1000.0 * seconds / double(state.iterations());
    state.counters["ratio"] = 1000.0 * seconds / double(state.iterations()) / 500.0;
}

} // namespace

BENCHMARK(addImageFusion)->Args({1920, 1080})->Args({2592, 1944})->UseManualTime()->Iterations(BenchSupport::iterations(5))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(stackSeries)->UseManualTime()->Iterations(BenchSupport::iterations(3))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
