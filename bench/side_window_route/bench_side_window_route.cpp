// Frames routed to an open "Interval Display" window, and the opening of each side window.
// "route" delivers 1,000 synthetic 1920 x 1080 RGB888 frames through a direct connection
// to the window's updateScene(uchar*), as the main window routes the capture controller's
// frames, against 1,000 bare memcpy copies of the frame (ratio limit 1.5: one copy per
// frame is the window's contract). "open/<window>" times making and showing a window up to
// its first picture (the first live frame for the two live windows), against one show() of
// an empty top-level widget.
#include "BenchPaired.h"
#include "BenchSupport.h"

#include "Compare/Dxf/DxfWindow.h"
#include "Compare/ImageComparisonWidget.h"
#include "Compare/LiveComparisonWidget.h"
#include "Compare/OverlayComparisonWidget.h"
#include "View/VeridanViewHandler.h"

#include <QApplication>
#include <QGraphicsScene>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

QSize frameSize()
{
    return BenchSupport::smokeMode() ? QSize(640, 480) : QSize(1920, 1080);
}

std::vector<uchar> frameBytes(QSize size)
{
    std::vector<uchar> bytes(size_t(size.width()) * size.height() * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uchar(i % 253);
    return bytes;
}

// Stands for the capture controller: one signal, connected directly as the route does.
class FrameSource : public QObject
{
    Q_OBJECT

signals:
    void updateVideoSignal(uchar *frame);
};

void route(benchmark::State &state)
{
    const QSize size = frameSize();
    const int frames = BenchSupport::workSize(1000, 10);
    OverlayComparisonWidget window;
    window.show();
    window.setFrameSize(size.width(), size.height());
    window.startLive();
    FrameSource source;
    QObject::connect(&source, &FrameSource::updateVideoSignal, &window, &OverlayComparisonWidget::updateScene,
                     Qt::DirectConnection);
    std::vector<uchar> frame = frameBytes(size);
    std::vector<uchar> target(frame.size());
    BenchSupport::paired(
        state,
        [&] {
            for (int i = 0; i < frames; ++i)
                emit source.updateVideoSignal(frame.data());
        },
        [&] {
            for (int i = 0; i < frames; ++i) {
                std::memcpy(target.data(), frame.data(), frame.size());
                benchmark::DoNotOptimize(target.data());
            }
        },
        1.5);
}

void showEmpty()
{
    QWidget empty;
    empty.resize(800, 600);
    empty.show();
    QCoreApplication::processEvents();
}

void openOverlay()
{
    const QSize size = frameSize();
    std::vector<uchar> frame = frameBytes(size);
    OverlayComparisonWidget window;
    window.show();
    window.setFrameSize(size.width(), size.height());
    window.startLive();
    window.updateLiveScene(frame.data());
    window.updateLiveScene();
    QCoreApplication::processEvents();
}

void openDxf()
{
    const QSize size = frameSize();
    std::vector<uchar> frame = frameBytes(size);
    DxfWindow window(nullptr, 0.01, QStringLiteral("mm"));
    window.show();
    window.setFrameSize(size.width(), size.height());
    window.startLive();
    window.updateLiveScene(frame.data());
    window.updateLiveScene();
    QCoreApplication::processEvents();
}

void openCompare()
{
    const QSize size = frameSize();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    ImageComparisonWidget window;
    window.show();
    window.changeScene(picture);
    QCoreApplication::processEvents();
}

void openLiveCompare()
{
    const QSize size = frameSize();
    QGraphicsScene liveScene(0, 0, size.width(), size.height());
    VeridanViewHandler liveView(&liveScene);
    {
        LiveComparisonWidget window;
        window.attachLiveImage(&liveView, size.width(), size.height());
        window.show();
        QCoreApplication::processEvents();
        window.closeWindow();
    }
}

void open(benchmark::State &state, void (*opening)())
{
    BenchSupport::paired(state, opening, showEmpty, 0.0);
}

} // namespace

BENCHMARK(route)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(5));
BENCHMARK_CAPTURE(open, overlay, openOverlay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(10));
BENCHMARK_CAPTURE(open, dxf, openDxf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(10));
BENCHMARK_CAPTURE(open, compare, openCompare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(10));
BENCHMARK_CAPTURE(open, live_compare, openLiveCompare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(10));

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "bench_side_window_route.moc"
