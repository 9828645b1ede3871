// The default calibrations of the lens presets at 1920 px on a USB microscope camera with
// a learned correction stored for each of the ten presets.
//
// withCorrections: the window's setDefCalibration, the factors looked up in the hash
// loaded with the window; "ratio" is its time over the same work with a constant 1.0 in
// place of the lookup (the main store's unit read and the ten defaults), timed in the same
// run; it must stay at most 1.2.
// loadCorrections: constructing CalibrationCorrection, which reads the 40 keys.
#include "BenchQtMain.h"
#include "BenchSupport.h"
#include "App/VeridanCustom.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/CalibrationCorrection.h"
#include "Measurements/MagnificationList.h"

#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString device = QStringLiteral("Orvane 2.0MP Camera");
constexpr int frameWidth = 1920;

void storeCorrections()
{
    CalibrationCorrection correction;
    double factor = 1.01;
    for (const QString &name : CalibrationCorrection::names()) {
        for (int type = 0; type < 4; ++type)
            correction.saveCorrection(name, type, factor);
        factor += 0.01;
    }
}

class BenchWindow : public MainWindowCameraControls
{
public:
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop(); // no live video here
        deviceName = device;
    }
    // setDefCalibration's work with a constant in place of the correction lookup.
    void constantDefaults()
    {
        QStringList names;
        for (QAction *action : magnification_group->actions())
            names << action->text();
        const int unitType =
            std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->value(QStringLiteral("Unit Type"), 0).toInt();
        MagnificationList::applyDefaults(
            frameWidth, deviceName, unitType, names, [](const QString &) { return 1.0; }, calibrations, units,
            defaultsPending);
    }
    double presetPixelSize(int index) const { return calibrations.value(index); }
};

void withCorrections(benchmark::State &state)
{
    storeCorrections();
    BenchWindow window;
    window.start();
    window.setDefCalibration(frameWidth);
    double corrected = 0;
    double constant = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window.setDefCalibration(frameWidth);
        corrected += clock.nsecsElapsed();
        benchmark::DoNotOptimize(window.presetPixelSize(3));
        clock.restart();
        window.constantDefaults();
        constant += clock.nsecsElapsed();
        benchmark::DoNotOptimize(window.presetPixelSize(3));
    }
    state.counters["corrected_us"] = corrected / 1e3 / double(state.iterations());
    state.counters["constant_us"] = constant / 1e3 / double(state.iterations());
    state.counters["ratio"] = corrected / constant;
}

void loadCorrections(benchmark::State &state)
{
    storeCorrections();
    for (auto _ : state) {
        const CalibrationCorrection correction;
        benchmark::DoNotOptimize(correction.factor(QStringLiteral("WD50"), 0));
    }
}

} // namespace

BENCHMARK(withCorrections)->Unit(benchmark::kMicrosecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(loadCorrections)->Unit(benchmark::kMicrosecond)->MinTime(BenchSupport::minTime(0.5));

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv, BenchSupport::Home::Fresh);
}
