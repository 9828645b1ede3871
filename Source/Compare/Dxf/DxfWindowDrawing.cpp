// The drawing, its files, the background picture, live mode, the graticule mode, the
// calibration and edge detection of the DXF window.

#include "Compare/Dxf/DxfWindow.h"

#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "Compare/Dxf/AutoDXF.h"
#include "Compare/Dxf/DXFGraphicsScene.h"
#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfImport.h"
#include "Compare/Dxf/DxfImportTask.h"
#include "Compare/Dxf/ReadDXFValues.h"
#include "Imaging/PictureLimits.h"
#include "Platform/Files/SafePictureWriter.h"
#include "ui_dxf_form.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Holds the full path of the last chosen drawing, not just its folder. Both the open and the save
// dialog start from it, but only chooseDxfFile writes it.
const QString previousLocationKey = QStringLiteral("DXF prev Location");
// Used both to paint the placeholder and to recognise it, so the two functions below must keep
// sharing this one colour.
const QColor placeholderGrey(160, 160, 164);
constexpr int maximumStoredSide = 5000;
constexpr int savedTextMilliseconds = 1500;

QString storedLocation()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(previousLocationKey).toString();
}

// Both ends are allowed: with a maximum of 5000, sides 1 and 5000 pass while 0 and 5001 fail.
bool validFrameSide(int side, int maximum)
{
    return side >= 1 && side <= maximum;
}

} // namespace

// ---------------------------------------------------------------- pure rules

QSize DxfWindow::storedFrameSize()
{
    // A missing or non-numeric entry reads as 0, which fails the range check. One bad side
    // discards both, so a stored 800 × 0 gives 1920 × 1080 and never a mix of stored and default
    // sides.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const int width = store->value(QStringLiteral("Device/Frame_Width"), 0).toInt();
    const int height = store->value(QStringLiteral("Device/Frame_Height"), 0).toInt();
    // A zero height would leave a scene without area.
    if (!validFrameSide(width, maximumStoredSide) || !validFrameSide(height, maximumStoredSide))
        return QSize(1920, 1080);
    return QSize(width, height);
}

QImage DxfWindow::greyPlaceholder(const QSize &size)
{
    // A new QImage has undefined pixels, so the fill must cover it before anyone reads it.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(placeholderGrey);
    return picture;
}

bool DxfWindow::isGreyPlaceholder(const QImage &picture)
{
    if (picture.isNull())
        return false;
    // The comparison picture takes the format of the tested one, because a background that went
    // through a QPixmap may come back in another format than the RGB888 of greyPlaceholder. One
    // differing pixel is enough to make the answer false.
    QImage grey(picture.size(), picture.format());
    grey.fill(placeholderGrey);
    return picture == grey;
}

double DxfWindow::trackedScale(double scale, double ratio, const QString &previousUnit,
                               const QString &newUnit)
{
    // The ratio is old pixel size divided by new pixel size, each in its own unit, so a unit
    // change needs a factor of 1000. Going from 0.001 mm to 0.5 µm gives a ratio of 0.002, and
    // 0.002 × 1000 × scale 1 = 2: pixels half as large need twice as many for the same length.
    const QString mm = QStringLiteral("mm");
    const QString um = QStringLiteral("\u00b5m");
    const QString inch = QStringLiteral("inch");
    const QString mil = QStringLiteral("mil");
    if (previousUnit == newUnit)
        return ratio * scale;
    if ((previousUnit == mm && newUnit == um) || (previousUnit == inch && newUnit == mil))
        return ratio * 1000 * scale;
    if ((previousUnit == um && newUnit == mm) || (previousUnit == mil && newUnit == inch))
        return ratio * scale / 1000;
    // Other pairs, such as mm to inch, have no rule here and leave the scale as it was; the ratio
    // is ignored too.
    return scale;
}

// ---------------------------------------------------------------- the drawing

