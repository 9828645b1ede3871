/*
 * Makes, finds and thins out dated copies of a database file, with the file name as the only
 * record of when a copy was made. On the writing side copyToday takes a free name from
 * newBackupFile, copies the file and adds the key notice. On the reading side copiesOf parses the
 * names back through nameOfCopy, and pruneOldest deletes from the sorted result. Both sides share
 * the two format strings, so a change to the names must be made in the formats and in copyPattern
 * together. Making a copy doesn't prune; that is a separate call.
 */
#include "Capillaroscopy/Database/DatabaseBackup.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Platform/Files/FileCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <atomic>

namespace {

// Returns a reference to the one shared function, so the setter replaces what today and now read.
// It is empty until a test sets it, and empty means the local clock.
std::function<QDate()> &testClock()
{
    static std::function<QDate()> instance;
    return instance;
}

std::function<QTime()> &testTimeOfDay()
{
    static std::function<QTime()> instance;
    return instance;
}

// These formats write the names and also parse them. copyPattern repeats their digit layout; if
// the two drift apart, copies are no longer recognised and so are neither listed nor pruned.
const char *const dateFormat = "dd-MM-yyyy";
const char *const timeFormat = "HH-mm-ss";
// The pattern accepts at most two digits for the number, so a copy numbered 100 would not be
// recognised as one.
const int maxCopiesPerSecond = 99;

QString translated(const char *text)
{
    return QCoreApplication::translate("DEZMainWindow", text);
}

// "<base> dd-MM-yyyy[ HH-mm-ss[-N]].<suffix>"; captures the date, the time and N.
QRegularExpression copyPattern(const QString &databaseFile)
{
    // completeBaseName cuts at the last dot only: "a.b.dbb2" has the base "a.b" and the suffix
    // "dbb2". Both are escaped, so a dot in the name matches just a dot. The two-argument arg
    // fills both places in one pass, so a "%2" inside the base is left alone.
    const QFileInfo info(databaseFile);
    return QRegularExpression(QStringLiteral("^%1 (\\d{2}-\\d{2}-\\d{4})(?: (\\d{2}-\\d{2}-\\d{2})(?:-(\\d{1,2}))?)?\\.%2$")
                                  .arg(QRegularExpression::escape(info.completeBaseName()),
                                       QRegularExpression::escape(info.suffix())));
}

// The default is a time that isn't valid, which marks a name that is no copy. Number 1 stands for
// a name without a number.
struct CopyName
{
    QDateTime when;
    int number = 1;
};

// An invalid time when fileName is no copy of the database; a copy named by its date alone
// counts as made at the start of that day.
CopyName nameOfCopy(const QString &databaseFile, const QString &fileName)
{
    const QRegularExpressionMatch match = copyPattern(databaseFile).match(fileName);
    if (!match.hasMatch())
        return {};
    // The pattern checks digits, not the calendar: "31-02-2027" matches it but gives no valid
    // date, and the file is then no copy. "VeridanData 05-03-2027 14-30-05-2.dbb2" gives 5 March
    // 2027, 14:30:05, number 2.
    const QDate date = QDate::fromString(match.captured(1), QLatin1String(dateFormat));
    const QTime time = match.capturedLength(2) > 0 ? QTime::fromString(match.captured(2), QLatin1String(timeFormat))
                                                   : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return {};
    return {QDateTime(date, time), match.capturedLength(3) > 0 ? match.captured(3).toInt() : 1};
}

void logFailure(const QString &what, const QString &file, const QString &reason)
{
    Logger::getInstance().Log(QStringLiteral("ERROR: %1 %2 failed: %3").arg(what, file, reason), __FILE__, __LINE__);
}

} // namespace

