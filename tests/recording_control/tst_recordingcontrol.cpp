#include "App/CameraCaptureBox.h"
#include "App/DEZFingerWidgets.h"
#include "App/ExaminationController.h"
#include "App/QLCD.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/Recording/VeridanIntervalDisplay.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// The frame size given here is the one the finished file must have: videoInTheWorkFolder expects
// 1280 and 720 from ffprobe.
const QByteArray hdCamera = "Synthetic Camera,formats=YUYV:1280x720";
// The size that makes a start fail: refusedStartNeverReachesTheWriter expects the refusal message
// and no recorder with it.
const QByteArray tinyCamera = "Synthetic Camera,formats=YUYV:160x120";
const QByteArray camera22 = "Synthetic Camera,formats=YUYV:640x480,fps=22";
const QString refusedText = QStringLiteral("Video Recording Failed! Check if the video is in live mode!");
const QString signedText = QStringLiteral("Current examination is signed, therefore it cannot be changed!");
const QString shortLapseText =
    QStringLiteral("Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.");

using TestSupport::mainStore;

// Asks for the store anew on each call, so it sees what the window has written up to then. A key
// that was not written gives an empty string.
QString storedText(const QString &key)
{
    return mainStore()->value(key).toString();
}

// The examination of an open case: naming and the signed state.
class FakeExamination : public QWidget, public ExaminationController
{
    Q_OBJECT

public:
    // Read through isExaminationSigned at each call, so a test can sign the examination after the
    // window was built.
    bool examinationSigned = false;
    QString folder;

    bool isExaminationSigned() const override { return examinationSigned; }
    // Leads the name of an examination recording, followed by a space and the stored name, as in
    // "P1 R2 20260314_093005.avi".
    QString fileNameStem() const override { return QStringLiteral("P1 R2"); }
    QString examinationFolder() const override { return folder; }
    void saveFile(const QString &, const QString &, bool) override {}
    bool saveFile(const QString &, const QByteArray &) override { return true; }
    bool deleteFile(const QString &) override { return true; }
    void removeFolderThumbnail(const QString &) override {}
    // The examination is its own widget, so it can get a parent inside the window while the test
    // still owns it. cleanup undoes that before anything is deleted.
    QWidget *widget() override { return this; }

public slots:
    void changePosition(QString) {}
    void setFingerFolder(QString) {}
};

// A time-lapse recorder whose interval dialog answers a fixed result.
class FixedLapse : public VeridanIntervalDisplay
{
public:
    explicit FixedLapse(int result) : result(result) {}
    // Shows no dialog and hands back the fixed answer: 0 for a series that is too short, 1 for
    // started, 2 for cancelled.
    int initializeLapse(QString, int, int, int, int) override { return result; }

private:
    int result;
};

// Opens inherited members to the tests and observes hand-overs. The two enable methods still run
// the inherited work after taking notes, while recordingDone only keeps its arguments.
class ProbeWindow : public MainWindowCameraControls
{
public:
    QStringList handOvers;
    int videoHandOvers = 0;
    int lapseHandOvers = 0;
    // Set when the recorder of the running recording was destroyed (its file closed).
    bool recorderGone = false;
    // Has to be started by the test just before it ends a recording; noteHandOver measures from
    // there.
    QElapsedTimer sinceStop;
    qint64 handOverAfterMs = -1;
    bool closedBeforeHandOver = false;

    void openCase(bool open) { capiCaseOpen = open; }
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    int mode() const { return viewMode; }
    VeridanVideoView *live() const { return liveView; }
    VeridanVideoHandler *controller() const { return captureController; }
    PicturesWidget *strip() const { return pictureStrip; }
    CameraCaptureBox *mainBox() const { return captureBox.get(); }
    // Makes the examination layout on first use, since the finger box does not exist before.
    // Callers check the result for null.
    CameraCaptureBox *finger()
    {
        if (!fingerBox)
            showExaminationLayout(1);
        return fingerBox;
    }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QTreeView *tree() const { return folderTree; }
    QFileSystemModel *model() const { return folderModel; }
    // The folder tree of the second start-up stage.
    void makeFolderTree()
    {
        if (!folderModel)
            generateSourcePath();
    }

    // Watches the running recorder, so a hand-over can tell whether its file was closed.
    void watchRecorder(QObject *recorder)
    {
        // Cleared first, so that the end of an earlier recorder does not count for the one watched
        // now.
        recorderGone = false;
        QObject::connect(recorder, &QObject::destroyed, [this] { recorderGone = true; });
    }

