// The main window's event filter on a watched tool button: hover and mouse-move events,
// the most frequent ones, against a filter that returns false at once, in the same run
// (limit 1.5×). addWaitTime(200) is reported as a ratio to 200 ms (limit 1.1).
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// Returning false lets the event go on to the button, so what this filter adds is little more than
// the virtual call.
class PassingFilter : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *) override { return false; }
};

class BenchWindow : public MainWindowCameraControls
{
public:
    QToolButton *watchedButton() const { return sideMenu->compareButton; }
};

// Built on the first call, which has to come after QApplication exists, and shared from then on.
// The pointer is not reset when main deletes the window, so nothing may call this afterwards.
BenchWindow *window()
{
    static BenchWindow *shared = [] {
        auto *made = new BenchWindow;
        made->setAttribute(Qt::WA_DontShowOnScreen);
        return made;
    }();
    return shared;
}

// Even steps send the hover event, odd ones the mouse move: a count of 1,000 gives 500 of each.
// sendEvent delivers synchronously and takes no ownership, so two events on the stack serve the
// whole loop.
void deliver(QObject *target, int count)
{
    QHoverEvent hover(QEvent::HoverMove, QPointF(4, 4), QPointF(3, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    for (int i = 0; i < count; ++i) {
        QCoreApplication::sendEvent(target, i % 2 ? static_cast<QEvent *>(&move) : static_cast<QEvent *>(&hover));
    }
}

void filterAgainstPassing(benchmark::State &state)
{
    const int count = BenchSupport::workSize(1000000, 1000);
    QToolButton *watched = window()->watchedButton();
    PassingFilter passing;
    // The same button, its handling and style included; only the filter differs.
    const auto withPassingFilter = [&] {
        // The window's filter is taken off for the peer's pass and put back at the end, because
        // the candidate's next pass relies on it. The four calls fall into the peer's time, which
        // is negligible beside a million events.
        watched->removeEventFilter(window());
        watched->installEventFilter(&passing);
        deliver(watched, count);
        watched->removeEventFilter(&passing);
        watched->installEventFilter(window());
    };
    BenchSupport::paired(state, [&] { deliver(watched, count); }, withPassingFilter, 1.5);
    state.counters["events"] = count;
}

// Averages the waits and divides by the requested time: five waits of 200 ms taking 1,050 ms
// together average 210 ms and give a ratio of 1.05. The limit is just reported beside it; nothing
// here compares the two.
void waitTime(benchmark::State &state)
{
    const int ms = BenchSupport::smokeMode() ? 20 : 200;
    double total = 0.0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        VeridanMainWindow::addWaitTime(ms);
        total += double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["ratio"] = total / double(state.iterations()) / ms;
    state.counters["limit"] = 1.1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("eventFilter_hover_move_vs_passing", filterAgainstPassing)
        ->Iterations(BenchSupport::iterations(5))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("addWaitTime_200ms", waitTime)
        ->Iterations(BenchSupport::iterations(5))
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    // The window has to go while the application still exists. If a command-line filter ran the
    // wait benchmark alone, this call first builds the window and then deletes it.
    delete window();
    return 0;
}