void DxfWindow::connectDrawing()
{
    // The drawing is painted again only when it changes, not with every live frame below it.
    dxfScene->viewItem->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // These connections belong to one handler object. Each new DXFSceneHandler needs this call
    // again, and removeDXFFile cuts them before the handler is deleted.
    connect(dxfScene, &DXFScene::changeCursor, this, &DxfWindow::updateCursor);
    connect(dxfScene, &DXFScene::drawingFinished, this, &DxfWindow::idleActionEnabled);
    // The picture scene receives the mouse and passes it on, so drawing tools react only while a
    // handler is connected here.
    connect(pictureScene, &DXFGraphicsScene::mousePressed, dxfScene, &DXFScene::mousePress);
    connect(pictureScene, &DXFGraphicsScene::mouseMoved, dxfScene, &DXFScene::mouseMove);
    connect(pictureScene, &DXFGraphicsScene::mouseReleased, dxfScene, &DXFScene::mouseRelease);
    connect(pictureScene, &DXFGraphicsScene::mouseDoubleClick, dxfScene,
            &DXFScene::mouseDoubleClicked);
}

QRectF DxfWindow::drawingRect() const
{
    // Centres the drawing's bounds by halving the difference of the sides: in a 1920 × 1080 scene,
    // bounds of 400 × 200 start at 960 - 200 = 760 and 540 - 100 = 440. dxfBounds must already be
    // that of the current drawing.
    const QRectF scene = pictureScene->sceneRect();
    return QRectF(scene.width() / 2 - dxfBounds.width() / 2, scene.height() / 2 - dxfBounds.height() / 2,
                  dxfBounds.width(), dxfBounds.height());
}

void DxfWindow::addDummyDXF()
{
    qDebug() << "DxfWindow::addDummyDXF";
    // An existing drawing is left untouched, so callers that want an empty one must call
    // removeDXFFile first.
    if (drawingPresent)
        return;
    const QRectF scene = pictureScene->sceneRect();
    dxfScene = new DXFSceneHandler(pictureScene, this);
    {
        // The reader works on a throwaway drawing; only the bounds of a frame as large as the
        // scene are kept from it.
        DxfDrawing none;
        ReadDXFValues frame(none);
        frame.addFrame(scene.x(), scene.y(), scene.width(), scene.height());
        dxfBounds = frame.drawingBounds();
    }
    dxfScene->doneEditing(scene);
    dxfFileLabel->setText(QStringLiteral(" "));
    // The smaller of the two ratios lets both sides fit. For a 1920 × 1080 scene and bounds of 960
    // × 1080 the ratios are 1 and 2, and 1 is taken, since 2 would make the drawing twice as high
    // as the scene.
    dxfScale = std::min(scene.height() / dxfBounds.height(), scene.width() / dxfBounds.width());
    dxfScene->setScaleValue(dxfScale);
    drawingPresent = true;
    dxfScene->setCalibration(unit, pixelSize);
    connectDrawing();
    // Clicked last, so that whatever the button triggers finds a handler that is scaled,
    // calibrated and connected.
    form->select_button->click();
}

void DxfWindow::removeDXFFile()
{
    if (!drawingPresent)
        return;
    qDebug() << "DxfWindow::removeDXFFile";
    // The flag drops before the handler is deleted, because the other methods test it before they
    // use dxfScene.
    drawingPresent = false;
    dxfFileLabel->setText(QString());
    disconnect(pictureScene, nullptr, dxfScene, nullptr);
    disconnect(dxfScene, nullptr, nullptr, nullptr);
    delete dxfScene;
    dxfScene = nullptr;
}

void DxfWindow::chooseDxfFile()
{
    qDebug() << "DxfWindow::chooseDxfFile";
    // The question appears only when there are drawn items to lose; an empty drawing is replaced
    // without asking.
    if (drawingPresent && !dxfScene->drawnItems.isEmpty()) {
        if (!ask(QStringLiteral("Veridan"),
                 tr("All the unsaved drawings will be erased. \nAre you sure you want to choose another dxf??"),
                 70))
            return;
    }
    // The drawing goes only once another file was chosen: a cancelled dialog keeps it.
    const QString chosen = CustomDialog::getFileName(this, tr("Choose DXF File"), storedLocation(),
                                                     tr("Vector File (*.dxf)"), true);
    // addDummyDXF does nothing when a drawing exists, so cancelling gives an empty drawing only to
    // a window that had none.
    if (chosen.isEmpty()) {
        addDummyDXF();
        return;
    }
    removeDXFFile();
    dxfPath = chosen;
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(previousLocationKey, dxfPath);
    }
    readDXFFile();
    setFormat(true);
}

