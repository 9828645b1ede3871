#include "Capillaroscopy/Database/CipherSettings.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

// The legacy database of that exact name was keyed with the older, faster key derivation;
// a database whose name merely contains it ("BrivoData2") is keyed as any other.
bool usesShortKeyDerivation(const QString &databaseName)
{
    return databaseName == QLatin1String("BrivoData");
}

// Earlier versions keyed every name containing it with the short derivation; such a file is
// recognised by opening with it once the normal derivation failed.
bool mayBeShortKeyed(const QString &databaseName)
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

static bool keyConnection(QSqlDatabase &db, bool shortKeyDerivation, bool memorySecurity, QString *problem)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // SQLCipher 3 does not know the first two and ignores them.
    query.exec(QStringLiteral("pragma cipher_default_compatibility = 3;"));
    query.exec(memorySecurity ? QStringLiteral("pragma cipher_memory_security = ON;")
                              : QStringLiteral("pragma cipher_memory_security = OFF;"));
    if (shortKeyDerivation && !run(query, QStringLiteral("pragma kdf_iter = '4000';"), problem))
        return false;
    return run(query, QStringLiteral("SELECT count(*) FROM sqlite_master"), problem) && query.next();
}

bool applyCipherSettings(QSqlDatabase &db, const QString &databaseName, bool memorySecurity,
                         QString *problem)
{
    const bool shortKeyed = usesShortKeyDerivation(databaseName);
    if (keyConnection(db, shortKeyed, memorySecurity, problem))
        return true;
    if (shortKeyed || !mayBeShortKeyed(databaseName))
        return false;
    // A failed read leaves the connection unusable for another derivation: open it afresh.
    db.close();
    if (!db.open()) {
        if (problem)
            *problem = db.lastError().text();
        return false;
    }
    if (!keyConnection(db, true, memorySecurity, problem))
        return false;
    qDebug() << "Opened with the legacy key derivation:" << databaseName;
    return true;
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
