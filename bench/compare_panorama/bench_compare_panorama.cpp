// The "Compare Image" window's panorama: three overlapping crops of a seeded texture
// stitched through stitchPanorama(true) (message boxes replaced), held against a bare
// cv::Stitcher::create(PANORAMA)->stitch of the same three matrices in the same run
// (counters ours_ms, peer_ms, ratio, limit 1.1).
// Smoke mode: 800 x 300 texture cut into 400 x 300 crops, one iteration.
#include "BenchPaired.h"
#include "BenchQtMain.h"
#include "BenchSupport.h"
#include "ImagingFixtures.h"

#include "Compare/ImageComparisonWidget.h"
#include "Imaging/ImageEditing.h"

#include <benchmark/benchmark.h>

#include <opencv2/stitching.hpp>

namespace {

class QuietWindow : public ImageComparisonWidget
{
protected:
    void showStitchingMessage(const QString &) override {}
};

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

    BenchSupport::paired(
        state,
        [&] {
            window.stitchPanorama(true);
            benchmark::DoNotOptimize(window.panoramaImage());
            window.stitchPanorama(false);
        },
        [&] {
            cv::Mat panorama;
            cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
            benchmark::DoNotOptimize(stitcher->stitch(crops, panorama));
        },
        1.1);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("compare/panorama_vs_bare_stitcher", panoramaAgainstBareStitcher)
        ->UseManualTime()->Iterations(BenchSupport::iterations(5))->Unit(benchmark::kMillisecond);
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
