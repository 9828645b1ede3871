// Our QSQLCIPHER driver against the SQLCipher C API it wraps, same library, same run:
// 10,000 prepared inserts (int, 40-character text, 1 KB blob) in one transaction, and the
// read of one 5 MB blob; plus what opening a keyed connection costs (key derivation).
#include "BenchSupport.h"
#include "Capillaroscopy/Database/CipherSettings.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <benchmark/benchmark.h>

// Must stand before the include: sqlite3.h declares the keying functions such as sqlite3_key_v2
// just when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstring>
#include <memory>

namespace {

// Handed over as plain text and not in the x'...' raw form, so sqlite3_key_v2 treats it as a
// passphrase from which the key is derived.
const char *const key = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const int insertCount = 10000;
// 5 * 1,048,576 = 5,242,880 bytes.
const int bigBlobBytes = 5 << 20;

const QByteArray &text40()
{
    static const QByteArray text(40, 'a');
    return text;
}

const QByteArray &blob1k()
{
    static const QByteArray blob(1024, '\x5a');
    return blob;
}

// The folder is created on first use and removed with its files when the static object is
// destroyed at exit.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A keyed driver connection to a fresh file per benchmark.
class DriverConnection
{
public:
    explicit DriverConnection(const QString &file)
    {
        // The connection name is fixed, so two objects of this class must not be alive at once:
        // adding the same name again replaces the earlier connection.
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("bench"));
        db.setDatabaseName(folder().filePath(file));
        // The password has to be set before open(), which takes it from the connection; the cipher
        // settings need the open connection and follow it.
        db.setPassword(QLatin1String(key));
        db.open();
        applyCipherSettings(db, QStringLiteral("bench"), true);
    }
    ~DriverConnection()
    {
        db.close();
        // Qt expects no handle to be left when a connection is removed, so the member is emptied
        // first. Queries declared after the connection object are destroyed before it, which keeps
        // them out of the way too.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }
    QSqlDatabase db;
};

// Creates the file if needed. The caller owns the handle and closes it with sqlite3_close.
sqlite3 *openDirect(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(folder().filePath(file).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_key_v2(db, "main", key, int(std::strlen(key)));
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return db;
}

void driverInserts(benchmark::State &state)
{
    DriverConnection c(QStringLiteral("driver_inserts.db"));
    QSqlQuery setup(c.db);
    setup.exec(QStringLiteral("CREATE TABLE t(i int, s text, b blob)"));
    for (auto _ : state) {
        // Part of the timed work, as in directInserts. It keeps the table at 10,000 rows after
        // each pass instead of growing.
        setup.exec(QStringLiteral("DELETE FROM t"));
        c.db.transaction();
        QSqlQuery insert(c.db);
        insert.prepare(QStringLiteral("INSERT INTO t VALUES(?, ?, ?)"));
        const QString text = QString::fromLatin1(text40());
        for (int i = 0; i < insertCount; ++i) {
            // Positional binding starts again at the first placeholder after each exec(), so the
            // three calls must keep the column order.
            insert.addBindValue(i);
            insert.addBindValue(text);
            insert.addBindValue(blob1k());
            if (!insert.exec())
                state.SkipWithError("insert failed");
        }
        c.db.commit();
    }
}

void directInserts(benchmark::State &state)
{
    sqlite3 *db = openDirect(QStringLiteral("direct_inserts.db"));
    sqlite3_exec(db, "CREATE TABLE t(i int, s text, b blob)", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "DELETE FROM t", nullptr, nullptr, nullptr);
        // Takes the write lock at once instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?)", -1, &insert, nullptr);
        for (int i = 0; i < insertCount; ++i) {
            // A statement that has been stepped must be reset before values can be bound again; on
            // the first pass this does nothing. The old bindings survive a reset, but all three
            // are replaced below.
            sqlite3_reset(insert);
            sqlite3_bind_int64(insert, 1, i);
            // SQLITE_TRANSIENT makes SQLite copy the value during the bind call, so copying the
            // text and the blob is part of this side's cost.
            sqlite3_bind_text(insert, 2, text40().constData(), text40().size(), SQLITE_TRANSIENT);
            sqlite3_bind_blob(insert, 3, blob1k().constData(), blob1k().size(), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void driverBlobRead(benchmark::State &state)
{
    DriverConnection c(QStringLiteral("driver_blob.db"));
    QSqlQuery setup(c.db);
    setup.exec(QStringLiteral("CREATE TABLE t(b blob)"));
    setup.prepare(QStringLiteral("INSERT INTO t VALUES(?)"));
    setup.addBindValue(QByteArray(bigBlobBytes, '\x33'));
    setup.exec();
    QSqlQuery read(c.db);
    // Has to come before the query is prepared. It tells the driver that rows are not revisited,
    // so it need not keep them.
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT b FROM t"));
    for (auto _ : state) {
        read.exec();
        read.next();
        const QByteArray bytes = read.value(0).toByteArray();
        benchmark::DoNotOptimize(bytes.constData());
        if (bytes.size() != bigBlobBytes)
            state.SkipWithError("short blob");
        // Ends the active read so that the next pass executes the prepared statement afresh.
        read.finish();
    }
}

void directBlobRead(benchmark::State &state)
{
    sqlite3 *db = openDirect(QStringLiteral("direct_blob.db"));
    sqlite3_exec(db, "CREATE TABLE t(b blob)", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?)", -1, &insert, nullptr);
    const QByteArray big(bigBlobBytes, '\x33');
    // No copy is made, which requires big to stay unchanged until the statement has run.
    sqlite3_bind_blob(insert, 1, big.constData(), big.size(), SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_stmt *read = nullptr;
    sqlite3_prepare_v2(db, "SELECT b FROM t", -1, &read, nullptr);
    // One buffer reused by all passes; it must be at least as large as the stored blob, since the
    // copy takes its length from the row.
    QByteArray target(bigBlobBytes, Qt::Uninitialized);
    for (auto _ : state) {
        // Rewinds the statement so that the next step returns the single row again.
        sqlite3_reset(read);
        sqlite3_step(read);
        // The memory belongs to SQLite and is valid until the statement is reset, stepped or
        // finalized, so the bytes are copied out before the next pass.
        const void *bytes = sqlite3_column_blob(read, 0);
        std::memcpy(target.data(), bytes, size_t(sqlite3_column_bytes(read, 0)));
        benchmark::DoNotOptimize(target.constData());
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// Opening, keying and the first read, as every database open does.
void keyedOpen(benchmark::State &state)
{
    {
        // The inner block closes this connection and frees its name before the loop opens its own.
        // Creating a table gives the file content, as SQLite leaves a new database file empty
        // until the first write.
        DriverConnection first(QStringLiteral("open.db"));
        QSqlQuery(first.db).exec(QStringLiteral("CREATE TABLE t(a)"));
    }
    for (auto _ : state) {
        // The destructor runs inside the loop, so closing and removing the connection are timed
        // along with opening it.
        DriverConnection c(QStringLiteral("open.db"));
        benchmark::DoNotOptimize(c.db.isOpen());
    }
}

} // namespace

BENCHMARK(driverInserts)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(directInserts)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(driverBlobRead)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(directBlobRead)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(keyedOpen)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));

int main(int argc, char *argv[])
{
    // The driver must be registered before the first addDatabase call asks for QSQLCIPHER.
    registerSqlCipherDriver();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
