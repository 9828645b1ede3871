// What copying one patient with 1,000 files of 300 KB between two databases costs through
// PatientTransfer, against a bare SQLCipher C API loop on the same files in the same run
// (a prepared SELECT stepped row by row, each blob bound into a prepared INSERT, one
// transaction), and against the same loop with one autocommit per row. The counter
// peakGrowthInBlobs is the copy's peak resident growth as a multiple of one blob.
#include "BenchDatabase.h"
#include "BenchSupport.h"

#include "Capillaroscopy/Database/DEZSchema.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/PatientTransfer.h"
#include "Capillaroscopy/Database/TransferConnection.h"
#include "Platform/SqlCipher/SqlCipherApi.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <fstream>
#include <string>

namespace {

// Builds a source database holding one patient, then times copying its file rows into a target
// that is emptied off the clock before each round. The benchmarks share one static Setup, which
// leaves the source rows committed and the target with a schema only. patientTransfer works
// through two TransferConnections and also tracks resident memory, while bareLoop works on the raw
// handles of Direct and borrows a TransferConnection just for the emptying. The emptying has to
// come first, because each round writes the same patient's files again.
const int blobSize = 300 * 1024;

// Resident set size and its peak, in bytes, from /proc/self/status.
qint64 statusValue(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // A search that starts at position 0 can match only there, so this is a starts-with test.
        // For "VmRSS:     2048 kB" stoll skips the blanks, stops at the unit and yields 2048,
        // which becomes 2,097,152 bytes.
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size())) * 1024;
    }
    return 0;
}

void resetPeak()
{
    // Writing 5 makes Linux lower the recorded peak (VmHWM) to the current resident size. Without
    // it the peak left by building the source or by an earlier round would hide what one copy
    // adds.
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Setup
{
    Setup()
    {
        fileCount = BenchSupport::workSize(1000, 10);
        QSqlDatabase db = bench.database->currentConnection();
        db.transaction();
        QSqlQuery insert(db);
        insert.exec(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) "
                                   "VALUES(1, 'Bench', 'Mark', 'B-1', '01-01-1970')"));
        insert.prepare(QStringLiteral("INSERT INTO files(id, caseId, examinationDate, finger, filename, data) "
                                      "VALUES(?, 1, '05-03-2024      14.07', 'R3', ?, ?)"));
        QByteArray blob(blobSize, '\0');
        QRandomGenerator random(3);
        for (int i = 1; i <= fileCount; ++i) {
            // 307,200 bytes are 76,800 quint32 words, so the whole blob is refilled, and the fixed
            // seed repeats the same bytes in every run. data() detaches the array while the query
            // still shares it, so an already bound value is not overwritten.
            random.fillRange(reinterpret_cast<quint32 *>(blob.data()), blob.size() / 4);
            insert.addBindValue(i);
            insert.addBindValue(QStringLiteral("p%1.jpg").arg(i));
            insert.addBindValue(blob);
            insert.exec();
        }
        // Other connections to the file see the rows only after this commit.
        db.commit();
        sourcePath = bench.database->currentFilePath();
        targetPath = bench.dir.filePath(QStringLiteral("Target.dbb2"));
        // This connection lives until the constructor ends and leaves the schema behind; the
        // benchmarks open the same path again as ReadWrite.
        TransferConnection target(QStringLiteral("bench"), targetPath, QStringLiteral("Target"),
                                  TransferConnection::Create);
        QSqlDatabase targetDb = target.database();
        QString error;
        DEZSchema::create(targetDb, &error);
    }

    BenchDatabase bench;
    int fileCount = 0;
    QString sourcePath;
    QString targetPath;
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

void emptyTarget(const QSqlDatabase &target)
{
    QSqlQuery(target).exec(QStringLiteral("DELETE FROM files"));
    QSqlQuery(target).exec(QStringLiteral("DELETE FROM cases"));
    QSqlQuery(target).exec(QStringLiteral("DELETE FROM examinations"));
}

