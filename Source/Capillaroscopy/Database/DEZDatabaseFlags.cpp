// Finger flags of an examination.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "Capillaroscopy/Database/WriteTransaction.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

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
    if (query.numRowsAffected() > 0) {
        qDebug() << "has that finger returning";
        return transaction.commit();
    }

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
