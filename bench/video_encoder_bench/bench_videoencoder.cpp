// Encoding speed of VideoWrite against the ffmpeg command line with the same settings
// on the same 120 full-HD frames, and the frames the recorder's queue drops at 30 fps.

#include "BenchSupport.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "Video/Recording/VideoWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <thread>
#include <vector>

namespace {

// The ffmpeg arguments below repeat the size and the rate as the texts 1920x1080 and 30, so change
// them together.
constexpr int frameWidth = 1920;
constexpr int frameHeight = 1080;
const int frameCount = BenchSupport::workSize(120, 10);
constexpr int framesPerSecond = 30;

QTemporaryDir &workFolder()
{
    // Created on first use, which is in main before any benchmark runs, and deleted with its
    // contents at exit.
    static QTemporaryDir folder;
    return folder;
}

// A diagonal pattern that moves 6 pixels a frame, with fixed-seed noise on top.
const std::vector<cv::Mat> &frames()
{
    // Built once and shared by the cases. A frame takes 1920 * 1080 * 3 = 6,220,800 bytes, so 120
    // of them hold about 746 MB in memory.
    static const std::vector<cv::Mat> made = [] {
        std::vector<cv::Mat> pictures;
        std::mt19937 random(20260314);
        std::uniform_int_distribution<int> noise(-12, 12);
        for (int n = 0; n < frameCount; ++n) {
            cv::Mat frame(frameHeight, frameWidth, CV_8UC3);
            for (int y = 0; y < frameHeight; ++y) {
                auto *row = frame.ptr<uchar>(y);
                for (int x = 0; x < frameWidth; ++x) {
                    // The division makes bands 4 pixels wide that repeat every 1024 pixels. At x +
                    // y = 120, frame 0 gives 120 / 4 = 30 and frame 1 gives 126 / 4 = 31.
                    const int wave = ((x + y + 6 * n) / 4) % 256;
                    // One noise value serves all three channels of a pixel. It can push a sum to
                    // -12 or 267, so each channel is clamped before the cast to uchar, which would
                    // otherwise wrap around.
                    const int shade = noise(random);
                    row[3 * x] = uchar(std::clamp(wave + shade, 0, 255));
                    row[3 * x + 1] = uchar(std::clamp(255 - wave + shade, 0, 255));
                    row[3 * x + 2] = uchar(std::clamp((y + 3 * n) % 256 + shade, 0, 255));
                }
            }
            pictures.push_back(frame);
        }
        return pictures;
    }();
    return made;
}

QString rawFramesFile()
{
    // Written once, on the first call; later repetitions of the ffmpeg case read the same file.
    static const QString path = [] {
        const QString file = workFolder().filePath(QStringLiteral("frames.rgb"));
        QFile raw(file);
        if (raw.open(QIODevice::WriteOnly)) {
            // Each matrix was allocated whole, so its rows follow each other without padding and
            // one write of total() * elemSize() bytes stores the frame as rawvideo expects it.
            for (const cv::Mat &frame : frames())
                raw.write(reinterpret_cast<const char *>(frame.data),
                          qint64(frame.total() * frame.elemSize()));
        }
        return file;
    }();
    return path;
}

// Filled by RatioReporter while the benchmarks run and read by main afterwards, with the benchmark
// function's name as the key.
std::map<std::string, double> framesPerSecondByBenchmark;

void BM_VideoWrite(benchmark::State &state)
{
    const QByteArray file = workFolder().filePath(QStringLiteral("videowrite.avi")).toUtf8();
    // Builds the frames outside the timed loop, so that the first iteration is not charged for
    // them.
    frames();
    for (auto _ : state) {
        // A new writer for each iteration, so that setting it up and destroying it count in the
        // time, as starting and ending the process do for ffmpeg.
        VideoWrite writer;
        if (!writer.Init(frameWidth, frameHeight, framesPerSecond, file.constData(), 2)) {
            state.SkipWithError("VideoWrite::Init failed");
            return;
        }
        for (const cv::Mat &frame : frames())
            writer.writeFrame(frame);
    }
    // The library multiplies the value by the iterations and divides by the time: 120 frames in 2
    // iterations that take 4 s together give 60 fps.
    state.counters["fps"] =
        benchmark::Counter(double(frameCount), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FfmpegCommandLine(benchmark::State &state)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // A skipped run leaves no median in the map, so main then prints no ratio line.
    if (ffmpeg.isEmpty()) {
        state.SkipWithError("ffmpeg not found: no peer to compare with");
        return;
    }
    // rawFramesFile() is called while this list is built, so the input is on disk before timing
    // starts. The -y flag lets each iteration overwrite the output of the one before.
    const QStringList arguments = {
        QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
        QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
        QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"),
        QStringLiteral("1920x1080"), QStringLiteral("-r"), QStringLiteral("30"),
        QStringLiteral("-i"), rawFramesFile(), QStringLiteral("-c:v"), QStringLiteral("libx264"),
        QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-tune"),
        QStringLiteral("zerolatency"), QStringLiteral("-crf"), QStringLiteral("23"),
        QStringLiteral("-qcomp"), QStringLiteral("0.5"), QStringLiteral("-profile:v"),
        QStringLiteral("high422"), QStringLiteral("-level"), QStringLiteral("51"),
        QStringLiteral("-thread_type"), QStringLiteral("slice"), QStringLiteral("-threads"),
        QStringLiteral("0"), QStringLiteral("-sws_flags"), QStringLiteral("fast_bilinear"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        workFolder().filePath(QStringLiteral("commandline.avi"))};
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(ffmpeg, arguments);
        // Waits without a time limit. The result is also false when the process could not be
        // started, and the exit code covers an encoding that failed.
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
    state.counters["fps"] =
        benchmark::Counter(double(frameCount), benchmark::Counter::kIsIterationInvariantRate);
}

// Counts the frames the writer encodes, so that dropped = accepted - encoded.
class CountingRecorder : public VeridanVideoWrite
{
public:
    // Waits here and not only in the base class: once this destructor has ended, the override and
    // the counter are gone, and a frame still in the queue could no longer be counted.
    ~CountingRecorder() override { waitUntilIdle(); }
    // Atomic because encoding may run on another thread than the benchmark, which reads it.
    std::atomic<int> encoded{0};

protected:
    void encodeQueuedFrame(const cv::Mat &frame) override
    {
        // Counted after the base call returns, so a frame still being encoded is not included.
        VeridanVideoWrite::encodeQueuedFrame(frame);
        ++encoded;
    }
};

// 10 s of live video: every 1/30 s a frame is posted to the pool, as the live view does.
void BM_RecorderQueueAt30Fps(benchmark::State &state)
{
    const QString prefix = workFolder().path() + QStringLiteral("/live");
    const std::vector<cv::Mat> &pictures = frames();
    // 10 s at 30 fps are 300 frames, also in smoke mode, where only the number of different
    // pictures shrinks.
    const int framesToFeed = 10 * framesPerSecond;
    for (auto _ : state) {
        int accepted = 0;
        int encoded = 0;
        {
            CountingRecorder recorder;
            if (!recorder.initializeVideo(prefix, frameWidth, frameHeight, framesPerSecond, 2)) {
                state.SkipWithError("initializeVideo failed");
                return;
            }
            // Whole microseconds: 1000000 / 30 gives 33333, so 300 frames are due 0.1 ms short of
            // 10 s.
            const auto period = std::chrono::microseconds(1000000 / framesPerSecond);
            auto due = std::chrono::steady_clock::now();
            for (int n = 0; n < framesToFeed; ++n) {
                std::this_thread::sleep_until(due);
                // Advances from the last due time and not from the present, so one late wake-up
                // does not delay the frames after it. This comes before the readiness check, so
                // that a refused frame still uses up its slot.
                due += period;
                if (!recorder.readyForFrame)
                    continue;
                // Copying a cv::Mat shares the pixels and counts the reference, so the task's own
                // copy keeps them valid at little cost. The index wraps: with 120 pictures, frame
                // 125 shows picture 5.
                const cv::Mat frame = pictures[size_t(n) % pictures.size()];
                QtConcurrent::run(QThreadPool::globalInstance(), [&recorder, frame] {
                    recorder.addFrame(frame.data, frame.cols, frame.rows);
                });
            }
            // The posted tasks hold a reference to recorder, so they must all end before it leaves
            // scope; the accepted count is also final only then.
            QThreadPool::globalInstance()->waitForDone();
            accepted = recorder.acceptedFrameCount();
            encoded = recorder.encoded;
        }
        // With 300 fed, 290 accepted and 285 encoded, dropped is 5 and not_handed_over is 10.
        state.counters["fed"] = framesToFeed;
        state.counters["accepted"] = accepted;
        state.counters["dropped"] = accepted - encoded;
        state.counters["not_handed_over"] = framesToFeed - accepted;
    }
}

// Console output plus the frame rates kept for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const auto fps = run.counters.find("fps");
            // Aggregates need at least two repetitions. Smoke mode runs one, so nothing is stored
            // and no ratio is printed.
            if (!run.error_occurred && fps != run.counters.end() && run.aggregate_name == "median")
                framesPerSecondByBenchmark[run.run_name.function_name] = fps->second.value;
        }
    }
};

} // namespace

