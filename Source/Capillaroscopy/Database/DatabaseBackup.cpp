#include "Capillaroscopy/Database/DatabaseBackup.h"

#include "Platform/Files/FileCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>

namespace {

std::function<QDate()> &testClock()
{
    static std::function<QDate()> instance;
    return instance;
}

const char *const dateFormat = "dd-MM-yyyy";

QString translated(const char *text)
{
    return QCoreApplication::translate("DEZMainWindow", text);
}

QDate dateOfCopy(const QString &fileName)
{
    const int blank = fileName.lastIndexOf(QLatin1Char(' '));
    return QDate::fromString(fileName.mid(blank + 1, 10), QLatin1String(dateFormat));
}

} // namespace

namespace DatabaseBackup {

QDate today()
{
    return testClock() ? testClock()() : QDate::currentDate();
}

void setClockForTesting(std::function<QDate()> replacement)
{
    testClock() = std::move(replacement);
}

int dayNumber(const QDate &date)
{
    return date.year() * 365 + date.month() * 30 + date.day();
}

QString databaseFile(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name + QStringLiteral(".dbb2"));
}

QString backupFolder(const QString &databaseFile)
{
    return QFileInfo(databaseFile).absolutePath() + QStringLiteral("/backup");
}

QString backupFile(const QString &databaseFile, const QDate &date)
{
    const QFileInfo info(databaseFile);
    return backupFolder(databaseFile) + QLatin1Char('/') + info.completeBaseName() + QLatin1Char(' ')
           + date.toString(QLatin1String(dateFormat)) + QLatin1Char('.') + info.suffix();
}

bool isCopyOf(const QString &databaseFile, const QString &fileName)
{
    const QFileInfo info(databaseFile);
    const QRegularExpression pattern(QStringLiteral("^%1 \\d{2}-\\d{2}-\\d{4}\\.%2$")
                                         .arg(QRegularExpression::escape(info.completeBaseName()),
                                              QRegularExpression::escape(info.suffix())));
    return pattern.match(fileName).hasMatch() && dateOfCopy(fileName).isValid();
}

QStringList copiesOf(const QString &databaseFile)
{
    const QDir folder(backupFolder(databaseFile));
    QFileInfoList copies;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files)) {
        if (isCopyOf(databaseFile, entry.fileName()))
            copies << entry;
    }
    std::sort(copies.begin(), copies.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDate dayA = dateOfCopy(a.fileName());
        const QDate dayB = dateOfCopy(b.fileName());
        return dayA != dayB ? dayA < dayB : a.lastModified() < b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo &copy : copies)
        paths << copy.absoluteFilePath();
    return paths;
}

bool pruneOldest(const QString &databaseFile)
{
    const QStringList copies = copiesOf(databaseFile);
    if (copies.size() <= 3)
        return false;
    qDebug() << "DatabaseBackup::pruneOldest" << copies.last();
    if (!QFile::remove(copies.first()))
        return false;
    qDebug() << "DatabaseBackup::pruneOldest" << "Last file removed";
    return true;
}

// A backup killed half way leaves its temporary copy, as large as the database; the copies
// of other days are no longer anybody's, so each run clears them all before it starts.
static void removeStaleCopies(const QString &databaseFile)
{
    QDir folder(backupFolder(databaseFile));
    const int partLength = 11; // ".partXXXXXX"
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString copy = entry.left(entry.size() - partLength);
        if (entry.size() > partLength && isCopyOf(databaseFile, copy) && FileCopy::isPartFileName(entry, copy)
            && folder.remove(entry))
            qDebug() << "DatabaseBackup::removeStaleCopies" << entry;
    }
}

CopyResult copyToday(const QString &databaseFile)
{
    CopyResult result;
    const QString target = backupFile(databaseFile, today());
    if (!QFileInfo(databaseFile).isFile()) {
        result.reason = translated("the database file is missing");
        return result;
    }
    if (!QDir().mkpath(backupFolder(databaseFile))) {
        result.reason = translated("the backup folder cannot be created");
        return result;
    }
    removeStaleCopies(databaseFile);
    if (QFileInfo::exists(target)) {
        result.existedToday = true;
        result.reason = translated("a backup of today already exists");
        return result;
    }
    const std::atomic<int> noCancel{0};
    const FileCopy::Result copied = FileCopy::copyFileWithProgress(databaseFile, target, {}, noCancel);
    result.ok = copied.ok;
    if (!copied.ok)
        result.reason = FileCopy::errorText(copied.error);
    return result;
}

} // namespace DatabaseBackup
