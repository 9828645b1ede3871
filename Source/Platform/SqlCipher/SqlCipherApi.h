#pragma once

// The SQLCipher C API with its key functions; include only in the driver's sources.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include <QSqlError>

// A Qt error from the connection's last message, with the extended code as native code.
QSqlError sqlCipherError(sqlite3 *connection, const QString &what, QSqlError::ErrorType type);
