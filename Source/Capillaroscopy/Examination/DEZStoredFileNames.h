// Names of the files an examination stores, shared by the viewer's reading and its case export.
#pragma once

#include <QString>

namespace DEZStoredFileNames {

// The text from the last "." on; empty without one.
inline QString extensionOf(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot);
}

// The side text file of a stored picture: its name with the last suffix replaced by ".txt".
inline QString sideTextName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".txt");
}

} // namespace DEZStoredFileNames
