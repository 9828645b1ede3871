// The snapshot: the picture on display written unchanged with its eight text keys, into the
// work folder or, while a patient case is open, into the examination; and the examination
// capture layout that puts the finger capture box in place of the general one.
#include "MainWindow/DEZMainWindow.h"

#include "App/DEZFingerWidgets.h"
#include "App/ElapsedTimeLogger.h"
#include "App/ExaminationController.h"
#include "App/Logger.h"
#include "App/ShutterSoundEffect.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/SnapshotNaming.h"
#include "Platform/Files/SafePictureWriter.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The pressed rule has to stay last: a pressed button is also hovered, both rules then match with
// equal weight, and in a Qt style sheet the later one wins.
const char commonButtonStyle[] =
    "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    " QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "  QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n";

// A live frame narrower than this counts as no picture: a width of 9 is refused, 10 goes on to the
// capture.
constexpr int minimumLiveWidth = 10;
// Writer quality on Qt's scale of 0 to 100. An open case gets this lower value, whatever the view
// mode; pictures for the work folder get 100.
constexpr int caseQuality = 75;
constexpr int workQuality = 100;
constexpr int examinationPanelWidth = 330;

// Frame delivery and the 15 ms render timer stand still while the frame on screen is
// copied and written, and run again afterwards whatever the write gave.
class LiveVideoPause
{
public:
    // Either pointer may be null, and that half is then left out. Delivery stops before the timer,
    // and the destructor starts them in the reverse order.
    LiveVideoPause(VeridanVideoHandler *controller, VeridanVideoView *view)
        : controller(controller), view(view)
    {
        if (controller)
            controller->stopTracking();
        if (view)
            view->stopTimer();
    }
    // Runs on every way out of the scope, so a failed write cannot leave the view frozen. It
    // starts both parts without asking whether they were running before.
    ~LiveVideoPause()
    {
        if (view)
            view->startTimer();
        if (controller)
            controller->startTracking();
    }
    // A copy would have a destructor of its own and would start the video again while the first
    // pause is still needed.
    LiveVideoPause(const LiveVideoPause &) = delete;
    LiveVideoPause &operator=(const LiveVideoPause &) = delete;

private:
    // Borrowed, not owned: both objects have to outlive the pause.
    VeridanVideoHandler *controller;
    VeridanVideoView *view;
};

// The caller passes its own __LINE__, because the macro used in here would log this helper's line
// for each message.
void logCapture(const QString &text, int line)
{
    Logger::getInstance().Log(text, "DEZMainWindow::captureImageClicked", line);
}

} // namespace

// Replaces the source of the time that goes into snapshot names. An empty clock brings the system
// time back.
void DEZMainWindow::setCaptureClock(CaptureClock clock)
{
    captureClock = std::move(clock);
}

QDateTime DEZMainWindow::captureTime() const
{
    return captureClock ? captureClock() : QDateTime::currentDateTime();
}

// Takes ownership. Passing null drops the present sound, and shutter() then builds the standard
// one at its next use.
void DEZMainWindow::setShutterSound(std::unique_ptr<ShutterSound> sound)
{
    shutterSound = std::move(sound);
}

// The pointer is kept without taking ownership and may be null, so the methods below test it
// before each use.
void DEZMainWindow::setExaminationController(ExaminationController *controller)
{
    capiController = controller;
}

ShutterSound &DEZMainWindow::shutter()
{
    // Built at the first use, which in this flow is the first snapshot written. The returned
    // reference holds until setShutterSound puts another sound in its place.
    if (!shutterSound)
        shutterSound = std::make_unique<ShutterSoundEffect>();
    return *shutterSound;
}

// ---- The snapshot -------------------------------------------------------------------

