// The painted overlays (grid, crosshair, magnification caption) of a 1920 x 1080 and a
// 3840 x 2160 scene, drawn as a fitted view does (scale 0.5) into an ARGB32 target, against
// the peer of drawing the scene-sized RGB32 frame itself into the same target, alternately
// in the same run ("ratio" overlays / frame, limit 2: any grid costs at most twice the
// frame's own paint).
//
// Arguments: scene width, grid size (0: the overlays without the caption at grid 100).
#include "App/StartUp.h"
#include "BenchPaired.h"
#include "View/MeasurementSettings.h"
#include "View/PictureWindowHost.h"
#include "View/VeridanSceneHandler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class BenchHost : public QObject, public PictureWindowHost
{
public:
    bool isFullScreenView() const override { return false; }
    void showZoomMenu() override {}
    void resetRectangle() override {}
    void fullScreenView() override {}
    void captureImageClicked() override {}
    void handleCameraKey(QKeyEvent *, bool) override {}
    void resultImageStacking(const QImage &) override {}
    QString currentMagnificationName() const override { return QStringLiteral("50x"); }
};

class BenchScene : public VeridanSceneHandler
{
public:
    using VeridanSceneHandler::VeridanSceneHandler;
    void deleteScene() override {}
    void paintForeground(QPainter *painter) { drawForeground(painter, sceneRect()); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override {}
};

QSize sceneSize(int width)
{
    return width == 3840 ? QSize(3840, 2160) : QSize(1920, 1080);
}

QImage framePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x * 3) & 255, (y * 5) & 255, (x ^ y) & 255);
    }
    return picture;
}

void overlays(benchmark::State &state)
{
    const QSize size = sceneSize(static_cast<int>(state.range(0)));
    const int grid = static_cast<int>(state.range(1));
    BenchHost host;
    MeasurementSettings settings;
    settings.gridSpacing = grid > 0 ? grid : 100;
    settings.overlayColor = QColor(0, 255, 0);
    settings.lineWidth = 1;
    settings.calibration = 0.005;
    settings.unit = QStringLiteral("mm");
    BenchScene scene(&host, &settings);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.showGrid();
    scene.showCross();
    if (grid > 0)
        scene.showCameraMagnification();
    QImage target(size / 2, QImage::Format_ARGB32);
    QPainter painter(&target);
    painter.scale(0.5, 0.5);
    const QImage picture = framePicture(size);
    QImage frameTarget(size / 2, QImage::Format_ARGB32);
    QPainter framePainter(&frameTarget);
    framePainter.scale(0.5, 0.5);
    BenchSupport::paired(
        state,
        [&] {
            painter.save();
            scene.paintForeground(&painter);
            painter.restore();
        },
        [&] { framePainter.drawImage(QPointF(0, 0), picture); }, 2.0);
}

} // namespace

BENCHMARK(overlays)
    ->Args({1920, 100})->Args({1920, 0})->Args({1920, 5})->Args({1920, 1})
    ->Args({3840, 100})->Args({3840, 0})->Args({3840, 5})->Args({3840, 1})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Scenes store the grid centre and log; neither may touch the user's files.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
