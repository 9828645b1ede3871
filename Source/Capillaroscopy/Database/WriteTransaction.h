#pragma once

#include <QSqlDatabase>

// One database change that happens whole or not at all. In autocommit mode it begins an
// immediate transaction (the write lock is taken before anything is read); inside a
// caller's transaction it is a savepoint, so the caller's work decides in the end. Without
// commit() everything since the start is rolled back.
class WriteTransaction
{
public:
    explicit WriteTransaction(const QSqlDatabase &db);
    ~WriteTransaction();

    bool isActive() const { return active; }
    bool commit();
    void rollback();

    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

private:
    bool run(const QString &statement);

    QSqlDatabase db;
    bool nested = false;
    bool active = false;
};
