#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

class DEZDatabaseNotifier;

// Turns an older plain "<name>.dbb" into the encrypted "<name>.dbb2" beside it. The copy is
// written to a file of its own, checked table by table against the original and renamed
// into place; only then is the older file deleted. On failure the older file stays as it
// was, the copy is removed and the user is told why.
class LegacyDatabaseConverter
{
    Q_DECLARE_TR_FUNCTIONS(LegacyDatabaseConverter)

public:
    // folder ends with "/".
    LegacyDatabaseConverter(const QString &folder, const QString &databaseName,
                            DEZDatabaseNotifier &notifier);

    static bool hasLegacyFile(const QString &folder, const QString &databaseName);

    bool convert();

private:
    using RowCounts = QMap<QString, qint64>;

    bool exportCopy(const QString &copyFile, const QString &key, RowCounts *counts);
    bool copyMatches(const QString &copyFile, const QString &key, const RowCounts &counts);
    bool fail(const QString &title, const QString &text);

    QString folder;
    QString name;
    QString legacyFile;
    QString currentFile;
    DEZDatabaseNotifier &notifier;
};
