// Pictures that are more than a snapshot: the picture on display rendered with its
// measurements and table, pictures handed over by the comparison, overlay and DXF
// windows, and focus-stacking results. Each of them is followed up (sound, registration,
// focus stacking, saveFlag, "Image Saved!") only once its file was written.
#include "MainWindow/DEZMainWindow.h"

#include "App/ElapsedTimeLogger.h"
#include "App/ExaminationController.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/VeridanMessageBox.h"
#include "Gallery/MeasuredPictureRenderer.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/SnapshotNaming.h"
#include "Platform/Files/SafePictureWriter.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "View/VeridanViewHandler.h"

#include <QDateTime>

namespace {

// Goes between the base name and the extension, so base "A" with ".png" gives "A_measured.png".
const QString measuredSuffix = QStringLiteral("_measured");

void logWriteFailure(const QString &file, const SafePictureWriter &writer, const char *source, int line)
{
    Logger::getInstance().Log(QStringLiteral("Could not write %1: %2").arg(file, writer.errorString()),
                              source, line);
}

} // namespace

// Refusals come first, from no live image through read-only to signed, and a location is chosen
// after all of them. Nothing is rendered or written until a folder and a free name exist.
void DEZMainWindow::saveImageClicked()
{
    if (destroying)
        return;
    checkUncalibratedCamera();
    // Taken once and handed down, so the name carries the moment of the command and not that of
    // the later file write.
    const QDateTime now = captureTime();
    VeridanMessageBox box(this);

    // The live view needs a controller that reports a frame at least 10 pixels wide: 9 is refused,
    // 10 passes. A picture shown in the other modes needs no camera and skips this test.
    if (viewMode == 0 && (!captureController || captureController->getFrameWidth() < 10)) {
        box.setTitleAndText(tr("VERIDAN Capture Error"), tr("There is no live image to capture!"));
        box.exec();
        return;
    }
    // The scene itself is rendered into the file, so selection marks have to go before that
    // happens.
    if (VeridanSceneHandler *scene = captureScene())
        scene->clearSelectedItems();
    // An empty reason means the examination may be written. The closing helper is called ahead of
    // exec(), which blocks until the box is gone.
    if (const QString reason = examinationReadOnlyReason(); !reason.isEmpty()) {
        automaticallyCloseQMessageBox();
        box.setText(reason);
        box.exec();
        return;
    }
    if (examinationSigned()) {
        automaticallyCloseQMessageBox();
        box.setText(tr("Current examination is signed, therefore it cannot be changed!"));
        box.exec();
        return;
    }

    QString folder;
    QString name;
    measuredPictureLocation(now, folder, name);
    if (folder.isEmpty() || name.isEmpty())
        return;
    // The path goes in without an extension, and the null format selects snapImageFormat. The
    // follow-up therefore has to append that same extension to name the file just written.
    if (saveImageWithMeasurements(folder + name, QString(), false))
        measuredPictureWritten(folder, name + snapImageFormat);
}

// Expects a path without extension and returns true once the file is written and registered. The
// sound and the "Image Saved!" text are left to the caller, but a failure is logged and shown
// here, so callers need not report it again.
bool DEZMainWindow::saveImageWithMeasurements(const QString &path, const QString &format, bool replace)
{
    // The format given is for this call only; the picture format setting stays.
    const QString extension = format.isNull() ? snapImageFormat : format;
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("saveImageWithMeasurements") + extension,
                            "DEZMainWindow::saveImageWithMeasurements", __LINE__);
    const QString file = path + extension;
    // RGB888 has no alpha channel; the picture is made at the size of the frame or image on
    // display, whatever the zoom of the view.
    QImage picture(pictureOnDisplaySize(), QImage::Format_RGB888);
    SafePictureWriter writer(file, SnapshotNaming::writerFormat(extension));
    // Quality, compression and the table's text keys belong to the image writer and must be set
    // before write(), which encodes the file with them.
    setSaverOptions(writer.writer());
    if (metadataBlock)
        metadataBlock->saveTable(&writer.writer(), pictureHeader(picture.size()));
    renderSceneToImage(picture);
    if (!writer.write(picture)) {
        logWriteFailure(file, writer, "DEZMainWindow::saveImageWithMeasurements", __LINE__);
        showSaveFailure();
        return false;
    }

    registerWrittenPicture(file, replace, true);
    return true;
}

