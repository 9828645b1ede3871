/*
 * Copies one patient from a source database into a target, or deletes a patient, each inside one
 * WriteTransaction. A copy picks a new case id, refuses an ID number the target already has,
 * writes the cases row and then runs copyRows for each PatientRows entry with that new id. The
 * source is only read. Early returns leave before commit(), and Copied is set only after commit()
 * has succeeded.
 */
#include "Capillaroscopy/Database/PatientTransfer.h"

#include "Capillaroscopy/Database/DEZSchema.h"
#include "Capillaroscopy/Database/StatementHelpers.h"
#include "Capillaroscopy/Database/WriteTransaction.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The rows of one table that belong to a patient, with the columns a copy carries over.
struct PatientRows
{
    // Both strings are pasted into the SQL text, not bound, so they must stay fixed identifiers.
    // The one column list serves the SELECT and the INSERT alike, which keeps the values in
    // matching order.
    const char *table;
    const char *columns;
    bool firstRowOnly;
};

const PatientRows examinationRows{"examinations", "date", false};
const PatientRows fileRows{"files", "examinationDate, finger, filename, data", false};
const PatientRows flagRows{"flags", "examinationDate, finger, flag", false};
const PatientRows reportRows{"report", "examinationDate, data, anamnesis, status, actions, printedName, signed", false};
const PatientRows summaryRows{"summary", "examinationDate, data", false};
const PatientRows additionalFieldRows{"additionalFields",
                                      "title1, text1, title2, text2, title3, text3, title4, text4, "
                                      "title5, text5, title6, text6, title7, text7",
                                      true};

PatientTransfer::CopyResult failure(const QString &step, const QSqlQuery &query)
{
    PatientTransfer::CopyResult result;
    result.reason = step + QStringLiteral(": ") + query.lastError().text();
    qDebug() << "PatientTransfer::copyPatient failed" << result.reason;
    return result;
}

// Copies the patient's rows of one table, in the order of their ids; each row gets the
// next free id of its table in the target. The values go over as stored (text, number,
// bytes or NULL). False with *reason when a read or an insert fails.
bool copyRows(const QSqlDatabase &source, const QSqlDatabase &target, const PatientRows &rows, int caseId,
              int newCaseId, QString *reason)
{
    const QString table = QLatin1String(rows.table);
    const QString columns = QLatin1String(rows.columns);
    // Counts the commas: the flags list "examinationDate, finger, flag" has two, so three columns.
    // An entry with a comma of its own would break this.
    const int columnCount = columns.count(QLatin1Char(',')) + 1;

    QSqlQuery read(source);
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE caseId = ? ORDER BY id%3")
                     .arg(columns, table, rows.firstRowOnly ? QStringLiteral(" LIMIT 1") : QString()));
    read.addBindValue(caseId);
    if (!read.exec()) {
        *reason = QStringLiteral("reading %1: %2").arg(table, read.lastError().text());
        return false;
    }
    QSqlQuery write(target);
    // With three columns the value list becomes the id subquery followed by "?, ?, ?, ?": position
    // 0 is the case id, 1 to 3 the columns. The subquery runs anew for each insert, so it counts
    // the rows just written; an empty table starts at 1.
    const QString placeholders = QStringLiteral(", ?").repeated(columnCount);
    if (!write.prepare(QStringLiteral("INSERT INTO %2(id, caseId, %1) VALUES((SELECT COALESCE(MAX(id), 0) + 1 FROM %2), ?%3)")
                           .arg(columns, table, placeholders))) {
        *reason = QStringLiteral("writing %1: %2").arg(table, write.lastError().text());
        return false;
    }
    while (read.next()) {
        write.bindValue(0, newCaseId);
        for (int c = 0; c < columnCount; ++c)
            write.bindValue(c + 1, read.value(c));
        if (!write.exec()) {
            *reason = QStringLiteral("writing %1: %2").arg(table, write.lastError().text());
            return false;
        }
    }
    // next() returns false at the end of the rows and on a read error alike; without this check a
    // broken read would pass as a complete copy.
    if (read.lastError().isValid()) {
        *reason = QStringLiteral("reading %1: %2").arg(table, read.lastError().text());
        return false;
    }
    return true;
}

} // namespace

