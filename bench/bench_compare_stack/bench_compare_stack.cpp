// Difference detection and edge-based focus stacking at 1080p, each held against a peer
// chain measured in the same run on the same input (counters ours_ms, peer_ms, ratio, limit).
// - compareImages on a 1920 x 1080 pair against findAlignmentHomography, a Lanczos warp and
//   cv::quality::QualitySSIM::compute; limit 1.5.
// - FocusStacking of 10 picture files against reading each file and running the filters of
//   the measure (grey, bilateral 11/60/60, Laplacian CV_16S, Gaussian 35 sigma 30); limit
//   1.3. The enhanced mode against the same chain with the 101-pixel Gaussian.
// - Figures only: the 10 frames handed in as pictures (saved on the thread pool), and the
//   same 10 files through FocusStackingEngine::stackImages.
// Smoke mode: 640 x 360, 2 pictures, one iteration.
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "FocusSeries.h"
#include "ImagingFixtures.h"

#include "Imaging/FocusStacking.h"
#include "Imaging/FocusStackingEngine.h"
#include "Imaging/ImageAlignment.h"
#include "Imaging/ImageComparison.h"
#include "Imaging/ImageEditing.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/quality.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using BenchSupport::millisecondsOf;
using BenchSupport::paired;

// Used for the comparison pair and the focus series alike, so smoke mode shrinks both.
cv::Size frameSize()
{
    return BenchSupport::smokeMode() ? cv::Size(640, 360) : cv::Size(1920, 1080);
}

// The comparison's progress lines would drown the table.
class QuietOutput
{
public:
    // Without a buffer std::cout drops what is written to it. The old buffer is only borrowed here
    // and must be put back.
    QuietOutput() : saved(std::cout.rdbuf(nullptr)) {}
    ~QuietOutput()
    {
        // Runs on every way out of the scope, so the table can be printed afterwards. The missing
        // buffer had set the stream's bad state, which is cleared here.
        std::cout.rdbuf(saved);
        std::cout.clear();
    }

private:
    std::streambuf *saved;
};

// The same two pictures twice: matrices for the peer chain and QImages for our call, so converting
// them is not timed.
struct ComparisonPair
{
    ImagingFixtures::DifferencePair matrices;
    QImage first, second;
};

// Built on first use and then shared by all rounds. It is const, so a round that wants to change a
// picture has to work on its own copy.
const ComparisonPair &comparisonPair()
{
    static const ComparisonPair pair = [] {
        ComparisonPair made{ImagingFixtures::differencePair(frameSize(), 3), {}, {}};
        made.first = ImageEditing::Mat2QImage(made.matrices.first);
        made.second = ImageEditing::Mat2QImage(made.matrices.second);
        return made;
    }();
    return pair;
}

void compareImages(benchmark::State &state)
{
    const ComparisonPair &pair = comparisonPair();
    paired(
        state,
        [&] {
            QuietOutput quiet;
            // The copies share their pixels until one is written to. Marks drawn into them
            // therefore never reach the shared pair, and each round starts from unmarked pictures.
            QImage first = pair.first, second = pair.second;
            // Any other outcome is an error here: a comparison that ended early would otherwise
            // pass as a fast one.
            if (ImageComparison::compareImages(first, second) != ImageComparison::DifferencesMarked)
                state.SkipWithError("no differences marked");
        },
        [&] {
            // The first picture is the fixed one: the homography maps the second onto it, and the
            // warped result has its size, as the SSIM needs two pictures of equal size.
            const cv::Mat &reference = pair.matrices.first;
            const cv::Mat homography = ImageAlignment::findAlignmentHomography(reference, pair.matrices.second);
            cv::Mat warped, map;
            cv::warpPerspective(pair.matrices.second, warped, homography, reference.size(), cv::INTER_LANCZOS4,
                                cv::BORDER_CONSTANT);
            benchmark::DoNotOptimize(cv::quality::QualitySSIM::compute(reference, warped, map));
        },
        1.5);
}

// The series written once as JPEG files, as a camera or the gallery hands them in.
struct SeriesFiles
{
    // Deletes the folder and its files when destroyed. The only instance is static, so the files
    // last until the program ends.
    QTemporaryDir folder;
    std::vector<cv::Mat> frames;
    QStringList paths;
    // The same paths as in paths, in the string type that cv::imread and the stacking engine take.
    std::vector<std::string> stdPaths;
};