void DxfWindow::readDXFFile()
{
    qDebug() << "DxfWindow::readDXFFile";
    if (dxfPath.isEmpty())
        return;
    removeDXFFile();
    // Set before the import although nothing is loaded yet: the event loop turns meanwhile, and
    // the flag keeps addDummyDXF from replacing the handler being filled. The failure paths need
    // it too, as removeDXFFile returns early without it.
    drawingPresent = true;
    dxfScene = new DXFSceneHandler(pictureScene, this);
    bool alive = true;
    const DxfImportResult read = importWithProgress(&alive);
    // The window was destroyed during the import, so no member may be touched from here on.
    if (!alive)
        return;
    if (read.cancelled) {
        removeDXFFile();
        addDummyDXF();
        return;
    }
    if (!read.ok()) {
        // Unlike a cancelled import, a failed one leaves the window without a drawing, so saving
        // reports an error until one is added.
        removeDXFFile();
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        message(tr("Read Error!"), tr("Current File could not be opened!") + QLatin1Char('\n') + read.error);
        return;
    }
    // The bounds come first because drawingRect() in doneEditing computes the centred position
    // from them.
    dxfBounds = read.drawingRect;
    dxfScale = read.scale;
    dxfScene->doneEditing(drawingRect());
    dxfFileLabel->setText(dxfPath);
    dxfScene->setCalibration(unit, pixelSize);
    {
        // The slider keeps the value within its range; the scale follows what it shows,
        // also when the value did not change.
        const QSignalBlocker quiet(scaleSlider);
        // The slider counts in percent and the cast drops the fraction: a scale of 2.5 asks for
        // 250, and 0.125 gives 12.5, so 12.
        scaleSlider->setValue(int(std::clamp(dxfScale * 100, double(scaleSlider->minimum()),
                                              double(scaleSlider->maximum()))));
    }
    if (read.trueSize) {
        // True size is kept even where the slider cannot show it.
        showScale();
        dxfScene->applyScale(dxfScale);
    } else {
        // Takes the scale back from the slider, so a clamped or truncated value is also the one
        // applied to the drawing.
        changeScalingValue(scaleSlider->value());
    }
    // Connected only after the import, so mouse events during the event loop cannot reach a
    // half-filled drawing.
    connectDrawing();
    if (!read.notShown.isEmpty())
        message(tr("DXF File"), read.notShown);
}

