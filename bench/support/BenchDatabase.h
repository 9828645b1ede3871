#pragma once

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// The capillaroscopy benchmarks' database: "Bench", the module's current database, in a
// folder of its own, opened through the core with the settings given (set before it opens).
struct BenchDatabase
{
    explicit BenchDatabase(const QMap<QString, QVariant> &settings = {})
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        const QString folder = dir.path() + QLatin1Char('/');
        store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
        store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), QStringLiteral("Bench"));
        store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/Bench"), folder);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            store->setValue(it.key(), it.value());
        store->sync();
        database = std::make_unique<DEZDatabase>();
        database->open();
    }

    QTemporaryDir dir;
    std::unique_ptr<DEZDatabase> database;
};

// Runs the registered benchmarks with the settings and the database key in a home of
// their own; Application is QCoreApplication, or QApplication for widget benchmarks.
template <typename Application>
int runBenchmarksInOwnHome(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    registerSqlCipherDriver();
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
