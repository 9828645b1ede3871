/*
 * Registers a uniquely named connection, loads the key, opens the file and checks the key on it; a
 * step that fails leaves open false and its reason in error. The registry entry exists from the
 * constructor's first step, so the destructor removes it after a failure too. database() looks the
 * handle up by name, so no handle is kept as a member.
 */
#include "Capillaroscopy/Database/TransferConnection.h"

#include "Capillaroscopy/Database/CipherSettings.h"
#include "Capillaroscopy/Database/DatabaseKey.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>

namespace {

QString nextConnectionName(const QString &purpose)
{
    // Counts over the whole process, so two connections with one purpose still get different
    // names.
    static int serial = 0;
    return QStringLiteral("ManageDEZDatabases:") + purpose + QString::number(++serial);
}

} // namespace

TransferConnection::TransferConnection(const QString &purpose, const QString &filePath,
                                       const QString &databaseName, Mode mode)
    : name(nextConnectionName(purpose))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
    const QString key = DatabaseKey::load(&error);
    if (key.isEmpty())
        return;
    db.setDatabaseName(filePath);
    db.setPassword(key);
    switch (mode) {
    case ReadOnly:
        db.setConnectOptions(QStringLiteral("QSQLCIPHER_OPEN_READONLY;QSQLCIPHER_OPEN_NOCREATE"));
        break;
    case ReadWrite:
        db.setConnectOptions(QStringLiteral("QSQLCIPHER_OPEN_NOCREATE"));
        break;
    case Create:
        break;
    }
    if (!db.open()) {
        error = db.lastError().databaseText();
        return;
    }
    QString problem;
    if (!applyCipherSettings(db, databaseName, false, &problem)) {
        db.close();
        error = QCoreApplication::translate("ManageDEZDatabases",
                                            "the database key does not open this file, or it is no database (%1)")
                    .arg(problem);
        return;
    }
    open = true;
}

TransferConnection::~TransferConnection()
{
    {
        // The inner block destroys this handle before removeDatabase(); false keeps the lookup
        // from reopening the connection.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase TransferConnection::database() const
{
    return QSqlDatabase::database(name, false);
}
