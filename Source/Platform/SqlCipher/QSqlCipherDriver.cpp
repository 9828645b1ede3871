/*
 * Opens, keys and closes one SQLCipher connection for Qt's SQL layer and hands out the results
 * that run statements on it. open() works on a local handle and stores it in connection only once
 * the library check, the opening and the keying have succeeded. createResult() passes that handle
 * on and notes the result in liveResults, which close() uses to finalize the statements before the
 * handle goes away. The transaction methods share runStatement(), which turns a failure into the
 * driver's last error.
 */
#include "Platform/SqlCipher/QSqlCipherDriver.h"

#include "Platform/SqlCipher/QSqlCipherResult.h"
#include "Platform/SqlCipher/SqlCipherApi.h"

#include <QStringList>

#include <cstring>

namespace {

const int defaultBusyTimeoutMs = 5000;

struct OpenOptions
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int busyTimeoutMs = defaultBusyTimeoutMs;
};

// Unknown options are ignored. "QSQLCIPHER_OPEN_NOCREATE; QSQLCIPHER_BUSY_TIMEOUT=200" gives
// SQLITE_OPEN_READWRITE alone and a timeout of 200 ms.
OpenOptions parseOptions(const QString &text)
{
    OpenOptions options;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString option = entry.trimmed();
        if (option == QLatin1String("QSQLCIPHER_OPEN_READONLY")) {
            options.flags = SQLITE_OPEN_READONLY;
        } else if (option == QLatin1String("QSQLCIPHER_OPEN_NOCREATE")) {
            // Read-only wins in either order: here it is left in place, and when it comes second
            // it replaces the flags.
            if (!(options.flags & SQLITE_OPEN_READONLY))
                options.flags = SQLITE_OPEN_READWRITE;
        } else if (option.startsWith(QLatin1String("QSQLCIPHER_BUSY_TIMEOUT"))) {
            bool ok = false;
            // Takes what follows the first equals sign. A missing, negative or non-numeric value
            // leaves the timeout as it was.
            const int value = option.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
            if (ok && value >= 0)
                options.busyTimeoutMs = value;
        }
    }
    return options;
}

// The library that answers must be the SQLCipher we were built against: a plain SQLite
// loaded earlier in the process would take its symbols and write unencrypted files.
bool isOurLibrary()
{
    return std::strcmp(sqlite3_libversion(), SQLITE_VERSION) == 0;
}

bool answersCipherVersion(sqlite3 *connection)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA cipher_version", -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const bool answered = sqlite3_step(statement) == SQLITE_ROW
                          && sqlite3_column_bytes(statement, 0) > 0;
    sqlite3_finalize(statement);
    return answered;
}

// casefold(text): the text under full Unicode case folding, so a LIKE between two folded
// texts ignores case in every script and not only in A-Z as SQLite's own LIKE does.
void caseFoldFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is fetched before its length because the call may convert the value to UTF-8, and
    // the length must be that of the converted form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const int bytes = sqlite3_value_bytes(arguments[0]);
    // Most names are ASCII: folded byte by byte, without the trip through UTF-16.
    QByteArray folded(text, bytes);
    bool ascii = true;
    for (char &c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    // The loop stopped at the first non-ASCII byte with folded only partly done, so folding starts
    // again from the original text.
    if (!ascii)
        folded = QString::fromUtf8(text, bytes).toCaseFolded().toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, since folded is destroyed on return.
    sqlite3_result_text(context, folded.constData(), folded.size(), SQLITE_TRANSIENT);
}

} // namespace

// SQLite keeps only the error of the latest call on a connection, so this must run before any
// further call on it and before it is closed. A null connection is reported as SQLITE_MISUSE.
QSqlError sqlCipherError(sqlite3 *connection, const QString &what, QSqlError::ErrorType type)
{
    const QString message = connection ? QString::fromUtf8(sqlite3_errmsg(connection))
                                       : QStringLiteral("The database is not open");
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_MISUSE;
    return QSqlError(what, message, type, QString::number(code));
}

QSqlCipherDriver::QSqlCipherDriver(QObject *parent)
    : QSqlDriver(parent)
{
}

QSqlCipherDriver::~QSqlCipherDriver()
{
    close();
}