    void enableRecording() override
    {
        // The notes are taken before the inherited method runs, so neither its duration nor
        // anything it deletes can change them.
        noteHandOver();
        ++videoHandOvers;
        MainWindowCameraControls::enableRecording();
    }
    void enableLapseRecording() override
    {
        noteHandOver();
        ++lapseHandOvers;
        MainWindowCameraControls::enableLapseRecording();
    }
    void recordingDone(const QString &tempPath, const QString &fileName) override
    {
        // Joins folder and file name with a bar, so that one string comparison checks both and
        // shows where the folder ends.
        handOvers << tempPath + QLatin1Char('|') + fileName;
    }

private:
    void noteHandOver()
    {
        // Copies the flag at this moment. Read later, it would also be true for a recorder
        // destroyed only after the hand-over.
        closedBeforeHandOver = recorderGone;
        // Without a started timer the result is -1, which fails the tests' check for at least 1000
        // ms.
        handOverAfterMs = sinceStop.isValid() ? sinceStop.elapsed() : -1;
    }
};

// Returns everything the program printed, errors included, without surrounding white space. With
// "-v error" an empty result therefore means that ffmpeg had nothing to complain about. A program
// that does not start or takes over 60 seconds gives a text in angle brackets, which no expected
// value matches.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAll()).trimmed();
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of those that have
// a _data function, so no state passes from one to the next.
class RecordingControlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void videoInTheWorkFolder();
    void coldStartRecordingPlaysItsLength();
    void sameSecondGetsItsOwnName();
    void refusedStartNeverReachesTheWriter();
    void signedExaminationRecordsNothing();
    void examinationRecordingIsHandedOver();
    void recordingEndsWithTheLiveVideo_data();
    void recordingEndsWithTheLiveVideo();
    void startWhileFrozenGoesLiveFirst();
    void timeLapseResults_data();
    void timeLapseResults();
    void timeLapseHandOverInTheWorkFolder();

private:
    void makeWindow(const QByteArray &devices);
    // Clicks the box's record button and waits until the recorder took `frames` frames.
    void recordFrames(QToolButton *button, int frames);
    // Expects exactly one hand-over in total since the counters were zero; a test that records
    // twice has to reset them in between.
    void stopAndWaitForHandOver(QToolButton *button);

    std::unique_ptr<QTemporaryDir> temporary;
    std::unique_ptr<FakeExamination> examination;
    std::unique_ptr<ProbeWindow> window;
    std::unique_ptr<TestSupport::MessageBoxWatcher> messages;
    QString workFolder;
    QString databaseFolder;
};

void RecordingControlTest::initTestCase()
{
    // One test closes the window and goes on waiting for the hand-over. With the default setting,
    // closing the last window would ask the application to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QVERIFY2(!QStandardPaths::findExecutable("ffprobe").isEmpty(), "ffprobe is needed");
}

void RecordingControlTest::init()
{
    temporary = std::make_unique<QTemporaryDir>();
    QVERIFY(temporary->isValid());
    // The slash at the end matters: the tests build paths by appending the file name directly.
    workFolder = temporary->path() + "/work/";
    databaseFolder = temporary->path() + "/db";
    QVERIFY(QDir().mkpath(workFolder));
    QVERIFY(QDir().mkpath(databaseFolder));
    auto settings = mainStore();
    // Removes what the previous test stored, such as its last file name, which storedText could
    // otherwise return.
    settings->clear();
    settings->setValue("VeridanMainWindow/folder", workFolder);
    // Gives recordings in the work folder their "Lab_V" beginning.
    settings->setValue("VeridanSettings/image_prefix", "Lab");
    // All three keys name the same folder, so the tests find "Videos" below it whichever of them
    // is read.
    for (const char *key : {"databaseDir", "Capillaroscopy/databaseDir", "Database/dir"})
        settings->setValue(key, databaseFolder);
    settings->sync();
    examination = std::make_unique<FakeExamination>();
    // Only a path is set here; the folder itself is not created.
    examination->folder = temporary->path() + "/exam/";
    messages = std::make_unique<TestSupport::MessageBoxWatcher>();
}

