#pragma once

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>

struct sqlite3;
class QSqlCipherResult;

// The Qt SQL driver "QSQLCIPHER": one SQLCipher connection per driver. open() keys the
// connection with its password (no key for a plain file) and reads no page, so pragmas
// that shape the key derivation still count afterwards.
//
// Connect options, separated by ";":
//   QSQLCIPHER_OPEN_READONLY      open read-only (never creates the file)
//   QSQLCIPHER_OPEN_NOCREATE      open read-write, but fail when the file is missing
//   QSQLCIPHER_BUSY_TIMEOUT=<ms>  how long a locked database is waited for (default 5000)
//
// Every connection knows the SQL function casefold(text), the text under full Unicode
// case folding (QString::toCaseFolded); NULL stays NULL.
//
// Placeholders are "?" and ":name" (Qt turns names into positions); every placeholder
// needs a bound value, and a text holding a second statement is refused.
class QSqlCipherDriver : public QSqlDriver
{
    Q_OBJECT

public:
    explicit QSqlCipherDriver(QObject *parent = nullptr);
    ~QSqlCipherDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &fileName, const QString &user, const QString &password,
              const QString &host, int port, const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;

    // "BEGIN IMMEDIATE", so a writer takes its lock before it reads.
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    // Whether a transaction (or savepoint) is open on the connection.
    bool inTransaction() const;

private:
    friend class QSqlCipherResult;

    bool runStatement(const char *sql, const QString &what, QSqlError::ErrorType type);
    void forget(QSqlCipherResult *result) const { liveResults.remove(result); }
    void adopt(QSqlCipherResult *result) const { liveResults.insert(result); }

    sqlite3 *connection = nullptr;
    // The results built on this connection; close() finalizes their statements.
    mutable QSet<QSqlCipherResult *> liveResults;
};
