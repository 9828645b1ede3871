/*
 * Supplies the patients, preferences and raw file access that the patient tests build on. The
 * patient list feeds an insert helper that goes through DEZDatabase, while the preference helper
 * writes the main settings store directly. Two more routes reach a database file without
 * DEZDatabase: a second Qt connection, through which a write can be tried against a lock, and the
 * sqlcipher command line tool. Both use the test key, so the file must have been made under it.
 */
#include "PatientFixture.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/CipherSettings.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "DatabaseTestSupport.h"

#include <QAbstractItemModel>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

namespace PatientFixture {

QList<Patient> sixPatients()
{
    // Among the rows are a last name in capitals, an apostrophe, non-ASCII initials, a one-digit
    // day and month, a null first name and the all-zero date; changing one shifts what searching
    // and sorting give.
    return {
        {QStringLiteral("John"), QStringLiteral("Smith"), QStringLiteral("P-0001"), QStringLiteral("01-02-1950")},
        {QStringLiteral("Sue"), QStringLiteral("SMALL"), QStringLiteral("P-0002"), QStringLiteral("12-11-1972")},
        {QStringLiteral("Ali"), QStringLiteral("Osman"), QStringLiteral("P-0003"), QStringLiteral("30-06-1981")},
        {QStringLiteral("Liam"), QStringLiteral("O'Brien"), QStringLiteral("P-0004"), QStringLiteral("7-3-1961")},
        {QStringLiteral("Åsa"), QStringLiteral("Öberg"), QStringLiteral("P-0005"), QStringLiteral("15-09-1990")},
        {QString(), QStringLiteral("Nameless"), QStringLiteral("P-0006"), QStringLiteral("00-00-0000")},
    };
}

bool addSixPatients(DEZDatabase &database)
{
    int expected = 1;
    for (const Patient &patient : sixPatients()) {
        // The counter moves on with each comparison, so a database whose next id is not 1 fails at
        // John Smith.
        if (database.addCase(patient.fields()) != expected++)
            return false;
    }
    return true;
}

void showAdditionalField(int index, const QString &title, bool shown)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("Capillaroscopy/additionalFields/fields/%1").arg(index), title);
    store->setValue(QStringLiteral("Capillaroscopy/additionalFields/checkbox/%1").arg(index), shown);
}

QStringList lastNames(const QAbstractItemModel *model)
{
    QStringList names;
    // Column 2 is taken as the last name; a model with reordered columns would give other texts
    // without an error.
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 2).data().toString());
    return names;
}

QSqlDatabase otherConnection(const QString &path, const QString &connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), connectionName);
    db.setDatabaseName(path);
    db.setPassword(DatabaseTest::testKey());
    // Connect options count only when they are set before open().
    db.setConnectOptions(QStringLiteral("QSQLCIPHER_OPEN_NOCREATE;QSQLCIPHER_BUSY_TIMEOUT=0"));
    // A connection that failed to open is returned as well, so the caller has to check isOpen().
    // Its name stays registered until the caller removes it.
    if (db.open())
        applyCipherSettings(db, connectionName, false);
    return db;
}

bool writeThrough(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Takes the write lock up front, so a lock held elsewhere shows here, while there is nothing
    // to roll back.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // Sets each birth date to itself: a real write that leaves the data as it was.
    if (!query.exec(QStringLiteral("UPDATE cases SET birthDate = birthDate"))
        || !query.exec(QStringLiteral("COMMIT"))) {
        // Without this a failed update or commit would leave the transaction open on the caller's
        // connection.
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

QString cliQuery(const QString &path, const QString &statement, const QString &pragmas)
{
    QProcess sqlcipher;
    sqlcipher.start(QStringLiteral("sqlcipher"), {path});
    sqlcipher.write("PRAGMA key = '" + DatabaseTest::testKey().toUtf8() + "';\n" + pragmas.toUtf8() + "\n"
                    + statement.toUtf8() + ";\n");
    // Ends the tool's input; otherwise it would wait for more until the time limit below.
    sqlcipher.closeWriteChannel();
    if (!sqlcipher.waitForFinished(60000))
        return QString();
    QStringList lines = QString::fromUtf8(sqlcipher.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("ok"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace PatientFixture