PatientTransfer::CopyResult PatientTransfer::copyPatient(const QSqlDatabase &source, const QSqlDatabase &target,
                                                         int caseId, const QString &idNumber, const Progress &progress)
{
    const auto report = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    report(5);
    WriteTransaction transaction(target);
    if (!transaction.isActive()) {
        CopyResult result;
        result.reason = QStringLiteral("the target database cannot be written: ") + target.lastError().text();
        return result;
    }

    QSqlQuery query(target);
    query.setForwardOnly(true);
    // The highest id plus one: 8 when the highest is 7, and 1 for an empty table. It is read after
    // the transaction has started, as is the duplicate check, so both belong to the same unit as
    // the inserts.
    if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM cases")) || !query.next())
        return failure(QStringLiteral("reading the case ids"), query);
    const int newCaseId = query.value(0).toInt();
    query.finish();
    qDebug() << "PatientTransfer::copyPatient" << caseId << "as" << newCaseId;

    // COALESCE makes a stored NULL compare as empty text, since NULL = ? would never match. The
    // caller must pass this patient's own number: the row written below takes its idNumber from
    // the source, not from this argument.
    query.prepare(QStringLiteral("SELECT 1 FROM cases WHERE COALESCE(idNumber, '') = ? LIMIT 1"));
    query.addBindValue(boundText(idNumber));
    if (!query.exec())
        return failure(QStringLiteral("looking up the ID number"), query);
    if (query.next()) {
        CopyResult result;
        result.outcome = Outcome::DuplicateIdNumber;
        return result;
    }
    query.finish();

    QSqlQuery patient(source);
    patient.setForwardOnly(true);
    patient.prepare(QStringLiteral("SELECT name, lastname, idNumber, birthDate FROM cases WHERE id = ?"));
    patient.addBindValue(caseId);
    if (!patient.exec())
        return failure(QStringLiteral("reading the patient"), patient);
    if (!patient.next()) {
        CopyResult result;
        result.reason = patient.lastError().isValid() ? patient.lastError().text()
                                                      : QStringLiteral("the patient is no longer in the database");
        return result;
    }
    query.prepare(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) VALUES(?, ?, ?, ?, ?)"));
    query.addBindValue(newCaseId);
    // The four values follow the column order of the SELECT above and are bound before finish(),
    // after which the row can no longer be read.
    for (int c = 0; c < 4; ++c)
        query.addBindValue(patient.value(c));
    patient.finish();
    if (!query.exec())
        return failure(QStringLiteral("writing the patient"), query);

    // Each percentage is reported before its table is copied, so 20 stands while the files are
    // written. The numbers rise down the list, between the 5 and 85 reported around it, so
    // progress does not run backwards.
    const std::pair<const PatientRows *, int> steps[] = {
        {&examinationRows, 10}, {&fileRows, 20}, {&flagRows, 35}, {&reportRows, 45},
        {&summaryRows, 55},     {&additionalFieldRows, 75},
    };
    for (const auto &[rows, percent] : steps) {
        report(percent);
        QString reason;
        if (!copyRows(source, target, *rows, caseId, newCaseId, &reason)) {
            qDebug() << "PatientTransfer::copyPatient failed" << reason;
            CopyResult result;
            result.reason = reason;
            return result;
        }
    }
    report(85);
    if (!transaction.commit()) {
        CopyResult result;
        result.reason = QStringLiteral("the copy cannot be committed: ") + target.lastError().text();
        return result;
    }
    CopyResult result;
    result.outcome = Outcome::Copied;
    result.newCaseId = newCaseId;
    return result;
}

// False covers a transaction that did not start, a failed row deletion and a failed commit; the
// result does not tell them apart.
bool PatientTransfer::deletePatient(const QSqlDatabase &connection, int caseId)
{
    qDebug() << "PatientTransfer::deletePatient" << caseId;
    WriteTransaction transaction(connection);
    if (!transaction.isActive())
        return false;
    QString failedTable;
    if (!DEZSchema::deletePatientRows(connection, caseId, &failedTable))
        return false;
    return transaction.commit();
}
