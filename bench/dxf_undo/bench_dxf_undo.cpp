// The DXF history under a held arrow key: every step records the positions, scales and
// pens of the whole drawing and then moves it by one unit. "record" times recordStep
// against "copy", which copies the same positions, scales and pens into plain vectors in
// the same loop ("ratio" is record / copy, limit 1.3); "undo" times undoing every step. "rss_growth_MB"
// is the resident memory the recorded history added.
#include "BenchQtMain.h"
#include "BenchSupport.h"

#include "Compare/Dxf/QLineItem.h"
#include "Compare/Dxf/UndoFramework.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int itemCount()
{
    return BenchSupport::workSize(10000, 100);
}

int stepCount()
{
    return BenchSupport::workSize(300, 3);
}

// The second number in statm is the resident set in pages, counted here as 4096 bytes each: 25600
// pages give 100 MB. If the file cannot be read, both numbers stay 0 and so does the result.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

// The items belong to owned; items and pens hold plain pointers to them, valid only as long as the
// Drawing lives. Moving a unique_ptr into the vector, or the vector growing, does not move the
// item itself.
struct Drawing
{
    std::vector<std::unique_ptr<QLineItem>> owned;
    QList<QGraphicsItem *> items;
    QHash<QGraphicsItem *, QPen> pens;

    explicit Drawing(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto line = std::make_unique<QLineItem>(QLineF(i, 0, i + 10, 10));
            // The hue repeats after 360 items, so item 370 has hue 10. Neighbouring items
            // therefore have different pens.
            line->setPen(QPen(QColor::fromHsv(i % 360, 255, 255), 2));
            items.append(line.get());
            pens.insert(line.get(), line->pen());
            owned.push_back(std::move(line));
        }
    }

    // Adds 1 to the y of each item, so no two recorded steps hold the same positions. qAsConst
    // keeps the loop from detaching the list, which would copy it while another list shares its
    // data.
    void moveUp()
    {
        for (QGraphicsItem *item : qAsConst(items))
            item->moveBy(0, 1);
    }
};

// The three vectors run in parallel: entry i of each belongs to item i of the list copied.
struct PlainStep
{
    QVector<QPointF> positions;
    QVector<double> scales;
    QVector<QPen> pens;
};

// Reserving first leaves one allocation per vector. The cast is unchecked, so the list may hold
// only QLineItem objects. Copying a QPen shares its data and does not duplicate it.
PlainStep copyStep(const QList<QGraphicsItem *> &items)
{
    PlainStep step;
    step.positions.reserve(items.size());
    step.scales.reserve(items.size());
    step.pens.reserve(items.size());
    for (QGraphicsItem *item : items) {
        step.positions.append(item->pos());
        step.scales.append(item->scale());
        step.pens.append(static_cast<QLineItem *>(item)->pen());
    }
    return step;
}

void recordAgainstCopy(benchmark::State &state)
{
    double recordSeconds = 0;
    double copySeconds = 0;
    double growth = 0;
    for (auto _ : state) {
        Drawing drawing(itemCount());
        // Declared after the drawing, so it is destroyed before the items it was given.
        UndoFramework undo;
        std::vector<PlainStep> plain;
        const double before = residentMegabytes();
        for (int step = 0; step < stepCount(); ++step) {
            const auto start = Clock::now();
            undo.recordStep(drawing.items, drawing.pens, UndoRecord::RestoreState);
            const auto recorded = Clock::now();
            plain.push_back(copyStep(drawing.items));
            const auto copied = Clock::now();
            recordSeconds += std::chrono::duration<double>(recorded - start).count();
            copySeconds += std::chrono::duration<double>(copied - recorded).count();
            // The move comes after both clock readings and counts for neither side. Record and
            // copy thus see the same state: in step 5, counted from 0, each item is at y = 5.
            drawing.moveUp();
        }
        growth = residentMegabytes() - before;
        benchmark::DoNotOptimize(undo.undoSteps().size());
        benchmark::DoNotOptimize(plain.size());
    }
    // Times are per step, not per iteration: 2 iterations of 300 steps make 600 rounds, so 1.2 s
    // in total is 2 ms a step.
    const double rounds = double(state.iterations()) * stepCount();
    state.counters["record_ms_per_step"] = recordSeconds / rounds * 1e3;
    state.counters["copy_ms_per_step"] = copySeconds / rounds * 1e3;
    state.counters["ratio"] = copySeconds > 0 ? recordSeconds / copySeconds : 0;
    state.counters["limit"] = 1.3;
    state.counters["rss_growth_MB"] = growth;
}

// Builds the whole history untimed, then times only taking it back, starting with the items one
// unit beyond the last recorded step.
void undoAll(benchmark::State &state)
{
    double undoSeconds = 0;
    for (auto _ : state) {
        Drawing drawing(itemCount());
        UndoFramework undo;
        for (int step = 0; step < stepCount(); ++step) {
            undo.recordStep(drawing.items, drawing.pens, UndoRecord::RestoreState);
            drawing.moveUp();
        }
        const auto start = Clock::now();
        // Ends only because undo() shortens the list of steps; a call that left it unchanged would
        // loop forever.
        while (!undo.undoSteps().isEmpty())
            undo.undo();
        undoSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(drawing.items.first()->pos());
    }
    state.counters["undo_ms_per_step"] = undoSeconds / (double(state.iterations()) * stepCount()) * 1e3;
}

} // namespace

BENCHMARK(recordAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(2));
BENCHMARK(undoAll)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(2));

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