DxfImportResult DxfWindow::importWithProgress(bool *alive)
{
    DxfImportTask task(dxfPath, pictureScene->sceneRect(), DxfPictureCalibration{unit, pixelSize});
    // The dialog belongs to the window, which may go while the loop turns.
    QPointer<QProgressDialog> dialog =
        new QProgressDialog(tr("Reading %1").arg(QFileInfo(dxfPath).fileName()), tr("Cancel"),
                            0, 100, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(300);
    // Reaching 100 must not close or reset the dialog on its own; it goes when it is deleted after
    // the loop.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(&task, &DxfImportTask::progress, dialog, &QProgressDialog::setValue);
    connect(dialog, &QProgressDialog::canceled, &task, &DxfImportTask::cancel);
    // If the window goes, the import is cancelled, which lets the task finish and end the loop
    // below.
    connect(this, &QObject::destroyed, &task, &DxfImportTask::cancel);
    QPointer<DxfWindow> window(this);
    QEventLoop loop;
    // Connected before the start, and the loop is entered only if the task still runs. A task that
    // finished inside start() would have sent its signal already, and exec() would then wait for a
    // quit that never comes.
    connect(&task, &DxfImportTask::finished, &loop, &QEventLoop::quit);
    task.start(dxfScene);
    if (task.isRunning())
        loop.exec();
    // The window deletes the dialog as its child, in which case the QPointer is null and this
    // delete does nothing.
    delete dialog;
    *alive = !window.isNull();
    return task.result();
}

// ---------------------------------------------------------------- saving

QSize DxfWindow::backgroundSize() const
{
    // Saved pictures take the pixel size of the background; without one the scene's size is
    // rounded to whole pixels.
    if (!backgroundPixmap.isNull())
        return backgroundPixmap.size();
    return pictureScene->sceneRect().size().toSize();
}

void DxfWindow::saveDXFFile()
{
    qDebug() << "DxfWindow::saveDXFFile";
    if (!drawingPresent) {
        message(tr("Error!"), tr("Failed to save DXF file. DXF drawings are empty!"));
        return;
    }
    const QString chosen = CustomDialog::getFileName(this, tr("Save DXF File"), storedLocation(),
                                                     QStringLiteral("DXF File(*.dxf *.DXF);;Image(*.png *.PNG)"),
                                                     false);
    if (chosen.isEmpty())
        return;
    // The typed suffix decides, not the filter picked in the dialog: "plan.DXF" is exported as a
    // drawing, anything else, even a name without suffix, becomes a picture.
    if (QFileInfo(chosen).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0) {
        QString error;
        if (!dxfScene->exportDXF(chosen, &error))
            message(tr("Error!"), tr("Failed to save DXF file %1!").arg(chosen) + QLatin1Char('\n') + error);
        return;
    }
    savePicture(chosen);
}

// Pictures are PNG: a name that says otherwise gets ".png" added.
void DxfWindow::savePicture(const QString &chosen)
{
    // The suffix is appended, not replaced: "scan.jpg" becomes "scan.jpg.png", while "scan.PNG"
    // stays as it is.
    QString fileName = chosen;
    if (QFileInfo(chosen).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".png");
    SafePictureWriter writer(fileName, QByteArrayLiteral("PNG"));
    // PNG is lossless, so quality only trades compression time against file size; 0 asks for the
    // smallest file.
    writer.writer().setQuality(0);
    if (!writer.write(dxfScene->renderDrawing(backgroundSize())))
        message(tr("Error!"), tr("Failed to save %1!").arg(fileName) + QLatin1Char('\n') + writer.errorString());
}

QImage DxfWindow::renderScene()
{
    QImage picture(backgroundSize(), QImage::Format_RGBA8888);
    // Where the scene and the picture differ in proportions, KeepAspectRatio leaves bands
    // unpainted; they stay transparent instead of showing undefined memory.
    picture.fill(Qt::transparent);
    // The "Image Saved!" notice of a save a moment ago is for the screen, not the picture.
    const bool noticeShown = savedText && savedText->isVisible();
    if (noticeShown)
        savedText->hide();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    pictureScene->render(&painter, QRectF(picture.rect()), pictureScene->sceneRect(),
                         Qt::KeepAspectRatio);
    if (noticeShown)
        savedText->show();
    return picture;
}

void DxfWindow::saveDXFImage()
{
    qDebug() << "DxfWindow::saveDXFImage";
    if (!drawingPresent) {
        message(tr("Error!"), tr("Failed to save DXF file as an Image. DXF drawings are empty!"));
        return;
    }
    // With no real picture behind it, the drawing is sent alone, so the grey does not end up in
    // the saved overlay.
    if (isGreyPlaceholder(backgroundPixmap.toImage())) {
        emit saveDXFOverlayImage(dxfScene->renderDrawing(backgroundSize()));
        return;
    }
    emit saveDXFOverlayImage(renderScene());
    showImageSavedText();
}

void DxfWindow::saveBackgroundImage()
{
    qDebug() << "DxfWindow::saveBackgroundImage";
    emit saveDXFOverlayImage(backgroundPixmap.toImage());
    showImageSavedText();
}

void DxfWindow::showImageSavedText()
{
    // A second save within the 1.5 seconds keeps the notice already shown and its timer, so there
    // is at most one item and one pending removal.
    if (savedText)
        return;
    savedText = new QGraphicsTextItem;
    savedText->setFont(QFont(QStringLiteral("Calibri"), 25, 20));
    savedText->setHtml(QStringLiteral("<div style='background-color: rgba(231,231,231,80);color:black;'>")
                       + tr("Image Saved!") + QStringLiteral("</div>"));
    savedText->setPos(pictureView->viewport()->width() / 2, 30);
    pictureScene->addItem(savedText);
    QTimer::singleShot(savedTextMilliseconds, this, &DxfWindow::removeImageSavedText);
}

void DxfWindow::removeImageSavedText()
{
    // Deleting a graphics item also takes it out of its scene. The pointer must be cleared, as it
    // tells showImageSavedText whether a notice is up.
    delete savedText;
    savedText = nullptr;
}

// ---------------------------------------------------------------- background

void DxfWindow::setFilePath(const QString &path)
{
    qDebug() << "DxfWindow::setFilePath";
    // Only remembers the path; the picture is read when changeScene() is called.
    backgroundPath = path;
    backgroundPathSet = true;
}

void DxfWindow::changeScene(const QImage &picture)
{
    qDebug() << "DxfWindow::changeScene" << "QImage";
    // The pixmap is kept beside the item because saving, edge detection and backgroundSize() read
    // it. A null picture clears both, and sizes then come from the scene.
    backgroundPixmap = QPixmap::fromImage(picture);
    backgroundItem->setPixmap(backgroundPixmap);
}

void DxfWindow::changeScene()
{
    qDebug() << "DxfWindow::changeScene";
    if (!backgroundPathSet)
        return;
    // Live mode ends first, or the next frame would cover the picture. stopLive puts up the
    // placeholder, which the picture then replaces.
    if (liveOn)
        stopLive();
    // The declared size is checked before anything is decoded.
    const QImage picture = PictureLimits::read(backgroundPath);
    if (picture.isNull())
        qDebug() << "DxfWindow::changeScene" << "picture could not be read" << backgroundPath;
    changeScene(picture);
}

// ---------------------------------------------------------------- live

void DxfWindow::setFrameSize(int width, int height)
{
    handOver.setFrameSize(width, height);
}

void DxfWindow::toggleLive(bool on)
{
    if (on)
        startLive();
    else
        stopLive();
}

void DxfWindow::startLive()
{
    // A second connection would copy each frame twice, so a running live mode is left alone.
    if (liveOn)
        return;
    // Opened before connecting, so the first frame that arrives is already accepted. The direct
    // connection copies it on the emitting thread during the emit, while the pointer is still the
    // sender's current frame.
    handOver.setAccepting(true);
    connect(this, &DxfWindow::updateScene, this, qOverload<uchar *>(&DxfWindow::updateLiveScene),
            Qt::DirectConnection);
    // Set before the button changes, so a toggle that leads back into startLive returns at the
    // guard.
    liveOn = true;
    form->play_button->setChecked(true);
    setFormat(true);
}

void DxfWindow::stopFrames()
{
    disconnect(this, &DxfWindow::updateScene, this, qOverload<uchar *>(&DxfWindow::updateLiveScene));
    // Waits out a copy in flight; later frames copy nothing.
    handOver.setAccepting(false);
}

void DxfWindow::stopLive()
{
    if (liveOn) {
        stopFrames();
        liveOn = false;
        form->play_button->setChecked(false);
    }
    // Runs even when live mode was already off, so calling stopLive also clears a still picture to
    // grey.
    changeScene(greyPlaceholder(storedFrameSize()));
}

// Runs on the thread that emits updateScene: copies the frame and touches nothing else.
void DxfWindow::updateLiveScene(uchar *frame)
{
    handOver.copyFrame(frame);
}

// The GUI thread's refresh: takes a waiting frame when no copy is under way.
void DxfWindow::updateLiveScene()
{
    // The frame is taken before liveOn is tested: one left over from before a stop is used up here
    // and does not cover the placeholder or a still picture.
    if (!handOver.takeNewest(shownFrame) || !liveOn)
        return;
    backgroundPixmap = QPixmap::fromImage(shownFrame);
    backgroundItem->setPixmap(backgroundPixmap);
}

// ---------------------------------------------------------------- graticule

void DxfWindow::openGraticule()
{
    qDebug() << "DxfWindow::openGraticule";
    if (!drawingPresent) {
        message(tr("Error!"), tr("Failed to open RIZ Izevuvuvi file. DXF drawings are empty!"));
        return;
    }
    // The lock is a property of this handler, so a drawing loaded later starts with its own value.
    dxfScene->graticuleLock = true;
    startLive();
    enableFullScreen(true);
}

// ---------------------------------------------------------------- calibration

void DxfWindow::updateCalibration(double newPixelSize, const QString &newUnit)
{
    qDebug() << "DxfWindow::updateCalibration";
    // A new size of 0 gives infinity or NaN, which the check below rejects, so the drawing keeps
    // its scale. Going from 0.5 to 0.25 in the same unit gives 2 and doubles it.
    const double ratio = pixelSize / newPixelSize;
    if (drawingPresent && magnificationTrackingButton->isChecked() && std::isfinite(ratio)
        && ratio > 0) {
        dxfScale = trackedScale(dxfScale, ratio, unit, newUnit);
        dxfScene->applyScale(dxfScale);
    }
    // Overwritten only now, because the ratio and trackedScale need the previous size and unit.
    unit = newUnit;
    pixelSize = newPixelSize;
    if (drawingPresent) {
        dxfScene->setCalibration(newUnit, newPixelSize);
        dxfScene->refreshItems();
    }
    calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(pixelSize, 'f', 6)
                              + QLatin1Char(' ') + unit);
}