// Repeated and interleaved, so that load from elsewhere on the machine falls on both alike;
// the ratio compares the medians.
BENCHMARK(BM_VideoWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchSupport::iterations(2))
    ->Repetitions(BenchSupport::iterations(5))->ReportAggregatesOnly(true);
// Real time, because the encoding happens in a child process whose CPU time this process's own
// timer would not show.
BENCHMARK(BM_FfmpegCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchSupport::iterations(2))
    ->Repetitions(BenchSupport::iterations(5))->ReportAggregatesOnly(true);
// One iteration is enough, since it lasts ten seconds. Most of that is sleep, which only real time
// includes.
BENCHMARK(BM_RecorderQueueAt30Fps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    // The recorder writes the main settings store: keep it away from the user's own.
    const QString home = workFolder().path();
    // Set before the application object and the first recorder exist, so that settings paths are
    // not worked out from the old values.
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    QCoreApplication application(argc, argv);

    // A copy of argv with one more flag. The flag comes after the user's own, and its text is a
    // writable local array because the library takes char pointers that are not const.
    std::vector<char *> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ours = framesPerSecondByBenchmark.find("BM_VideoWrite");
    const auto peer = framesPerSecondByBenchmark.find("BM_FfmpegCommandLine");
    // Both medians are needed, and a peer rate of zero is excluded from the division. At 90 fps
    // against 100 the ratio is 0.9. It is only printed; the exit code stays 0.
    if (ours != framesPerSecondByBenchmark.end() && peer != framesPerSecondByBenchmark.end()
        && peer->second > 0) {
            std::cout << "VideoWrite " << ours->second << " fps, ffmpeg command line " << peer->second
                  << " fps (medians), ratio " << ours->second / peer->second
                  << " (target >= 0.9)\n";
    }
    return 0;
}
