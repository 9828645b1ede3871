#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// The bounded pre-pass every DXF file goes through before dxflib reads it. dxflib
// trusts what it reads: a missing EOF, a code that is not a number or a value that is
// not finite still "succeed", and a vertex count read from the file is allocated as
// it stands. This check reads the group stream once, line by line, and refuses a file
// whose size, lines, codes, values or counts could make the reader misbehave.
class DxfFileCheck
{
public:
    static constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;
    static constexpr int maxLineBytes = 16384; // R2007 strings of 2,049 characters in UTF-8
    static constexpr qint64 maxCount = 1000000;      // vertices, knots, control points
    static constexpr qint64 maxEntities = 10000000;  // groups with code 0

    // Reads the file (at most maxFileBytes) into bytes and checks it. Returns an empty
    // text when the file may be read, else the reason, with its line where there is one.
    static QString readFile(const QString &path, QByteArray &bytes);
    // Checks bytes already in memory; an empty text when they may be read.
    static QString check(const QByteArray &bytes);
};

// A group line without the blanks and carriage return around it.
std::string_view trimmedDxfLine(std::string_view line);
