// Filling the Magnifications and Calibration Manager's list with 500 user magnifications
// (the dialog not run) against a bare QListWidget fill of the same texts.
#include "App/VeridanCustom.h"
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QApplication>
#include <QListWidget>
#include <QSettings>
#include <QTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class ManagerWindow : public MainWindowCameraControls
{
public:
    // Has to run once before fill(), as it loads the settings the list is filled from. The timer
    // is stopped last, so that its ticks do not interfere with the measured fills.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
        deviceName = QStringLiteral("Orvane 2.0MP Camera");
    }
    void fill() { fillMagnificationList(); }
};

void BM_fillManagerList(benchmark::State &state)
{
    const int count = BenchSupport::workSize(500, 20);
    QStringList names;
    {
        // The block destroys the store before the window is made; QSettings writes its pending
        // changes at the latest then, so the window's own read finds the entries.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->clear();
        for (int k = 0; k < count; ++k) {
            names << QStringLiteral("Lens %1").arg(k);
            // The three keys of one magnification share the index k: for k = 7 they are MagNames/7
            // with "Lens 7", Calibrations/7 and Units/7.
            store->setValue(QStringLiteral("MagNames/%1").arg(k), names.last());
            store->setValue(QStringLiteral("Calibrations/%1").arg(k), 0.001);
            store->setValue(QStringLiteral("Units/%1").arg(k), QStringLiteral("mm"));
        }
    }
    ManagerWindow window;
    window.start();
    QListWidget bare;
    BenchSupport::paired(state, [&] { window.fill(); },
                         [&] {
                             // Without the clear, each pass would append another set of rows and
                             // the peer would slow down from pass to pass.
                             bare.clear();
                             for (const QString &name : names)
                                 bare.addItem(name);
                         },
                         3.0);
}

} // namespace

BENCHMARK(BM_fillManagerList)->UseManualTime()->Iterations(BenchSupport::iterations(200))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Both variables are set before any settings are opened, because the benchmark clears the
    // store it works on. The folder is declared before the application and so outlives it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