// Fills the whole picture in either case. A new QImage has undefined pixels, so without a scene it
// is painted black instead of being saved with random content.
void DEZMainWindow::renderSceneToImage(QImage &picture)
{
    QGraphicsScene *scene = captureScene();
    if (!scene) {
        picture.fill(Qt::black);
        return;
    }
    // The graticule setting is read while the graticule is shown; otherwise the renderer gets an
    // empty path.
    const QString graticule = graticuleShown
        ? readSettingValue(QStringLiteral("Graticule"), QStringLiteral("path")) : QString();
    MeasuredPictureRenderer::render(*scene, pictureViewRect(), picture, graticule);
}

void DEZMainWindow::saveOverlayImage(const QImage &picture)
{
    saveOverlayImageAs(picture, snapImageFormat);
}

// The extension decides both the file name and the encoder. The free name, however, was searched
// for with snapImageFormat, since handedPictureLocation() knows nothing of the extension given
// here.
void DEZMainWindow::saveOverlayImageAs(const QImage &picture, const QString &extension)
{
    if (destroying)
        return;
    const QDateTime now = captureTime();
    QString folder;
    QString name;
    if (!handedPictureLocation(now, folder, name))
        return;

    // A finished picture of another window: no text keys, no registration, no table.
    const QString file = folder + name + extension;
    SafePictureWriter writer(file, SnapshotNaming::writerFormat(extension));
    setSaverOptions(writer.writer());
    // Success gives the shutter sound alone; measuredPictureWritten() is not called, so saveFlag
    // and the focus-stacking list stay as they are.
    if (writer.write(picture)) {
        shutter().play();
    } else {
        logWriteFailure(file, writer, "DEZMainWindow::saveOverlayImageAs", __LINE__);
        showSaveFailure();
    }
}

// Follows the same path as a measured picture, except that the pixels come from the caller and are
// not rendered from the scene. The selection is still cleared, and the header takes its size from
// the result, which can differ from the picture on display.
void DEZMainWindow::resultImageStacking(const QImage &picture)
{
    if (destroying)
        return;
    const QDateTime now = captureTime();
    if (VeridanSceneHandler *scene = captureScene())
        scene->clearSelectedItems();
    QString folder;
    QString name;
    if (!handedPictureLocation(now, folder, name))
        return;

    const QString file = folder + name + snapImageFormat;
    SafePictureWriter writer(file, SnapshotNaming::writerFormat(snapImageFormat));
    setSaverOptions(writer.writer());
    // The table on screen may have been measured on another picture: the result keeps
    // only the header keys.
    if (metadataBlock)
        metadataBlock->saveHeader(&writer.writer(), pictureHeader(picture.size()));
    if (!writer.write(picture)) {
        logWriteFailure(file, writer, "DEZMainWindow::resultImageStacking", __LINE__);
        showSaveFailure();
        return;
    }

    // Both flags are false here, whereas saveImageWithMeasurements() passes its caller's replace
    // flag and true. Registration comes before the follow-up, and neither is reached when the
    // write failed.
    registerWrittenPicture(file, false, false);
    measuredPictureWritten(folder, name + snapImageFormat);
}

// Gives the part of the scene to render. The rectangle of the view in use comes first, then that
// of the scene, and with neither a null rectangle is returned.
QRectF DEZMainWindow::pictureViewRect() const
{
    const QGraphicsView *view = viewMode == 0 ? static_cast<const QGraphicsView *>(liveView)
                                              : static_cast<const QGraphicsView *>(imageView);
    if (view)
        return view->sceneRect();
    const QGraphicsScene *scene = captureScene();
    return scene ? scene->sceneRect() : QRectF();
}

QSize DEZMainWindow::pictureOnDisplaySize() const
{
    // Mode 0 takes the size of the live frame, the other modes that of the loaded image. It has to
    // agree with the choice of view in pictureViewRect(), or the rendered area and the picture
    // would have different proportions.
    if (viewMode == 0)
        return QSize(frameWidth, frameHeight);
    return QSize(imageWidth, imageHeight);
}

