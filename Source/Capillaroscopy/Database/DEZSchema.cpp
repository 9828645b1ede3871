/*
 * Creates the missing tables of a database, adds missing columns to the existing files and report
 * tables, and deletes the rows of one patient. create() compares a list of definitions with the
 * tables the file already has, and for each it either runs the CREATE statement or passes the
 * table to upgrade(). Columns are detected by compiling a SELECT that names them. Errors travel
 * back through string pointers next to a false result, and work stops at the first one. No
 * transaction is opened here, so undoing the steps already done is up to the caller.
 */
#include "Capillaroscopy/Database/DEZSchema.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Pairs a name with the SQL that makes it; the name is a table in the first list below and a
// report column in the second.
struct TableDefinition
{
    const char *name;
    const char *create;
};

// A change here reaches just the files that lack the table. An added column also needs a step in
// upgrade() for existing files, and for summary and report a further value in the first row that
// create() inserts without naming columns.
const TableDefinition tables[] = {
    {"cases", "create table cases (id int primary key, name varchar(40), lastname varchar(40), "
              "idNumber varchar(40),birthDate varchar(40), caseFolder varchar(40))"},
    {"examinations", "create table examinations (id int primary key , date varchar(40), caseId int)"},
    {"files", "create table files(id int primary key ,caseId int, examinationDate varchar(40), "
              "finger varchar(40), filename varchar(1024), data blob,thumbnail blob)"},
    {"summary", "create table summary(id int primary key, caseId int, examinationDate varchar(40),data blob)"},
    {"flags", "create table flags(id int primary key ,caseId int, examinationDate varchar(40), "
              "finger varchar(40), flag int)"},
    {"report", "create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, "
               "data TEXT, anamnesis TEXT, status TEXT, actions TEXT, printedName TINYTEXT, signed BIT)"},
    {"version", "CREATE TABLE version(id int primary key, number int)"},
    {"additionalFields", "CREATE TABLE additionalFields(id int primary key ,caseId int, "
                         "title1 varchar(40), text1 text, title2 varchar(40), text2 text,"
                         "title3 varchar(40), text3 text, title4 varchar(40), text4 text, "
                         "title5 varchar(40), text5 text,title6 varchar(40), text6 text, "
                         "title7 varchar(40), text7 text)"},
};

// The report columns added after the first release, with the statements that add them.
const TableDefinition laterReportColumns[] = {
    {"anamnesis", "ALTER TABLE report ADD anamnesis text"},
    {"status", "ALTER TABLE report ADD status text"},
    {"actions", "ALTER TABLE report ADD actions text"},
    {"printedName", "ALTER TABLE report ADD printedName TINYTEXT"},
    {"signed", "ALTER TABLE report ADD signed BIT"},
};

// Whether the statement compiles, which is whether the columns it names exist.
bool compiles(const QSqlDatabase &db, const QString &statement)
{
    // SQLite resolves column names while preparing, so nothing is executed and no row is read.
    QSqlQuery query(db);
    return query.prepare(statement);
}

// Returns false so callers can pass it straight on. The error pointer is written without a check
// and must not be null.
bool failed(QString *error, const QString &step, const QSqlQuery &query)
{
    *error = step + QStringLiteral(": ") + query.lastError().text();
    qDebug() << "DEZSchema::create" << *error;
    return false;
}

// The table name comes from the definitions list, not from the file, so the comparisons can be
// exact about case. Tables other than files and report pass through unchanged.
bool upgrade(QSqlDatabase &db, const QString &table, QString *error)
{
    QSqlQuery query(db);
    if (table == QLatin1String("files") && !compiles(db, QStringLiteral("SELECT thumbnail FROM files"))) {
        qDebug() << "No thumbnail column from files";
        if (!query.exec(QStringLiteral("ALTER TABLE files ADD thumbnail blob")))
            return failed(error, QStringLiteral("ERROR adding thumbnail"), query);
    }
    if (table == QLatin1String("report")) {
        // Columns are tested one by one, so a report table that already has anamnesis and status
        // receives just the remaining three.
        for (const TableDefinition &column : laterReportColumns) {
            if (compiles(db, QStringLiteral("SELECT %1 FROM report").arg(QLatin1String(column.name))))
                continue;
            if (!query.exec(QLatin1String(column.create)))
                return failed(error, QStringLiteral("ERROR adding report column"), query);
        }
    }
    return true;
}

} // namespace

namespace DEZSchema {

// Names are put in lower case because SQLite ignores case in table names. If the query fails the
// list is empty, just as for a new file.
QStringList existingTables(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QStringList names;
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (query.next())
            names.append(query.value(0).toString().toLower());
    }
    return names;
}

bool create(QSqlDatabase &db, QString *error)
{
    // Read once before the loop. A table created in the loop needs no upgrade, since its CREATE
    // statement already names the later columns.
    const QStringList existing = existingTables(db);
    QSqlQuery query(db);
    for (const TableDefinition &table : tables) {
        const QString name = QLatin1String(table.name);
        // The list holds lower-case names, so additionalFields has to be searched as
        // additionalfields.
        if (existing.contains(name.toLower())) {
            qDebug() << "DEZSchema::create: table exists" << name;
            if (!upgrade(db, name, error))
                return false;
            continue;
        }
        if (!query.exec(QLatin1String(table.create)))
            return failed(error, QStringLiteral("FAILED CREATING ") + name, query);
        // The insert sits in the condition and runs only for a summary table created just now; an
        // existing one gets no extra row.
        if (name == QLatin1String("summary")
            && !query.exec(QStringLiteral("insert into summary Values(1,'0','0','0')")))
            return failed(error, QStringLiteral("FAILED inserting into summary"), query);
        // The nine values must match the nine columns of the report definition in number and
        // order.
        if (name == QLatin1String("report")
            && !query.exec(QStringLiteral("insert into report Values(1,'0',0,'0','0','0','0','0',0)")))
            return failed(error, QStringLiteral("FAILED inserting into report"), query);
    }
    return true;
}

// Removes the dependent rows first and the patient last. On failure failedTable names the table
// that stopped it and earlier deletions stay in effect until the caller rolls back. reason may be
// null, failedTable may not.
bool deletePatientRows(const QSqlDatabase &db, int caseId, QString *failedTable, QString *reason)
{
    static const char *const patientTables[] = {"files", "examinations", "summary", "flags", "report",
                                                "additionalFields"};
    QSqlQuery query(db);
    for (const char *table : patientTables) {
        // A table name cannot be bound as a parameter, so it is put into the text; it comes from
        // the fixed list above. The patient number is bound.
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE caseId = ?").arg(QLatin1String(table)));
        query.addBindValue(caseId);
        if (!query.exec()) {
            *failedTable = QLatin1String(table);
            if (reason)
                *reason = query.lastError().text();
            qDebug() << "FALSE DELETING" << table << query.lastError().text();
            return false;
        }
    }
    // In cases the patient number is the id column, so this table cannot share the loop's
    // statement. An unknown number deletes nothing and still returns true.
    query.prepare(QStringLiteral("DELETE FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec()) {
        *failedTable = QStringLiteral("cases");
        if (reason)
            *reason = query.lastError().text();
        qDebug() << "FALSE DELETING cases" << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace DEZSchema
