// Putting the picture on screen somewhere else: a copy with its measurements under a name
// the user chooses, an averaged still of the live video, and one printed page.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>

#include <cmath>

namespace {

// Compared with sceneData.activeTool in saveAsImageClicked: 23 gives the pan cursor, and any other
// number the select cursor.
const int panningTool = 23;

// The suffix a name without one gets: the chosen filter's, else the picture format's.
QString suffixFor(const QFileInfo &chosen, const QString &filter, const QString &pictureFormat)
{
    // A suffix typed by the user wins over the filter: "finger.png" stays png even with the JPEG
    // filter chosen.
    if (!chosen.suffix().isEmpty())
        return chosen.suffix();
    if (filter.contains(QLatin1String("*.png")))
        return QStringLiteral("png");
    if (filter.contains(QLatin1String("*.jpg")))
        return QStringLiteral("jpg");
    // QString::remove edits in place, so a copy is taken of the const argument. Every dot goes, so
    // ".png" becomes "png", and the caller puts one dot back in front.
    QString format = pictureFormat;
    return format.remove(QLatin1Char('.'));
}

} // namespace

// Needs magnificationUi, pictureStrip and the captureBox made in createToolPanels to exist
// already. These are plain connections without a uniqueness flag, so a second call would make
// every command run twice per click.
void VeridanMainWindow::connectLanguageFolderAndPrintCommands()
{
    using W = VeridanMainWindow;
    connect(ui->actionLanguage, &QAction::triggered, this, &W::setLanguage);
    connect(ui->actionQuick_Help_2, &QAction::triggered, this, &W::veridanHelpClicked);
    connect(magnificationUi->Help, &QPushButton::clicked, this, &W::magnificationHelp);
    connect(ui->actionBrowse, &QAction::triggered, this, &W::selectFolderClicked);
    connect(ui->actionSetRoot, &QAction::triggered, this, &W::setDirectoryRoot);
    connect(ui->actionSetHomeRoot, &QAction::triggered, this, &W::setHomeDirectoryRoot);
    connect(ui->actionNewFolder, &QAction::triggered, this, &W::newFolder);
    connect(ui->actionReFolder, &QAction::triggered, this, &W::renameFolder);
    connect(ui->actionDelFolder, &QAction::triggered, this, &W::deleteFolder);
    // The capture box's "Save as Copy [F8]" carries actionSaveAs.
    connect(ui->actionSaveAs, &QAction::triggered, this, &W::saveAsImageClicked);
    connect(pictureStrip, &PicturesWidget::saveAsImageClicked, this, &W::saveAsImageClicked);
    connect(captureBox->saveAveragedFramesButton, &QToolButton::clicked, this, &W::saveFrameStackingClicked);
    connect(ui->actionPreview, &QAction::triggered, this, &W::previewFunc);
    connect(ui->actionPrint, &QAction::triggered, this, &W::printFunc);
}

// An empty result is taken by saveAsImageClicked as a cancelled dialog. The filter picked is
// written to selectedFilter, where suffixFor reads it for names typed without a suffix.
QString VeridanMainWindow::chooseCopyFile(const QString &caption, const QString &folder, const QString &filter,
                                          QString *selectedFilter)
{
    return CustomDialog::getSaveFileName(this, caption, folder, filter, selectedFilter);
}

