#include "Platform/Files/SafePictureWriter.h"

#include <QDir>
#include <QIODevice>

SafePictureWriter::SafePictureWriter(const QString &fileName, const QByteArray &format) : file(fileName)
{
    opened = file.open();
    if (opened)
        imageWriter.setDevice(file.device());
    imageWriter.setFormat(format);
}

bool SafePictureWriter::commit()
{
    if (!opened)
        return false;
    imageWriter.setDevice(nullptr);
    opened = false;
    return file.commit();
}

bool SafePictureWriter::write(const QImage &picture)
{
    if (!opened || !imageWriter.write(picture)) {
        imageWriter.setDevice(nullptr); // the device goes with the cancel
        opened = false;
        file.cancel();
        return false;
    }
    return commit();
}

QString SafePictureWriter::errorString() const
{
    // The disk's reason comes first: an encoder that met a refused write says only "Unknown error".
    if (!file.errorString().isEmpty())
        return file.errorString();
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file.fileName()), imageWriter.errorString());
}
