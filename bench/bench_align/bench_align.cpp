// Feature alignment, stitching and ruler scale, each held against a peer or a limit
// measured in the same run. Every case times our call and its peer alternately on the
// same input; counters ours_ms, peer_ms and ratio (ours / peer), or ratio against a limit.
// - Alignment (1080p, 4K): ImageEditing::automaticPictureAlignment against the bare OpenCV
//   chain (grey, resize, SIFT on both, FLANN k = 2 with the ratio test, findHomography,
//   Lanczos warp); limit 1.1.
// - Stitching of the three turned views: automaticImageStitching against a bare
//   cv::Stitcher::stitch (PANORAMA, no wave correction); limit 1.15. Crop times the crop alone.
// - applyCorrection at 1080p and 4K, on all cores and on 2 threads: ratio of the 4K time to
//   the 1080p time (limit 4.5; linear work gives 4); the 4K time under 1 s.
// - getPictureScale at 1080p (a figure only).
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "ImagingFixtures.h"

#include "Imaging/CameraCalibration.h"
#include "Imaging/ImageAlignment.h"
#include "Imaging/ImageEditing.h"

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>

namespace {

using BenchSupport::millisecondsOf;
using BenchSupport::paired;

// Any height other than 2160 gives the 1080p size.
cv::Size frameSize(int height)
{
    return height == 2160 ? cv::Size(3840, 2160) : cv::Size(1920, 1080);
}

// The same two pictures in both forms: matrices for the bare chain, QImages for our call, so no
// conversion falls into the measured time.
struct AlignmentPair
{
    cv::Mat reference, moving;
    QImage referenceImage, movingImage;
};

// Built on the first request for a height and kept until the program ends. The lookup itself
// creates an empty entry, which is why an empty reference means "not made yet". References into a
// std::map stay valid when other heights are added later.
const AlignmentPair &alignmentPair(int height)
{
    static std::map<int, AlignmentPair> pairs;
    AlignmentPair &pair = pairs[height];
    if (pair.reference.empty()) {
        pair.reference = ImagingFixtures::alignmentTexture(frameSize(height));
        pair.moving = ImagingFixtures::warped(
            pair.reference, ImagingFixtures::similarityAboutCentre(pair.reference.size(), 10.0, 1.05, {20, -15}));
        pair.referenceImage = ImageEditing::Mat2QImage(pair.reference);
        pair.movingImage = ImageEditing::Mat2QImage(pair.moving);
    }
    return pair;
}

// Brings moving onto reference: features are matched on reduced grey pictures, while the final
// warp works on the full-size colour picture.
cv::Mat bareAlignmentChain(const cv::Mat &reference, const cv::Mat &moving)
{
    // 1920 x 1080 is reduced to 1440 x 810, and 3840 x 2160 to 1920 x 1080.
    const double s = reference.cols <= 1920 ? 0.75 : 0.5;
    cv::Mat referenceGrey, movingGrey;
    cv::cvtColor(reference, referenceGrey, cv::COLOR_BGR2GRAY);
    cv::cvtColor(moving, movingGrey, cv::COLOR_BGR2GRAY);
    cv::resize(referenceGrey, referenceGrey, cv::Size(), s, s, cv::INTER_LINEAR);
    cv::resize(movingGrey, movingGrey, cv::Size(), s, s, cv::INTER_LINEAR);
    // The leading 0 sets no cap on the number of features; the other values are OpenCV's defaults,
    // written out.
    cv::Ptr<cv::SIFT> sift = cv::SIFT::create(0, 3, 0.04, 10, 1.6);
    std::vector<cv::KeyPoint> movingPoints, referencePoints;
    cv::Mat movingDescriptors, referenceDescriptors;
    sift->detectAndCompute(movingGrey, cv::noArray(), movingPoints, movingDescriptors);
    sift->detectAndCompute(referenceGrey, cv::noArray(), referencePoints, referenceDescriptors);
    std::vector<std::vector<cv::DMatch>> neighbours;
    // Moving is the query side and reference the train side. The index lookups below and the
    // direction of the homography depend on this order.
    cv::FlannBasedMatcher().knnMatch(movingDescriptors, referenceDescriptors, neighbours, 2);
    std::vector<cv::Point2f> source, destination;
    // Keeps a match only if it is clearly better than the runner-up: with a second distance of 300
    // the best must be under 225, so 200 stays and 230 goes. The search may return fewer than two
    // neighbours, hence the size check.
    for (const auto &pair : neighbours)
        if (pair.size() == 2 && pair[0].distance < 0.75f * pair[1].distance) {
            source.push_back(movingPoints[size_t(pair[0].queryIdx)].pt);
            destination.push_back(referencePoints[size_t(pair[0].trainIdx)].pt);
        }
    // The 3-pixel tolerance is measured in the reduced pictures: 4 pixels of the full frame at s =
    // 0.75, 6 at s = 0.5.
    cv::Mat h = cv::findHomography(source, destination, cv::RANSAC, 3.0, cv::noArray(), 2000, 0.995);
    const cv::Mat scale = (cv::Mat_<double>(3, 3) << 1 / s, 0, 0, 0, 1 / s, 0, 0, 0, 1);
    // The homography was found between reduced pictures. For full-size points it has to scale down
    // by s, map, and scale up again; a shift of 15 pixels found at s = 0.75 thus becomes 20.
    // Without this the warp would shift too little.
    h = scale * h * scale.inv();
    cv::Mat warped;
    cv::warpPerspective(moving, warped, h, reference.size(), cv::INTER_LANCZOS4, cv::BORDER_CONSTANT);
    return warped;
}

// The benchmark argument is the picture height. The pair is fetched before the timing, so making
// it is not measured.
void alignment(benchmark::State &state)
{
    const AlignmentPair &pair = alignmentPair(int(state.range(0)));
    paired(
        state,
        [&] {
            // A failed alignment marks the case as an error, so the time of a call that gave up
            // early is not taken for a good figure.
            bool ok = true;
            benchmark::DoNotOptimize(ImageEditing::automaticPictureAlignment(pair.referenceImage, pair.movingImage, ok));
            if (!ok)
                state.SkipWithError("alignment failed");
        },
        [&] { benchmark::DoNotOptimize(bareAlignmentChain(pair.reference, pair.moving)); }, 1.1);
}

// Made once and shared by the stitching and crop cases, so both work on the same views.
const std::vector<cv::Mat> &views()
{
    static const std::vector<cv::Mat> turned = ImagingFixtures::standardTurnedViews();
    return turned;
}

void stitching(benchmark::State &state)
{
    paired(
        state,
        [&] {
            // Copies the matrix headers only; the pixels stay shared with views(). Our call thus
            // gets a list of its own at little cost.
            std::vector<cv::Mat> pictures = views();
            bool ok = false;
            benchmark::DoNotOptimize(ImageEditing::automaticImageStitching(pictures, ok));
            if (!ok)
                state.SkipWithError("stitching failed");
        },
        [&] {
            // A new stitcher every round, so its set-up counts in the peer's time.
            cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
            stitcher->setWaveCorrection(false);
            cv::Mat panorama;
            stitcher->stitch(views(), panorama);
            benchmark::DoNotOptimize(panorama.data);
        },
        1.15);
}

void crop(benchmark::State &state)
{
    // Stitched once, before the timed loop starts, so the loop does not include the stitching.
    static const cv::Mat stitched = [] {
        cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
        stitcher->setWaveCorrection(false);
        cv::Mat panorama;
        stitcher->stitch(views(), panorama);
        return panorama;
    }();
    for (auto _ : state) {
        // The crop changes the matrix it is given, so each round needs a fresh copy. The clone
        // lies inside the loop and is part of the reported time.
        cv::Mat panorama = stitched.clone();
        ImageAlignment::cropToInnerRectangle(panorama);
        benchmark::DoNotOptimize(panorama.data);
    }
    state.counters["panorama_px"] = double(stitched.total());
}

// One picture per height, made on first use. Callers must clone it before changing it, since later
// rounds read the same pixels.
const cv::Mat &ruler(int height)
{
    static std::map<int, cv::Mat> rulers;
    cv::Mat &picture = rulers[height];
    if (picture.empty()) {
        ImagingFixtures::RulerOptions options;
        options.size = frameSize(height);
        picture = ImagingFixtures::rulerPicture(options);
    }
    return picture;
}

// Times one correction on a fresh clone of the ruler; cloning and switching the output stay
// outside the measured call.
double correctionMilliseconds(int height)
{
    cv::Mat picture = ruler(height).clone();
    float scale = 0.f, deviation = 0.f;
    // Its progress lines would drown the table.
    std::streambuf *output = std::cout.rdbuf(nullptr);
    const double ms = millisecondsOf([&] {
        CameraCalibration::applyCorrection(picture, 1.f, float(picture.rows / 2), "mm", &scale, &deviation);
    });
    // A stream without a buffer is in a bad state and drops what is written. The old buffer must
    // be back and the state cleared before the table is printed.
    std::cout.rdbuf(output);
    std::cout.clear();
    return ms;
}

// 1080p and 4K alternately, so both see the same machine load.
void applyCorrection(benchmark::State &state)
{
    // OpenCV's thread count holds for the whole process. It is restored after the loop, or the
    // cases that follow would run on 2 threads as well.
    const int previousThreads = cv::getNumThreads();
    if (state.range(0) > 0)
        cv::setNumThreads(int(state.range(0)));
    const bool large = !BenchSupport::smokeMode();
    double hd = 0.0, uhd = 0.0;
    for (auto _ : state) {
        const double hdTime = correctionMilliseconds(1080);
        hd += hdTime;
        if (large)
            uhd += correctionMilliseconds(2160);
        // Only the 1080p time becomes the iteration time; the 4K time shows up in the counters
        // alone.
        state.SetIterationTime(hdTime / 1000.0);
    }
    cv::setNumThreads(previousThreads);
    const double n = double(state.iterations());
    state.counters["ms_1080"] = hd / n;
    if (large) {
        state.counters["ms_4k"] = uhd / n;
        // The ratio of the sums equals the ratio of the means, as both have the same number of
        // rounds: 900 ms against 200 ms gives 4.5, just at the limit.
        state.counters["ratio"] = uhd / hd;
        state.counters["limit"] = 4.5;
    }
}

void pictureScale(benchmark::State &state)
{
    const AlignmentPair &pair = alignmentPair(1080);
    // The magnification asked for is 1.5, the figure to hold the scale counter against. That
    // counter shows the result of the last round.
    static const cv::Mat zoomed = ImagingFixtures::warped(
        pair.reference, ImagingFixtures::similarityAboutCentre(pair.reference.size(), 0.0, 1.5, {}));
    double scale = 0.0;
    for (auto _ : state) {
        const double ms = millisecondsOf([&] { scale = ImageEditing::getPictureScale(pair.reference, zoomed); });
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["scale"] = scale;
}

// Smoke mode leaves the 4K alignment out altogether. The crop case has no manual time, so the
// library's own clock measures its whole loop body.
void registerCases()
{
    const int repeats = BenchSupport::iterations(5);
    auto *aligned = benchmark::RegisterBenchmark("alignment", alignment)->Arg(1080);
    if (!BenchSupport::smokeMode())
        aligned->Arg(2160);
    aligned->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("stitching", stitching)
        ->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("crop", crop)->Iterations(BenchSupport::iterations(20))->Unit(benchmark::kMillisecond);
    // Argument: OpenCV's thread count (0: all cores).
    benchmark::RegisterBenchmark("applyCorrection", applyCorrection)
        ->Arg(0)->Arg(2)->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("getPictureScale", pictureScale)
        ->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// The logging rule is set before anything logs through Qt, which keeps debug lines out of the
// table.
int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    registerCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
