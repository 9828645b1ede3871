// Field-of-view computations of the camera control object on the pool.
//
// poolComputation: one computation end to end (snapshot on the GUI thread, correction
// store read and computation on the pool, queued apply and signal), against a bare open
// of the correction store plus one value() in the same run, which dominates it;
// "store_ratio" must stay at most 3. "handover_us" is an empty pool run with a queued
// return, waited for the same way, in the same loop: the two thread hand-overs alone;
// "ratio_past_handover" is what the computation costs beyond them against the store read.
// directComputation: the same computation on the GUI thread, as the main window's direct
// calls run it (what the pool adds is the difference).
// sliderDrag: 100 schedulings 2 ms apart, as a fast drag of the zoom slider gives them;
// "longest_wait_ms" is the longest the GUI thread waited for the previous computation
// (limit 20 ms).
#include "BenchQtMain.h"
#include "BenchSupport.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/Control.h"
#include "Camera/CorrectionFactors.h"
#include "Platform/Serial/ISerialPortEnumerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class NoPorts : public ISerialPortEnumerator
{
public:
    QVector<SerialPortEntry> availablePorts() const override { return {}; }
};

// A P70 found without a port: the set-up runs, readings fail, nothing is sent.
class FoundP70 : public Control
{
public:
    FoundP70() : Control(std::make_unique<NoPorts>(), SerialAccess()) {}
    void checkPorts(std::atomic_bool *) override
    {
        cameraFound = true;
        cameraType = 1;
    }
};

std::unique_ptr<CameraControls> setUpControls()
{
    auto controls = std::make_unique<CameraControls>(nullptr, new FoundP70);
    bool updated = false;
    QObject::connect(controls.get(), &CameraControls::cameraControlsUpdated, [&updated]() { updated = true; });
    while (!updated)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    controls->fovComputation.waitForFinished();
    QCoreApplication::processEvents();
    // A store with a few families' factors, as a user's would hold.
    for (int position = 10; position <= 300; position += 5)
        CorrectionFactors(QStringLiteral("K70")).save(position, 0, 1.01);
    CorrectionFactors(QStringLiteral("P70")).save(10, 0, 1.02);
    return controls;
}

void poolComputation(benchmark::State &state)
{
    const auto controls = setUpControls();
    int received = 0;
    QObject::connect(controls.get(), &CameraControls::setAutoCalibration, [&received]() { ++received; });
    double computation = 0;
    double storeRead = 0;
    double handOver = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int before = received;
        controls->scheduleFovComputation();
        while (received == before) {
            controls->fovComputation.waitForFinished();
            QCoreApplication::processEvents();
        }
        computation += clock.nsecsElapsed();

        clock.restart();
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(QStringLiteral("VeridanErrorFunction")));
        benchmark::DoNotOptimize(store->value(QStringLiteral("P70/Z10L0")));
        storeRead += clock.nsecsElapsed();

        clock.restart();
        bool returned = false;
        QFuture<void> empty = QtConcurrent::run([&returned, &controls]() {
            QMetaObject::invokeMethod(controls.get(), [&returned]() { returned = true; }, Qt::QueuedConnection);
        });
        while (!returned) {
            empty.waitForFinished();
            QCoreApplication::processEvents();
        }
        handOver += clock.nsecsElapsed();
    }
    state.counters["computation_us"] = computation / 1e3 / state.iterations();
    state.counters["store_read_us"] = storeRead / 1e3 / state.iterations();
    state.counters["store_ratio"] = computation / storeRead;
    state.counters["handover_us"] = handOver / 1e3 / state.iterations();
    state.counters["ratio_past_handover"] = (computation - handOver) / storeRead;
}

void sliderDrag(benchmark::State &state)
{
    const auto controls = setUpControls();
    const int schedulings = BenchSupport::workSize(100, 10);
    double longest = 0;
    for (auto _ : state) {
        for (int i = 0; i < schedulings; ++i) {
            QElapsedTimer clock;
            clock.start();
            controls->scheduleFovComputation();
            longest = std::max(longest, clock.nsecsElapsed() / 1e6);
            QElapsedTimer gap;
            gap.start();
            while (gap.elapsed() < 2)
                QCoreApplication::processEvents();
        }
        controls->fovComputation.waitForFinished();
        QCoreApplication::processEvents();
    }
    state.counters["longest_wait_ms"] = longest;
}

} // namespace

void directComputation(benchmark::State &state)
{
    const auto controls = setUpControls();
    for (auto _ : state)
        controls->readCameraValues();
}
BENCHMARK(directComputation)->Unit(benchmark::kMicrosecond)->MinTime(BenchSupport::minTime(0.5));
BENCHMARK(poolComputation)->Unit(benchmark::kMicrosecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(sliderDrag)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(3));

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv, BenchSupport::Home::Fresh);
}
