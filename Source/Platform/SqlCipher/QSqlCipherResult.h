#pragma once

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;
class QSqlCipherDriver;

// One statement of a QSQLCIPHER connection. Rows are stepped lazily; a query that is not
// forward-only keeps the rows it has stepped through, so it can seek back (models rely on
// it), while a forward-only query reads the current row straight from the statement.
class QSqlCipherResult : public QSqlResult
{
public:
    explicit QSqlCipherResult(const QSqlCipherDriver *driver, sqlite3 *connection);
    ~QSqlCipherResult() override;

    // The connection is going away: finalize the statement; later calls fail cleanly.
    void connectionClosing();

    // The values of the row the query is on, or null when it holds none (a forward-only
    // query, or not on a row): a reader of a long result then copies no value.
    const QVector<QVariant> *heldValues() const { return heldRow(); }

protected:
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    bool fetchNext() override;
    int size() override;
    int numRowsAffected() override;
    QVariant lastInsertId() const override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;
    void bindValue(int index, const QVariant &value, QSql::ParamType type) override;
    void bindValue(const QString &placeholder, const QVariant &value, QSql::ParamType type) override;

private:
    using Row = QVector<QVariant>;

    void finalize();
    void clearRows();
    bool fail(const QString &what, QSqlError::ErrorType type);
    bool bindAll();
    bool bindOne(int position, const QVariant &value);
    bool step();
    QVariant columnValue(int field) const;
    Row currentRow() const;
    const Row *heldRow() const;
    void markBound(int position);

    QSqlCipherDriver *owner;
    sqlite3 *connection;
    sqlite3_stmt *statement = nullptr;
    QSqlRecord columns;
    QVector<bool> bound;
    QVector<Row> cachedRows;   // rows stepped so far; only when not forward-only
    Row lastRowCopy;           // a forward-only query's last row after fetchLast()
    bool onCopy = false;
    int steppedRow = -1;       // index of the row the statement is on
    bool finished = true;      // the statement has returned its last row
    int changes = -1;
    qint64 insertId = 0;
};
