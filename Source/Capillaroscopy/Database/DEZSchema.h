#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The table layout of a capillaroscopy database, for the module's own open and for the
// Database Manager's new databases: one routine, so both write the same tables.
namespace DEZSchema {

// The lower-case names of the tables the file holds.
QStringList existingTables(const QSqlDatabase &db);

// Creates the missing tables, with the placeholder rows of summary and report in a new
// file, and brings older tables up to the layout (files.thumbnail, the five later report
// columns). Rows already stored stay. No version row is written. False with *error at
// the first statement that fails; the caller's transaction undoes the rest.
bool create(QSqlDatabase &db, QString *error);

// Deletes the patient's row of cases and its rows of the six tables keyed by caseId. The
// caller holds the transaction that makes this whole or nothing. False with *failedTable
// (and the database's reason in *reason) at the first statement that fails.
bool deletePatientRows(const QSqlDatabase &db, int caseId, QString *failedTable, QString *reason = nullptr);

} // namespace DEZSchema