// Writes the series on the first call only. The frames are kept even if no file could be written,
// so the check on them does not start a second try, and callers that need files have to look at
// the paths.
const SeriesFiles &seriesFiles()
{
    static SeriesFiles files;
    if (files.frames.empty()) {
        const FocusSeries series(frameSize(), BenchSupport::workSize(10, 2));
        files.frames = series.frames();
        for (const std::string &path : series.write(files.folder.path().toStdString(), "jpg")) {
            files.paths << QString::fromStdString(path);
            files.stdPaths.push_back(path);
        }
    }
    return files;
}

// Reads and filters each file but merges nothing: the peer stands for the cost of decoding and
// measuring alone.
void peerMeasureChain(const std::vector<std::string> &paths, int kernel)
{
    for (const std::string &path : paths) {
        const cv::Mat picture = cv::imread(path, cv::IMREAD_COLOR);
        cv::Mat grey, smoothed, laplacian, measure;
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
        cv::bilateralFilter(grey, smoothed, 11, 60, 60, cv::BORDER_REPLICATE);
        // The signed 16-bit result keeps the negative responses, which 8 bits would cut to 0.
        cv::Laplacian(smoothed, laplacian, CV_16S, 3);
        // The window must be odd: 35 reaches 17 pixels to each side, 101 reaches 50. Sigma stays
        // 30 for both, so the small window cuts the bell off early.
        cv::GaussianBlur(laplacian, measure, cv::Size(kernel, kernel), 30, 30, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(measure.data);
    }
}

// Shared body of the two file cases. The flag picks the mode of our call, the peer's window (101
// or 35) and the limit: 1.3 for the normal mode, 0.0 for the enhanced one.
void stackFiles(benchmark::State &state, bool enhanced)
{
    const SeriesFiles &files = seriesFiles();
    if (files.paths.isEmpty()) {
        state.SkipWithError("cannot write the series");
        return;
    }
    paired(
        state,
        [&] {
            // A new object every round, so pictures do not pile up from one round to the next;
            // adding the files counts in our time as well as the stacking.
            FocusStacking stacking;
            stacking.enhanced = enhanced;
            for (const QString &path : files.paths)
                stacking.addImageFile(path);
            stacking.focusStack();
            benchmark::DoNotOptimize(stacking.result.data);
        },
        [&] { peerMeasureChain(files.stdPaths, enhanced ? 101 : 35); }, enhanced ? 0.0 : 1.3);
    state.counters["pictures"] = double(files.paths.size());
}

// The library registers functions that take the state alone, so this and the next one fix the
// flag.
void focusStackFiles(benchmark::State &state)
{
    stackFiles(state, false);
}

void focusStackEnhanced(benchmark::State &state)
{
    stackFiles(state, true);
}

// Needs only the frames in memory, so it does not check the paths. The conversion to QImage is
// done before the loop and is not timed.
void focusStackFrames(benchmark::State &state)
{
    const SeriesFiles &files = seriesFiles();
    std::vector<QImage> frames;
    for (const cv::Mat &frame : files.frames)
        frames.push_back(ImageEditing::Mat2QImage(frame));
    for (auto _ : state) {
        FocusStacking stacking;
        for (const QImage &frame : frames)
            stacking.addImage(frame);
        stacking.focusStack();
        benchmark::DoNotOptimize(stacking.result.data);
    }
    state.counters["pictures"] = double(frames.size());
}

// Has no peer and no limit. A new engine each round keeps one round's result out of the next.
void pyramidEngine(benchmark::State &state)
{
    const SeriesFiles &files = seriesFiles();
    for (auto _ : state) {
        FocusStackingEngine engine;
        engine.stackImages(files.stdPaths, nullptr);
        benchmark::DoNotOptimize(engine.result().data);
    }
    state.counters["pictures"] = double(files.stdPaths.size());
}

void registerCases()
{
    const int repeats = BenchSupport::iterations(5);
    benchmark::RegisterBenchmark("compareImages", compareImages)
        ->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FocusStacking/files", focusStackFiles)
        ->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FocusStacking/enhanced", focusStackEnhanced)
        ->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    // This case and the engine case run a plain loop without setting a time themselves, so the
    // library's own clock is used and UseManualTime must not be added.
    benchmark::RegisterBenchmark("FocusStacking/frames", focusStackFrames)
        ->Iterations(repeats)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FocusStackingEngine/files", pyramidEngine)
        ->Iterations(BenchSupport::iterations(2))->Unit(benchmark::kMillisecond);
}

} // namespace

// The logging rule is set before the application object exists, so it already holds for messages
// from Qt's start-up.
int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication application(argc, argv);
    registerCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
