/*
 * Hands Qt SQL the factory for QSqlCipherDriver; the once flag lets several threads call in and
 * still register it a single time.
 */
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include "Platform/SqlCipher/QSqlCipherDriver.h"

#include <QSqlDatabase>

#include <mutex>

void registerSqlCipherDriver()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        QSqlDatabase::registerSqlDriver(QStringLiteral("QSQLCIPHER"),
                                        new QSqlDriverCreator<QSqlCipherDriver>);
    });
}