namespace DatabaseBackup {

QDate today()
{
    return testClock() ? testClock()() : QDate::currentDate();
}

QDateTime now()
{
    // The clock is read once so that date and time belong to the same moment. Two reads around
    // midnight could join the old day to the new time and put the copy a day too early.
    const QDateTime local = QDateTime::currentDateTime();
    return QDateTime(testClock() ? testClock()() : local.date(), testTimeOfDay() ? testTimeOfDay()() : local.time());
}

void setTimeOfDayForTesting(std::function<QTime()> clock)
{
    testTimeOfDay() = std::move(clock);
}

void setClockForTesting(std::function<QDate()> replacement)
{
    testClock() = std::move(replacement);
}

int dayNumber(const QDate &date)
{
    // 5 March 2027 gives 739855 + 90 + 5 = 739950. The step from 31 December 2026 (739881) to 1
    // January 2027 (739886) is 5, so a difference of two numbers is only roughly a count of days.
    return date.year() * 365 + date.month() * 30 + date.day();
}

QString databaseFile(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name + QStringLiteral(".dbb2"));
}

QString backupFolder(const QString &databaseFile)
{
    // The path is made absolute, so a relative database path is resolved against the current
    // directory.
    return QFileInfo(databaseFile).absolutePath() + QStringLiteral("/backup");
}

static QString backupFile(const QString &databaseFile, const QDateTime &when, int number)
{
    const QFileInfo info(databaseFile);
    QString name = backupFolder(databaseFile) + QLatin1Char('/') + info.completeBaseName() + QLatin1Char(' ')
                   + when.toString(QStringLiteral("%1 %2").arg(QLatin1String(dateFormat), QLatin1String(timeFormat)));
    // The first copy of a second has no number; the second one ends in "-2" before the suffix.
    if (number > 1)
        name += QLatin1Char('-') + QString::number(number);
    return name + QLatin1Char('.') + info.suffix();
}

QString backupFile(const QString &databaseFile, const QDateTime &when)
{
    return backupFile(databaseFile, when, 1);
}

QString newBackupFile(const QString &databaseFile)
{
    // One time serves all candidates, so the search stays within one second's names. If all 99 are
    // taken, the last one is returned although it exists, and the caller has to test for that, as
    // copyToday does.
    const QDateTime when = now();
    for (int number = 1; number <= maxCopiesPerSecond; ++number) {
        const QString candidate = backupFile(databaseFile, when, number);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return backupFile(databaseFile, when, maxCopiesPerSecond);
}

bool isCopyOf(const QString &databaseFile, const QString &fileName)
{
    return nameOfCopy(databaseFile, fileName).when.isValid();
}

QString keyNoticeFile(const QString &databaseFile)
{
    return backupFolder(databaseFile) + QStringLiteral("/READ ME - database key.txt");
}

// Only where the key is kept goes into the notice: a key in the clear beside the copies
// would open them for anyone who takes the folder.
bool writeKeyNotice(const QString &databaseFile, QString *problem)
{
    const QString text =
        translated("The databases in this folder are encrypted. A copy opens only with the database key "
                   "of the installation that made it. The key is not kept in this folder, because a key "
                   "stored beside the copies would let anyone who has them read the patient records.\n\n"
                   "The key of the installation that made these copies is kept in the file\n%1\n\n"
                   "Keep a copy of that file in a safe place, apart from these backups: without it no "
                   "backup can be opened. To restore on another installation, put that file in the same "
                   "place there before the capillaroscopy module is started, then copy the backup into the "
                   "database folder under the database's name (for example %2).\n")
            .arg(DatabaseKey::filePath(), QFileInfo(databaseFile).fileName());
    // QSaveFile writes to a temporary file and replaces the notice only in commit, so an earlier
    // notice survives a failed write.
    QSaveFile notice(keyNoticeFile(databaseFile));
    if (!notice.open(QIODevice::WriteOnly) || notice.write(text.toUtf8()) < 0 || !notice.commit()) {
        *problem = notice.errorString();
        logFailure(QStringLiteral("Writing the key notice"), notice.fileName(), *problem);
        return false;
    }
    return true;
}

QStringList copiesOf(const QString &databaseFile)
{
    const QDir folder(backupFolder(databaseFile));
    QFileInfoList copies;
    // A missing backup folder lists no entries, so the result is simply empty.
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files)) {
        if (isCopyOf(databaseFile, entry.fileName()))
            copies << entry;
    }
    // Numbers are compared as integers, since "-10" would sort before "-2" as text. The
    // modification time decides only between equal names in time and number, such as a copy named
    // by its date alone and one made at 00-00-00 that day.
    std::sort(copies.begin(), copies.end(), [&databaseFile](const QFileInfo &a, const QFileInfo &b) {
        const CopyName nameA = nameOfCopy(databaseFile, a.fileName());
        const CopyName nameB = nameOfCopy(databaseFile, b.fileName());
        if (nameA.when != nameB.when)
            return nameA.when < nameB.when;
        if (nameA.number != nameB.number)
            return nameA.number < nameB.number;
        return a.lastModified() < b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo &copy : copies)
        paths << copy.absoluteFilePath();
    return paths;
}

