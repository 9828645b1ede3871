// One VISCA command with its interface clear (two exchanges) through the driver, over a
// pty to the simulator at zero latency, against the same two exchanges made by a bare
// client that reads whole buffers. "ratio" is driver time / raw time in the same run;
// "ms_per_command" the driver's own time.
#include "BenchSupport.h"
#include "Camera/CameraControl.h"
#include "Platform/Serial/SerialDeviceMap.h"

#include "CameraSimulator.h"
#include "RawSerialClient.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void viscaCommand(benchmark::State &state)
{
    QTemporaryDir folder;
    CameraSimulator camera(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    if (!camera.start(folder.filePath(QStringLiteral("com3")))) {
        state.SkipWithError("no pty");
        return;
    }
    SerialDeviceMap::registerPort(3, camera.devicePath());

    double driverSeconds = 0;
    double rawSeconds = 0;
    {
        ControlSoftware::CameraControl driver({3});
        if (!driver.openPort(3)) {
            state.SkipWithError("the simulator did not answer");
            return;
        }
        // The raw client shares the tty (it takes no lock); while it talks the driver
        // reads nothing, so each side gets its own replies.
        RawSerialClient raw;
        raw.open(camera.devicePath());
        const QByteArray clear = hex("81 01 00 01 FF");
        const QByteArray zoom = hex("81 01 04 47 01 0B 07 0E FF");
        int zoomTenths = 20;
        for (auto _ : state) {
            const auto start = Clock::now();
            const bool sent = driver.setZoomPosition(zoomTenths);
            const auto middle = Clock::now();
            benchmark::DoNotOptimize(sent);
            zoomTenths = zoomTenths == 20 ? 25 : 20;

            const auto rawStart = Clock::now();
            raw.send(clear);
            raw.readMessages(1, 1000);
            raw.send(zoom);
            raw.readMessages(2, 1000);
            const auto end = Clock::now();

            driverSeconds += std::chrono::duration<double>(middle - start).count();
            rawSeconds += std::chrono::duration<double>(end - rawStart).count();
            state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
        }
    }
    state.counters["ratio"] = rawSeconds > 0 ? driverSeconds / rawSeconds : 0;
    state.counters["ms_per_command"] = 1000 * driverSeconds / double(state.iterations());
    SerialDeviceMap::clear();
}

} // namespace

BENCHMARK(viscaCommand)->UseManualTime()->Iterations(BenchSupport::iterations(200))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
