// The "Compare Image" window's panorama: three overlapping crops of a seeded texture
// stitched through stitchPanorama(true) (message boxes replaced), held against a bare
// cv::Stitcher::create(PANORAMA)->stitch of the same three matrices in the same run
// (counters ours_ms, peer_ms, ratio, limit 1.1).
// Smoke mode: 800 x 300 texture cut into 400 x 300 crops, one iteration.
#include "BenchSupport.h"
#include "ImagingFixtures.h"

#include "Compare/ImageComparisonWidget.h"
#include "Imaging/ImageEditing.h"

#include <benchmark/benchmark.h>

#include <opencv2/stitching.hpp>

#include <QApplication>

#include <chrono>
#include <functional>

namespace {

class QuietWindow : public ImageComparisonWidget
{
protected:
    void showStitchingMessage(const QString &) override {}
};

double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void panoramaAgainstBareStitcher(benchmark::State &state)
{
    const cv::Size crop = BenchSupport::smokeMode() ? cv::Size(400, 300) : cv::Size(800, 600);
    const cv::Mat scene = ImagingFixtures::alignmentTexture(cv::Size(crop.width * 2, crop.height), 5);
    std::vector<cv::Mat> crops;
    for (int i = 0; i < 3; ++i)
        crops.push_back(scene(cv::Rect(i * crop.width / 2, 0, crop.width, crop.height)).clone());

    QuietWindow window;
    window.fourViewFunc();
    for (const cv::Mat &picture : crops)
        window.changeScene(ImageEditing::Mat2QImage(picture));

    double oursTotal = 0.0, peerTotal = 0.0;
    for (auto _ : state) {
        const double ours = millisecondsOf([&] {
            window.stitchPanorama(true);
            benchmark::DoNotOptimize(window.panoramaImage());
            window.stitchPanorama(false);
        });
        peerTotal += millisecondsOf([&] {
            cv::Mat panorama;
            cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
            benchmark::DoNotOptimize(stitcher->stitch(crops, panorama));
        });
        oursTotal += ours;
        state.SetIterationTime(ours / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursTotal / n;
    state.counters["peer_ms"] = peerTotal / n;
    state.counters["ratio"] = oursTotal / peerTotal;
    state.counters["limit"] = 1.1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("compare/panorama_vs_bare_stitcher", panoramaAgainstBareStitcher)
        ->UseManualTime()->Iterations(BenchSupport::iterations(5))->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
