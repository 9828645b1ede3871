/*
 * Runs the conversion as a chain of steps, each of which ends it on failure: refuse an existing
 * target, get the key, reserve a temporary name, export, check the result, rename, delete the
 * source. Row counts taken from the plain file before the export are what the reopened copy is
 * compared with. Failing steps go through one helper that logs, shows a box and yields false, so
 * they can return its result directly.
 */
#include "Capillaroscopy/Database/LegacyDatabaseConverter.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/CipherSettings.h"
#include "Capillaroscopy/Database/DEZDatabaseNotifier.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/FolderSync.h"
#include "Capillaroscopy/Database/ScopedConnection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>

namespace {

// Table names cannot be bound as query values, so they are quoted into the text. An inner quote is
// doubled: a"b becomes "a""b".
QString quotedIdentifier(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Row count of every table of the connection's main schema; empty with *ok false on error.
QMap<QString, qint64> rowCounts(QSqlDatabase &db, bool *ok)
{
    QMap<QString, qint64> counts;
    *ok = false;
    QStringList names;
    {
        // The inner block ends this query before the counting starts, so no statement on the
        // schema table stays open meanwhile.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'")))
            return counts;
        while (query.next())
            names.append(query.value(0).toString());
    }
    QSqlQuery count(db);
    count.setForwardOnly(true);
    for (const QString &table : names) {
        // One table that cannot be counted voids the whole result, so a partial map never looks
        // complete. A database without tables also gives an empty map, but with *ok true.
        if (!count.exec(QStringLiteral("SELECT count(*) FROM main.") + quotedIdentifier(table)) || !count.next())
            return {};
        counts.insert(table, count.value(0).toLongLong());
    }
    *ok = true;
    return counts;
}

// Removes the copy when the conversion ends without handing it on.
class CopyFile
{
public:
    explicit CopyFile(const QString &path) : path(path) {}
    ~CopyFile()
    {
        if (!kept) {
            QFile::remove(path);
            // SQLite keeps its rollback journal beside the database under this suffix, and an
            // interrupted export can leave one behind.
            QFile::remove(path + QStringLiteral("-journal"));
        }
    }
    void keep() { kept = true; }

private:
    QString path;
    bool kept = false;
};

} // namespace

LegacyDatabaseConverter::LegacyDatabaseConverter(const QString &databaseFolder,
                                                 const QString &databaseName,
                                                 DEZDatabaseNotifier &boxes)
    : folder(databaseFolder)
    , name(databaseName)
    , legacyFile(databaseFolder + databaseName + QStringLiteral(".dbb"))
    , currentFile(databaseFolder + databaseName + QStringLiteral(".dbb2"))
    , notifier(boxes)
{
}

bool LegacyDatabaseConverter::hasLegacyFile(const QString &folder, const QString &databaseName)
{
    return QFileInfo(folder + databaseName + QStringLiteral(".dbb")).isFile();
}

bool LegacyDatabaseConverter::fail(const QString &title, const QString &text)
{
    qDebug() << "LegacyDatabaseConverter:" << title << text;
    notifier.critical(title, text);
    return false;
}

bool LegacyDatabaseConverter::convert()
{
    qDebug() << "LegacyDatabaseConverter::convert" << legacyFile;
    if (QFileInfo::exists(currentFile)) {
        return fail(tr("Cannot convert database"),
                    tr("%1 cannot be converted to %2, because %2 already exists.\n"
                       "Both files stay as they are.").arg(legacyFile, currentFile));
    }
    QString problem;
    const QString key = DatabaseKey::load(&problem);
    if (key.isEmpty())
        return fail(tr("Cannot create database"), problem);

    // The temporary file lies in the target folder so that the later rename stays within one file
    // system. Auto-removal is off because CopyFile takes over the clean-up and the file must
    // survive under its new name.
    QTemporaryFile reserved(folder + name + QStringLiteral(".dbb2-XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return fail(tr("Cannot create database"), reserved.errorString());
    const QString copyFile = reserved.fileName();
    reserved.close(); // SQLite's locks must not share a descriptor with us
    CopyFile copy(copyFile);

    RowCounts counts;
    // The left operand fills counts before the right one reads them. From here on an early return
    // lets the CopyFile destructor delete the copy.
    if (!exportCopy(copyFile, key, &counts) || !copyMatches(copyFile, key, counts))
        return false;

    // QFile::rename does not overwrite, so a target that appeared since the first check makes this
    // fail instead of being replaced.
    if (!QFile::rename(copyFile, currentFile)) {
        return fail(tr("Cannot convert database"),
                    tr("%1 cannot be converted to %2.\nThe older file stays as it is.")
                        .arg(legacyFile, currentFile));
    }
    copy.keep();
    // The new name has to be on disk before the older file is deleted; otherwise a power cut could
    // leave neither.
    syncFolder(folder);
    // By now the encrypted file is complete and in place, so a source that cannot be deleted is
    // only logged and the conversion still counts as done.
    if (!QFile::remove(legacyFile)) {
        Logger::getInstance().Log(QStringLiteral("The converted database %1 is in place, but %2 "
                                                 "cannot be deleted").arg(currentFile, legacyFile),
                                  "LegacyDatabaseConverter::convert", __LINE__);
    }
    return true;
}

bool LegacyDatabaseConverter::exportCopy(const QString &copyFile, const QString &key, RowCounts *counts)
{
    ScopedConnection legacy(QStringLiteral("veridan_legacy_conversion"), legacyFile, QString(),
                            QStringLiteral("QSQLCIPHER_OPEN_NOCREATE"));
    bool readable = legacy.open();
    // SQLite opens a file without reading it, so counting the rows is also the proof that this is
    // a readable plain database.
    if (readable)
        *counts = rowCounts(legacy.database(), &readable);
    if (!readable) {
        return fail(tr("Cannot open database2"),
                    tr("Unable to establish a database connection.\nClick Cancel to exit."));
    }

    QString problem;
    if (!attachEncrypted(legacy.database(), copyFile, name, key, &problem))
        return fail(tr("Cannot create database"), problem);
    QSqlQuery query(legacy.database());
    query.setForwardOnly(true);
    // The export writes into the schema named encrypted, so attachEncrypted has to attach the copy
    // under exactly that name.
    if (!query.exec(QStringLiteral("SELECT sqlcipher_export('encrypted');"))) {
        // The error text is taken first because the DETACH runs on the same query object and would
        // overwrite it.
        const QString error = query.lastError().text();
        query.exec(QStringLiteral("DETACH DATABASE encrypted;"));
        return fail(tr("Cannot export database"), error);
    }
    // A SELECT that is still active would keep SQLite from detaching the database.
    query.finish();
    if (!query.exec(QStringLiteral("DETACH DATABASE encrypted;")))
        return fail(tr("Cannot detached database"), query.lastError().text());
    return true;
}

bool LegacyDatabaseConverter::copyMatches(const QString &copyFile, const QString &key,
                                          const RowCounts &counts)
{
    // A fresh connection with the key reads the copy back from its file, independently of the one
    // that wrote it.
    ScopedConnection check(QStringLiteral("veridan_conversion_check"), copyFile, key,
                           QStringLiteral("QSQLCIPHER_OPEN_NOCREATE"));
    QString problem;
    bool ok = check.open() && applyCipherSettings(check.database(), name, true, &problem);
    if (ok) {
        bool countsRead = false;
        // Both table names and counts must agree: cases 12 and images 40 against cases 12 and
        // images 39 fails. countsRead is needed as well, since a failed read gives an empty map
        // that would equal the counts of a source without tables.
        ok = rowCounts(check.database(), &countsRead) == counts && countsRead;
    }
    if (!ok) {
        return fail(tr("Cannot export database"),
                    tr("The encrypted copy of %1 does not hold all of its rows.\n"
                       "The older file stays as it is. %2").arg(legacyFile, problem));
    }
    return true;
}