bool QSqlCipherDriver::hasFeature(DriverFeature feature) const
{
    // Features not named here are reported as absent. QuerySize is one of them, in step with
    // QSqlCipherResult::size(), which returns -1.
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

bool QSqlCipherDriver::open(const QString &fileName, const QString &, const QString &password,
                            const QString &, int, const QString &options)
{
    if (isOpen())
        close();

    // Checked before the file is touched, so a foreign library neither opens nor creates it.
    if (!isOurLibrary()) {
        setLastError(QSqlError(QStringLiteral("Error opening database"),
                               QStringLiteral("The SQLite library in use is not SQLCipher %1")
                                   .arg(QLatin1String(SQLITE_VERSION)),
                               QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }

    const OpenOptions parsed = parseOptions(options);
    const QByteArray path = fileName.toUtf8();
    sqlite3 *opened = nullptr;
    const int rc = sqlite3_open_v2(path.constData(), &opened, parsed.flags, nullptr);
    // A failed open usually still yields a handle that carries the message. It is read first and
    // then closed; closing a null handle does nothing.
    if (rc != SQLITE_OK) {
        setLastError(sqlCipherError(opened, QStringLiteral("Error opening database"),
                                    QSqlError::ConnectionError));
        sqlite3_close(opened);
        setOpenError(true);
        return false;
    }
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_busy_timeout(opened, parsed.busyTimeoutMs);
    // Registered per connection, so it has to be repeated at each open. The argument count of 1 is
    // what lets caseFoldFunction() read arguments[0] unchecked.
    sqlite3_create_function_v2(opened, "casefold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               caseFoldFunction, nullptr, nullptr, nullptr);

    if (!password.isEmpty()) {
        QByteArray key = password.toUtf8();
        const int keyed = sqlite3_key_v2(opened, "main", key.constData(), key.size());
        key.fill('\0');
        // This shows that encryption is active, not that the password fits. A wrong password
        // appears only when a later statement reads the database.
        if (keyed != SQLITE_OK || !answersCipherVersion(opened)) {
            setLastError(QSqlError(QStringLiteral("Error opening database"),
                                   QStringLiteral("The connection could not be encrypted"),
                                   QSqlError::ConnectionError, QString::number(keyed)));
            sqlite3_close(opened);
            setOpenError(true);
            return false;
        }
    }

    connection = opened;
    setOpen(true);
    setOpenError(false);
    return true;
}

void QSqlCipherDriver::close()
{
    // The set is copied and emptied before the results are told, so the loop does not depend on
    // liveResults. Statements must be finalized first because sqlite3_close() refuses with
    // SQLITE_BUSY while one is left.
    const QSet<QSqlCipherResult *> results = liveResults;
    liveResults.clear();
    for (QSqlCipherResult *result : results)
        result->connectionClosing();
    if (connection) {
        sqlite3_close(connection);
        connection = nullptr;
    }
    if (isOpen())
        setOpen(false);
    setOpenError(false);
}

QSqlResult *QSqlCipherDriver::createResult() const
{
    auto *result = new QSqlCipherResult(this, connection);
    // A result made without a connection has no owner and will not call forget(), so it is not
    // recorded either.
    if (connection)
        adopt(result);
    return result;
}

bool QSqlCipherDriver::runStatement(const char *sql, const QString &what, QSqlError::ErrorType type)
{
    if (!connection) {
        setLastError(sqlCipherError(nullptr, what, type));
        return false;
    }
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        setLastError(sqlCipherError(connection, what, type));
        return false;
    }
    return true;
}

bool QSqlCipherDriver::beginTransaction()
{
    // If another connection holds the write lock, the wait and a possible busy error happen here
    // and not at the first write inside the transaction.
    return runStatement("BEGIN IMMEDIATE", QStringLiteral("Unable to begin transaction"),
                        QSqlError::TransactionError);
}

bool QSqlCipherDriver::commitTransaction()
{
    // A commit that fails because the database is busy leaves the transaction open, to be retried
    // or rolled back; inTransaction() tells.
    return runStatement("COMMIT", QStringLiteral("Unable to commit transaction"),
                        QSqlError::TransactionError);
}

bool QSqlCipherDriver::rollbackTransaction()
{
    return runStatement("ROLLBACK", QStringLiteral("Unable to roll back transaction"),
                        QSqlError::TransactionError);
}

bool QSqlCipherDriver::inTransaction() const
{
    // SQLite switches autocommit off while a transaction is open, so zero means inside one.
    return connection && sqlite3_get_autocommit(connection) == 0;
}
