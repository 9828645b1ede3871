// Video and time-lapse recording from the capture boxes: which box and folder a recording
// uses, its messages and clock, and the hand-over of the finished file.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/CameraCaptureBox.h"
#include "App/DEZFingerWidgets.h"
#include "App/ExaminationController.h"
#include "App/Logger.h"
#include "App/QLCD.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/SnapshotNaming.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/Recording/VeridanIntervalDisplay.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "Video/VeridanVideoHandler.h"

#include <QDir>
#include <QFileSystemModel>
#include <QIcon>
#include <QSettings>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// Runs video and time-lapse recording along two parallel paths, each with its own active flag,
// failed flag, remembered box and hand-over object. A start prepares the Videos folder, picks the
// capture box, refuses read-only or signed examinations and asks the live view to open the writer.
// A stop freezes the box, tells the live view to end and waits for the recorder's destruction and
// for a timer before the file is passed on. In an examination the folder travels from start to
// hand-over through the settings store.
const QString recordPathKey = QStringLiteral("Video Record Path");
const QString recordFileNameKey = QStringLiteral("Video Record Filename");
const QString compressionKey = QStringLiteral("snapVideoCompressionLevel");
// Wait between the stop and the earliest hand-over, used by video and time lapse alike.
constexpr int handOverDelayMs = 1000;
// Results of initializeLapse that are told apart here. Another value, such as -1, counts as a
// failure and resets the button without a message.
constexpr int lapseStarted = 1;
constexpr int lapseTooShort = 0;

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

} // namespace

// The finger box is chosen only while an examination is open and the box exists; otherwise the
// main box is used. The result can be null, so callers test it.
CameraCaptureBox *MainWindowCameraControls::recordingBox() const
{
    if (capiCaseOpen && fingerBox)
        return fingerBox;
    return captureBox.get();
}

// Made at every start, also for work-folder recordings, so the examination always finds it.
QString MainWindowCameraControls::prepareVideosFolder() const
{
    // Without a database folder the result is a null string. A work-folder recording can go on
    // with it, because recordingPrefix reads the videos folder only in an examination.
    if (databaseFolder.isEmpty())
        return QString();
    const QString videos = QDir(databaseFolder).filePath(QStringLiteral("Videos"));
    // mkpath also succeeds when the folder is already there. A failure is only logged and the path
    // is returned all the same, so a non-empty result does not prove that the folder exists.
    if (!QDir().mkpath(videos))
        log(QStringLiteral("cannot create %1").arg(videos), "MainWindowCameraControls::prepareVideosFolder",
            __LINE__);
    return videos;
}

// Used for the file prefix at the start and for the file name at the hand-over, so both have to
// yield the same text for one recording. Without a controller it is empty.
QString MainWindowCameraControls::examinationStem() const
{
    return capiController ? SnapshotNaming::safeNamePart(capiController->fileNameStem()) : QString();
}

// The writer gets the beginning of a path, not a whole file name. With the folder "D:/db/Videos"
// and the stem "A12" an examination gives "D:/db/Videos/A12 "; in the work folder "C:/work" the
// picture prefix "img_" gives "C:/work/img_V".
QString MainWindowCameraControls::recordingPrefix(const QString &videosFolder) const
{
    if (capiCaseOpen)
        return videosFolder + QLatin1Char('/') + examinationStem() + QLatin1Char(' ');
    // The picture-name prefix ends with its "_" already.
    return SnapshotNaming::folderWithSeparator(sourceFolder) + SnapshotNaming::safeNamePart(imagePrefix)
           + QLatin1Char('V');
}

// A signature blocks recording only inside an open examination; work-folder recordings pass.
bool MainWindowCameraControls::examinationSignedForRecording() const
{
    return capiCaseOpen && capiController && capiController->isExaminationSigned();
}

// Levels 0 to 3 are accepted; a missing, non-numeric or out-of-range value falls back to 1. A
// stored "3" gives 3, while "7" and "abc" both give 1.
int MainWindowCameraControls::recordingQuality() const
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    bool isNumber = false;
    const int level = store->value(compressionKey, 1).toInt(&isNumber);
    return isNumber && level >= 0 && level <= 3 ? level : 1;
}

