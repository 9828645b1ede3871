// The window's side of the picture metadata block: thin forwards over its own widgets.
#include "MainWindow/VeridanMainWindow.h"

#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/VeridanVideoHandler.h"

// The header is filled at the moment of saving, so the picture carries the device and the
// on-screen magnification in force then.
void VeridanMainWindow::saveTable(QImageWriter *writer)
{
    if (!metadataBlock)
        return;
    PictureMetadataBlock::Header header;
    header.device = deviceName;
    header.screenMagnification = screenMagnification;
    metadataBlock->saveTable(writer, header);
}

// During shutdown or without a metadata block nothing is read, and the note of where the table
// came from stays as it was.
void VeridanMainWindow::readTxtToTable(QImage &image, const QString &path)
{
    if (metadataBlock && !destroying) {
        // Set first: the counts the read restores are stored as the picture's own. A clear
        // reads the picture's stored table again.
        sideFileTable = true;
        sideFileTablePath = path;
        metadataBlock->readTxtToTable(image, path);
    }
}

// Without a metadata block the result is 0.
int VeridanMainWindow::testReadBytesArraysToTable(const PictureMetadataBlock::Entries &entries)
{
    return metadataBlock ? metadataBlock->testReadBytesArraysToTable(entries) : 0;
}

void VeridanMainWindow::readBytearraysToTable(QTextStream &stream)
{
    if (metadataBlock)
        metadataBlock->readBytearraysToTable(stream);
}

void VeridanMainWindow::putMeasurementInTable(const QByteArray &bytes)
{
    if (metadataBlock && !destroying)
        metadataBlock->putMeasurementInTable(bytes);
}

void VeridanMainWindow::setImageCalibration(const QImage &image, const QString &path)
{
    // The name of the magnification in force goes along with the picture, here and in the text
    // variant below.
    if (metadataBlock)
        metadataBlock->setImageCalibration(image, path, currentMagName);
}

void VeridanMainWindow::setTextImageCalibration(const QString &path)
{
    if (metadataBlock)
        metadataBlock->setTextImageCalibration(path, currentMagName);
}

// Needs no metadata block, as the call goes to the class itself.
QString VeridanMainWindow::imageInfoText(const QString &path)
{
    return PictureMetadataBlock::imageInfoText(path);
}

void VeridanMainWindow::imageInfoClicked()
{
    if (metadataBlock && !destroying)
        metadataBlock->imageInfoClicked(viewMode);
}

void VeridanMainWindow::clearTable()
{
    if (metadataBlock)
        metadataBlock->clearTable();
}

// The row is passed on only while the measurement scene is the current one; with the live scene in
// front the call has no effect.
void VeridanMainWindow::setCurrentTableRow(int row)
{
    if (measurementScene && currentScene == measurementScene)
        measurementScene->setCurrentRow(row);
}