void RecordingControlTest::cleanup()
{
    // A widget deletes its children. Detached first, the examination stays with its unique_ptr and
    // is not deleted a second time with the window.
    if (examination)
        examination->setParent(nullptr);
    window.reset();
    // Objects released with deleteLater wait for an event loop that no longer runs here.
    // Delivering their deletion now ends them before the message watcher, the examination and the
    // folders go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.reset();
    examination.reset();
    temporary.reset();
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

void RecordingControlTest::makeWindow(const QByteArray &devices)
{
    // Set before the window is constructed, so that the camera search during start-up already
    // finds the devices.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
    window = std::make_unique<ProbeWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    window->setExaminationController(examination.get());
    window->setWorkFolder(workFolder);
    // Mode 0 is live video; startWhileFrozenGoesLiveFirst shows 1 for the frozen picture.
    QTRY_VERIFY_WITH_TIMEOUT(window->controller() && window->mode() == 0, 20000);
    // The writer wants a measured frame rate.
    QTRY_VERIFY_WITH_TIMEOUT(window->live()->framesPerSecond() >= VeridanVideoWrite::lowestFrameRate, 20000);
    // Drops messages from the start-up, so tests can compare the whole list with what their own
    // clicks caused.
    messages->texts.clear();
}

void RecordingControlTest::recordFrames(QToolButton *button, int frames)
{
    button->click();
    QVERIFY(button->isChecked());
    // Asks for the video recorder first and falls back to the lapse recorder, so the helper serves
    // either button.
    VeridanVideoWrite *recorder = window->live()->videoRecorder();
    if (!recorder)
        recorder = window->live()->lapseRecorder();
    QVERIFY(recorder);
    window->watchRecorder(recorder);
    // Counts frames the recorder accepted, not frames the camera sent, so a slow machine makes the
    // wait longer instead of the recording shorter.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->acceptedFrameCount() >= frames, 60000);
}

void RecordingControlTest::stopAndWaitForHandOver(QToolButton *button)
{
    // Started before the click, so the time spent inside the click handler counts as part of the
    // delay.
    window->sinceStop.start();
    button->click();
    QVERIFY(!button->isChecked());
    // Between stop and hand-over the button is locked, so no second recording can be started from
    // it while the first is being closed. It is free again once the hand-over has run.
    QVERIFY(!button->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(window->videoHandOvers + window->lapseHandOvers, 1, 20000);
    QVERIFY(window->closedBeforeHandOver);
    QVERIFY(window->handOverAfterMs >= 1000);
    QVERIFY(button->isEnabled());
}

void RecordingControlTest::videoInTheWorkFolder()
{
    makeWindow(hdCamera);
    CameraCaptureBox *box = window->mainBox();
    QElapsedTimer recordingTime;
    recordingTime.start();
    // Ten frames more than the 60 the finished file must contain.
    recordFrames(box->captureVideoButton, 70);
    QVERIFY(box->clock->timer->isActive());
    // At least three seconds of video.
    QTRY_VERIFY_WITH_TIMEOUT(recordingTime.elapsed() >= 3000, 5000);
    stopAndWaitForHandOver(box->captureVideoButton);
    QVERIFY(!box->clock->timer->isActive());
    QVERIFY(messages->texts.isEmpty());

    const QString name = storedText("Video Record Filename");
    // Date and time with nothing after them, as in "20260314_093005.avi": in an empty folder no
    // number is added.
    QVERIFY2(QRegularExpression("^\\d{8}_\\d{6}\\.avi$").match(name).hasMatch(), qPrintable(name));
    // The store holds the name without its prefix, so "Lab_V" has to be put in front to find the
    // file.
    const QString file = workFolder + "Lab_V" + name;
    QVERIFY(QFile::exists(file));
    // The strip reloads the work folder and lists the new file.
    QTRY_VERIFY_WITH_TIMEOUT(!window->strip()->findItems("Lab_V" + name, Qt::MatchExactly).isEmpty(), 20000);
    // The folder for examination recordings is made at every start.
    QVERIFY(QFileInfo(databaseFolder + "/Videos").isDir());
    // No case is open, so the recording stays in the work folder and recordingDone is not called.
    QVERIFY(window->handOvers.isEmpty());

    // With -count_frames ffprobe decodes the stream and counts, instead of relying on the header.
    // The answer is a single line of four fields, such as "h264,1280,720,70".
    const QString probe = run("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                          "-show_entries", "stream=codec_name,width,height,nb_read_frames",
                                          "-of", "csv=p=0", file});
    const QStringList fields = probe.split(',');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), QString("h264"));
    QCOMPARE(fields.at(1), QString("1280"));
    QCOMPARE(fields.at(2), QString("720"));
    QVERIFY2(fields.at(3).toInt() >= 60, qPrintable(probe));
    QCOMPARE(run("ffmpeg", {"-v", "error", "-i", file, "-f", "null", "-"}), QString());

    const QString kept = TestSupport::outputFolder() + "/recording_control.avi";
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first. The copy is
    // needed because cleanup deletes the temporary folder.
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));
}

