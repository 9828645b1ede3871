/*
 * The constructor starts a transaction or a savepoint, and commit() or rollback() ends it. The
 * flag active guards both, so whichever comes second does nothing. A connection that is closed or
 * has another driver never becomes active, and commit() then returns false.
 */
#include "Capillaroscopy/Database/WriteTransaction.h"

#include "Platform/SqlCipher/QSqlCipherDriver.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

WriteTransaction::WriteTransaction(const QSqlDatabase &connection)
    : db(connection)
{
    const auto *driver = qobject_cast<const QSqlCipherDriver *>(db.driver());
    if (!driver || !db.isOpen())
        return;
    nested = driver->inTransaction();
    active = nested ? run(QStringLiteral("SAVEPOINT dez_write")) : db.transaction();
    if (!active)
        qDebug() << "WriteTransaction: cannot begin" << db.lastError().text();
}

WriteTransaction::~WriteTransaction()
{
    rollback();
}

bool WriteTransaction::run(const QString &statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qDebug() << "WriteTransaction:" << statement << query.lastError().text();
    return false;
}

bool WriteTransaction::commit()
{
    if (!active)
        return false;
    const bool committed = nested ? run(QStringLiteral("RELEASE SAVEPOINT dez_write")) : db.commit();
    if (committed)
        active = false;
    else
        rollback();
    return committed;
}

void WriteTransaction::rollback()
{
    if (!active)
        return;
    // Cleared first, so the destructor's later call does nothing.
    active = false;
    if (nested) {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack; RELEASE takes it
        // off.
        run(QStringLiteral("ROLLBACK TO SAVEPOINT dez_write"));
        run(QStringLiteral("RELEASE SAVEPOINT dez_write"));
    } else if (!db.rollback()) {
        qDebug() << "WriteTransaction: rollback failed" << db.lastError().text();
    }
}
