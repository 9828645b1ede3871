// Cost of the picture/matrix conversions that live frame averaging runs on every frame.
// Each case times the conversion and a plain OpenCV peer doing the same work, interleaved
// in the same loop; the figure is the "ratio" counter (conversion time / peer time).
#include "Imaging/ImageEditing.h"

#include <QImage>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The random bytes are written as RGB888 first and converted last, so the result has the requested
// format whatever its pixel layout.
QImage noisyPicture(int width, int height, QImage::Format format)
{
    cv::Mat pixels(height, width, CV_8UC3);
    // For integer matrices the upper bound of randu is exclusive, so the channel values run from 0
    // to 254.
    cv::randu(pixels, cv::Scalar::all(0), cv::Scalar::all(255));
    QImage image(width, height, QImage::Format_RGB888);
    // Copied row by row because QImage pads its scan lines to a multiple of 4 bytes while the
    // matrix packs its rows. At width 1366 a row is 4098 bytes in the matrix but 4100 in the
    // picture.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels.ptr(y), size_t(width) * 3);
    return image.convertToFormat(format);
}

cv::Mat noisyFrame(int width, int height)
{
    cv::Mat frame(height, width, CV_8UC3);
    cv::randu(frame, cv::Scalar::all(0), cv::Scalar::all(255));
    return frame;
}

// What the conversion to a picture must at least do: exchange the channels and copy
// the result into a picture's buffer.
void peerMatToPicture(const cv::Mat &frame, QImage &target)
{
    cv::Mat rgb;
    cv::cvtColor(frame, rgb, cv::COLOR_BGR2RGB);
    // One block copy needs a target whose lines carry no padding and whose size equals the
    // frame's. The registered widths satisfy this: 1920 * 3 = 5760 and 3840 * 3 = 11520, both
    // multiples of 4.
    std::memcpy(target.bits(), rgb.data, rgb.total() * rgb.elemSize());
    benchmark::DoNotOptimize(target.bits());
}

// Sums the milliseconds of both sides over all iterations; report() turns the sums into counters
// once the loop has ended.
struct Timing
{
    double candidate = 0;
    double peer = 0;

    template <typename Candidate, typename Peer>
    void run(Candidate &&candidateCall, Peer &&peerCall)
    {
        // The middle time stamp ends one call and starts the other, so both run back to back under
        // the same conditions. Objects local to a callable are destroyed inside its span, so
        // freeing them counts too.
        const auto start = Clock::now();
        candidateCall();
        const auto middle = Clock::now();
        peerCall();
        const auto end = Clock::now();
        candidate += std::chrono::duration<double, std::milli>(middle - start).count();
        peer += std::chrono::duration<double, std::milli>(end - middle).count();
    }

    void report(benchmark::State &state) const
    {
        const double calls = double(state.iterations());
        state.counters["ms_per_call"] = candidate / calls;
        state.counters["peer_ms"] = peer / calls;
        // Above 1 the conversion is slower than its peer: 6 ms against 4 ms gives 1.5. The
        // framework's own time column covers both calls together, so it can't replace this figure.
        state.counters["ratio"] = candidate / peer;
    }
};

void pictureToMatrixRgb888(benchmark::State &state)
{
    const QImage image = noisyPicture(int(state.range(0)), int(state.range(1)), QImage::Format_RGB888);
    // A header over the picture's own pixels, without a copy, so image must outlive it. The cast
    // is there because cv::Mat takes a non-const pointer; the view is just read. Passing
    // bytesPerLine keeps padded lines aligned.
    const cv::Mat view(image.height(), image.width(), CV_8UC3, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    Timing timing;
    for (auto _ : state) {
        timing.run(
            [&] {
                cv::Mat converted = ImageEditing::QImage2Mat(image, true);
                benchmark::DoNotOptimize(converted.data);
            },
            [&] {
                // Declared inside the callable so that the peer allocates its result on each call.
                cv::Mat converted;
                cv::cvtColor(view, converted, cv::COLOR_RGB2BGR);
                benchmark::DoNotOptimize(converted.data);
            });
    }
    timing.report(state);
}

void matrixToPicture(benchmark::State &state)
{
    const cv::Mat frame = noisyFrame(int(state.range(0)), int(state.range(1)));
    // Allocated once outside the loop, so the peer's time holds no picture allocation.
    QImage target(frame.cols, frame.rows, QImage::Format_RGB888);
    Timing timing;
    for (auto _ : state) {
        timing.run(
            [&] {
                QImage picture = ImageEditing::Mat2QImage(frame);
                benchmark::DoNotOptimize(picture.constBits());
            },
            [&] { peerMatToPicture(frame, target); });
    }
    timing.report(state);
}

void mergeFrames(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const int count = int(state.range(2));
    std::vector<cv::Mat> frames;
    std::vector<cv::Mat> peerFrames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(noisyFrame(width, height));
        // Deep copies, because the peer blends in place and would otherwise overwrite the pixels
        // that ImageEditing::mergeFrames reads.
        peerFrames.push_back(frames.back().clone());
    }
    QImage target(width, height, QImage::Format_RGB888);
    Timing timing;
    for (auto _ : state) {
        timing.run(
            [&] {
                QImage blend = ImageEditing::mergeFrames(frames);
                benchmark::DoNotOptimize(blend.constBits());
            },
            [&] {
                // Copying a cv::Mat shares its pixels, so the blend is written into the first peer
                // frame and carries over to the next iteration; the amount of work stays the same.
                // Starting from fresh frames, three of them get the weights 0.49, 0.21 and 0.3.
                cv::Mat accumulator = peerFrames.front();
                for (int i = 1; i < count; ++i)
                    cv::addWeighted(accumulator, 0.7, peerFrames[size_t(i)], 0.3, 0.0, accumulator);
                peerMatToPicture(accumulator, target);
            });
    }
    timing.report(state);
}

void silentMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

BENCHMARK(pictureToMatrixRgb888)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(matrixToPicture)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
// The arguments are width, height and number of frames, read back as range(0), range(1) and
// range(2).
BENCHMARK(mergeFrames)
    ->Args({1920, 1080, 3})
    ->Args({1920, 1080, 5})
    ->Args({3840, 2160, 3})
    ->Args({3840, 2160, 5})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The conversions trace each call; keep the figures readable.
    qInstallMessageHandler(silentMessages);
    // Initialize removes the flags it knows from argv, so whatever is left is a mistyped option
    // and ends the run with code 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
