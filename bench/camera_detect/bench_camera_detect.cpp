// The whole port check of the camera facade over ptys, one detection per iteration:
// a P70 simulator on the only listed port or after two silent ones (the fixed waits of
// one find are about 120 ms: two 50 ms sweep waits and the 20 ms after opening), and one
// or three silent ports, each probed once by both protocols under the probe time-out.
// "seconds" is the detection time, "fixed_wait_ratio" the time over the 120 ms of waits;
// compare the silent figures with findP70's of the same run. Two have a limit a user waits
// for: three silent ports 2 s, the P70 after two silent ones 2.5 s ("ratio" is the time
// over it, at most 1).
// Smoke mode stops the silent detections after 100 ms.
#include "BenchSupport.h"
#include "Camera/Control.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "CameraSimulator.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Sets the flag after ms unless the detection ended first.
class AbortTimer
{
public:
    AbortTimer(std::atomic_bool &flag, int ms)
    {
        if (ms <= 0)
            return;
        worker = std::thread([this, &flag, ms]() {
            std::unique_lock<std::mutex> lock(mutex);
            if (!ended.wait_for(lock, std::chrono::milliseconds(ms), [this]() { return done; }))
                flag = true;
        });
    }
    ~AbortTimer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        ended.notify_all();
        if (worker.joinable())
            worker.join();
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread worker;
};

// silentPorts silent ports, then the P70 when withCamera; limitSeconds 0 for none.
void detect(benchmark::State &state, bool withCamera, int silentPorts, double limitSeconds)
{
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CameraSimulator>> cameras;
    QStringList entries;
    CameraSimulator::Faults silent;
    silent.silent = true;
    const int count = silentPorts + (withCamera ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        cameras.push_back(std::make_unique<CameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast));
        if (i < silentPorts)
            cameras.back()->setFaults(silent);
        if (!cameras.back()->start(folder.filePath(QStringLiteral("port%1").arg(i)))) {
            state.SkipWithError("no pty");
            return;
        }
        entries << QStringLiteral("COM%1=%2").arg(3 + i).arg(cameras.back()->devicePath());
    }
    qputenv(SerialPortEnumerator::portsVariable, entries.join(QLatin1Char(';')).toLocal8Bit());

    const int abortAfterMs = !withCamera && BenchSupport::smokeMode() ? 100 : 0;
    double seconds = 0;
    int found = 0;
    for (auto _ : state) {
        Control control;
        std::atomic_bool abort {false};
        const auto start = Clock::now();
        {
            AbortTimer timer(abort, abortAfterMs);
            control.checkPorts(&abort);
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += elapsed;
        found += control.cameraFound ? 1 : 0;
        state.SetIterationTime(elapsed);
    }
    qunsetenv(SerialPortEnumerator::portsVariable);
    if (withCamera && found != int(state.iterations())) {
        state.SkipWithError("the P70 simulator was not found");
        return;
    }
    const double perDetection = seconds / double(state.iterations());
    state.counters["seconds"] = perDetection;
    state.counters["fixed_wait_ratio"] = perDetection / 0.120;
    if (limitSeconds > 0) {
        state.counters["ratio"] = perDetection / limitSeconds;
        state.counters["limit"] = 1.0;
    }
}

void findP70(benchmark::State &state)
{
    const int silent = int(state.range(0));
    detect(state, true, silent, silent == 2 ? 2.5 : 0.0);
}

void silentPorts(benchmark::State &state)
{
    const int silent = int(state.range(0));
    detect(state, false, silent, silent == 3 ? 2.0 : 0.0);
}

} // namespace

BENCHMARK(findP70)->Arg(0)->Arg(2)->UseManualTime()->Iterations(BenchSupport::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(silentPorts)->Arg(1)->Arg(3)->UseManualTime()->Iterations(BenchSupport::iterations(3))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
