// Brightness and contrast of a 4000 × 3000 still picture through the measurement scene,
// against a QImage copy plus cv::LUT with one composed 256-entry table over the same
// picture's channels, the two timed alternately in the same run; in colour and in grey.
// Counters ours_ms, peer_ms, ratio = ours / peer; grey's limit 1.5.
#include "Measurements/BrightnessContrast.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "View/MeasurementSettings.h"

#include "BenchPaired.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsPixmapItem>

#include <opencv2/core.hpp>

#include <benchmark/benchmark.h>

namespace {

QSize pictureSize()
{
    return BenchSupport::smokeMode() ? QSize(64, 48) : QSize(4000, 3000);
}

QImage picture()
{
    QImage image(pictureSize(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x + y) & 255);
    }
    return image;
}

struct Scene
{
    explicit Scene(bool grey)
    {
        scene.setSceneRect(QRectF(QPointF(), pictureSize()));
        scene.addPixmap(QPixmap::fromImage(picture()));
        scene.storeBackground();
        if (grey)
            scene.blackAndWhite(true);
    }

    QObject window;
    MeasurementSettings settings;
    VeridanMeasurementsHandler scene{&window, &settings};
};

void adjustAgainstPeer(benchmark::State &state, bool grey)
{
    Scene s(grey);
    const QImage source = grey ? picture().convertToFormat(QImage::Format_Grayscale8) : picture();
    const int type = grey ? CV_8UC1 : CV_8UC4;
    int brightness = 0;
    BenchSupport::paired(
        state,
        [&] {
            // A slider on the move: another position each time.
            brightness = (brightness + 7) % 50;
        },
        [&] { s.scene.changeBrightnessAndContrast(brightness, 140); },
        [&] {
            const BrightnessContrast::Table table = BrightnessContrast::table(brightness, 140);
            cv::Mat lut(1, 256, type);
            for (int i = 0; i < 256; ++i) {
                if (grey)
                    lut.at<uchar>(0, i) = table[i];
                else
                    lut.at<cv::Vec4b>(0, i) = cv::Vec4b(table[i], table[i], table[i], table[i]);
            }
            QImage copy = source.copy();
            cv::Mat pixels(copy.height(), copy.width(), type, copy.bits(), static_cast<size_t>(copy.bytesPerLine()));
            cv::LUT(pixels, lut, pixels);
            benchmark::DoNotOptimize(copy.constBits());
        },
        grey ? 1.5 : 0.0);
}

void BM_AdjustColour(benchmark::State &state) { adjustAgainstPeer(state, false); }
void BM_AdjustGrey(benchmark::State &state) { adjustAgainstPeer(state, true); }

BENCHMARK(BM_AdjustColour)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(BM_AdjustGrey)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
