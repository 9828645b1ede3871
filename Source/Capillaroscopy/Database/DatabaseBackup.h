#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Dated copies of a capillaroscopy database in the "backup" folder beside it: the copy of
// "<folder>/VeridanData.dbb2" made on 5 March 2027 at 14:30:05 is "<folder>/backup/VeridanData
// 05-03-2027 14-30-05.dbb2", so that several copies of one day are all kept. Copies named
// with the date alone, from earlier versions, still count. At most three older copies are
// kept per database.
namespace DatabaseBackup {

// The date of today's copies; tests set their own clock (an empty function restores the
// local date). The time of day in a copy's name has a clock of its own for tests.
QDate today();
QDateTime now();
void setClockForTesting(std::function<QDate()> clock);
void setTimeOfDayForTesting(std::function<QTime()> clock);

// year × 365 + month × 30 + day: not an exact day count (31 January and 1 February give
// the same number), but the one the stored "database/<name>" values were written with.
int dayNumber(const QDate &date);

// The database file name of a registered folder, with or without a trailing "/".
QString databaseFile(const QString &folder, const QString &name);
QString backupFolder(const QString &databaseFile);
QString backupFile(const QString &databaseFile, const QDateTime &when);
// The name a copy made now gets: backupFile of now, with "-2", "-3", … before the suffix
// when a copy of the same second exists.
QString newBackupFile(const QString &databaseFile);

// The text file in every backup folder that says the copies open only with the key of the
// installation that made them; the key itself is never written there.
QString keyNoticeFile(const QString &databaseFile);
bool writeKeyNotice(const QString &databaseFile, QString *problem);

// Whether fileName is a copy of the database: "<base> dd-MM-yyyy[ HH-mm-ss[-N]].<suffix>",
// the base taken literally, so "VeridanData" never counts "VeridanData2 …" or "Veridan Data …".
bool isCopyOf(const QString &databaseFile, const QString &fileName);
// The database's copies in its backup folder, oldest first: by the date in the name, then
// by modification time within the same name time.
QStringList copiesOf(const QString &databaseFile);
// When more than three copies exist, deletes the oldest one; true when one was deleted.
bool pruneOldest(const QString &databaseFile);

struct CopyResult
{
    bool ok = false;
    QString file;   // the copy made, or the one that could not be made
    QString reason; // for the user, when not ok
};

// A new copy under newBackupFile's name, made through a temporary file beside it and
// renamed into place; no earlier copy is replaced. The "backup" folder is made when missing
// and removed again when this copy failed and it holds nothing else. A successful copy
// leaves the key notice in the folder. Every failure is logged with the file and reason.
CopyResult copyToday(const QString &databaseFile);

} // namespace DatabaseBackup