void DEZMainWindow::captureImageClicked()
{
    if (destroying)
        return;
    logCapture(QStringLiteral("DEZMainWindow::captureImageClicked"), __LINE__);
    // Nothing is stored into a database open read-only, whatever the view shows.
    if (const QString reason = examinationReadOnlyReason(); !reason.isEmpty()) {
        automaticallyCloseQMessageBox();
        showCaptureMessage(reason);
        return;
    }
    checkUncalibratedCamera();
    // Read once, after the camera check, so that time spent in that check does not make the name
    // older than the picture.
    const QDateTime now = captureTime();

    // Mode 0 is the live view and needs a camera frame. In the other modes the picture comes from
    // the measurement scene, so a missing controller does not stop the capture there.
    if (viewMode == 0 && (!captureController || captureController->getFrameWidth() < minimumLiveWidth)) {
        showCaptureMessage(tr("There is no live image to capture!"));
        return;
    }
    if (VeridanSceneHandler *scene = captureScene())
        scene->clearSelectedItems();

    // Both stay empty when a case is open without a controller. That is the sign further down to
    // write nothing, rather than letting an examination picture land in the work folder.
    QString folder;
    QString name;
    if (capiCaseOpen) {
        if (capiController && capiController->isExaminationSigned()) {
            automaticallyCloseQMessageBox();
            showCaptureMessage(tr("Current examination is signed, therefore it cannot be changed!"));
            return;
        }
        if (capiController) {
            folder = SnapshotNaming::folderWithSeparator(capiController->examinationFolder());
            name = SnapshotNaming::examinationName(capiController->fileNameStem(), now);
        }
    } else {
        folder = workFolder();
        name = SnapshotNaming::workFolderName(imagePrefix, now);
    }

    bool written = false;
    if (!folder.isEmpty() && !name.isEmpty()) {
        // A second snapshot in the same millisecond (or second, in a case) gets its own file.
        name = SnapshotNaming::unusedName(folder, name, snapImageFormat);
        // An empty name means that no free one was found. It has to be caught here, since folder +
        // name would otherwise give a file consisting of the extension alone.
        if (name.isEmpty())
            logCapture(QStringLiteral("No free snapshot name left in %1").arg(folder), __LINE__);
        else
            written = saveImageWithoutMeasurements(folder + name, false);
    }
    if (written) {
        shutter().play();
        // Comes after the write because the strip is given a file that must exist by then. The
        // extension is added here since name still lacks it; saveImageWithoutMeasurements adds it
        // to its own path.
        if (pictureStrip && pictureStrip->isFocusStackingActive())
            pictureStrip->addFocusStackingImage(folder, name + snapImageFormat);
    }
    sceneData.saveFlag = true;
    if (written) {
        if (VeridanSceneHandler *scene = captureScene())
            scene->showImageSavedText(tr("Image Saved!"));
    }
}

// Expects the path without its extension and appends snapImageFormat itself: "a/b" with ".png"
// becomes "a/b.png". With replace set, the entry stored in the open examination under the same
// file name is deleted before the new one is saved. The result is true only once the file is
// committed and registered.
bool DEZMainWindow::saveImageWithoutMeasurements(const QString &path, bool replace)
{
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("saveImageWithoutMeasurements") + snapImageFormat,
                            "DEZMainWindow::saveImageWithoutMeasurements", __LINE__);
    const QString file = path + snapImageFormat;
    SafePictureWriter out(file, SnapshotNaming::writerFormat(snapImageFormat));
    QImageWriter &writer = out.writer();
    writer.setQuality(capiCaseOpen ? caseQuality : workQuality);
    // Set whatever the format is: QImageWriter ignores an option that the chosen format does not
    // support.
    writer.setCompression(75);
    writer.setOptimizedWrite(true);

    bool written = false;
    if (viewMode != 0) {
        written = writeSnapshotPicture(writer, stillPicture());
    } else {
        // The pause covers both fetching the frame and encoding it, and ends with this block,
        // before the commit. Without a view a null image is passed on, which writeSnapshotPicture
        // refuses.
        LiveVideoPause pause(captureController, liveView);
        written = writeSnapshotPicture(writer, liveView ? liveView->getFreezedImage() : QImage());
    }
    // The order matters: after a failed write the && skips commit(), so an incomplete picture is
    // never committed.
    written = written && out.commit();
    if (!written) {
        Logger::getInstance().Log(QStringLiteral("Could not write %1: %2").arg(file, out.errorString()),
                                  "DEZMainWindow::saveImageWithoutMeasurements", __LINE__);
        // The user is told here, so a caller needs no message of its own; captureImageClicked just
        // leaves out the shutter sound and the saved text.
        showSaveFailure();
        return false;
    }

    // Only a file that exists is registered: a failed write leaves the examination as it was.
    registerWrittenPicture(file, replace, false);
    return true;
}

// Expects a file that is already on disk. The strip's thumbnail goes in both cases, as the old one
// may show earlier content; the database part runs only with an open case and a controller.
void DEZMainWindow::registerWrittenPicture(const QString &file, bool replace, bool updateSummary)
{
    if (pictureStrip)
        pictureStrip->removeThumbnail(file);
    if (!capiCaseOpen || !capiController)
        return;
    const QString fileName = QFileInfo(file).fileName();
    // The old entry has to go first, because a delete by name after the save would hit the new
    // one. The save follows whatever the delete returns.
    if (replace)
        deleteFileDatabase(fileName);
    writeFileToDatabase(fileName, file, updateSummary);
    capiController->removeFolderThumbnail(file);
}

