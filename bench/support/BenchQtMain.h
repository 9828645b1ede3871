#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace BenchSupport {

// Where a benchmark's settings go: the caller's HOME (scripts/bench-smoke gives each
// program its own), or a fresh one for benchmarks that write stores of their own.
enum class Home { Caller, Fresh };

// The main of a benchmark that needs widgets: the offscreen platform unless another one
// is asked for, a QApplication, then every registered case.
inline int runWidgetBenchmarks(int argc, char **argv, Home home = Home::Caller)
{
    std::optional<QTemporaryDir> freshHome;
    if (home == Home::Fresh) {
        freshHome.emplace();
        qputenv("HOME", QFile::encodeName(freshHome->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(freshHome->path() + QStringLiteral("/config")));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchSupport
