// Showing a picture in the still view: picture files with their table and calibration,
// images without a file, other files on the desktop, and the Open dialog.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/CustomDialog.h"
#include "App/ElapsedTimeLogger.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Gallery/DesktopFileOpener.h"
#include "Measurements/PictureFileCheck.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/VeridanVideoHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Both ways out of changeImage that log an elapsed time use this text, so the timings carry the
// same step name.
const char *const changeImageStep = "change image in the mainwindow";
// Compared with sceneData.activeTool once a picture file is shown: 23 brings back the panning
// cursor, any other value the selection cursor.
const int panningTool = 23;

// Set on the message boxes built below and handed out by pushButtonStyleSheet. The rules name
// QPushButton, so a box's text and icon keep their usual look.
const char *const pushButtonStyle =
    "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    " QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "  QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n";

// The function name in the log entry is fixed to changeImage, so call this only from there. The
// line comes from the caller, because __LINE__ in here would give the same number for each step.
void logStep(const QString &text, int line)
{
    Logger::getInstance().Log(text, "VeridanMainWindow::changeImage", line);
}

// The picture with its block entries as its own texts, so that the block readers,
// which look at the image for everything but PNG files, find them.
QImage withEntries(QImage picture, const PictureMetadataBlock::Entries &entries)
{
    // The picture is a by-value copy, so setText leaves the caller's image as it was. An entry
    // whose key the image already has replaces the old text.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        picture.setText(entry.key(), entry.value());
    return picture;
}

} // namespace

// ---- The still view ----------------------------------------------------------------

void VeridanMainWindow::displayFreezedImage(const QImage &image)
{
    qDebug() << "VeridanMainWindow::displayFreezedImage";
    // Kept as members first: the scene rectangle and the view size below are both taken from them.
    imageWidth = image.width();
    imageHeight = image.height();

    // The snap marker and the temporary line belong to every scene in turn: take them
    // out before the clear deletes what the scene holds.
    measurementScene->removeHighlightItems();
    // Detached before deleteScene and attached again at the end, so that the graticule outlives
    // the clear and moves over to the new picture.
    detachGraticule();
    measurementScene->deleteScene();
    measurementScene->addPixmap(QPixmap::fromImage(image));
    // Runs right after the pixmap is added, before the graticule comes back to the scene.
    measurementScene->storeBackground();

    // The view's transform and zoomFactor must be reset together, or the number would no longer
    // match what is shown. A 1920 x 1080 image then gets a scene rectangle and a view of 1920 x
    // 1080, one scene unit to a pixel; callers that want it fitted call zoomFit afterwards.
    imageView->resetAdjustment();
    imageView->resetTransform();
    zoomFactor = 1.0;
    measurementScene->setSceneRect(0, 0, imageWidth, imageHeight);
    imageView->setFixedSize(imageWidth, imageHeight);

    formatLabel->setText(PictureFileCheck::formatText(image.size()));

    // Any mode but 0 makes applySettings disable the magnification menu, so after this line a
    // change of units leaves it disabled.
    viewMode = 2;
    ui->actionInfo->setChecked(false);
    captureBox->playPauseButton->setChecked(true);
    changeImageVisiblity(false);
    attachGraticule();
    if (isAutomatedStackingActive())
        initializeautomatedFS();
}

// Shows one of the two scroll areas and hides the other, so the still picture and the live video
// are not on screen together.
void VeridanMainWindow::changeImageVisiblity(bool live)
{
    imageScrollArea->setVisible(!live);
    liveScrollArea->setVisible(live);
}

// ---- Picture files -----------------------------------------------------------------

void VeridanMainWindow::changeImage(const QString &path)
{
    if (destroying)
        return;
    logStep(QStringLiteral("started changing the  image"), __LINE__);
    QElapsedTimer timer;
    timer.start();

    // Leaves before any state is touched: while the calibration dialog is open on this scene, its
    // picture has to stay.
    if (currentScene == measurementScene && measurementScene->isCalibrationDialogOpen())
        return;

    // Only a checked button is toggled, since a toggle would switch an idle one on. The toggled
    // signal reaches whatever listens to the button, as a click would.
    for (QToolButton *recording : {captureBox->captureVideoButton, captureBox->timeLapseButton}) {
        if (recording->isChecked())
            recording->toggle();
    }
    if (!captureBox->playPauseButton->isChecked())
        captureBox->playPauseButton->setChecked(true);

    // changeScene sets the opposite for images that come without a file.
    imageFromFile = true;
    const QFileInfo file(path);
    // The suffix is lowered first, so scan.TIF and scan.tif are treated alike.
    const bool isPicture = PictureFileCheck::isPictureSuffix(file.suffix().toLower());
    ui->actionInfo->setChecked(false);

    // A comparison window that takes the file leaves the main picture alone, so exitOk is not
    // asked. The shared last step still runs.
    if (comparisonWindowTakesFile(path)) {
        finishPictureChange(false);
        logStep(ElapsedTimeLogger::message(QLatin1String(changeImageStep), timer.elapsed()), __LINE__);
        logStep(QStringLiteral("exit"), __LINE__);
        return;
    }

    // Decoded before the question: a file that cannot be shown leaves the picture, its
    // table and its calibration as they are, and asks nothing. The file is read once: its
    // text goes to the table, the calibration and a report.
    QImage picture;
    PictureMetadataBlock::Entries entries;
    if (isPicture) {
        // The result is the reason for a refusal, ready to be shown to the user; an empty string
        // means that picture and entries have been filled.
        const QString refused = PictureFileCheck::load(path, &picture, &entries);
        if (!refused.isEmpty()) {
            logStep(refused, __LINE__);
            showWindowMessage(refused);
            return;
        }
        picture = withEntries(picture, entries);
    }

    logStep(QStringLiteral("Started exit OK"), __LINE__);
    // exitOk returns nothing. Its answer is sceneData.saveFlag, tested next: true when there was
    // nothing to lose or the user agreed, false after Cancel.
    exitOk();
    logStep(QStringLiteral("ENDED exit OK"), __LINE__);

    if (sceneData.saveFlag) {
        sceneData.currentImageName = file.fileName();
        stopLiveDelivery();
        if (!isPicture) {
            openOnDesktop(path);
            return;
        }

        // The view is rebuilt before displayFreezedImage fills it. zoomFit has to come after,
        // because displayFreezedImage sets the zoom back to 1.0.
        deleteImageView();
        initImageView();
        displayFreezedImage(picture);
        zoomFit();

        // Table and calibration first: a report that refuses the picture must not leave
        // it measured in the previous picture's calibration.
        if (metadataBlock && !destroying) {
            // Both calls get the entries that were decoded with the picture, so the table and the
            // calibration come from the same reading of the file.
            metadataBlock->readTxtToTable(entries, path);
            metadataBlock->setImageCalibration(entries, path, currentMagName);
        }
        currentImagePath = path;
        // A table with no row or a single row is not brought up.
        if (measurementTable->rowCount() > 1)
            measurementTableClicked(true);
        if (reportWindowShown())
            addPictureToReport(path, &entries);

        ui->actionSelect->setChecked(true);
        ui->actionInfo->setEnabled(true);
        // In full screen the tool's cursor is left as it is. Otherwise the one matching the active
        // tool is set again, since the view it belonged to has been replaced.
        if (!fullScreen) {
            if (sceneData.activeTool == panningTool)
                mousePanCursor();
            else
                mouseSelectCursor();
        }
        imageView->setCursor(Qt::ArrowCursor);
        foregroundFunctions();
    } else {
        // The user cancelled. In full screen this calls the same slot as the Exit Full Screen
        // button and goes no further.
        if (fullScreen) {
            fullScreenView();
            return;
        }
        // After Cancel a picture is dropped, because showing it would erase the measurements. Any
        // other file is still opened on the desktop, as it replaces nothing in the still view.
        if (isPicture)
            return;
        if (!openOnDesktop(path))
            qDebug() << "fail";
    }

    finishPictureChange(false);
    logStep(ElapsedTimeLogger::message(QLatin1String(changeImageStep), timer.elapsed()), __LINE__);
    logStep(QStringLiteral("exit"), __LINE__);
}

// Looks for the picture's information in two places: first its own entries, or the file at path
// when entries is null, then the side file next to it. With neither, the user is told and the
// answer is false; otherwise the text goes to addReportImage. An oversized side file is not
// refused, only its first maxLineLength * 16 bytes are read.
bool VeridanMainWindow::addPictureToReport(const QString &path, const PictureMetadataBlock::Entries *entries)
{
    QString text = entries ? PictureMetadataBlock::imageInfoText(*entries) : imageInfoText(path);
    if (text.isEmpty()) {
        QFile side(PictureMetadataBlock::sideFilePath(path));
        if (!side.open(QIODevice::ReadOnly | QIODevice::Text)) {
            showWindowMessage(tr("Image cannot be added to a report because it was not saved in VERIDAN\n"
                                 "Save the image using the Veridan Software and then put it into report"));
            return false;
        }
        // A side file is a few lines of text; anything larger is not one of ours.
        text = QString::fromUtf8(side.read(PictureMetadataBlock::maxLineLength * 16));
    }
    addReportImage(path, text);
    return true;
}

// ---- Images without a file ---------------------------------------------------------

void VeridanMainWindow::changeScene(const QImage &image)
{
    qDebug() << "VeridanMainWindow::changeScene";
    if (destroying)
        return;
    // Set even if a side window takes the image. The side windows are offered it here with false,
    // and changeDEZScene offers it again with true.
    imageFromFile = false;
    if (sideWindowTakesImage(image, false))
        return;
    changeDEZScene(image);
}

// Shows an image that is already in memory. Nothing can fail to decode, so the question about
// unsaved measurements comes straight away, and after Cancel the old picture and table stay.
void VeridanMainWindow::changeDEZScene(const QImage &image)
{
    qDebug() << "VeridanMainWindow::changeDEZScene";
    if (destroying)
        return;
    if (sideWindowTakesImage(image, true))
        return;
    ui->actionInfo->setChecked(false);
    exitOk();
    imageTitle = QStringLiteral("Untitled");
    if (sceneData.saveFlag) {
        stopLiveDelivery();
        deleteImageView();
        initImageView();
        displayFreezedImage(image);
        // Runs once the new scene holds the image, so rows read from it belong to that scene and
        // not to the one just deleted.
        readOwnTable(image);
        zoomFit();
    }
    finishPictureChange(true);
}

// Fills the table from the block in the image's own texts, or empties it when there is none, so
// that no rows of the previous picture remain.
void VeridanMainWindow::readOwnTable(const QImage &image)
{
    // Never the side file of a picture opened earlier: its rows are not this image's.
    sideFileTable = false;
    if (PictureMetadataBlock::hasBlock(PictureMetadataBlock::readEntries(image, QString()))) {
        // A copy, because the parameter is const. QImage shares its pixels until one side changes,
        // so this costs little.
        QImage own = image;
        readTxtToTable(own, QString());
        return;
    }
    clearTable();
    measurementScene->setCurrentRow(0);
}

// ---- Shared steps ------------------------------------------------------------------

void VeridanMainWindow::stopLiveDelivery()
{
    // Without a running capture thread there is nothing to stop. Otherwise the tracking and the
    // view's timer stop together, before the callers delete the still view.
    if (captureController && captureController->isThreadStarted()) {
        captureController->stopTracking();
        liveView->stopTimer();
    }
}