// Checks that there is a picture to copy, pauses live video while the user picks a name, and
// writes through saveImageWithMeasurements. A cancelled dialog, a refused overwrite and a failed
// write all leave written false but still reach the end, so the video resumes in each case.
void VeridanMainWindow::saveAsImageClicked()
{
    qDebug() << "VeridanMainWindow::saveAsImageClicked";
    if (destroying)
        return;
    // Live mode needs a capture controller with frames at least 10 wide: 9 is refused, 10 goes on.
    // Other view modes skip the test because they don't depend on a running camera.
    if (viewMode == 0 && (!captureController || captureController->getFrameWidth() < 10)) {
        showWindowMessage(tr("Switch to live video to capture!"));
        return;
    }
    // The selection is cleared before the picture is written, so no item is still selected when
    // the copy is made.
    if (VeridanSceneHandler *scene = currentPictureScene())
        scene->clearSelectedItems();
    if (sceneData.activeTool == panningTool)
        mousePanCursor();
    else
        mouseSelectCursor();

    // Remembered before pauseVideo, because pausing can move viewMode away from 0 and the test
    // further down could no longer tell that video has to restart.
    const bool wasLive = viewMode == 0;
    if (wasLive)
        pauseVideo();

    QString folder = VeridanCustom::getFolderLocation();
    // A stored location of exactly "/home" is not used as the starting folder; the dialog opens in
    // the current source folder instead.
    if (folder == QLatin1String("/home"))
        folder = sourceFolder;
    QString filter;
    const QString path = chooseCopyFile(tr("Save Copy As"), folder,
                                        tr("Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)"), &filter);
    bool written = false;
    if (!path.isEmpty()) {
        const QFileInfo chosen(path);
        const QString directory = chosen.absolutePath();
        // The base name keeps inner dots: "finger.left.png" splits into "finger.left" and "png". A
        // bare "finger" with the PNG filter is put together as "finger.png".
        const QString name = chosen.completeBaseName();
        const QString suffix = suffixFor(chosen, filter, snapImageFormat);
        const QString file = directory + QLatin1Char('/') + name + QLatin1Char('.') + suffix;
        // Existence is tested on the rebuilt name, not on the path from the dialog, since the
        // suffix may only have been added here: "finger" can turn out to be an existing
        // "finger.jpg".
        const bool exists = QFileInfo::exists(file);
        // The question is asked only when the file exists, because the || stops at a true !exists.
        const bool allowed = !exists
            || confirmDestructive(tr("Save File"), QLatin1Char('\'') + name
                                      + tr("' already exist in the current directory. Do you want to overwrite it?"));
        if (allowed) {
            // The folder and image name are remembered only once the write is allowed, so a
            // refused overwrite leaves both as they were.
            VeridanCustom::setFolderLocation(directory);
            sceneData.currentImageName = name;
            if (informationOverlayShown()) {
                showInformationOverlay(false);
                showInformationOverlay(true);
                setInformationOverlayShown(false);
            }
            // The base path and the dotted suffix go in separately, and the last argument tells
            // whether a file of that name was there before.
            written = saveImageWithMeasurements(directory + QLatin1Char('/') + name, QLatin1Char('.') + suffix, exists);
            if (written)
                sceneData.saveFlag = true;
            else
                showWindowMessage(tr("The copy could not be saved."));
        }
        if (pictureStrip && pictureStrip->isFocusStackingActive())
            pictureStrip->addFocusStackingImage(directory + QLatin1Char('/'), name + QLatin1Char('.') + suffix);
    }

    if (wasLive)
        playVideo();
    // viewMode is read afresh after playVideo, so a resumed live view shows the notice on the live
    // scene. The static_cast gives both branches one type, and dynamic_cast yields null for a
    // missing or different scene, which skips the notice.
    if (fullScreen && written) {
        if (auto *scene = dynamic_cast<VeridanSceneHandler *>(viewMode == 0 ? static_cast<QGraphicsScene *>(liveScene)
                                                                             : measurementScene))
            scene->showImageSavedText(tr("Image Saved!"));
    }
    qDebug() << "Save func exit";
}

// Writes nothing itself: it only asks the live view to start averaging, passing on whether the
// capillaroscopy module is open. Outside live mode, or with frames under 10 wide, the user gets
// the same message.
void VeridanMainWindow::saveFrameStackingClicked()
{
    qDebug() << "VeridanMainWindow::saveFrameStackingClicked";
    const QString notLive = tr("Switch to live video to save averaged frames!");
    if (viewMode != 0) {
        showWindowMessage(notLive);
        return;
    }
    if (captureController && captureController->getFrameWidth() >= 10 && liveView)
        liveView->setFrameAveraging(capillaroscopyOpen);
    else
        showWindowMessage(notLive);
}

