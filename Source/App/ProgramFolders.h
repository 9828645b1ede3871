#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the program finds what it ships with and where it writes by default. The
// program runs from its build folder (everything beside it) and installed under a
// prefix (bin/veridan with share/veridan and lib/.../veridan), wherever that prefix is:
// the installed places are found relative to the program, never by a fixed path.
namespace ProgramFolders {

// The folders holding the program's data files (translations, report logos), the first
// one first: beside the program, then the installed data folder. programFolder is the
// program's own folder (QCoreApplication::applicationDirPath()).
QStringList dataFolders(const QString &programFolder);

// The folders where the program's loadable modules are looked for, in that order:
// beside the program, the installed module folder, the build's own output folder.
QStringList moduleFolders(const QString &programFolder);

// The first data folder holding the file name, or an empty string.
QString findDataFile(const QString &programFolder, const QString &name);

// The default folder of the live measurements file: "Veridan/Live Measurements" in the
// user's documents folder, created here when it is missing (empty when it cannot be).
QString defaultLiveMeasurementsFolder();

// Removes the run logs ("yyyy_MM_dd_hh_mm_ss.txt") of the folder that are older than
// maxAgeDays before now, and beyond the newest keepFiles; other files stay. Returns the
// number of files removed.
int pruneLogs(const QString &folder, const QDateTime &now, int maxAgeDays, int keepFiles);

} // namespace ProgramFolders
