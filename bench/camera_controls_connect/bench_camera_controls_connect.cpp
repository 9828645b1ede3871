// Connecting the serial camera from the main window against a P70 simulator on a pty
// (no reply latency): from cameraSettings(true) until the window is in the connected
// state, against creating the camera control object directly and waiting for its
// cameraControlsUpdated() in the same run. "window_ratio" is the window's time over the
// direct one (at most 1.5: the window's side adds its 100 ms settle wait and little else).
#include "BenchSupport.h"
#include "Camera/CameraControls.h"
#include "MainWindow/MainWindowCameraControls.h"

#include "ListedCameraSimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class ConnectingWindow : public MainWindowCameraControls
{
public:
    bool connectedMode() const { return cameraSettingsMode; }
    bool hasControl() const { return cameraControls != nullptr; }
};

template<typename Done>
void waitFor(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

double directConnectMs()
{
    QElapsedTimer clock;
    clock.start();
    CameraControls controls;
    bool updated = false;
    QObject::connect(&controls, &CameraControls::cameraControlsUpdated, [&updated]() { updated = true; });
    waitFor([&updated]() { return updated; });
    const double elapsed = clock.nsecsElapsed() / 1e6;
    controls.fovComputation.waitForFinished();
    return elapsed;
}

double windowConnectMs(ConnectingWindow &window)
{
    QElapsedTimer clock;
    clock.start();
    window.cameraSettings(true);
    waitFor([&window]() { return window.connectedMode(); });
    const double elapsed = clock.nsecsElapsed() / 1e6;
    window.cameraSettings(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

void connectFromTheWindow(benchmark::State &state)
{
    ListedCameraSimulator simulator(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    ConnectingWindow window;
    window.readSettings();
    double direct = 0;
    double fromWindow = 0;
    for (auto _ : state) {
        direct += directConnectMs();
        fromWindow += windowConnectMs(window);
        if (window.hasControl()) {
            state.SkipWithError("the control outlived the disconnect");
            return;
        }
    }
    const double runs = double(state.iterations());
    state.counters["direct_ms"] = direct / runs;
    state.counters["window_ms"] = fromWindow / runs;
    state.counters["window_ratio"] = fromWindow / direct;
}

} // namespace

BENCHMARK(connectFromTheWindow)->Iterations(BenchSupport::iterations(5))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