// A recording started at the first frame-rate count after the camera came up (a second
// in which it sent only part of its frames) plays as long as it took.
void RecordingControlTest::coldStartRecordingPlaysItsLength()
{
    makeWindow(camera22);
    // The first count covers only part of a second of frames: fewer than 22.
    qInfo() << "rate measured at the start:" << window->live()->framesPerSecond();
    QToolButton *button = window->mainBox()->captureVideoButton;
    button->click();
    QVERIFY(button->isChecked());
    VeridanVideoWrite *recorder = window->live()->videoRecorder();
    QVERIFY(recorder);
    window->watchRecorder(recorder);
    // The file starts with the first frame the recorder took: on a loaded machine that
    // can come a second after the click.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->acceptedFrameCount() >= 1, 20000);
    QElapsedTimer recordingTime;
    recordingTime.start();
    QTRY_VERIFY_WITH_TIMEOUT(recordingTime.elapsed() >= 4000, 10000);
    // Read before the stop, so the second or more until the hand-over is not counted as recorded
    // time.
    const qint64 recorded = recordingTime.elapsed();
    stopAndWaitForHandOver(button);

    const QString file = workFolder + "Lab_V" + storedText("Video Record Filename");
    QVERIFY(QFile::exists(file));
    const QString probe = run("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                                          "stream=avg_frame_rate,nb_read_frames:format=duration",
                                          "-of", "default=noprint_wrappers=1", file});
    const QRegularExpressionMatch duration = QRegularExpression("duration=([0-9.]+)").match(probe);
    const QRegularExpressionMatch frames = QRegularExpression("nb_read_frames=([0-9]+)").match(probe);
    QVERIFY2(duration.hasMatch() && frames.hasMatch(), qPrintable(probe));
    // ffprobe gives seconds, the timer milliseconds. With 4010 ms recorded, a playing time from
    // 3.61 to 4.41 seconds passes.
    const double played = duration.captured(1).toDouble();
    const QString facts = QStringLiteral("%1 for %2 ms recorded").arg(probe.simplified()).arg(recorded);
    // The frames play about as long as they took to come: the header holds their rate in
    // whole frames a second, frames a busy encoder dropped are not in the file, and the
    // last frame's wait before the stop is not either (on a loaded machine, whose camera
    // also sends fewer than its 22 a second).
    QVERIFY2(std::abs(played - recorded / 1000.0) <= 0.4, qPrintable(facts));
    QCOMPARE(run("ffmpeg", {"-v", "error", "-i", file, "-f", "null", "-"}), QString());

    const QString kept = TestSupport::outputFolder() + "/interchange/recording.avi";
    QDir().mkpath(QFileInfo(kept).path());
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));
}

