/*
 * Runs one prepared SQLite statement and serves its rows to QSqlQuery. prepare() compiles the text
 * and sizes the parameter flags, bindValue() sets them, and exec() binds the values and steps to
 * the first row. The fetch methods step further as needed. Normally each row reached is kept in
 * cachedRows, so the query can move back; a forward-only query has just the statement's current
 * row, or the copy made by fetchLast(). steppedRow is where the statement stands and at() where
 * the query stands, and a live column may be read only when they agree.
 */
#include "Platform/SqlCipher/QSqlCipherResult.h"

#include "Platform/SqlCipher/QSqlCipherDriver.h"
#include "Platform/SqlCipher/SqlCipherApi.h"

#include <QSqlField>

namespace {

// Describes the column for record() only; the values follow their stored type in columnValue().
// "BIGINT" gives LongLong and "VARCHAR(20)" gives String, while an expression has no declaration
// and gives Invalid.
QVariant::Type typeOfDeclaration(const char *declared)
{
    if (!declared)
        return QVariant::Invalid;
    const QByteArray type = QByteArray(declared).toLower();
    if (type.contains("int") || type == "bit")
        return QVariant::LongLong;
    if (type.contains("blob"))
        return QVariant::ByteArray;
    if (type.contains("real") || type.contains("floa") || type.contains("doub"))
        return QVariant::Double;
    return QVariant::String;
}

} // namespace

QSqlCipherResult::QSqlCipherResult(const QSqlCipherDriver *driver, sqlite3 *openConnection)
    : QSqlResult(driver)
    , owner(openConnection ? const_cast<QSqlCipherDriver *>(driver) : nullptr)
    , connection(openConnection)
{
}

// Without forget(), the driver's close() would later call connectionClosing() on a destroyed
// object.
QSqlCipherResult::~QSqlCipherResult()
{
    finalize();
    if (owner)
        owner->forget(this);
}

// Called from the driver's close() while the connection is still open, as finalizing needs.
// Clearing owner keeps the destructor from calling a driver that may be gone by then; exec()
// afterwards reports that the database is not open.
void QSqlCipherResult::connectionClosing()
{
    finalize();
    clearRows();
    connection = nullptr;
    owner = nullptr;
    setActive(false);
}

void QSqlCipherResult::finalize()
{
    if (statement) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

void QSqlCipherResult::clearRows()
{
    cachedRows.clear();
    lastRowCopy.clear();
    onCopy = false;
    steppedRow = -1;
    // With finished set, step() does nothing until exec() has produced a row.
    finished = true;
}

// Returns false so that callers can report and leave in one statement. It reads the connection's
// latest error, so it goes before any cleanup call to SQLite.
bool QSqlCipherResult::fail(const QString &what, QSqlError::ErrorType type)
{
    setLastError(sqlCipherError(connection, what, type));
    return false;
}

bool QSqlCipherResult::prepare(const QString &query)
{
    // Everything from the previous statement is dropped first, so after a failed prepare exec()
    // finds no statement and cannot run the old one.
    finalize();
    clearRows();
    bound.clear();
    columns.clear();
    changes = -1;
    setSelect(false);
    if (!connection)
        return fail(QStringLiteral("Unable to execute statement"), QSqlError::ConnectionError);

    const QByteArray sql = query.toUtf8();
    const char *end = sql.constData() + sql.size();
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), sql.size(), &statement, &tail) != SQLITE_OK) {
        fail(QStringLiteral("Unable to execute statement"), QSqlError::StatementError);
        finalize();
        return false;
    }

    // Only blanks and comments may follow the statement.
    while (tail && tail < end) {
        sqlite3_stmt *extra = nullptr;
        const char *next = nullptr;
        const int rc = sqlite3_prepare_v2(connection, tail, int(end - tail), &extra, &next);
        // After "SELECT 1; -- done" the rest compiles to no statement and is accepted. After
        // "SELECT 1; SELECT 2" it yields a second statement, and the whole text is refused, as it
        // is when the rest does not compile.
        if (extra || rc != SQLITE_OK) {
            sqlite3_finalize(extra);
            finalize();
            setLastError(QSqlError(QStringLiteral("Unable to execute statement"),
                                   QStringLiteral("Only one statement can be run at a time"),
                                   QSqlError::StatementError));
            return false;
        }
        // Stops when SQLite consumed nothing, which would otherwise loop forever.
        if (!next || next == tail)
            break;
        tail = next;
    }

    // A text of blanks or comments compiles without error but yields no statement.
    if (!statement) {
        setLastError(QSqlError(QStringLiteral("Unable to execute statement"),
                               QStringLiteral("The statement is empty"), QSqlError::StatementError));
        return false;
    }

    const int columnCount = sqlite3_column_count(statement);
    for (int i = 0; i < columnCount; ++i) {
        columns.append(QSqlField(QString::fromUtf8(sqlite3_column_name(statement, i)),
                                 typeOfDeclaration(sqlite3_column_decltype(statement, i))));
    }
    setSelect(columnCount > 0);
    // One flag per parameter, all unset; bindAll() refuses to run until each has been set.
    bound.fill(false, sqlite3_bind_parameter_count(statement));
    return true;
}

