#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// Dated copies of a capillaroscopy database in the "backup" folder beside it: the copy of
// "<folder>/VeridanData.dbb2" made on 5 March 2027 is "<folder>/backup/VeridanData
// 05-03-2027.dbb2". At most three older copies are kept per database.
namespace DatabaseBackup {

// The date of today's copies; tests set their own clock (an empty function restores the
// local date).
QDate today();
void setClockForTesting(std::function<QDate()> clock);

// year × 365 + month × 30 + day: not an exact day count (31 January and 1 February give
// the same number), but the one the stored "database/<name>" values were written with.
int dayNumber(const QDate &date);

// The database file name of a registered folder, with or without a trailing "/".
QString databaseFile(const QString &folder, const QString &name);
QString backupFolder(const QString &databaseFile);
QString backupFile(const QString &databaseFile, const QDate &date);

// Whether fileName is a copy of the database: "<base> dd-MM-yyyy.<suffix>", the base
// taken literally, so "VeridanData" never counts "VeridanData2 …" or "Veridan Data …".
bool isCopyOf(const QString &databaseFile, const QString &fileName);
// The database's copies in its backup folder, oldest first: by the date in the name, then
// by modification time within a day.
QStringList copiesOf(const QString &databaseFile);
// When more than three copies exist, deletes the oldest one; true when one was deleted.
bool pruneOldest(const QString &databaseFile);

struct CopyResult
{
    bool ok = false;
    bool existedToday = false; // a copy of today was already there and is kept
    QString reason;            // for the user, when not ok
};

// Today's copy, made through a temporary file beside it and renamed into place; an
// existing copy of today is not replaced. The "backup" folder is made when missing.
CopyResult copyToday(const QString &databaseFile);

} // namespace DatabaseBackup
