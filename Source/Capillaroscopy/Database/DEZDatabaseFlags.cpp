// Finger flags of an examination and the picture states of its fingers.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "Capillaroscopy/Database/StatementHelpers.h"
#include "Capillaroscopy/Database/WriteTransaction.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Stores one integer flag per examination finger in the flags table and derives from the files
// table whether a finger has a picture on record. Rows are addressed by case id, examination date
// and finger name together. Writing tries an UPDATE first and falls back to an INSERT inside the
// same transaction, so a caller need not know whether the finger already has a row. The two
// readers that fill a map do not clear it, so entries left from an earlier call survive unless a
// row overwrites them.
bool DEZDatabase::writeFlags(int caseId, const QString &examinationDate, const QString &finger, int flag)
{
    qDebug() << "DEZDatabase::writeFlags";
    checkDatabaseIssuesAndFixThem();
    if (!isSafeFileName(examinationDate) || !isSafeFileName(finger)) {
        qDebug() << "DEZDatabase::writeFlags: refused an unsafe name for case" << caseId;
        return false;
    }
    WriteTransaction transaction(connection());
    if (!transaction.isActive())
        return false;

    QSqlQuery query(connection());
    query.prepare(QStringLiteral("UPDATE flags SET flag = ? WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
    query.addBindValue(flag);
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    query.addBindValue(finger);
    if (!query.exec()) {
        qDebug() << "DEZDatabase::writeFlags ERROR" << query.lastError().text();
        return false;
    }
    // SQLite counts matched rows even when the flag already had this value, so zero means the
    // finger has no row yet, not that nothing changed.
    if (query.numRowsAffected() > 0) {
        qDebug() << "has that finger returning";
        return transaction.commit();
    }

    // The new id is one above the highest: ids 1, 2 and 7 give 8, and an empty table, where
    // max(id) is NULL, gives 0 + 1 = 1.
    query.prepare(QStringLiteral("INSERT INTO flags(id,caseId,examinationDate,finger,flag) "
                                 "VALUES(COALESCE((SELECT max(id) FROM flags), 0) + 1, ?, ?, ?, ?)"));
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    query.addBindValue(finger);
    query.addBindValue(flag);
    if (!query.exec()) {
        qDebug() << "DEZDatabase::writeFlags ERROR" << query.lastError().text();
        return false;
    }
    return transaction.commit();
}

// Takes the matching row with the lowest id. A failed query and a finger without a row both give
// noFlag, so the caller cannot tell them apart.
int DEZDatabase::getFlag(int caseId, const QString &examinationDate, const QString &finger)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT flag FROM flags WHERE caseId = ? AND examinationDate = ? AND finger = ? "
                                 "ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(boundText(finger));
    if (!query.exec() || !query.next())
        return noFlag;
    return query.value(0).toInt();
}

void DEZDatabase::getFingerFlags(int caseId, const QString &examinationDate, std::map<QString, int> &flags)
{
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT finger, flag FROM flags WHERE caseId = ? AND examinationDate = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    if (!query.exec())
        return;
    while (query.next())
        flags[query.value(0).toString()] = query.value(1).toInt();
}

void DEZDatabase::getFingerImageStates(int caseId, const QString &examinationDate, std::map<QString, int> &states)
{
    checkDatabaseIssuesAndFixThem();
    // Preset before the query, so that fingers without a row in files, or all eight if the query
    // fails, still get a defined state.
    for (const char *finger : {"R2", "R3", "R4", "R5", "L2", "L3", "L4", "L5"})
        states[QLatin1String(finger)] = noStoredFile;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT DISTINCT finger FROM files WHERE caseId = ? AND examinationDate = ?"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    if (!query.exec())
        return;
    while (query.next())
        states[query.value(0).toString()] = hasStoredFile;
}

// Deleting a flag that does not exist also returns true; only a failed statement gives false.
bool DEZDatabase::deleteFlag(int caseId, const QString &examinationDate, const QString &finger)
{
    qDebug() << "DEZDatabase::deleteFlag";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM flags WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(boundText(finger));
    return query.exec() || traceFailure(query, "FALSE DELETING files", false);
}