void RecordingControlTest::sameSecondGetsItsOwnName()
{
    makeWindow(hdCamera);
    const QDateTime fixed(QDate(2026, 3, 14), QTime(9, 30, 5));
    // Every recorder made here reads the same fixed time, so both recordings ask for the same
    // name. The lambdas copy the time because the view keeps the factory after this function has
    // returned.
    window->live()->setVideoRecorderFactory([fixed] {
        auto *recorder = new VeridanVideoWrite;
        recorder->setClock([fixed] { return fixed; });
        return recorder;
    });
    QToolButton *button = window->mainBox()->captureVideoButton;
    recordFrames(button, 5);
    stopAndWaitForHandOver(button);
    QCOMPARE(storedText("Video Record Filename"), QString("20260314_093005.avi"));

    // stopAndWaitForHandOver waits for a total of exactly 1; without the reset the second
    // recording would bring it to 2.
    window->videoHandOvers = 0;
    recordFrames(button, 5);
    stopAndWaitForHandOver(button);
    // The second file gets "_1" before the extension and the first one stays, as the two checks
    // below confirm.
    QCOMPARE(storedText("Video Record Filename"), QString("20260314_093005_1.avi"));
    QVERIFY(QFile::exists(workFolder + "Lab_V20260314_093005.avi"));
    QVERIFY(QFile::exists(workFolder + "Lab_V20260314_093005_1.avi"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !window->strip()->findItems("Lab_V20260314_093005_1.avi", Qt::MatchExactly).isEmpty(), 20000);
}

void RecordingControlTest::refusedStartNeverReachesTheWriter()
{
    makeWindow(tinyCamera);
    CameraCaptureBox *box = window->mainBox();
    box->captureVideoButton->click();
    QVERIFY(messages->texts.contains(refusedText));
    QVERIFY(!box->captureVideoButton->isChecked());
    QVERIFY(box->captureVideoButton->isEnabled());
    QVERIFY(!box->clock->timer->isActive());
    QVERIFY(!window->live()->videoRecorder());
    // Nothing to hand over: no wait, no file.
    QTest::qWait(1200);
    QCOMPARE(window->videoHandOvers, 0);
    QVERIFY(QDir(workFolder).entryList(QDir::Files).isEmpty());
}

void RecordingControlTest::signedExaminationRecordsNothing()
{
    makeWindow(hdCamera);
    // Signed before the case is opened, so both buttons meet a signed examination from the first
    // click.
    examination->examinationSigned = true;
    CameraCaptureBox *finger = window->finger();
    QVERIFY(finger);
    window->openCase(true);
    for (QToolButton *button : {finger->captureVideoButton, finger->timeLapseButton}) {
        // Emptied for each button, so the comparison proves one message per click and not a
        // leftover of the first.
        messages->texts.clear();
        button->click();
        QCOMPARE(messages->texts, QStringList{signedText});
        QVERIFY(!button->isChecked());
        QVERIFY(!finger->clock->timer->isActive());
    }
    QVERIFY(!window->live()->videoRecorder());
    QVERIFY(!window->live()->lapseRecorder());
    // An absent folder also gives an empty list, so this holds whether or not "Videos" was made.
    QVERIFY(QDir(databaseFolder + "/Videos").entryList(QDir::Files).isEmpty());
}

void RecordingControlTest::examinationRecordingIsHandedOver()
{
    makeWindow(hdCamera);
    CameraCaptureBox *finger = window->finger();
    QVERIFY(finger);
    window->openCase(true);
    recordFrames(finger->captureVideoButton, 5);
    QVERIFY(finger->clock->timer->isActive());
    // Only the clock of the box whose button was clicked runs.
    QVERIFY(!window->mainBox()->clock->timer->isActive());
    const QString videos = databaseFolder + "/Videos";
    // Checked while recording: the file is written directly under its final folder and name stem,
    // not moved there at the hand-over.
    QVERIFY(window->live()->videoRecorder()->outputPath().startsWith(videos + "/P1 R2 "));
    QCOMPARE(storedText("Video Record Path"), videos);

    stopAndWaitForHandOver(finger->captureVideoButton);
    const QString name = storedText("Video Record Filename");
    // The folder is handed over with a slash at its end, though "Video Record Path" is stored
    // without one.
    QCOMPARE(window->handOvers, QStringList{videos + "/|P1 R2 " + name});
    QVERIFY(QFile::exists(videos + "/P1 R2 " + name));
    QVERIFY(window->mainBox()->captureVideoButton->isEnabled());
}

void RecordingControlTest::recordingEndsWithTheLiveVideo_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("freeze") << "freeze";
    QTest::newRow("stop") << "stop";
    QTest::newRow("close") << "close";
}

