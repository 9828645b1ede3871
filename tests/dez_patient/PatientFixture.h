#pragma once

#include <QString>
#include <QStringList>

class DEZDatabase;
class QAbstractItemModel;
class QSqlDatabase;

// The six patients the Patient Manager tests list, search and sort.
namespace PatientFixture {

struct Patient
{
    QString name;
    QString lastname;
    QString idNumber;
    QString birthDate;
    QStringList fields() const { return {name, lastname, idNumber, birthDate}; }
};

QList<Patient> sixPatients();
// Adds them in order through addCase (ids 1 to 6); false when one is refused.
bool addSixPatients(DEZDatabase &database);

// Shows additional field number index (0 to 6) under title in the preferences.
void showAdditionalField(int index, const QString &title, bool shown = true);

// The last names of the model's rows, in order.
QStringList lastNames(const QAbstractItemModel *model);

// A second connection to the file; busy at once rather than waiting for a lock.
QSqlDatabase otherConnection(const QString &path, const QString &connectionName);
// BEGIN IMMEDIATE, a write, COMMIT on db; true when all went through.
bool writeThrough(QSqlDatabase &db);

// The sqlcipher tool's answer to statements on the file under the test key, after the
// given pragmas; its output lines without the "ok" of the key.
QString cliQuery(const QString &path, const QString &statement, const QString &pragmas = QString());

} // namespace PatientFixture
