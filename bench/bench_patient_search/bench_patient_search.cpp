// What one keystroke in the Patient Manager costs on a database of 10,000 patients with
// their additional fields filled: the list search through the model, all rows fetched,
// against the same bound statement stepped to the end through the SQLCipher C API on the
// same file, reading every cell as text. Once on a patient column, once on an additional
// field (the single statement with the field lookup inside).
#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "Capillaroscopy/Database/DatabaseKey.h"

#include <benchmark/benchmark.h>
#include "Platform/SqlCipher/SqlCipherApi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace {

// One placeholder, for the pattern. SQLite's LIKE ignores the case of ASCII letters, so sm% finds
// Smith as well as SMALL.
const char *const columnStatement =
    "SELECT id, name, lastname, IdNumber, birthDate FROM cases WHERE lastname LIKE ? ORDER BY lastname";
// Fourteen placeholders in seven title and text pairs, bound in that order by stepAll. A text
// counts just when the title beside it matches too.
const char *const fieldStatement =
    "SELECT id, name, lastname, IdNumber, birthDate FROM cases WHERE id IN (SELECT caseId FROM additionalFields "
    "WHERE (title1 = ? AND text1 LIKE ?) OR (title2 = ? AND text2 LIKE ?) OR (title3 = ? AND text3 LIKE ?) OR "
    "(title4 = ? AND text4 LIKE ?) OR (title5 = ? AND text5 LIKE ?) OR (title6 = ? AND text6 LIKE ?) OR "
    "(title7 = ? AND text7 LIKE ?)) ORDER BY lastname";

// Three of the eight names start with "sm" in any case; Osman has it in the middle, which the
// pattern sm% rejects. With 10,000 patients that gives 3,750 rows.
const char *const lastNames[] = {"Smith", "SMALL", "Osman", "O'Brien", "Öberg", "Andersson", "Smart", "Lee"};
// Two of the five start with "ra", so ra% on this field finds 4,000 of 10,000 patients.
const char *const diagnoses[] = {"Raynaud", "rash", "Scleroderma", "Lupus", "none"};

struct Setup
{
    Setup()
    {
        fill(BenchSupport::workSize(10000, 300));
    }

    void fill(int patients)
    {
        QSqlDatabase db = bench.database->currentConnection();
        db.transaction();
        QSqlQuery cases(db);
        cases.prepare(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) VALUES(?, ?, ?, ?, ?)"));
        QSqlQuery fields(db);
        // One row per patient, with the varying diagnosis in the third slot. The seventh slot
        // holds "ra" under the title Notes for everyone, so a search that ignored the titles would
        // return all patients.
        fields.prepare(QStringLiteral("INSERT INTO additionalFields(id, caseId, title1, text1, title2, text2, title3, "
                                      "text3, title4, text4, title5, text5, title6, text6, title7, text7) "
                                      "VALUES(?, ?, 'Allergy', 'none', 'Therapy', 'rest', ?, ?, 'Referred', 'GP', "
                                      "'Smoker', 'no', 'Work', 'office', 'Notes', 'ra')"));
        for (int i = 1; i <= patients; ++i) {
            cases.addBindValue(i);
            cases.addBindValue(QStringLiteral("Name%1").arg(i));
            // The number keeps the names distinct: patient 8 is Smith8 and patient 9 is SMALL9.
            // fromUtf8 is needed for the non-ASCII Öberg.
            cases.addBindValue(QString(QString::fromUtf8(lastNames[i % 8]) + QString::number(i)));
            cases.addBindValue(QStringLiteral("ID-%1").arg(i));
            cases.addBindValue(QStringLiteral("%1-%2-19%3").arg(i % 28 + 1).arg(i % 12 + 1).arg(i % 90 + 10));
            cases.exec();
            fields.addBindValue(i);
            fields.addBindValue(i);
            fields.addBindValue(QStringLiteral("Diagnosis"));
            fields.addBindValue(QString::fromLatin1(diagnoses[i % 5]));
            fields.exec();
        }
        db.commit();
    }

    // The label Diagnosis must stay the same here, in the title inserted by fill() and in both
    // field searches.
    BenchDatabase bench{{{QStringLiteral("Capillaroscopy/additionalFields/fields/0"), QStringLiteral("Diagnosis")},
                         {QStringLiteral("Capillaroscopy/additionalFields/checkbox/0"), true}}};
    DEZDatabase *database = bench.database.get();
};

