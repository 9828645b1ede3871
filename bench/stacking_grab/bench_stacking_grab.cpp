// One grab of the automated focus-stacking pass in the main window (automateFocusStacking:
// the frame on screen taken, handed to the engine as a view of its B,G,R,A bits and fused
// into the running stack) against FocusStackingEngine::addImage alone on the B,G,R matrix
// of the same frame, alternately in the same loop. Both stacks already hold a first frame,
// so every step is one fusion. The figure is the "ratio" counter (grab / addImage); the
// limit is 1.3.
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "Imaging/FocusStackingEngine.h"
#include "Imaging/ImageEditing.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Video/LiveView/VeridanLiveScene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double limit = 1.3;

// A frame with sharp detail on its left half and a soft gradient elsewhere.
QImage testFrame(int width, int height)
{
    QImage frame(width, height, QImage::Format_RGB888);
    frame.fill(QColor(120, 120, 120));
    QPainter painter(&frame);
    for (int x = 0; x < width / 2; x += 8)
        painter.fillRect(x, 0, 4, height, QColor((x * 7) % 256, 200, 40));
    painter.fillRect(0, 0, width / 8, height / 8, Qt::red);
    painter.fillRect(0, height - height / 8, width / 8, height / 8, Qt::blue);
    return frame;
}

// The window in a pass, with the frame on screen and no camera behind it.
class GrabWindow : public MainWindowCameraControls
{
public:
    void showFrame(const QImage &frame)
    {
        liveScene->setLivePixmap(QPixmap::fromImage(frame));
        automatedStackingActive = true;
        stackingEngine = std::make_unique<FocusStackingEngine>();
        automateFocusStacking(); // the first frame starts the stack
    }
};

void stackingGrab(benchmark::State &state)
{
    const QSize size = BenchSupport::smokeMode() ? QSize(320, 180) : QSize(1920, 1080);
    const QImage frame = testFrame(size.width(), size.height());
    GrabWindow window;
    window.showFrame(frame);

    // The peer gets the frame on screen as a ready B,G,R matrix.
    const QImage onScreen = QPixmap::fromImage(frame).toImage();
    const cv::Mat matrix = ImageEditing::QImage2Mat(onScreen.convertToFormat(QImage::Format_RGB888), true);
    FocusStackingEngine engine;
    engine.addImage(matrix);

    BenchSupport::paired(
        state, [&] { window.automateFocusStacking(); }, [&] { engine.addImage(matrix); }, limit);
}

void silentMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

BENCHMARK(stackingGrab)->Iterations(BenchSupport::iterations(20))->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silentMessages);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