void RecordingControlTest::recordingEndsWithTheLiveVideo()
{
    QFETCH(QString, how);
    makeWindow(hdCamera);
    QToolButton *button = window->mainBox()->captureVideoButton;
    recordFrames(button, 5);
    // These endings do not go through the record button, so the timer is started here instead of
    // in stopAndWaitForHandOver.
    window->sinceStop.start();
    if (how == "freeze")
        window->form()->actionPlay->trigger();
    else if (how == "stop")
        window->form()->actionStop->trigger();
    else
        window->close();
    // The button and the clock must be reset at once, while the hand-over itself still takes a
    // second or more.
    QVERIFY(!button->isChecked());
    QVERIFY(!window->mainBox()->clock->timer->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(window->videoHandOvers, 1, 20000);
    QVERIFY(window->closedBeforeHandOver);
    QVERIFY(window->handOverAfterMs >= 1000);
    QVERIFY(QFile::exists(workFolder + "Lab_V" + storedText("Video Record Filename")));
    // A later close asks again; nothing more is handed over.
    window->close();
    QTest::qWait(1200);
    QCOMPARE(window->videoHandOvers, 1);
}

void RecordingControlTest::startWhileFrozenGoesLiveFirst()
{
    makeWindow(hdCamera);
    window->form()->actionPlay->trigger();
    QCOMPARE(window->mode(), 1);
    QToolButton *button = window->mainBox()->captureVideoButton;
    // Clicked in the frozen state, the button first brings back live video and then records, with
    // no refusal shown. The test ends while recording, so cleanup destroys the window with a
    // recorder still running.
    button->click();
    QCOMPARE(window->mode(), 0);
    QVERIFY(button->isChecked());
    QVERIFY(window->live()->isRecording());
    QVERIFY(messages->texts.isEmpty());
}

void RecordingControlTest::timeLapseResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("shown");
    // Cancelling is the user's own choice and shows no message, unlike a series that is too short.
    QTest::newRow("cancelled") << 2 << false << QStringList();
    QTest::newRow("too short") << 0 << false << QStringList{shortLapseText};
    QTest::newRow("started") << 1 << true << QStringList();
}

void RecordingControlTest::timeLapseResults()
{
    QFETCH(int, result);
    QFETCH(bool, running);
    QFETCH(QStringList, shown);
    makeWindow(hdCamera);
    // Must be set before the click, which is when the recorder is made.
    window->live()->setLapseRecorderFactory([result] { return new FixedLapse(result); });
    CameraCaptureBox *box = window->mainBox();
    box->timeLapseButton->click();
    QCOMPARE(messages->texts, shown);
    QCOMPARE(box->timeLapseButton->isChecked(), running);
    QCOMPARE(box->clock->timer->isActive(), running);
    QCOMPARE(window->live()->isLapseRecording(), running);
    if (!running) {
        // Longer than the 1000 ms a hand-over takes at least, so one started by mistake would have
        // arrived by now.
        QTest::qWait(1200);
        QCOMPARE(window->lapseHandOvers, 0);
    }
}

void RecordingControlTest::timeLapseHandOverInTheWorkFolder()
{
    makeWindow(hdCamera);
    window->makeFolderTree();
    // Set again after the tree was made, so the hand-over works on the test's folder whatever
    // generateSourcePath chose.
    window->setWorkFolder(workFolder);
    window->live()->setLapseRecorderFactory([] { return new FixedLapse(1); });
    CameraCaptureBox *box = window->mainBox();
    box->timeLapseButton->click();
    QVERIFY(box->timeLapseButton->isChecked());
    // Watched by hand, since recordFrames would also wait for accepted frames, which this test
    // does not need.
    window->watchRecorder(window->live()->lapseRecorder());
    // The series completes by itself.
    window->sinceStop.start();
    // Sends the recorder's own signal in place of a click, so the button has to be released by the
    // window's handling of that signal.
    emit window->live()->lapseRecorder()->stopLapseRecording();
    QVERIFY(!box->timeLapseButton->isChecked());
    QVERIFY(!box->timeLapseButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(window->lapseHandOvers, 1, 20000);
    QVERIFY(window->closedBeforeHandOver);
    QVERIFY(window->handOverAfterMs >= 1000);
    QVERIFY(box->timeLapseButton->isEnabled());
    // The finger box is made only now, after the hand-over, and its lapse button must be usable as
    // well.
    CameraCaptureBox *finger = window->finger();
    QVERIFY(finger->timeLapseButton->isEnabled());
    // cleanPath removes the slash at the end of the work folder before the model looks it up.
    const QModelIndex work = window->model()->index(QDir::cleanPath(workFolder));
    QVERIFY(work.isValid());
    QVERIFY(window->tree()->isExpanded(work));
    QCOMPARE(window->videoHandOvers, 0);
}

// The include that follows brings in the moc output, which is needed because classes with Q_OBJECT
// are defined in this source file and not in a header.
QTEST_MAIN(RecordingControlTest)
#include "tst_recordingcontrol.moc"