void patientTransfer(benchmark::State &state)
{
    Setup &s = setup();
    // Both connections are opened once, ahead of the loop, so the rounds do not each pay for an
    // open.
    TransferConnection source(QStringLiteral("bench"), s.sourcePath, QStringLiteral("Bench"), TransferConnection::ReadOnly);
    TransferConnection target(QStringLiteral("bench"), s.targetPath, QStringLiteral("Target"),
                              TransferConnection::ReadWrite);
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        emptyTarget(target.database());
        // Read just before the peak is reset, so that VmHWM minus this value is the growth during
        // the copy. A rise of 921,600 bytes counts as 921,600 / 307,200 = 3 blobs, and the largest
        // round is reported.
        const qint64 before = statusValue("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        const auto result = PatientTransfer::copyPatient(source.database(), target.database(), 1, QStringLiteral("B-1"));
        if (result.outcome != PatientTransfer::Outcome::Copied)
            state.SkipWithError("copy failed");
        state.PauseTiming();
        growth = std::max(growth, double(statusValue("VmHWM:") - before) / blobSize);
        state.ResumeTiming();
    }
    state.counters["peakGrowthInBlobs"] = growth;
    state.counters["files"] = s.fileCount;
}

// The same rows through the C API, keyed as the transfer connections key.
struct Direct
{
    explicit Direct(const QString &path)
    {
        QString problem;
        const QByteArray key = DatabaseKey::load(&problem).toUtf8();
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The key has to be set before anything reads a page of the encrypted file. Its length is
        // passed in bytes, so no terminator is needed.
        sqlite3_key_v2(db, "main", key.constData(), key.size());
        sqlite3_exec(db, "pragma cipher_default_compatibility = 3;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "pragma cipher_memory_security = OFF;", nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses to close a handle that still has unfinalized statements, so users of
    // db must finalize theirs first, as bareLoop does in each round.
    ~Direct() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

void bareLoop(benchmark::State &state, bool oneTransaction)
{
    Setup &s = setup();
    Direct source(s.sourcePath);
    Direct target(s.targetPath);
    // emptyTarget needs a QSqlDatabase, which Direct does not offer, hence a third connection. Its
    // deletes must be committed before target.db writes, or their lock would keep the inserts out.
    TransferConnection cleaner(QStringLiteral("bench"), s.targetPath, QStringLiteral("Target"),
                               TransferConnection::ReadWrite);
    for (auto _ : state) {
        state.PauseTiming();
        emptyTarget(cleaner.database());
        state.ResumeTiming();
        sqlite3_stmt *read = nullptr;
        sqlite3_stmt *write = nullptr;
        sqlite3_prepare_v2(source.db, "SELECT examinationDate, finger, filename, data FROM files WHERE caseId = 1",
                           -1, &read, nullptr);
        sqlite3_prepare_v2(target.db, "INSERT INTO files(id, caseId, examinationDate, finger, filename, data) "
                                      "VALUES(?, 1, ?, ?, ?, ?)", -1, &write, nullptr);
        // IMMEDIATE takes the write lock here instead of at the first insert. Without this
        // transaction every insert commits on its own.
        if (oneTransaction)
            sqlite3_exec(target.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int id = 1; sqlite3_step(read) == SQLITE_ROW; ++id) {
            sqlite3_bind_int(write, 1, id);
            // Result columns count from 0 and parameters from 1, and parameter 1 is the id, so
            // column c goes to parameter c + 2: 0 to 2, 1 to 3, 2 to 4. The blob, column 3,
            // follows as parameter 5.
            for (int c = 0; c < 3; ++c)
                sqlite3_bind_text(write, c + 2, reinterpret_cast<const char *>(sqlite3_column_text(read, c)),
                                  sqlite3_column_bytes(read, c), SQLITE_STATIC);
            // SQLITE_STATIC binds the reader's own buffer without copying it. That buffer stays
            // valid until read is stepped again, so write has to be stepped before the loop
            // advances.
            sqlite3_bind_blob(write, 5, sqlite3_column_blob(read, 3), sqlite3_column_bytes(read, 3), SQLITE_STATIC);
            if (sqlite3_step(write) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(write);
        }
        if (oneTransaction)
            sqlite3_exec(target.db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(read);
        sqlite3_finalize(write);
    }
}

void bareLoopOneTransaction(benchmark::State &state)
{
    bareLoop(state, true);
}

void bareLoopAutocommit(benchmark::State &state)
{
    bareLoop(state, false);
}

} // namespace

// The round count is fixed because a round is heavy: 1,000 files of 307,200 bytes are 307.2 MB of
// blobs. These registrations run before main, so their arguments cannot depend on anything main
// sets up.
BENCHMARK(patientTransfer)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(3));
BENCHMARK(bareLoopOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(3));
BENCHMARK(bareLoopAutocommit)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(3));

int main(int argc, char *argv[])
{
    return runBenchmarksInOwnHome<QCoreApplication>(argc, argv);
}