// The dialog puts the user's choices into the caller's printer, so that object must outlive the
// call. False means nothing should be printed.
bool VeridanMainWindow::execPrintDialog(QPrinter *printer)
{
    QPrintDialog dialog(printer, this);
    // A dialog of its own: with the close button alone as its flags, a parented dialog
    // would become a child drawn inside the main window.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    return dialog.exec() == QDialog::Accepted;
}

void VeridanMainWindow::execPrintPreview(QPrinter *printer)
{
    QPrintPreviewDialog preview(printer, this);
    preview.setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    preview.setMinimumSize(1280, 720);
    // The preview asks for its page through this signal, possibly several times while exec runs,
    // so print has to draw the whole page afresh on each call.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &VeridanMainWindow::print);
    preview.exec();
}

// More than a query: live video is paused first, and viewMode is then read again to see whether a
// still picture in mode 1 or 2 came of it. The video is not restarted here, so it stays paused
// after printing.
bool VeridanMainWindow::printablePictureShown()
{
    if (viewMode == 0)
        pauseVideo();
    // A camera that never sent a frame freezes to an empty picture.
    const bool shown = (viewMode == 1 || viewMode == 2) && measurementScene
                       && !measurementScene->fetchBackgroundImage().isNull();
    if (!shown)
        showWindowMessage(tr("There is no freezed image.\nThis function requires live image to be freezed first"));
    return shown;
}

void VeridanMainWindow::previewFunc()
{
    qDebug() << "VeridanMainWindow::previewFunc";
    if (!printablePictureShown())
        return;
    // HighResolution makes one painter unit a printer dot, which is why the sizes in print are
    // large numbers.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    execPrintPreview(&printer);
}

void VeridanMainWindow::printFunc()
{
    qDebug() << "VeridanMainWindow::printFunc";
    if (!printablePictureShown())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (execPrintDialog(&printer))
        print(&printer);
}

void VeridanMainWindow::print(QPrinter *printer)
{
    qDebug() << "VeridanMainWindow::print";
    // Qt reports no printing error of its own: a printer that cannot start a page is one.
    QPainter painter;
    // The order matters: the pointer is tested before it is used, and begin comes last because it
    // starts the job.
    if (!printer || !printer->isValid() || !painter.begin(printer)) {
        showWindowMessage(tr("Failed to start the printer program. Select a default printer in the PC settings "
                             "and restart the computer!"));
        return;
    }
    QFont font = painter.font();
    // Measured in printer dots, so the printed size follows the resolution: 120 is 0.2 inch at 600
    // dpi and 0.1 inch at 1200 dpi.
    font.setPixelSize(120);
    painter.setFont(font);

    // The area inside the margins. Only its size is used, as the painter's origin already lies at
    // its top left corner.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const int width = page.width();
    const int height = page.height();
    // The empty source rectangle means the visible part of the view, so the page shows the current
    // zoom and scroll position. It starts at 250 to leave room for the header; a page 9000 wide
    // gives the picture at most 8550.
    if (imageView)
        imageView->render(&painter, QRectF(0, 250, std::floor(0.95 * width), std::floor(0.95 * height)), QRect(),
                          Qt::KeepAspectRatio);

    const QRect header(0, 40, width, height);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, imageTitle);
    painter.drawText(header, Qt::AlignRight | Qt::AlignTop,
                     QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    // Drawn after the picture and from the same height of 250, so the text lies on top of it. The
    // line break puts the resolution on a second line.
    const QString caption = deviceLabel->text() + QStringLiteral(", \t") + magnificationLabel->text()
                            + QStringLiteral(", \nImage resolution: ") + formatLabel->text();
    painter.drawText(QRect(0, 250, width, height), Qt::AlignTop | Qt::AlignHCenter, caption);
}
