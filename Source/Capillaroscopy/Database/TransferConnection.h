#pragma once

#include <QSqlDatabase>
#include <QString>

// A private connection of the Database Manager to one database file, open for as long as
// the object lives. It is registered under a name of its own, never under a database's
// name, so the module's connection of the current database is never touched. The file is
// opened NOCREATE unless the mode says Create (only a new database creates its file),
// keyed with the module's key, with memory security off and the key derivation of the
// database's name, and the key is proven on the file before isOpen() is true.
// Models and queries on the connection must be gone before the object is destroyed.
class TransferConnection
{
public:
    enum Mode { ReadOnly, ReadWrite, Create };

    TransferConnection(const QString &purpose, const QString &filePath, const QString &databaseName, Mode mode);
    ~TransferConnection();

    bool isOpen() const { return open; }
    // Why the file could not be opened; never holds the key.
    QString errorText() const { return error; }
    QSqlDatabase database() const;
    QString connectionName() const { return name; }

    TransferConnection(const TransferConnection &) = delete;
    TransferConnection &operator=(const TransferConnection &) = delete;

private:
    QString name;
    QString error;
    bool open = false;
};
