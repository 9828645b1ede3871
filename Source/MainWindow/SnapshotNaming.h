#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Names and writer formats of snapshot files; no widget, no settings.
namespace SnapshotNaming {

// prefix, the ISO date, "-T" and the time "hhmmsszzz": "Name_2024-03-05-T142233017".
QString workFolderName(const QString &prefix, const QDateTime &when);
// stem, the date "dd-MM-yyyy" and the time "hh.mm.ss", joined by blanks.
QString examinationName(const QString &stem, const QDateTime &when);
// name, or name with "_2", "_3", ... appended, whichever has no file folder + it + extension
// yet; empty when even the last of maxSuffix tries exists.
QString unusedName(const QString &folder, const QString &name, const QString &extension);
constexpr int maxSuffix = 10000;
// The writer's format name of an extension: ".jpg" gives "JPG".
QByteArray writerFormat(const QString &extension);
// folder with a "/" at its end; an empty folder stays empty.
QString folderWithSeparator(const QString &folder);
// A text that goes into a file name as one part: separators and control characters become
// "_", so a prefix or stem cannot reach outside its folder.
QString safeNamePart(const QString &text);

} // namespace SnapshotNaming