bool QSqlCipherResult::reset(const QString &query)
{
    return prepare(query) && exec();
}

void QSqlCipherResult::markBound(int position)
{
    if (position >= 0 && position < bound.size())
        bound[position] = true;
}

void QSqlCipherResult::bindValue(int index, const QVariant &value, QSql::ParamType type)
{
    QSqlResult::bindValue(index, value, type);
    markBound(index);
}

void QSqlCipherResult::bindValue(const QString &placeholder, const QVariant &value,
                                 QSql::ParamType type)
{
    QSqlResult::bindValue(placeholder, value, type);
    // One name can stand at several positions, and each of them has to be marked.
    for (int i = 0; i < boundValueCount(); ++i) {
        if (boundValueName(i) == placeholder)
            markBound(i);
    }
}

bool QSqlCipherResult::bindOne(int position, const QVariant &value)
{
    // Qt counts positions from 0, SQLite parameters from 1.
    const int parameter = position + 1;
    int rc = SQLITE_OK;
    // Tested before the type, so a null QString is stored as NULL while an empty but non-null one
    // is stored as an empty text.
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement, parameter);
    } else {
        switch (value.userType()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // The local bytes are gone before the statement runs, so SQLite has to copy them; the
            // text below is handled the same way.
            rc = sqlite3_bind_blob(statement, parameter, bytes.constData(), bytes.size(),
                                   SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(statement, parameter, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(statement, parameter, value.toDouble());
            break;
        // Strings, and types without a case of their own such as dates, are stored as the text
        // QVariant makes of them.
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(statement, parameter, text.constData(), text.size(),
                                   SQLITE_TRANSIENT);
            break;
        }
        }
    }
    return rc == SQLITE_OK || fail(QStringLiteral("Unable to bind parameters"), QSqlError::StatementError);
}

bool QSqlCipherResult::bindAll()
{
    const QVector<QVariant> &values = boundValues();
    for (int i = 0; i < bound.size(); ++i) {
        // The flag tells a parameter that was forgotten from one deliberately bound to NULL. With
        // two placeholders and only the second bound, i = 0 fails and the message names parameter
        // 1. The flags outlast exec(), so a statement can run again with its values.
        if (!bound.at(i) || i >= values.size()) {
            setLastError(QSqlError(QStringLiteral("Parameter count mismatch"),
                                   QStringLiteral("No value is bound to parameter %1").arg(i + 1),
                                   QSqlError::StatementError));
            return false;
        }
        if (!bindOne(i, values.at(i)))
            return false;
    }
    return true;
}

bool QSqlCipherResult::exec()
{
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    clearRows();
    if (!statement) {
        setLastError(QSqlError(QStringLiteral("Unable to execute statement"),
                               connection ? QStringLiteral("No statement is prepared")
                                          : QStringLiteral("The database is not open"),
                               QSqlError::StatementError));
        return false;
    }
    // SQLite rejects new bindings on a statement that has been stepped and not reset, so a
    // repeated exec() depends on this.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!bindAll())
        return false;

    // The first step is taken here so that errors surface in exec() and a statement without rows
    // does its whole work.
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        fail(QStringLiteral("Unable to execute statement"), QSqlError::StatementError);
        sqlite3_reset(statement);
        return false;
    }
    changes = isSelect() ? -1 : sqlite3_changes(connection);
    // Read at once, because a later insert on the same connection would change the answer.
    insertId = sqlite3_last_insert_rowid(connection);
    if (rc == SQLITE_ROW) {
        steppedRow = 0;
        finished = false;
        // The statement already stands on row 0, so the row is cached now and fetch(0) needs no
        // step.
        if (!isForwardOnly())
            cachedRows.append(currentRow());
    } else {
        // No row came, so the statement is reset at once and holds no lock; finished is still true
        // from clearRows().
        sqlite3_reset(statement);
    }
    setActive(true);
    return true;
}

bool QSqlCipherResult::step()
{
    if (!statement || finished)
        return false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        ++steppedRow;
        // Rows are appended in step order, so the index in cachedRows is the row number.
        if (!isForwardOnly())
            cachedRows.append(currentRow());
        return true;
    }
    // Stepping a finished statement again would start it over from the first row; the flag
    // prevents that, after an error as well.
    finished = true;
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("Unable to fetch row"), QSqlError::StatementError);
    return false;
}

