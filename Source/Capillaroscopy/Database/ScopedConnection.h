#pragma once

#include <QSqlDatabase>
#include <QString>

// A Qt SQL connection registered for one scope: closed and taken out of the registry when
// the scope ends. Queries on it must end first.
class ScopedConnection
{
public:
    ScopedConnection(const QString &connectionName, const QString &fileName,
                     const QString &password, const QString &options);
    ~ScopedConnection();

    QSqlDatabase &database() { return db; }
    bool open() { return db.open(); }

    ScopedConnection(const ScopedConnection &) = delete;
    ScopedConnection &operator=(const ScopedConnection &) = delete;

private:
    QString name;
    QSqlDatabase db;
};
