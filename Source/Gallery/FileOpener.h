#pragma once

#include <QString>

// Hands a file to the desktop's default application. The strip opens files only through
// this interface, so tests replace it.
class FileOpener
{
public:
    virtual ~FileOpener() = default;
    virtual bool open(const QString &path) = 0;

    // False for anything that would run rather than show: a file with an execute bit,
    // a ".desktop" entry, or a symbolic link to one of them; also for non-regular files.
    static bool mayOpen(const QString &path);
};