// ---------------------------------------------------------------- edge detection

void DxfWindow::autoThresholding()
{
    edgeDetectionStarted = true;
    // A snapshot flipped top to bottom, taken once, so live frames arriving while the dialog is
    // open do not change what the thresholds are tried on.
    edgeSource = backgroundPixmap.toImage().mirrored(false, true);
    edgeDialog = new AutoDXF(this);
    connect(edgeDialog, &AutoDXF::processReleased, this, &DxfWindow::updateDXFThresholding);
    // Draws a first outline before the dialog opens; later ones follow from its processReleased
    // signal while exec() runs.
    updateDXFThresholding();
    // Rejecting swaps the outlines for an empty drawing; accepting keeps the last ones drawn.
    if (edgeDialog->exec() == QDialog::Rejected) {
        removeDXFFile();
        addDummyDXF();
        resetDXFView();
    }
    // With the source and the dialog cleared, a later call of updateDXFThresholding returns at its
    // first check.
    edgeSource = QImage();
    delete edgeDialog;
    edgeDialog = nullptr;
}

void DxfWindow::updateDXFThresholding()
{
    qDebug() << "DxfWindow::updateDXFThresholding" << drawingPresent;
    qDebug() << "DxfWindow::updateDXFThresholding" << edgeDetectionStarted;
    qDebug() << "DxfWindow::updateDXFThresholding" << edgeSource.isNull();
    if (!drawingPresent || !edgeDetectionStarted || edgeSource.isNull() || !edgeDialog)
        return;
    // Each pass starts from an empty drawing, so outlines of earlier thresholds do not pile up;
    // anything else in the drawing goes as well.
    removeDXFFile();
    addDummyDXF();
    resetDXFView();
    qDebug() << "DxfWindow::updateDXFThresholding" << "Starting";
    const bool automatic = edgeDialog->isAutoThresholding();
    dxfScene->addEdgeOutlines(edgeSource, automatic, edgeDialog->filterValue(),
                              edgeDialog->lowerThresholdValue(), edgeDialog->higherThresholdValue());
    if (!automatic)
        return;
    // Read after addEdgeOutlines, so the dialog shows the values as they stand once that call is
    // done; a missing entry shows as 0.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    edgeDialog->setThresholdValues(store->value(QString::fromLatin1(AutoDXF::filterKey), 0).toInt(),
                                   store->value(QString::fromLatin1(AutoDXF::lowerKey), 0).toInt(),
                                   store->value(QString::fromLatin1(AutoDXF::higherKey), 0).toInt());
}
