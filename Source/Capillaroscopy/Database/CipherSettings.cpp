#include "Capillaroscopy/Database/CipherSettings.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

// Databases of this family were keyed with the older, faster key derivation.
bool usesShortKeyDerivation(const QString &databaseName)
{
    return databaseName.contains(QLatin1String("BrivoData"));
}

bool run(QSqlQuery &query, const QString &statement, QString *problem)
{
    if (query.exec(statement))
        return true;
    if (problem)
        *problem = query.lastError().text();
    qDebug() << "Cipher setting failed:" << statement << query.lastError().text();
    return false;
}

} // namespace

bool applyCipherSettings(QSqlDatabase &db, const QString &databaseName, bool memorySecurity,
                         QString *problem)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // SQLCipher 3 does not know the first two and ignores them.
    query.exec(QStringLiteral("pragma cipher_default_compatibility = 3;"));
    query.exec(memorySecurity ? QStringLiteral("pragma cipher_memory_security = ON;")
                              : QStringLiteral("pragma cipher_memory_security = OFF;"));
    if (usesShortKeyDerivation(databaseName)
        && !run(query, QStringLiteral("pragma kdf_iter = '4000';"), problem))
        return false;
    return run(query, QStringLiteral("SELECT count(*) FROM sqlite_master"), problem) && query.next();
}

bool attachEncrypted(QSqlDatabase &db, const QString &encryptedFile, const QString &databaseName,
                     const QString &key, QString *problem)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("ATTACH DATABASE ? AS encrypted KEY ?"))) {
        *problem = query.lastError().text();
        return false;
    }
    query.addBindValue(encryptedFile);
    query.addBindValue(key);
    if (!query.exec()) {
        *problem = query.lastError().text();
        return false;
    }
    if (usesShortKeyDerivation(databaseName))
        return run(query, QStringLiteral("pragma encrypted.kdf_iter = '4000';"), problem);
    return true;
}
