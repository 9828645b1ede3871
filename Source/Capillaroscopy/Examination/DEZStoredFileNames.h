// Names of the files an examination stores, shared by the viewer's reading, the controller's
// picture names and the case export.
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

// The initial of a name in picture, folder and export names: its first code point, so a
// name starting outside the basic plane keeps its whole letter (the counting reads the
// initials back by code points). Empty for an empty name or a broken surrogate.
inline QString initialOf(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QChar first = name.at(0);
    if (!first.isSurrogate())
        return QString(first);
    if (first.isHighSurrogate() && name.size() > 1 && name.at(1).isLowSurrogate())
        return name.left(2);
    return QString();
}

} // namespace DEZStoredFileNames
