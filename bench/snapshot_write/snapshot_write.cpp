// The snapshot writer's path: QImageWriter JPEG at quality 100 with optimized write and the
// eight picture text keys, on RGB888 frames of 1920 x 1080 and 3840 x 2160, against
// cv::imwrite of the same pixels at quality 100 with IMWRITE_JPEG_OPTIMIZE in the same run.
// Live video stands still for as long as the write takes.
#include "BenchSupport.h"
#include "Measurements/PictureMetadataBlock.h"
#include "View/MeasurementSettings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <map>

namespace {

// A camera-like frame: smooth shading with sensor noise, so the encoder has real work.
QImage cameraFrame(int width, int height)
{
    QImage frame(width, height, QImage::Format_RGB888);
    // A fixed seed, so the noise and with it the encoders' work repeat from run to run.
    QRandomGenerator random(8205);
    for (int y = 0; y < height; ++y) {
        uchar *line = frame.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // bounded(9) yields 0 to 8, so the noise is -4 to 4. One value serves all three
            // channels of a pixel.
            const int noise = int(random.bounded(9)) - 4;
            // At width 1920 the last column gives 1919 * 200 / 1920 + 30 = 229, so red stays
            // within 26 to 233 with noise and the bounds are not reached.
            line[3 * x] = uchar(qBound(0, (x * 200) / width + 30 + noise, 255));
            line[3 * x + 1] = uchar(qBound(0, (y * 180) / height + 40 + noise, 255));
            line[3 * x + 2] = uchar(qBound(0, ((x + y) * 120) / (width + height) + 60 + noise, 255));
        }
    }
    return frame;
}

// The same pixels in two channel orders: RGB for QImageWriter and BGR, which cv::imwrite expects.
struct Frame
{
    QImage rgb;
    cv::Mat bgr;
};

// Makes each frame once and hands out a reference, which stays valid because std::map does not
// move its elements when others are inserted.
const Frame &frameOf(int width, int height)
{
    static std::map<int, Frame> frames;
    // The key is the width alone, so a width must always come with the same height, as 1920 with
    // 1080 and 3840 with 2160 do here.
    Frame &frame = frames[width];
    if (frame.rgb.isNull()) {
        frame.rgb = cameraFrame(width, height);
        // This Mat only wraps the QImage's memory. It needs the line stride because QImage pads
        // lines to 4 bytes; cvtColor then writes into a buffer that frame.bgr owns.
        const cv::Mat rgb(height, width, CV_8UC3, frame.rgb.bits(), size_t(frame.rgb.bytesPerLine()));
        cv::cvtColor(rgb, frame.bgr, cv::COLOR_RGB2BGR);
    }
    return frame;
}

QTemporaryDir &folder()
{
    // One temporary directory for both benchmarks, removed with its files when the static object
    // is destroyed.
    static QTemporaryDir dir;
    return dir;
}

void snapshotWriter(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const Frame &frame = frameOf(width, height);
    MeasurementSettings sceneData;
    PictureMetadataBlock::Window window;
    window.sceneData = &sceneData;
    PictureMetadataBlock block(window);
    PictureMetadataBlock::Header header;
    header.device = QStringLiteral("Synthetic Camera");
    header.width = width;
    header.height = height;
    header.screenMagnification = QStringLiteral("1.0x");
    const QString path = folder().path() + QStringLiteral("/qt.jpg");
    for (auto _ : state) {
        // A new writer per iteration overwrites the same file, so setting the options and text
        // keys is part of the measured time.
        QImageWriter writer(path, "JPG");
        writer.setQuality(100);
        writer.setCompression(75);
        writer.setOptimizedWrite(true);
        // Has to come before write(), which stores the text set on the writer so far.
        block.saveHeader(&writer, header);
        if (!writer.write(frame.rgb))
            state.SkipWithError("QImageWriter failed");
    }
}

void opencvImwrite(benchmark::State &state)
{
    const Frame &frame = frameOf(int(state.range(0)), int(state.range(1)));
    const std::string path = QString(folder().path() + QStringLiteral("/cv.jpg")).toStdString();
    // A flat list of key and value pairs: quality 100, then optimization switched on.
    const std::vector<int> options{cv::IMWRITE_JPEG_QUALITY, 100, cv::IMWRITE_JPEG_OPTIMIZE, 1};
    for (auto _ : state) {
        // The conversion to BGR happened in frameOf before the loop, so only encoding and writing
        // the file are timed.
        if (!cv::imwrite(path, frame.bgr, options))
            state.SkipWithError("cv::imwrite failed");
    }
}

} // namespace

BENCHMARK(snapshotWriter)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(opencvImwrite)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
