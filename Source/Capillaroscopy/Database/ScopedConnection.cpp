/*
 * Ties one entry of Qt's connection registry to an object; the constructor only sets it up, and
 * the file opens with open().
 */
#include "Capillaroscopy/Database/ScopedConnection.h"

ScopedConnection::ScopedConnection(const QString &connectionName, const QString &fileName,
                                   const QString &password, const QString &options)
    : name(connectionName)
{
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
    db.setDatabaseName(fileName);
    db.setPassword(password);
    db.setConnectOptions(options);
}

ScopedConnection::~ScopedConnection()
{
    db.close();
    // removeDatabase() needs the last handle gone first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}