// The size is a parameter because the picture being written need not be the one on display, as
// with a stacked result.
PictureMetadataBlock::Header DEZMainWindow::pictureHeader(const QSize &size) const
{
    PictureMetadataBlock::Header header;
    header.device = deviceName;
    header.width = size.width();
    header.height = size.height();
    header.screenMagnification = screenMagnification;
    return header;
}

// Where a finished picture handed over (an overlay, a stacked result) goes; false when
// there is nowhere to write, after saying so when the examination is signed.
bool DEZMainWindow::handedPictureLocation(const QDateTime &now, QString &folder, QString &name)
{
    // The same two refusals as in saveImageClicked(), in the same order, but reported through
    // showCaptureMessage() since the request comes from another window.
    if (const QString reason = examinationReadOnlyReason(); !reason.isEmpty()) {
        automaticallyCloseQMessageBox();
        showCaptureMessage(reason);
        return false;
    }
    if (examinationSigned()) {
        automaticallyCloseQMessageBox();
        showCaptureMessage(tr("Current examination is signed, therefore it cannot be changed!"));
        return false;
    }
    measuredPictureLocation(now, folder, name);
    return !folder.isEmpty() && !name.isEmpty();
}

QString DEZMainWindow::examinationReadOnlyReason() const
{
    // An empty string stands for "may be written", which is also the answer when no case is open
    // or there is no controller.
    return capiCaseOpen && capiController ? capiController->readOnlyReason() : QString();
}

bool DEZMainWindow::examinationSigned() const
{
    return capiCaseOpen && capiController && capiController->isExaminationSigned();
}

// Reports failure through its outputs: the name stays empty when no location is found. The folder
// may already be filled by then, so callers must test both strings. They also have to pass in
// empty strings, because an early return leaves them untouched.
void DEZMainWindow::measuredPictureLocation(const QDateTime &now, QString &folder, QString &name) const
{
    QString base;
    if (capiCaseOpen) {
        if (!capiController)
            return;
        // An open case decides the folder and the naming scheme. Without a controller it gives no
        // location at all, rather than letting a case picture fall into the work folder.
        folder = SnapshotNaming::folderWithSeparator(capiController->examinationFolder());
        base = SnapshotNaming::examinationName(capiController->fileNameStem(), now);
    } else {
        folder = workFolder();
        base = SnapshotNaming::workFolderName(imagePrefix, now);
    }
    if (folder.isEmpty() || base.isEmpty())
        return;
    // A second picture in the same millisecond (or second, in a case) gets "_2" before
    // "_measured", so the name still ends in "_measured".
    base = SnapshotNaming::unusedName(folder, base, measuredSuffix + snapImageFormat);
    if (base.isEmpty()) {
        Logger::getInstance().Log(QStringLiteral("No free picture name left in %1").arg(folder),
                                  "DEZMainWindow::measuredPictureLocation", __LINE__);
        return;
    }
    name = base + measuredSuffix;
}

void DEZMainWindow::setSaverOptions(QImageWriter &writer) const
{
    // Pictures in a case are saved at quality 75 and others at 100. What quality and compression
    // do depends on the image format, and formats without such a setting ignore it.
    writer.setQuality(capiCaseOpen ? 75 : 100);
    writer.setCompression(75);
    writer.setOptimizedWrite(true);
}

void DEZMainWindow::showSaveFailure()
{
    // Where "Image Saved!" would have appeared; the previous file, if any, is unchanged.
    if (VeridanSceneHandler *scene = captureScene())
        scene->showImageSavedText(tr("Image could not be saved!"));
}

// Call this after a successful write, because an active focus stacking is given the file by folder
// and name. The folder must end in its separator, as the callers build the path by plain joining.
void DEZMainWindow::measuredPictureWritten(const QString &folder, const QString &fileName)
{
    shutter().play();
    if (pictureStrip && pictureStrip->isFocusStackingActive())
        pictureStrip->addFocusStackingImage(folder, fileName);
    sceneData.saveFlag = true;
    if (VeridanSceneHandler *scene = captureScene())
        scene->showImageSavedText(tr("Image Saved!"));
}