// Returns false for a null picture and for a failed write alike; the caller handles both as one
// failure.
bool DEZMainWindow::writeSnapshotPicture(QImageWriter &writer, const QImage &picture)
{
    if (picture.isNull()) {
        Logger::getInstance().Log(QStringLiteral("No picture on display to write"),
                                  "DEZMainWindow::writeSnapshotPicture", __LINE__);
        return false;
    }
    // The header goes to the writer before write(), since QImageWriter puts into the file what was
    // set up to that call. Width and height come from the picture itself, so they match the stored
    // pixels even if the camera delivers another size.
    if (metadataBlock) {
        PictureMetadataBlock::Header header;
        header.device = deviceName;
        header.width = picture.width();
        header.height = picture.height();
        header.screenMagnification = screenMagnification;
        metadataBlock->saveHeader(&writer, header);
    }
    return writer.write(picture);
}

// A null image stands for "no scene"; writeSnapshotPicture turns it into a logged failure.
QImage DEZMainWindow::stillPicture() const
{
    return measurementScene ? measurementScene->fetchBackgroundImage() : QImage();
}

// Tests viewMode just as saveImageWithoutMeasurements does, so the deselection and the saved text
// reach the scene whose picture is written. The result may be null.
VeridanSceneHandler *DEZMainWindow::captureScene() const
{
    if (viewMode != 0)
        return measurementScene;
    return liveScene;
}

QString DEZMainWindow::workFolder() const
{
    return SnapshotNaming::folderWithSeparator(sourceFolder);
}

void DEZMainWindow::showCaptureMessage(const QString &text)
{
    QMessageBox box(this);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(QString::fromLatin1(commonButtonStyle));
    box.setText(text);
    // Blocks until the user closes the box, so the callers return only after that.
    box.exec();
}

// ---- Files of the open examination --------------------------------------------------

void DEZMainWindow::writeFileToDatabase(const QString &fileName, const QString &imagePath, bool updateSummary)
{
    Logger::getInstance().Log("DEZMainWindow::writeFileToDatabase", "DEZMainWindow::writeFileToDatabase", __LINE__);
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Save File to Database"),
                            "DEZMainWindow::writeFileToDatabase", __LINE__);
    // This overload reports nothing back; the one taking the bytes returns whether they were
    // saved.
    if (capiController)
        capiController->saveFile(fileName, imagePath, updateSummary);
}

bool DEZMainWindow::writeFileToDatabase(const QString &fileName, const QByteArray &data)
{
    Logger::getInstance().Log("DEZMainWindow::writeFileToDatabase", "DEZMainWindow::writeFileToDatabase", __LINE__);
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Save File to Database"),
                            "DEZMainWindow::writeFileToDatabase", __LINE__);
    // False stands for a missing controller as well as for a failed save.
    return capiController && capiController->saveFile(fileName, data);
}

bool DEZMainWindow::deleteFileDatabase(const QString &fileName)
{
    Logger::getInstance().Log("DEZMainWindow::deleteFileDatabase", "DEZMainWindow::deleteFileDatabase", __LINE__);
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Delete file from database"),
                            "DEZMainWindow::deleteFileDatabase", __LINE__);
    return capiController && capiController->deleteFile(fileName);
}

// ---- The examination capture layout -------------------------------------------------

