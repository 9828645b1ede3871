#pragma once

class QSqlDatabase;
class QString;

// The cipher settings of a connection, run once right after it was opened with
// DatabaseKey's key as its password: the compatibility and memory-security pragmas, the
// key derivation of the legacy "BrivoData" database, then a read of the schema that proves the
// key opens the file. False, with *problem, when the key does not open it.
// memorySecurity: false only for the Database Manager's connections.
bool applyCipherSettings(QSqlDatabase &db, const QString &databaseName, bool memorySecurity,
                         QString *problem = nullptr);

// Attaches encryptedFile to the open plain connection db as schema "encrypted", keyed and
// derived as applyCipherSettings would key a database of that name.
bool attachEncrypted(QSqlDatabase &db, const QString &encryptedFile, const QString &databaseName,
                     const QString &key, QString *problem);