// Last step of both picture changes. With the unit in pixels, changeImage passes false and the old
// line is only removed; changeDEZScene passes true and it is drawn again. In any other unit both
// redraw it.
void VeridanMainWindow::finishPictureChange(bool redrawInPixels)
{
    // The reference scale stays on across pictures: the new picture's scene gets its own,
    // in the new calibration (an uncalibrated file has nothing to show in pixels).
    if (ui->actionMeasurement_Display->isChecked()) {
        // Removed before the new one is drawn, so a scene does not end up with two lines.
        measurementScene->removeMeasurementLine();
        if (redrawInPixels || sceneData.unit != QLatin1String("pixels"))
            measurementScene->displayMeasurementLine();
    }
    update();
}

// Creates the desktop opener on first use, unless setFileOpener has supplied another, and passes
// on its answer.
bool VeridanMainWindow::openOnDesktop(const QString &path)
{
    if (!fileOpener)
        fileOpener = std::make_unique<DesktopFileOpener>();
    return fileOpener->open(path);
}

// Takes ownership and destroys the opener held before. A null pointer is allowed: the next
// openOnDesktop then creates a DesktopFileOpener.
void VeridanMainWindow::setFileOpener(std::unique_ptr<FileOpener> opener)
{
    fileOpener = std::move(opener);
}

void VeridanMainWindow::changeVideo(const QString &path)
{
    if (!openOnDesktop(path))
        qDebug() << "failed to open" << path;
}

// ---- The Open dialog ---------------------------------------------------------------

void VeridanMainWindow::openFileClicked()
{
    const QString folder = VeridanCustom::getFolderLocation();
    const QString file = chooseFileToOpen(
        tr("Open File"), folder,
        tr("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
    // An empty name means nothing was chosen; the remembered folder and openedFilePath stay as
    // they were.
    if (file.isEmpty())
        return;
    openedFilePath = file;
    changeImage(file);
    // Remembered whatever changeImage made of the file, so the next dialog starts in this folder
    // even if the picture was refused.
    VeridanCustom::setFolderLocation(QFileInfo(file).absolutePath());
}

QString VeridanMainWindow::chooseFileToOpen(const QString &caption, const QString &folder, const QString &filter)
{
    return CustomDialog::getFileName(this, caption, folder, filter, true);
}

// ---- Leaving a picture, and messages --------------------------------------------------

void VeridanMainWindow::exitOk()
{
    mouseSelectCursor();
    changeCursor(true);
    // Called before the question's own box exists, so it can only concern boxes that were already
    // open.
    automaticallyCloseQMessageBox();
    if (!sceneData.saveFlag) {
        QMessageBox box(QMessageBox::Warning, tr("Veridan"),
                        tr("Unsaved Measurements will be erased.\nAre you sure you want to continue?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setWindowFlags(Qt::WindowStaysOnTopHint);
        box.setWindowIcon(windowIcon());
        box.setStyleSheet(QLatin1String(pushButtonStyle));
        qDebug() << "VeridanMainWindow::exitOk asks";
        // Anything but OK counts as Cancel, closing the box or pressing Escape included. saveFlag
        // stays false, and that is what stops the callers.
        if (box.exec() != QMessageBox::Ok) {
            sceneData.exitCancelled = true;
            return;
        }
        // From here the measurements count as given up: the callers go on, and another exitOk does
        // not ask again until something clears the flag.
        sceneData.saveFlag = true;
    }
    sceneData.exitCancelled = false;
    // Reached when nothing was unsaved or the user agreed, not after Cancel, so the counts survive
    // when the picture does.
    zeroCategoryCounts();
    qDebug() << "Exit OK Exits";
}

QString VeridanMainWindow::pushButtonStyleSheet()
{
    return QLatin1String(pushButtonStyle);
}

// exec blocks until the user closes the box, so callers such as changeImage go on only after the
// message has been read.
void VeridanMainWindow::showWindowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("Veridan"), text, QMessageBox::Ok);
    box.setWindowFlags(Qt::WindowStaysOnTopHint);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(QLatin1String(pushButtonStyle));
    box.exec();
}

// This version answers false, and with that answer changeImage does not call addPictureToReport.
bool VeridanMainWindow::reportWindowShown() const
{
    return false;
}

void VeridanMainWindow::addReportImage(const QString &, const QString &) {}
