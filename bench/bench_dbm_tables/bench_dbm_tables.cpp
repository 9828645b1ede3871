// What the Database Manager's patient tables cost on databases of 10,000 patients: one
// table load (open, key, every row fetched into the model) against the same work through
// the SQLCipher C API on the same file (open, key, key check, the same statement stepped
// with every cell read as text); and the dialog's construction over five listed
// databases against two such bare loads. Both sides pay one key derivation per open.
#include "BenchSupport.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <benchmark/benchmark.h>
#include "Platform/SqlCipher/SqlCipherApi.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QVariant>

#include <memory>

namespace {

// Creates the databases Bench0 to Bench4 with generated patients and the settings that list them,
// then times ManageDEZDatabases and raw SQLCipher reads on those files. The dialog benchmarks call
// setup() before they build a dialog, so that the files and settings exist by then. bareLoad
// opens, keys, reads and closes a file on each call and keeps nothing between calls. main points
// the home directories at a temporary folder before any of this runs, since both the settings and
// the key are looked up later.
const int databaseCount = 5;

struct Setup
{
    Setup()
    {
        // The trailing slash matters: file names are appended directly, as in folder +
        // "Bench0.dbb2".
        folder = dir.path() + QLatin1Char('/');
        const int patients = BenchSupport::workSize(10000, 200);
        for (int d = 0; d < databaseCount; ++d)
            make(QStringLiteral("Bench%1").arg(d), patients);
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        // make() pointed the store at one database after another. Clearing it drops those
        // leftovers before the final list of five is written, with Bench0 as the current one.
        store->clear();
        store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
        store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), QStringLiteral("Bench0"));
        store->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), databaseCount);
        for (int d = 0; d < databaseCount; ++d) {
            const QString name = QStringLiteral("Bench%1").arg(d);
            store->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(d), name);
            store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name, folder);
        }
    }

    void make(const QString &name, int patients)
    {
        {
            // The inner block destroys the store, which writes its values out, before the database
            // is opened. open() takes no name, so these settings are what steer it to the new
            // database.
            const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
            store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
            store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), name);
            store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name, folder);
        }
        DEZDatabase database;
        database.open();
        QSqlDatabase db = database.currentConnection();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) VALUES(?, ?, ?, ?, ?)"));
        for (int i = 1; i <= patients; ++i) {
            insert.addBindValue(i);
            insert.addBindValue(QStringLiteral("Name%1").arg(i));
            // 7919 is prime and shares no factor with 10,000, so every patient gets a different
            // last name, in an order unlike the id order. For i = 2 it is 15838 % 10000, giving
            // Last5838. The largest product, 79,190,000, still fits an int.
            insert.addBindValue(QStringLiteral("Last%1").arg(i * 7919 % patients));
            // Padding to six digits makes the text order of the ids equal their numeric order, as
            // in ID-000042.
            insert.addBindValue(QStringLiteral("ID-%1").arg(i, 6, 10, QLatin1Char('0')));
            // Days stay within 1 to 28, so each date exists in any month; years run from 1910 to
            // 1999. For i = 100 the result is 17-5-1920.
            insert.addBindValue(QStringLiteral("%1-%2-19%3").arg(i % 28 + 1).arg(i % 12 + 1).arg(i % 90 + 10));
            insert.exec();
        }
        db.commit();
    }

    QTemporaryDir dir;
    QString folder;
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

// The bare load through the C API.
void bareLoad(const QByteArray &path, const QByteArray &key)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_key_v2(db, "main", key.constData(), key.size());
    sqlite3_exec(db, "pragma cipher_default_compatibility = 3;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "pragma cipher_memory_security = OFF;", nullptr, nullptr, nullptr);
    // Setting a key does not test it. This first read makes SQLCipher derive the key and decrypt a
    // page, which is where a wrong key would show.
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT id,name, lastname, IdNumber, birthDate FROM cases ORDER BY IdNumber", -1,
                       &statement, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < 5; ++c) {
            // Asking for text first converts the integer id too, so the byte count that follows is
            // the length of its text: 5 for id 10000.
            sqlite3_column_text(statement, c);
            bytes += size_t(sqlite3_column_bytes(statement, c));
        }
    }
    // Using the sum keeps the compiler from treating the reads as dead work.
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

QByteArray moduleKey()
{
    QString problem;
    return DatabaseKey::load(&problem).toUtf8();
}

void directTableLoad(benchmark::State &state)
{
    const QByteArray key = moduleKey();
    int round = 0;
    for (auto _ : state) {
        const QString path = setup().folder + QStringLiteral("Bench%1.dbb2").arg(round++ % 2);
        bareLoad(QFile::encodeName(path), key);
    }
}

// Alternating between two databases, every load opens and keys a file.
void dialogTableLoad(benchmark::State &state)
{
    setup();
    ManageDEZDatabases dialog(QStringLiteral("Bench0"), -1);
    int round = 0;
    // round yields 0, 1, 0, 1 and so on, the same sequence from which directTableLoad picks Bench0
    // and Bench1.
    for (auto _ : state)
        dialog.database1(round++ % 2);
}

void directTwoLoads(benchmark::State &state)
{
    const QByteArray key = moduleKey();
    for (auto _ : state) {
        bareLoad(QFile::encodeName(setup().folder + QStringLiteral("Bench0.dbb2")), key);
        bareLoad(QFile::encodeName(setup().folder + QStringLiteral("Bench1.dbb2")), key);
    }
}

int highestSerial()
{
    int highest = 0;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        // Takes the part after the first colon, strips its leading non-digits and reads the rest
        // as a number: a name such as "ManageDEZDatabases:x12" gives 12. With no matching
        // connection the result is 0.
        if (name.startsWith(QLatin1String("ManageDEZDatabases:")))
            highest = qMax(highest, name.section(QLatin1Char(':'), 1).remove(QRegularExpression(QStringLiteral("^\\D+"))).toInt());
    }
    return highest;
}

void dialogConstruction(benchmark::State &state)
{
    setup();
    int opens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        int before = 0;
        {
            // The serial of a fresh probe tells where the count stands.
            ManageDEZDatabases probe(QStringLiteral("Bench0"), -1);
            // Read while the probe is alive, because connectionNames() lists only connections that
            // are still registered.
            before = highestSerial();
        }
        state.ResumeTiming();
        ManageDEZDatabases dialog(QStringLiteral("Bench0"), -1);
        state.PauseTiming();
        // If the probe stood at 14 and the dialog brings the highest serial to 21, it made 7
        // opens. The counter reports the last round. The dialog itself is destroyed after timing
        // resumes, so its teardown is part of the measured time.
        opens = highestSerial() - before;
        state.ResumeTiming();
    }
    state.counters["opens"] = opens;
}

} // namespace

BENCHMARK(dialogTableLoad)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(directTableLoad)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(dialogConstruction)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(directTwoLoads)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));

int main(int argc, char *argv[])
{
    // The benchmark's settings and key live in a home of their own.
    QTemporaryDir home;
    // These variables must be set before the first settings store is created or the key is loaded,
    // or the run would use the real home.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    // The offscreen platform lets the widgets run without a display; a platform chosen by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    registerSqlCipherDriver();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
