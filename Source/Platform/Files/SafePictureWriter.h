#pragma once

#include "Platform/Files/SafeFileWriter.h"

#include <QImageWriter>

// A picture file written through SafeFileWriter: set the options and text keys on
// writer(), encode with writer().write(), then commit(); or all of it with write().
// Nothing under the final name changes unless the whole picture was written.
class SafePictureWriter
{
public:
    SafePictureWriter(const QString &fileName, const QByteArray &format);

    QImageWriter &writer() { return imageWriter; }
    bool commit();
    bool write(const QImage &picture);

    QString fileName() const { return file.fileName(); }
    // Why the write or the commit failed.
    QString errorString() const;

private:
    SafeFileWriter file; // declared first: the image writer lets go of its device before it goes
    QImageWriter imageWriter;
    bool opened = false;
};
