// Rendering a 3840 x 2160 picture with 200 line and circle items for saving: straight into
// RGB888 against ARGB32_Premultiplied followed by the conversion to RGB888, same scene.
#include "BenchSupport.h"
#include "Gallery/MeasuredPictureRenderer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRandomGenerator>

namespace {

const QSize pictureSize(3840, 2160);

struct Scene
{
    // Fills the scene once. The order matters for stacking: the background pixmap is added first,
    // so the lines and ellipses are painted over it.
    Scene()
    {
        QImage background(pictureSize, QImage::Format_RGB32);
        for (int y = 0; y < background.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(background.scanLine(y));
            // At x = 100, y = 60 this gives red 300 & 255 = 44, green 44 and blue 100 ^ 60 = 88.
            for (int x = 0; x < background.width(); ++x)
                line[x] = qRgb((x * 3) & 255, (y * 5) & 255, (x ^ y) & 255);
        }
        scene.addItem(new QGraphicsPixmapItem(QPixmap::fromImage(background)));
        // The fixed seed gives the same number sequence in each run.
        QRandomGenerator random(206);
        const QPen pen(Qt::yellow, 3);
        // Each pass adds one line and one ellipse, so 100 passes make the 200 items.
        for (int i = 0; i < 100; ++i) {
            scene.addLine(random.bounded(3840), random.bounded(2160), random.bounded(3840),
                          random.bounded(2160), pen);
            // Ellipses are 10 to 249 wide and can reach x = 3599 + 249 = 3848, slightly past the
            // picture's edge.
            scene.addEllipse(random.bounded(3600), random.bounded(2000), random.bounded(240) + 10,
                             random.bounded(160) + 10, pen);
        }
        // An explicit rectangle keeps the scene at the picture's size; otherwise it would grow
        // with items that cross the edge.
        scene.setSceneRect(QRectF(QPointF(0, 0), pictureSize));
    }
    QGraphicsScene scene;
    QRectF target{QPointF(0, 0), pictureSize};
};

Scene &fixture()
{
    // Both benchmarks share this one scene, made on first use, when the QApplication needed for
    // pixmaps already exists.
    static Scene instance;
    return instance;
}

void renderRgb888(benchmark::State &state)
{
    Scene &s = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasuredPictureRenderer::renderToRgb888(s.scene, s.target, pictureSize));
}

void renderPremultipliedThenConvert(benchmark::State &state)
{
    Scene &s = fixture();
    for (auto _ : state) {
        // Allocated inside the loop, so the cost of the intermediate picture counts along with the
        // conversion.
        QImage picture(pictureSize, QImage::Format_ARGB32_Premultiplied);
        MeasuredPictureRenderer::render(s.scene, s.target, picture);
        benchmark::DoNotOptimize(picture.convertToFormat(QImage::Format_RGB888));
    }
}

} // namespace

BENCHMARK(renderRgb888)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(renderPremultipliedThenConvert)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
