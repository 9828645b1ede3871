#pragma once

#include <QString>

// The account that owns a file, as the desktop shows owners: "host\user".
class FileOwner
{
public:
    // "host\user", or an empty text when the file has no owner that can be looked up;
    // errorCode then receives the system's error number (0 when the owner's uid simply
    // has no account entry).
    static QString ownerOf(const QString &path, int *errorCode);
};