QVariant QSqlCipherResult::columnValue(int field) const
{
    // Goes by the type stored in this row, which in SQLite may differ from row to row in one
    // column.
    switch (sqlite3_column_type(statement, field)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, field));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, field);
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(statement, field));
        // SQLite returns a null pointer for a zero-length blob. The "" keeps the array empty but
        // not null, so it differs from NULL; the text case does the same.
        return QByteArray(bytes ? bytes : "", sqlite3_column_bytes(statement, field));
    }
    case SQLITE_TEXT: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, field));
        const int size = sqlite3_column_bytes(statement, field);
        return size > 0 ? QString::fromUtf8(text, size) : QStringLiteral("");
    }
    default:
        return QVariant();
    }
}

QSqlCipherResult::Row QSqlCipherResult::currentRow() const
{
    Row row;
    row.reserve(columns.count());
    for (int i = 0; i < columns.count(); ++i)
        row.append(columnValue(i));
    return row;
}

// A null result means the row is not held in memory and the caller has to read the statement. The
// pointer is for immediate use, as further stepping can move the cached rows.
const QSqlCipherResult::Row *QSqlCipherResult::heldRow() const
{
    if (onCopy)
        return &lastRowCopy;
    if (!isForwardOnly() && at() >= 0 && at() < cachedRows.size())
        return &cachedRows.at(at());
    return nullptr;
}

QVariant QSqlCipherResult::data(int field)
{
    if (field < 0 || field >= columns.count())
        return QVariant();
    if (const Row *row = heldRow())
        return row->value(field);
    // The columns belong to the row last stepped to, so any other position gives an invalid value
    // and not another row's data.
    if (statement && !finished && at() >= 0 && at() == steppedRow)
        return columnValue(field);
    return QVariant();
}

bool QSqlCipherResult::isNull(int field)
{
    if (field < 0 || field >= columns.count())
        return true;
    // columnValue() returns an invalid QVariant only for NULL, so empty texts and blobs count as
    // present.
    if (const Row *row = heldRow())
        return !row->value(field).isValid();
    if (statement && !finished && at() >= 0 && at() == steppedRow)
        return sqlite3_column_type(statement, field) == SQLITE_NULL;
    return true;
}

bool QSqlCipherResult::fetch(int index)
{
    if (index < 0 || !isActive() || !isSelect())
        return false;
    if (!isForwardOnly()) {
        // With one row cached, fetch(3) steps three times until four rows are there. If the rows
        // run out first, the position stays where it was.
        while (cachedRows.size() <= index) {
            if (!step())
                return false;
        }
        setAt(index);
        return true;
    }
    // Passed rows are gone in forward-only mode. An index equal to steppedRow is allowed, because
    // exec() has already stepped to row 0 before the first fetchNext() asks for it.
    if (onCopy || index < steppedRow)
        return false;
    while (steppedRow < index) {
        if (!step())
            return false;
    }
    // After the last step has failed, steppedRow still names the last row, but its columns can no
    // longer be read.
    if (finished)
        return false;
    setAt(index);
    return true;
}

bool QSqlCipherResult::fetchFirst()
{
    return fetch(0);
}

bool QSqlCipherResult::fetchNext()
{
    // Before the first row at() is -1, so this asks for row 0. After the last row it is -2, and
    // fetch() refuses the resulting -1.
    return fetch(at() + 1);
}

bool QSqlCipherResult::fetchLast()
{
    if (!isActive() || !isSelect())
        return false;
    if (!isForwardOnly()) {
        while (step()) {
        }
        if (cachedRows.isEmpty())
            return false;
        setAt(cachedRows.size() - 1);
        return true;
    }
    if (onCopy)
        return true;
    // A row proves to be the last only when the next step finds none, and by then its columns are
    // gone, so each row is copied on the way. With three rows and row 0 current, the third step
    // fails, last holds row 2 and steppedRow is still 2.
    bool haveRow = !finished && steppedRow >= 0;
    Row last = haveRow ? currentRow() : Row();
    while (step()) {
        last = currentRow();
        haveRow = true;
    }
    if (!haveRow)
        return false;
    lastRowCopy = last;
    onCopy = true;
    setAt(steppedRow);
    return true;
}

int QSqlCipherResult::size()
{
    // SQLite does not know the number of rows before stepping through them; -1 tells Qt so.
    return -1;
}

int QSqlCipherResult::numRowsAffected()
{
    return changes;
}

QVariant QSqlCipherResult::lastInsertId() const
{
    return isActive() ? QVariant(qlonglong(insertId)) : QVariant();
}

QSqlRecord QSqlCipherResult::record() const
{
    return isActive() && isSelect() ? columns : QSqlRecord();
}

void QSqlCipherResult::detachFromResultSet()
{
    // The reset gives up the read lock but keeps the compiled statement and the bound flags, so
    // exec() can follow without another prepare().
    if (statement)
        sqlite3_reset(statement);
    clearRows();
}
