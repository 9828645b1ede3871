#pragma once

#include "Compare/Dxf/DxfDrawing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// dxflib reads every line into a buffer of 1,024 bytes; a longer line stops its stream
// without an end of file, and its reader never returns. DXF R2007 and later allow
// strings of 2,049 characters, and MTEXT with inline codes often has them. This pass runs
// over checked bytes (DxfFileCheck) before dxflib sees them: an MTEXT's long text is
// split into the 250-byte chunks (code 3) the format has for it, any other long text
// value is shortened, and a long value that is not text refuses the file, naming the
// line. Geometry is never changed. The same pass takes stock of the entity kinds of the
// model space and of each block, so that kinds dxflib does not report are counted too.
class DxfPrepass
{
public:
    // The longest line dxflib reads whole, its line break not counted.
    static constexpr int readableLineBytes = 1022;
    static constexpr int chunkBytes = 250;

    struct Result
    {
        QByteArray bytes;   // what dxflib reads: the input itself when nothing was long
        QString error;      // empty when the bytes may be read
        QStringList notes;  // one line for the log per value split or shortened
        DxfDrawing::Inventory inventory;
    };

    static Result run(const QByteArray &checked);
};