bool pruneOldest(const QString &databaseFile)
{
    const QStringList copies = copiesOf(databaseFile);
    // One call removes at most one copy: four become three, but six become five. False means
    // either that there was nothing to remove or that removing failed; only the failure is logged.
    if (copies.size() <= 3)
        return false;
    qDebug() << "DatabaseBackup::pruneOldest" << copies.last();
    QFile oldest(copies.first());
    if (!oldest.remove()) {
        logFailure(QStringLiteral("Removing the oldest backup"), oldest.fileName(), oldest.errorString());
        return false;
    }
    qDebug() << "DatabaseBackup::pruneOldest" << "Last file removed";
    return true;
}

// A backup killed half way leaves its temporary copy, as large as the database; the copies
// of other days are no longer anybody's, so each run clears them all before it starts.
static void removeStaleCopies(const QString &databaseFile)
{
    QDir folder(backupFolder(databaseFile));
    const int partLength = 11; // ".partXXXXXX"
    // Hidden and system entries are listed too, so that a leftover is found whatever its
    // attributes.
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // "VeridanData 05-03-2027 14-30-05.dbb2.partAb12Cd" without its last 11 characters is the
        // name of the copy it was meant to become. Testing that name against this database keeps
        // the leftovers of other databases in the same folder.
        const QString copy = entry.left(entry.size() - partLength);
        if (entry.size() > partLength && isCopyOf(databaseFile, copy) && FileCopy::isPartFileName(entry, copy)
            && folder.remove(entry))
            qDebug() << "DatabaseBackup::removeStaleCopies" << entry;
    }
}

CopyResult copyToday(const QString &databaseFile)
{
    CopyResult result;
    const QString folder = backupFolder(databaseFile);
    // Captures result by reference, so it reports the file name known at the time of the call;
    // before a name is chosen, that is empty. ok is still false in every result it returns.
    const auto fail = [&](const QString &reason) {
        result.reason = reason;
        logFailure(QStringLiteral("Backup of"), databaseFile + QStringLiteral(" to ") + result.file, reason);
        return result;
    };
    if (!QFileInfo(databaseFile).isFile())
        return fail(translated("the database file is missing"));
    // Must be asked before mkpath, after which the folder exists either way. The failure paths use
    // it to remove only a folder this call made, and rmdir succeeds only on an empty one.
    const bool folderWasThere = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder))
        return fail(translated("the backup folder cannot be created"));
    removeStaleCopies(databaseFile);
    result.file = newBackupFile(databaseFile);
    // Happens only when newBackupFile ran out of numbers; going on would aim at a copy that
    // already exists.
    if (QFileInfo::exists(result.file)) {
        if (!folderWasThere)
            QDir().rmdir(folder);
        return fail(translated("too many backups in the same second"));
    }
    const std::atomic<int> noCancel{0};
    const FileCopy::Result copied = FileCopy::copyFileWithProgress(databaseFile, result.file, {}, noCancel);
    if (!copied.ok) {
        // The temporary copy is gone already; a folder made for this copy goes with it.
        if (!folderWasThere)
            QDir().rmdir(folder);
        return fail(FileCopy::errorText(copied.error));
    }
    QString problem;
    // The notice comes after the copy, and if it fails the new copy is deleted, so a copy reported
    // as made has the notice beside it.
    if (!writeKeyNotice(databaseFile, &problem)) {
        QFile::remove(result.file);
        if (!folderWasThere)
            QDir().rmdir(folder);
        return fail(translated("the note about the database key cannot be written: %1").arg(problem));
    }
    result.ok = true;
    return result;
}

} // namespace DatabaseBackup