void DEZMainWindow::showExaminationLayout(int caseId)
{
    if (destroying)
        return;
    // "Visible" is the widget's own state, so the layout is right also before the window shows.
    if (folderTree && !folderTree->isHidden())
        folderTree->hide();
    if (pictureStrip && !pictureStrip->isHidden())
        pictureStrip->hide();
    // Stored when the layout is entered. A repeated call while it is already shown leaves the
    // stored number as it is.
    if (!examinationLayoutShown) {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("currentID"), caseId);
    }

    // Built once and kept for later calls, with this window as its Qt parent and so its owner.
    if (!fingerBox) {
        fingerBox = new DEZFingerWidgets(this);
        fingerBox->hide(); // only its panel is shown
    }
    QHBoxLayout *mainRow = ui->horizontalLayout;
    // Runs on the change from the general layout; on a repeated call the box is already hidden and
    // the block is skipped. Taking a widget out of a layout neither hides nor deletes it, hence
    // the separate hide().
    if (captureBox && captureBox->boxWidget && !captureBox->boxWidget->isHidden()) {
        captureBox->boxWidget->hide();
        mainRow->removeWidget(logoButton.get());
        mainRow->removeWidget(captureBox->boxWidget);
        mainRow->removeWidget(contrastPanel);
        mainRow->removeItem(topSpacerLeft);
        mainRow->removeItem(topSpacerRight);
    }
    // Removing before adding keeps one entry per widget and moves it to the end; removing a widget
    // that is not in the row does nothing. As the contrast panel follows in the same way, the
    // finger panel always ends up just before it.
    mainRow->removeWidget(fingerBox->panelWidget);
    mainRow->addWidget(fingerBox->panelWidget);
    if (contrastPanel) {
        mainRow->removeWidget(contrastPanel);
        mainRow->addWidget(contrastPanel);
    }
    if (QAbstractButton *positionA = fingerBox->positionButtons[0])
        positionA->toggle();
    ui->sideViewWidget->setFixedWidth(examinationPanelWidth);
    if (QWidget *panel = capiController ? capiController->widget() : nullptr) {
        panel->setFixedWidth(examinationPanelWidth);
        ui->verticalLayout_4->addWidget(panel);
        panel->show();
    }
    fingerBox->panelWidget->show();
    ui->widget->show();
    // The inspection layout takes these down again on the way back.
    fingerPanel = fingerBox->panelWidget;
    examinationPanel = capiController ? capiController->widget() : nullptr;

    // Needs fingerBox to exist. Called on every showing, so a controller set after the first one
    // is connected too.
    connectFingerBox();
    examinationLayoutShown = true;
}

// Each connection once, however often the layout is shown: one press runs its slot once.
void DEZMainWindow::connectFingerBox()
{
    // Qt recognises a repeat by sender, signal, receiver and slot, and refuses it. This works for
    // member functions but not for lambdas, so a slot added here must be a member function.
    const auto unique = Qt::UniqueConnection;
    connect(fingerBox->playPauseButton, &QToolButton::clicked, this, &VeridanMainWindow::playPauseVideoSwitch, unique);
    connect(fingerBox->saveImageButton, &QToolButton::clicked, this, &VeridanMainWindow::saveImageClicked, unique);
    connect(fingerBox->captureImageButton, &QToolButton::clicked, this, &VeridanMainWindow::captureImageClicked,
            unique);
    connect(fingerBox, &DEZFingerWidgets::signalFingerClicked, this, &VeridanMainWindow::disableFingerFlags, unique);
    connect(fingerBox->captureVideoButton, &QToolButton::toggled, this, &VeridanMainWindow::recordVideo, unique);
    connect(fingerBox->timeLapseButton, &QToolButton::toggled, this, &VeridanMainWindow::recordLapseVideo, unique);
    // The controller's slots are reached by name: it is known here only by its interface.
    if (QWidget *controller = capiController ? capiController->widget() : nullptr) {
        // Names in SIGNAL and SLOT are looked up at run time: after renaming a slot the code still
        // compiles, and the connection is missing with just a warning in the output.
        connect(fingerBox, SIGNAL(signalNailbuttonClicked(QString)), controller, SLOT(changePosition(QString)), unique);
        connect(fingerBox, SIGNAL(signalFingerClicked(QString)), controller, SLOT(setFingerFolder(QString)), unique);
        connect(controller, SIGNAL(positionChosen(QString)), fingerBox, SLOT(showPosition(QString)), unique);
    }
    for (const DEZFingerWidgets::Finger &finger : fingerBox->fingers)
        connect(finger.followUpFlag, &QPushButton::clicked, this, &VeridanMainWindow::flagLabels, unique);
}

// Leaves one flag usable: for index 2 the third is enabled and the others are disabled. An unknown
// finger name gives a negative index and changes nothing.
void DEZMainWindow::disableFingerFlags(const QString &finger)
{
    const int chosen = DEZFingerWidgets::fingerIndex(finger);
    if (!fingerBox || chosen < 0)
        return;
    for (int i = 0; i < DEZFingerWidgets::fingerCount; ++i)
        fingerBox->fingers[i].followUpFlag->setEnabled(i == chosen);
}

void DEZMainWindow::refreshExaminationPictures()
{
    if (capiController)
        capiController->refreshThumbnails();
}