// The database is filled on the first call, before the caller's timing loop starts, and then
// shared. DirectConnection goes through here as well, so the file exists when it is opened.
Setup &setup()
{
    static Setup instance;
    return instance;
}

// The same file keyed as the module keys it, through the C API.
struct DirectConnection
{
    DirectConnection()
    {
        QString problem;
        const QByteArray key = DatabaseKey::load(&problem).toUtf8();
        // Opened without the create flag, so a wrong path fails instead of producing a new, empty
        // database.
        sqlite3_open_v2(QFile::encodeName(setup().database->currentFilePath()).constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key_v2(db, "main", key.constData(), key.size());
        sqlite3_exec(db, "pragma cipher_default_compatibility = 3;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "pragma cipher_memory_security = ON;", nullptr, nullptr, nullptr);
        // SQLCipher derives the key when the first page is needed. This read forces that now, so
        // the cost stays out of the timed loop.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    ~DirectConnection() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

// Steps the statement to the end, reading every cell as text; the row count.
int stepAll(sqlite3 *db, const char *sql, int pairs, const char *title, const char *pattern)
{
    // The statement is prepared and finalized per call, so the direct searches pay for compiling
    // the SQL on each pass.
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // SQLite numbers its parameters from 1. With a title, seven pairs fill 1 to 14; with a null
    // title and one pair, just the pattern is bound.
    int index = 1;
    for (int k = 0; k < pairs; ++k) {
        if (title)
            sqlite3_bind_text(statement, index++, title, -1, SQLITE_STATIC);
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so title and pattern must
        // live until the statement is finalized; the callers pass string literals.
        sqlite3_bind_text(statement, index++, pattern, -1, SQLITE_STATIC);
    }
    int rows = 0;
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < 5; ++c) {
            // Asking for text makes SQLite convert the numeric id as well. The length is read
            // after this call so that it refers to the converted text; a NULL cell returns a null
            // pointer and adds 0.
            const unsigned char *text = sqlite3_column_text(statement, c);
            bytes += text ? size_t(sqlite3_column_bytes(statement, c)) : 0;
        }
        ++rows;
    }
    // Using the sum keeps the compiler from dropping the cell reads.
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(statement);
    return rows;
}

void modelColumnSearch(benchmark::State &state)
{
    DEZDatabase &database = *setup().database;
    int rows = 0;
    for (auto _ : state) {
        QSqlQueryModel *model = database.searchModel(QStringLiteral("sm"), QStringLiteral("lastname"),
                                                     QStringLiteral("lastname"), true);
        rows = model->rowCount();
        for (int row = 0; row < rows; ++row) {
            for (int c = 0; c < 5; ++c)
                benchmark::DoNotOptimize(model->index(row, c).data());
        }
    }
    // The row count of the last pass; it should equal that of directColumnSearch, or the two times
    // do not describe the same search.
    state.counters["rows"] = rows;
}

void directColumnSearch(benchmark::State &state)
{
    // Opened ahead of the loop, so connecting and keying are not timed.
    DirectConnection c;
    int rows = 0;
    for (auto _ : state)
        rows = stepAll(c.db, columnStatement, 1, nullptr, "sm%");
    state.counters["rows"] = rows;
}

void modelFieldSearch(benchmark::State &state)
{
    DEZDatabase &database = *setup().database;
    int rows = 0;
    for (auto _ : state) {
        // The third argument names an additional field here, where modelColumnSearch passes a
        // column of the cases table.
        QSqlQueryModel *model = database.searchModel(QStringLiteral("ra"), QStringLiteral("lastname"),
                                                     QStringLiteral("Diagnosis"), true);
        rows = model->rowCount();
        for (int row = 0; row < rows; ++row) {
            for (int c = 0; c < 5; ++c)
                benchmark::DoNotOptimize(model->index(row, c).data());
        }
    }
    state.counters["rows"] = rows;
}

void directFieldSearch(benchmark::State &state)
{
    DirectConnection c;
    int rows = 0;
    for (auto _ : state)
        rows = stepAll(c.db, fieldStatement, 7, "Diagnosis", "ra%");
    // Comparable with the count from modelFieldSearch in the same way as for the column pair.
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(modelColumnSearch)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(directColumnSearch)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(modelFieldSearch)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(directFieldSearch)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));

int main(int argc, char *argv[])
{
    // No widgets are involved, so a QCoreApplication is enough.
    return runBenchmarksInOwnHome<QCoreApplication>(argc, argv);
}
