// countObjectsByColor on a 3840 × 2160 picture with 2,000 blue blobs against the bare
// OpenCV calls on the same pixels (colour conversion, range threshold, opening, contour
// search, areas and boxes), timed alternately in the same run. Limit: 1.1×.
// suppressOverlaps on 5,000 crowded boxes is reported on its own.
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "Measurements/Items/ColorObjectCounting.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <opencv2/imgproc.hpp>

namespace {

// The first six values are the lower and upper bounds of hue, saturation and value. They must stay
// equal to the inRange bounds in bareOpenCv, or the two sides would count different pixels. The
// last two, radius and minimum area, are replaced for each run.
const SegmentationValues blueRange(100, 140, 150, 255, 150, 255, 0, 0);

QImage blobPicture()
{
    const int width = BenchSupport::workSize(3840, 640);
    const int height = BenchSupport::workSize(2160, 360);
    const int blobs = BenchSupport::workSize(2000, 60);
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    QRandomGenerator random(2000);
    for (int i = 0; i < blobs; ++i) {
        // Red and green stay below 40 and blue lies between 180 and 254, which keeps each blob
        // inside blueRange, while the white ground has no saturation and falls outside. Blobs may
        // overlap, so the number of objects found can be lower than the number drawn.
        painter.setBrush(QColor(random.bounded(40), random.bounded(40), 180 + random.bounded(75)));
        const int radius = 4 + random.bounded(20);
        painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)), radius, radius);
    }
    return picture;
}

// Drawn on the first call and then shared, so all radius and area combinations work on the same
// pixels.
const QImage &picture()
{
    static const QImage shared = blobPicture();
    return shared;
}

// The calls the count is made of, on a view of the same pixels.
size_t bareOpenCv(const QImage &image, int radius, int minimumArea)
{
    // The row stride is passed because QImage may pad its rows to a multiple of four bytes. The
    // view copies nothing, and the const_cast is harmless as long as the pixels are only read.
    const cv::Mat view(image.height(), image.width(), CV_8UC3, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    cv::Mat hsv;
    cv::cvtColor(view, hsv, cv::COLOR_RGB2HSV);
    cv::Mat mask;
    cv::inRange(hsv, cv::Scalar(100, 150, 150), cv::Scalar(140, 255, 255), mask);
    // Radius 0 gives a 1 x 1 element that leaves the mask as it is, 5 gives 11 x 11, and 100 gives
    // 201 x 201, far wider than a single blob, whose radius is at most 23.
    const int side = 2 * radius + 1;
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(side, side));
    cv::Mat eroded;
    cv::erode(mask, eroded, element);
    cv::Mat opened;
    cv::dilate(eroded, opened, element);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(opened, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Rect> boxes;
    for (const auto &contour : contours) {
        // The comparison is strict, so even a minimum of 0 drops contours without area, such as
        // single pixels.
        if (cv::contourArea(contour) > minimumArea)
            boxes.push_back(cv::boundingRect(contour));
    }
    return boxes.size();
}

void countAgainstOpenCv(benchmark::State &state)
{
    const int radius = int(state.range(0));
    const int minimumArea = int(state.range(1));
    SegmentationValues values = blueRange;
    std::get<6>(values) = radius;
    std::get<7>(values) = minimumArea;
    // Fetched before the timing starts, so that drawing the picture on first use is not counted.
    const QImage &image = picture();
    int found = 0;
    BenchSupport::paired(
        state, [&] { found = ColorObjectCounting::countObjectsByColor(image, values, 0).size(); },
        [&] { benchmark::DoNotOptimize(bareOpenCv(image, radius, minimumArea)); }, 1.1);
    state.counters["objects"] = found;
}

// The boxes are built once from a fixed seed, with sides from 4 to 63 pixels, and each iteration
// works on the same set. The kept counter comes from the last iteration.
void suppressCrowdedBoxes(benchmark::State &state)
{
    const int count = BenchSupport::workSize(5000, 200);
    QRandomGenerator random(5000);
    std::vector<cv::Rect> boxes;
    for (int i = 0; i < count; ++i)
        boxes.emplace_back(random.bounded(3840), random.bounded(2160), 4 + random.bounded(60), 4 + random.bounded(60));
    size_t kept = 0;
    for (auto _ : state) {
        kept = ColorObjectCounting::suppressOverlaps(boxes, ColorObjectCounting::overlapThreshold).size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["boxes"] = count;
    state.counters["kept"] = double(kept);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const int repeats = BenchSupport::iterations(10);
    auto *counting = benchmark::RegisterBenchmark("countObjectsByColor_vs_opencv", countAgainstOpenCv);
    // Three radii times two minimum areas give six runs, each with its own pair of arguments.
    for (int radius : {0, 5, 100}) {
        for (int minimumArea : {0, 50})
            counting->Args({radius, minimumArea});
    }
    counting->Iterations(repeats)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("suppressOverlaps_5000", suppressCrowdedBoxes)
        ->Iterations(BenchSupport::iterations(50))
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
