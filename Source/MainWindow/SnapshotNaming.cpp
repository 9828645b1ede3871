/*
 * Builds snapshot folder and file names from a text and a time, and looks for one that is not yet
 * on disk. unusedName joins folder, name and extension as plain text, so the folder needs its
 * trailing separator, which folderWithSeparator adds.
 */
#include "MainWindow/SnapshotNaming.h"

#include <QFileInfo>


namespace SnapshotNaming {

QString workFolderName(const QString &prefix, const QDateTime &when)
{
    return safeNamePart(prefix) + when.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-T")
           + when.time().toString(QStringLiteral("hhmmsszzz"));
}

QString examinationName(const QString &stem, const QDateTime &when)
{
    return safeNamePart(stem) + QLatin1Char(' ') + when.date().toString(QStringLiteral("dd-MM-yyyy"))
           + QLatin1Char(' ') + when.time().toString(QStringLiteral("hh.mm.ss"));
}

QString unusedName(const QString &folder, const QString &name, const QString &extension)
{
    if (!QFileInfo::exists(folder + name + extension))
        return name;
    // Counting starts at 2 because the bare name is the first: with "a" and "a_2" taken the result
    // is "a_3".
    for (int suffix = 2; suffix <= maxSuffix; ++suffix) {
        const QString candidate = name + QLatin1Char('_') + QString::number(suffix);
        if (!QFileInfo::exists(folder + candidate + extension))
            return candidate;
    }
    return QString();
}

QByteArray writerFormat(const QString &extension)
{
    QString format = extension;
    format.remove(QLatin1Char('.'));
    return format.toUpper().toLatin1();
}

QString folderWithSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString safeNamePart(const QString &text)
{
    QString part = text;
    // Each character is replaced in place, so the length stays the same: "a/b" becomes "a_b".
    for (QChar &c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return part;
}

} // namespace SnapshotNaming
