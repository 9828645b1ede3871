#pragma once

#include <QCoreApplication>
#include <QString>

// The key every capillaroscopy database of this user is encrypted with. It lives as
// "Key" of group "Database" in DatabaseKey.ini beside the main settings store, readable by
// the user alone; the first use creates a random one, but never while databases made
// with a missing one are registered. The key never reaches a log,
// a message or an SQL text.
class DatabaseKey
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseKey)

public:
    static QString filePath();

    // The key; created when the file is missing. Empty, with *problem saying why (without
    // the key), when there is none to use.
    static QString load(QString *problem);
};