// exec() runs its own event loop until the user closes the box, so callers put flags and buttons
// in order before they call this.
void MainWindowCameraControls::showRecordingMessage(const QString &text, bool programIcon)
{
    QMessageBox box(this);
    box.setWindowIcon(programIcon ? QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png"))
                                  : windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    box.setText(text);
    box.exec();
}

void MainWindowCameraControls::refuseSignedRecording(QToolButton *button, bool &failedFlag)
{
    // The flag belongs to the caller, either the video or the time-lapse one. It is set before the
    // button changes and the box opens, so a stop request arriving meanwhile returns early in the
    // matching end method.
    failedFlag = true;
    button->setChecked(false);
    automaticallyCloseQMessageBox();
    showRecordingMessage(tr("Current examination is signed, therefore it cannot be changed!"), false);
}

// True means that the user has been told and the button is reset, so the caller just returns. The
// read-only reason is tested before the signature, so only one message appears when both apply.
bool MainWindowCameraControls::refusedRecording(QToolButton *button, bool &failedFlag)
{
    if (const QString reason = examinationReadOnlyReason(); !reason.isEmpty()) {
        failedFlag = true;
        button->setChecked(false);
        automaticallyCloseQMessageBox();
        showRecordingMessage(reason, false);
        return true;
    }
    if (examinationSignedForRecording()) {
        refuseSignedRecording(button, failedFlag);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- video

void MainWindowCameraControls::recordVideo(bool show)
{
    log(QStringLiteral("show %1 videoRecordFailed %2").arg(show).arg(videoRecordFailed),
        "MainWindowCameraControls::recordVideo", __LINE__);
    if (show)
        startVideoRecording();
    else
        endVideoRecording();
}

void MainWindowCameraControls::startVideoRecording()
{
    // A second start would replace the remembered box and restart its clock while the first
    // recording is still running.
    if (videoRecordingActive)
        return;
    if (viewMode != 0)
        playPauseVideoSwitch();
    const QString videos = prepareVideosFolder();
    // A refused or failed start leaves this connection in place. UniqueConnection keeps the next
    // start from adding a second one, which would deliver each stop twice.
    if (liveView)
        connect(liveView, &VeridanVideoView::stopVideoRecording, this,
                &VeridanMainWindow::stopVideoRecording, Qt::UniqueConnection);

    CameraCaptureBox *box = recordingBox();
    if (!box)
        return;
    if (refusedRecording(box->captureVideoButton, videoRecordFailed))
        return;
    // Cleared before the attempt, since a leftover failure would make endVideoRecording ignore the
    // stop of this recording.
    videoRecordFailed = false;
    // handOverRecording reads this folder back once the file is finished.
    if (capiCaseOpen)
        VeridanCustom::setSettingValue(QString(), recordPathKey, videos);

    // The conditions short-circuit: without a live view or a capture controller nothing is opened,
    // and that counts as a failed start.
    const bool started = liveView && captureController
                         && liveView->initializeVideo(recordingPrefix(videos),
                                                      captureController->getFrameWidth(),
                                                      captureController->getFrameHeight(),
                                                      recordingQuality());
    if (!started) {
        videoRecordFailed = true;
        box->captureVideoButton->setChecked(false);
        showRecordingMessage(tr("Video Recording Failed! Check if the video is in live mode!"), true);
        return;
    }
    videoRecordingActive = true;
    // The stop must reach the box whose clock was started, even if recordingBox() would choose the
    // other one by then.
    videoBox = box;
    box->clock->startClock();
    box->captureVideoButton->setChecked(true);
}

void MainWindowCameraControls::endVideoRecording()
{
    // Disconnected before the recording is toggled off, so a stop signal from the live view cannot
    // lead back into this method.
    if (liveView)
        disconnect(liveView, &VeridanVideoView::stopVideoRecording, this,
                   &VeridanMainWindow::stopVideoRecording);
    // After a failed start, or with nothing recording (the close handling asks anyway),
    // the writer is left alone.
    if (videoRecordFailed || !videoRecordingActive)
        return;
    videoRecordingActive = false;
    CameraCaptureBox *box = videoBox ? videoBox.data() : recordingBox();
    if (box) {
        box->clock->stopClock();
        box->captureVideoButton->setChecked(false);
        // Stays disabled until enableRecording, so the button cannot start a new recording before
        // the hand-over of this one.
        box->captureVideoButton->setEnabled(false);
    }

    // The file goes on only once its recorder has closed it, and not before the wait is over.
    VeridanVideoWrite *recorder = liveView ? liveView->videoRecorder() : nullptr;
    // The number identifies this recording in both callbacks below, so a late timer or destruction
    // can be told from that of a newer one. Without a recorder there is no destruction to wait
    // for.
    const int recording = videoHandOver.begin(recorder != nullptr);
    if (recorder)
        connect(recorder, &QObject::destroyed, this, [this, recording] {
            if (videoHandOver.fileClosed(recording))
                enableRecording();
        });
    // Comes after the connection to destroyed, because ending the recording may delete the
    // recorder and the signal would then be missed.
    if (liveView)
        liveView->toggleRecording();
    QTimer::singleShot(handOverDelayMs, this, [this, recording] {
        if (videoHandOver.waitOver(recording))
            enableRecording();
    });
}

// In an examination the name is put together again from stem and stored file name: "A12" and
// "x.avi" in "D:/db/Videos" become the folder "D:/db/Videos/" and the file "A12 x.avi". Otherwise
// the picture strip reloads the work folder, if there is a strip.
void MainWindowCameraControls::handOverRecording()
{
    const QString fileName = readSettingValue(QString(), recordFileNameKey);
    if (capiCaseOpen) {
        const QString folder = readSettingValue(QString(), recordPathKey);
        recordingDone(folder + QLatin1Char('/'), examinationStem() + QLatin1Char(' ') + fileName);
    } else if (pictureStrip) {
        pictureStrip->getThumbnails(sourceFolder);
    }
}

void MainWindowCameraControls::enableRecording()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::enableRecording", __LINE__);
    handOverRecording();
    // Both boxes are enabled, not just the one that recorded. The cast gives the list a single
    // pointer type.
    for (CameraCaptureBox *box : {captureBox.get(), static_cast<CameraCaptureBox *>(fingerBox)}) {
        if (box)
            box->captureVideoButton->setEnabled(true);
    }
}

// Slot for a stop that comes from the live view; it takes the same path as a stop through
// recordVideo.
void MainWindowCameraControls::stopVideoRecording()
{
    log(QStringLiteral("the recorder stopped"), "MainWindowCameraControls::stopVideoRecording", __LINE__);
    recordVideo(false);
}

// ---------------------------------------------------------------- time lapse

void MainWindowCameraControls::recordLapseVideo(bool show)
{
    log(QStringLiteral("show %1 lapseRecordFailed %2").arg(show).arg(lapseRecordFailed),
        "MainWindowCameraControls::recordLapseVideo", __LINE__);
    if (show)
        startLapseRecording();
    else
        endLapseRecording();
}

void MainWindowCameraControls::startLapseRecording()
{
    if (lapseRecordingActive)
        return;
    if (viewMode != 0)
        playPauseVideoSwitch();
    const QString videos = prepareVideosFolder();
    if (liveView)
        connect(liveView, &VeridanVideoView::stopTimeLapseRecording, this,
                &VeridanMainWindow::stopLapseRecording, Qt::UniqueConnection);

    CameraCaptureBox *box = recordingBox();
    if (!box)
        return;
    if (refusedRecording(box->timeLapseButton, lapseRecordFailed))
        return;
    if (capiCaseOpen)
        VeridanCustom::setSettingValue(QString(), recordPathKey, videos);
    else
        box->timeLapseButton->setChecked(true);

    // The interval dialog runs inside; the button stays checked meanwhile.
    const int result = liveView && captureController
                           ? liveView->initializeLapse(recordingPrefix(videos),
                                                       captureController->getFrameWidth(),
                                                       captureController->getFrameHeight(),
                                                       recordingQuality())
                           : lapseTooShort;
    // The too-short result also stands for a missing live view or capture controller, so these
    // cases show the same message.
    if (result != lapseStarted) {
        lapseRecordFailed = true;
        box->timeLapseButton->setChecked(false);
        if (result == lapseTooShort)
            showRecordingMessage(tr("Time Lapse Recording is cancelled! Cannot run timelapse for less "
                                    "than 5 frames."),
                                 true);
        return;
    }
    lapseRecordFailed = false;
    lapseRecordingActive = true;
    // Remembered for the same reason as videoBox: the stop has to find the clock that was started
    // here.
    lapseBox = box;
    box->clock->startClock();
    box->timeLapseButton->setChecked(true);
}

void MainWindowCameraControls::endLapseRecording()
{
    if (liveView)
        disconnect(liveView, &VeridanVideoView::stopTimeLapseRecording, this,
                   &VeridanMainWindow::stopLapseRecording);
    // A stop with nothing running, or after a failed start, must not toggle the recorder, as that
    // could begin something instead of ending it.
    if (lapseRecordFailed || !lapseRecordingActive)
        return;
    lapseRecordingActive = false;
    CameraCaptureBox *box = lapseBox ? lapseBox.data() : recordingBox();
    if (box) {
        box->clock->stopClock();
        box->timeLapseButton->setChecked(false);
        box->timeLapseButton->setEnabled(false);
    }

    VeridanIntervalDisplay *recorder = liveView ? liveView->lapseRecorder() : nullptr;
    const int recording = lapseHandOver.begin(recorder != nullptr);
    // As with video, the connection is made before toggleLapseRecording, and the recording's
    // number goes into both callbacks.
    if (recorder)
        connect(recorder, &QObject::destroyed, this, [this, recording] {
            if (lapseHandOver.fileClosed(recording))
                enableLapseRecording();
        });
    if (liveView)
        liveView->toggleLapseRecording();
    QTimer::singleShot(handOverDelayMs, this, [this, recording] {
        if (lapseHandOver.waitOver(recording))
            enableLapseRecording();
    });
}

void MainWindowCameraControls::enableLapseRecording()
{
    log(QStringLiteral("start"), "MainWindowCameraControls::enableLapseRecording", __LINE__);
    handOverRecording();
    if (!capiCaseOpen && folderTree && folderModel) {
        // cleanPath drops a trailing separator, so "C:/work/" is looked up as "C:/work". A path
        // the model does not know gives an invalid index and the tree is left as it is.
        const QModelIndex work = folderModel->index(QDir::cleanPath(sourceFolder));
        if (work.isValid())
            folderTree->expand(work);
    }
    for (CameraCaptureBox *box : {captureBox.get(), static_cast<CameraCaptureBox *>(fingerBox)}) {
        if (box)
            box->timeLapseButton->setEnabled(true);
    }
}

void MainWindowCameraControls::stopLapseRecording()
{
    recordLapseVideo(false);
    // Runs straight after the stop request, before the one-second wait is over; the finished file
    // is handed over later in enableLapseRecording.
    refreshFolder();
}
