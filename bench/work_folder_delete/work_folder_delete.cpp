// Deleting a work folder: FolderOperations::removeTree against QDir::removeRecursively
// on identical trees of 10,000 small files in 100 folders, built afresh for each round.
#include "App/FolderOperations.h"
#include "BenchPaired.h"
#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void buildTree(const QString &root, int folders, int filesPerFolder)
{
    for (int f = 0; f < folders; ++f) {
        const QString folder = root + QStringLiteral("/folder%1").arg(f);
        // mkpath also creates the root with the first folder, so the caller need not make it.
        QDir().mkpath(folder);
        for (int i = 0; i < filesPerFolder; ++i) {
            QFile file(folder + QStringLiteral("/picture%1.jpg").arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write("jpeg");
        }
    }
}

void BM_removeTree(benchmark::State &state)
{
    const int folders = BenchSupport::workSize(100, 4);
    const int filesPerFolder = BenchSupport::workSize(100, 5);
    QTemporaryDir scratch;
    const FolderOperations operations;
    double oursTotal = 0.0, peerTotal = 0.0;
    for (auto _ : state) {
        const QString ours = scratch.path() + QStringLiteral("/ours");
        const QString peer = scratch.path() + QStringLiteral("/peer");
        // Both trees are built outside the timed calls. The fixed names can be used again because
        // each round deletes both trees.
        buildTree(ours, folders, filesPerFolder);
        buildTree(peer, folders, filesPerFolder);
        bool failed = false;
        // removeTree's result is kept as a failure flag: true means it failed. The check that the
        // folder is gone, made after timing, does not rely on that flag.
        const double ourTime = BenchSupport::millisecondsOf([&] { failed = operations.removeTree(ours); });
        peerTotal += BenchSupport::millisecondsOf([&] { QDir(peer).removeRecursively(); });
        oursTotal += ourTime;
        if (failed || QDir(ours).exists())
            state.SkipWithError("the tree was not removed");
        // Only our deletion counts as the benchmark's time, converted to seconds; the peer's
        // appears just in the counters.
        state.SetIterationTime(ourTime / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursTotal / n;
    state.counters["peer_ms"] = peerTotal / n;
    // A ratio of totals: 300 ms against 200 ms gives 1.5, the limit reported beside it.
    state.counters["ratio"] = oursTotal / peerTotal;
    state.counters["limit"] = 1.5;
}

} // namespace

BENCHMARK(BM_removeTree)->UseManualTime()->Iterations(BenchSupport::iterations(5))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
