#include "Platform/Files/SafePictureWriter.h"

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
    return file.commit();
}

bool SafePictureWriter::write(const QImage &picture)
{
    if (!opened || !imageWriter.write(picture)) {
        imageWriter.setDevice(nullptr); // the device goes with the cancel
        file.cancel();
        return false;
    }
    return commit();
}

QString SafePictureWriter::errorString() const
{
    if (!file.errorString().isEmpty())
        return file.errorString();
    return imageWriter.errorString();
}
