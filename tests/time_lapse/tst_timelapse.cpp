// The time-lapse recorder: its dialog (OK, Return, Cancel, the close box, Help), the
// five-interval rule, a start that fails, a whole lapse on scaled timers with frames fed
// from a thread whenever a frame is requested (the video read back by ffprobe, the JPEG
// frames by ffmpeg), frames that cannot be saved, and a lapse of the synthetic camera's
// frames through the live view.
#include "ModalDialogs.h"
#include "../live_view/LiveViewFixtures.h"
#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/Recording/VeridanIntervalDisplay.h"
#include "Video/VeridanVideoHandler.h"
#include "View/MeasurementSettings.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using TestSupport::onModal;

namespace {

// The recorder builds this name from its clock: year, month and day, an underscore, then hour,
// minute and second. fixedStart() makes it known in advance. The frames folder has the same name
// without the suffix.
const QString videoName = QStringLiteral("20260314_093005.avi");
const QString framesName = QStringLiteral("20260314_093005");

QDateTime fixedStart()
{
    return QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5));
}

// The test tables carry these values as int, because the enum is not declared as a metatype.
enum class DialogEnd { Ok, Return, Cancel, CloseBox };

// The defaults describe a lapse that starts: 1 s over 1 min is 60 intervals, well above the five
// required.
struct LapseChoice
{
    double intervalSeconds = 1;
    double totalMinutes = 1;
    bool saveFrames = false;
    DialogEnd end = DialogEnd::Ok;
};

// Answers the next "Time Lapse Video" dialog as the user would.
void answerDialog(const LapseChoice &choice)
{
    // Must be called before initializeLapse(), which does not return until its dialog is closed.
    // The choice is captured by value because the handler runs later, once the dialog is open.
    onModal<QDialog>([choice](QDialog *dialog) {
        dialog->findChild<QDoubleSpinBox *>("intervalTime")->setValue(choice.intervalSeconds);
        dialog->findChild<QDoubleSpinBox *>("totalTime")->setValue(choice.totalMinutes);
        dialog->findChild<QCheckBox *>("frame_checkBox")->setChecked(choice.saveFrames);
        switch (choice.end) {
        case DialogEnd::Ok:
            QTest::mouseClick(dialog->findChild<QPushButton *>("ok"), Qt::LeftButton);
            break;
        case DialogEnd::Return:
            // The key goes to the dialog and not to a button, so it works through the dialog's
            // default button.
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case DialogEnd::Cancel:
            QTest::mouseClick(dialog->findChild<QPushButton *>("cancel"), Qt::LeftButton);
            break;
        case DialogEnd::CloseBox:
            dialog->close();
            break;
        }
    });
}

// A scale below 1 shortens the recorder's timers: at 0.1 an interval of 1 s lasts 100 ms and a
// total of 1 min lasts 6 s. At 1.0 they run in real time.
std::unique_ptr<VeridanIntervalDisplay> scaledRecorder(double scale = 1.0)
{
    auto recorder = std::make_unique<VeridanIntervalDisplay>();
    recorder->setClock(fixedStart);
    recorder->setTimerScale(scale);
    return recorder;
}

std::vector<uchar> pureRed(int width, int height)
{
    // Three bytes a pixel with red first and no padding between rows: 640 x 480 needs 921600
    // bytes. Widening width first keeps the product out of int range limits.
    std::vector<uchar> frame(size_t(width) * height * 3, 0);
    for (size_t i = 0; i < frame.size(); i += 3)
        frame[i] = 255;
    return frame;
}

// Hands a frame to the recorder from a thread of its own whenever the recorder asks for one;
// polls like a camera of about 500 frames a second.
class FrameFeeder
{
public:
    FrameFeeder(VeridanIntervalDisplay &recorder, int width, int height)
        : recorder(recorder), width(width), height(height), frame(pureRed(width, height)),
          thread([this] { run(); })
    {
    }
    ~FrameFeeder() { stop(); }

    // May be called more than once. After it returns no addFrame() call is under way and
    // handedOver() is final. The destructor calls it too, since destroying a joinable std::thread
    // ends the program.
    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }
    int handedOver() const { return handed; }

private:
    void run()
    {
        while (running) {
            // Reading and clearing the request is one atomic step, so one request leads to one
            // frame and a request raised during addFrame() is kept for the next round.
            if (recorder.captureRequested.exchange(false)) {
                ++handed;
                recorder.addFrame(frame.data(), width, height);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Held by reference, so the feeder has to be stopped before the recorder is destroyed.
    VeridanIntervalDisplay &recorder;
    const int width;
    const int height;
    std::vector<uchar> frame; // only read
    std::atomic<bool> running{true};
    std::atomic<int> handed{0};
    // Declared last on purpose: members are initialised in this order, and the thread starts at
    // once and uses the frame, the flag and the counter above it.
    std::thread thread;
};

// Returns an empty string when the program exits with 0, otherwise its error output, so a test can
// compare the result with QString() and print the reason. A program that is not installed also
// reports "did not finish", because waitForFinished() returns false when nothing was started.
QString run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("%1 did not finish").arg(program);
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
}

// codec, frame rate and packets of the video stream, as ffprobe prints them.
QStringList probeVideo(const QString &video)
{
    QByteArray probed;
    // The output is one line without a section name, such as "h264,15/1,60". With -count_packets
    // ffprobe reads through the stream and counts, so the last field does not rest on a number in
    // the file header.
    const QString failure = run("ffprobe", {"-v", "error", "-select_streams", "v", "-count_packets",
                                            "-show_entries", "stream=codec_name,r_frame_rate,nb_read_packets",
                                            "-of", "csv=p=0", video},
                                &probed);
    // The error text becomes the first field, so the compare in the test fails and shows it.
    if (!failure.isEmpty())
        return {failure};
    return QString::fromLatin1(probed).trimmed().split(',');
}

// Reads the log afresh on each call, so it can be polled. It counts occurrences of text, which
// equals the number of lines when a line holds the text once. A log that cannot be opened counts
// as 0.
int logLinesNaming(const QString &text)
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

// An invalid QVariant removes the setting. The store is deleted on return, and QSettings writes
// its changes out at that point.
void storeTimeLimit(const QVariant &minutes)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (minutes.isValid())
        store->setValue(QStringLiteral("Video Recording Time Limit"), minutes);
    else
        store->remove(QStringLiteral("Video Recording Time Limit"));
}

// Stands in for the help viewer: it opens nothing, notes each request as "file|topic" and reports
// success.
class RecordingHelp : public HelpLauncher
{
public:
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('|') + topic;
        return true;
    }
    QStringList requests;
};

} // namespace

// Most tests queue an answer for the dialog, call initializeLapse() and then look at the timers
// and the folder. The call returns 1 for a running lapse, 2 when the dialog was dismissed and 0
// when the lapse was refused or could not start.
class TimeLapseTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogAsOpened();
    void dialogEnds_data();
    void dialogEnds();
    void fiveIntervalRule_data();
    void fiveIntervalRule();
    void videoStartFails_data();
    void videoStartFails();
    void wholeLapse_data();
    void wholeLapse();
    void framesBeforeTheFlagClears();
    void lostFramesAreLogged_data();
    void lostFramesAreLogged();
    void helpOpensTheTopic();
    void syntheticCameraThroughTheLiveView();
};

void TimeLapseTest::dialogAsOpened()
{
    QTemporaryDir folder;
    auto recorder = scaledRecorder();
    QString title;
    QSize minimum;
    QSize maximum;
    double interval = 0;
    double total = 0;
    // Starts as true, the opposite of what is expected, so a handler that did not run cannot pass
    // for an unticked box.
    bool ticked = true;
    double largest = 0;
    // The values are copied out and compared later: the dialog is gone once initializeLapse()
    // returns, and a failed QCOMPARE in here would leave just the lambda.
    onModal<QDialog>([&](QDialog *dialog) {
        title = dialog->windowTitle();
        minimum = dialog->minimumSize();
        maximum = dialog->maximumSize();
        interval = dialog->findChild<QDoubleSpinBox *>("intervalTime")->value();
        total = dialog->findChild<QDoubleSpinBox *>("totalTime")->value();
        ticked = dialog->findChild<QCheckBox *>("frame_checkBox")->isChecked();
        // A spin box clamps to its range, so an oversized value reveals the maximum: 99999 comes
        // back as 20160.
        dialog->findChild<QDoubleSpinBox *>("intervalTime")->setValue(99999);
        largest = dialog->findChild<QDoubleSpinBox *>("intervalTime")->value();
        dialog->reject();
    });
    QCOMPARE(recorder->initializeLapse(folder.path() + '/', 640, 480, 15, 1), 2);
    QCOMPARE(title, QStringLiteral("Time Lapse Video"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(minimum, QSize(350, 190));
    QCOMPARE(maximum, QSize(350, 190));
    QCOMPARE(interval, 1.0);
    QCOMPARE(total, 1.0);
    QVERIFY(!ticked);
    QCOMPARE(largest, 20160.0);
}

void TimeLapseTest::dialogEnds_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(DialogEnd::Ok) << 1;
    QTest::newRow("Return") << int(DialogEnd::Return) << 1;
    QTest::newRow("Cancel") << int(DialogEnd::Cancel) << 2;
    QTest::newRow("close box") << int(DialogEnd::CloseBox) << 2;
}

void TimeLapseTest::dialogEnds()
{
    QFETCH(int, end);
    QFETCH(int, result);
    QTemporaryDir folder;
    auto recorder = scaledRecorder();
    LapseChoice choice;
    // With frames wanted, the frames folder is one more thing that must appear on a start and stay
    // absent after a dismissal.
    choice.saveFrames = true;
    choice.end = DialogEnd(end);
    answerDialog(choice);

    QCOMPARE(recorder->initializeLapse(folder.path() + '/', 640, 480, 15, 1), result);
    // Timers, video file and frames folder stand or fall together: all are there after a start,
    // none after a dismissal.
    const bool started = result == 1;
    QCOMPARE(recorder->intervalTimerActive(), started);
    QCOMPARE(recorder->endTimerActive(), started);
    QCOMPARE(QFileInfo::exists(folder.filePath(videoName)), started);
    QCOMPARE(QFileInfo(folder.filePath(framesName)).isDir(), started);
}

void TimeLapseTest::fiveIntervalRule_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("result");
    // The total must hold five intervals: 60 / 5 = 12 s just fits, while 5 * 13 = 65 s is more
    // than the minute. The last row takes the largest interval the box allows.
    QTest::newRow("12 s over 1 min") << 12.0 << 1;
    QTest::newRow("13 s over 1 min") << 13.0 << 0;
    QTest::newRow("20160 s over 1 min") << 20160.0 << 0;
}

void TimeLapseTest::fiveIntervalRule()
{
    QFETCH(double, interval);
    QFETCH(int, result);
    QTemporaryDir folder;
    auto recorder = scaledRecorder();
    LapseChoice choice;
    choice.intervalSeconds = interval;
    choice.saveFrames = true;
    answerDialog(choice);

    QCOMPARE(recorder->initializeLapse(folder.path() + '/', 640, 480, 15, 1), result);
    QCOMPARE(recorder->intervalTimerActive(), result == 1);
    QCOMPARE(recorder->endTimerActive(), result == 1);
    const QStringList written = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // Names are sorted, and the folder name is the start of the video name, so it comes first. A
    // refused lapse must leave nothing behind.
    QCOMPARE(written, result == 1 ? QStringList({framesName, videoName}) : QStringList());
}

void TimeLapseTest::videoStartFails_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fps");
    // Each row spoils one argument and keeps the other two at values that start a lapse elsewhere
    // in these tests.
    QTest::newRow("folder missing") << QStringLiteral("missing/") << 640 << 15;
    QTest::newRow("frame too narrow") << QString() << 200 << 15;
    QTest::newRow("rate below 5") << QString() << 640 << 4;
}

// Nothing runs for a recording that never started: no timers, so no end reported later.
void TimeLapseTest::videoStartFails()
{
    QFETCH(QString, subfolder);
    QFETCH(int, width);
    QFETCH(int, fps);
    QTemporaryDir folder;
    // At this scale the whole minute would be over in 60 ms.
    auto recorder = scaledRecorder(0.001);
    QSignalSpy ended(recorder.get(), &VeridanIntervalDisplay::stopLapseRecording);
    LapseChoice choice;
    choice.saveFrames = true;
    answerDialog(choice);

    QCOMPARE(recorder->initializeLapse(folder.path() + '/' + subfolder, width, 480, fps, 1), 0);
    QVERIFY(!recorder->intervalTimerActive());
    QVERIFY(!recorder->endTimerActive());
    // The frames folder depends on the video: when the video does not start, no path is set and no
    // folder is made, although frames were asked for.
    QVERIFY(recorder->framesFolderPath().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(ended.count(), 0);
}

void TimeLapseTest::wholeLapse_data()
{
    QTest::addColumn<bool>("saveFrames");
    QTest::newRow("frames saved") << true;
    QTest::newRow("frames not saved") << false;
}

// Interval 1 s over 1 min on timers 10 times faster, with a recording time limit that a
// plain recording would stop at.
void TimeLapseTest::wholeLapse()
{
    QFETCH(bool, saveFrames);
    // 0.05 min is 3 s, which falls inside the 6 s the scaled lapse lasts. If the lapse obeyed this
    // limit, limitStops would count a stop.
    storeTimeLimit(0.05);
    QTemporaryDir folder;
    auto recorder = scaledRecorder(0.1);
    QSignalSpy ended(recorder.get(), &VeridanIntervalDisplay::stopLapseRecording);
    // A signal of the base class, spied on through the same recorder: stopRecording belongs to the
    // limit of a plain recording, stopLapseRecording to the end of a lapse.
    QSignalSpy limitStops(recorder.get(), &VeridanVideoWrite::stopRecording);
    LapseChoice choice;
    choice.saveFrames = saveFrames;
    answerDialog(choice);
    QCOMPARE(recorder->initializeLapse(folder.path() + '/', 640, 480, 15, 1), 1);
    // Fetched now because the recorder is destroyed before the file is probed.
    const QString video = recorder->outputPath();
    QCOMPARE(video, folder.filePath(videoName));

    // A real event loop, not a polling wait, so that no tick waits behind a sleep.
    FrameFeeder feeder(*recorder, 640, 480);
    QVERIFY(ended.wait(30000));
    QVERIFY(!recorder->intervalTimerActive());
    QVERIFY(!recorder->endTimerActive());
    // Must come before the counts are compared and before the recorder goes, as the feeder thread
    // may still be inside addFrame() when the lapse ends.
    feeder.stop();
    const int frames = recorder->acceptedFrameCount();
    QCOMPARE(frames, feeder.handedOver());
    recorder.reset(); // finishes the file
    QCOMPARE(limitStops.count(), 0);
    QCOMPARE(ended.count(), 1);
    // Removes the limit again for the tests that follow.
    storeTimeLimit(QVariant());

    const QStringList fields = probeVideo(video);
    QCOMPARE(fields.mid(0, 2), QStringList({"h264", "15/1"}));
    // A missing field gives 0 and fails the range check below. The upper bound is 60 intervals of
    // 1 s in the minute plus one frame for the edge: 61.
    const int packets = fields.value(2).toInt();
    // One frame per interval at most; a loaded machine drops interval ticks (a timer
    // does not queue the ones it missed), so only the upper bound is the recorder's.
    QVERIFY2(packets >= 2 && packets <= 61, qPrintable(fields.join(',')));
    // What the recorder accepted is what the file holds, so no frame is lost or doubled on the way
    // to the encoder.
    QCOMPARE(packets, frames);

    const QString frameFolder = folder.filePath(framesName);
    if (!saveFrames) {
        QVERIFY(!QFileInfo::exists(frameFolder));
        return;
    }
    // Saved frames are numbered from 1 without gaps.
    QStringList expected;
    for (int number = 1; number <= frames; ++number)
        expected << QString::number(number) + QStringLiteral(".jpg");
    QStringList saved = QDir(frameFolder).entryList(QDir::Files);
    // Sorted by number, since by name 10.jpg would come before 2.jpg.
    std::sort(saved.begin(), saved.end(), [](const QString &a, const QString &b) {
        return a.section('.', 0, 0).toInt() < b.section('.', 0, 0).toInt();
    });
    QCOMPARE(saved, expected);

    // Converted before the crop: a 1-pixel crop of 4:2:0 chroma would be rounded to nothing.
    QByteArray pixel;
    // Reads the pixel at 10,10 as three raw bytes through a decoder other than the one in Qt.
    QCOMPARE(run("ffmpeg", {"-v", "error", "-i", frameFolder + QStringLiteral("/1.jpg"), "-vf",
                            "format=rgb24,crop=1:1:10:10", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                 &pixel),
             QString());
    QCOMPARE(pixel.size(), 3);
    // JPEG is lossy, so each channel may be off by 8 from 255, 0, 0. Swapped red and blue would
    // fail by far.
    QVERIFY2(uchar(pixel[0]) >= 247 && uchar(pixel[1]) <= 8 && uchar(pixel[2]) <= 8,
             pixel.toHex().constData());
}

// Two frames handed over before the first one's hook ran are both taken, under their own numbers.
void TimeLapseTest::framesBeforeTheFlagClears()
{
    QTemporaryDir folder;
    auto recorder = scaledRecorder();
    LapseChoice choice;
    choice.saveFrames = true;
    answerDialog(choice);
    QCOMPARE(recorder->initializeLapse(folder.path() + '/', 640, 480, 15, 1), 1);

    // Raised by hand. The test thread runs no event loop until the frames are in, so the interval
    // timer cannot raise it again in between.
    recorder->captureRequested = true;
    std::vector<uchar> frame = pureRed(640, 480);
    auto hand = [&] { recorder->addFrame(frame.data(), 640, 480); };
    // Both calls go to pool threads and may overlap. They share one frame buffer, which has to
    // outlive them, hence the two waits below.
    QFuture<void> first = QtConcurrent::run(hand);
    QFuture<void> second = QtConcurrent::run(hand);
    first.waitForFinished();
    second.waitForFinished();
    QCOMPARE(recorder->acceptedFrameCount(), 2);
    // Here no feeder clears the flag, so it is the recorder that took it back.
    QVERIFY(!recorder->captureRequested);
    // Two different numbers show that neither frame took over the other's file name.
    QCOMPARE(QDir(recorder->framesFolderPath()).entryList(QDir::Files, QDir::Name),
             QStringList({"1.jpg", "2.jpg"}));
}

void TimeLapseTest::lostFramesAreLogged_data()
{
    QTest::addColumn<bool>("folderBlocked");
    QTest::newRow("frames folder cannot be created") << true;
    QTest::newRow("a JPEG cannot be written") << false;
}

// A file where the folder belongs, or a folder where the first JPEG belongs: each loss is
// one log line naming the path, and the video goes on.
void TimeLapseTest::lostFramesAreLogged()
{
    QFETCH(bool, folderBlocked);
    QTemporaryDir folder;
    const QString frameFolder = folder.filePath(framesName);
    if (folderBlocked) {
        // A plain file already has the folder's name, so the folder cannot be made.
        QVERIFY(SafeFileWriter::writeFile(frameFolder, "not a folder"));
    } else {
        // The frames folder exists here, but a directory is in the place of the first JPEG, so
        // that one write fails and the second frame has a free name.
        QVERIFY(QDir().mkpath(frameFolder + QStringLiteral("/1.jpg")));
    }
    const QString firstFrame = frameFolder + QStringLiteral("/1.jpg");
    // The bracket after the path picks out the line about this one frame; the line about the
    // folder has no such text. The count is taken first so that the check below measures the
    // increase.
    const int loggedBefore = logLinesNaming(firstFrame + QStringLiteral(" ("));

    auto recorder = scaledRecorder();
    LapseChoice choice;
    choice.saveFrames = true;
    answerDialog(choice);
    QCOMPARE(recorder->initializeLapse(folder.path() + '/', 640, 480, 15, 1), 1);
    if (folderBlocked)
        QTRY_COMPARE(logLinesNaming(QStringLiteral("frames folder could not be created: ") + frameFolder), 1);

    std::vector<uchar> frame = pureRed(640, 480);
    recorder->addFrame(frame.data(), 640, 480);
    recorder->addFrame(frame.data(), 640, 480);
    // Losing a JPEG does not make a frame count as refused: both still go into the video.
    QCOMPARE(recorder->acceptedFrameCount(), 2);
    QTRY_COMPARE(logLinesNaming(firstFrame + QStringLiteral(" (")), loggedBefore + 1);
    // With the folder blocked no JPEG can be saved. Otherwise the loss of 1.jpg must not stop
    // 2.jpg from being written.
    QCOMPARE(QFileInfo(frameFolder + QStringLiteral("/2.jpg")).isFile(), !folderBlocked);
    // Destroying the recorder finishes the video, which has to happen before ffprobe reads it.
    recorder.reset();

    QCOMPARE(probeVideo(folder.filePath(videoName)).value(2), QStringLiteral("2"));
}

void TimeLapseTest::helpOpensTheTopic()
{
    RecordingHelp help;
    // The launcher keeps using this local object until install(nullptr) below, so that call has to
    // come before the function returns.
    HelpLauncher::install(&help);
    auto recorder = scaledRecorder();
    // Help leaves the dialog open, so it still has to be dismissed for initializeLapse() to return
    // 2.
    onModal<QDialog>([](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>("help"), Qt::LeftButton);
        dialog->reject();
    });
    // An empty folder will do, as a dismissed dialog writes nothing.
    QCOMPARE(recorder->initializeLapse(QString(), 640, 480, 15, 1), 2);
    HelpLauncher::install(nullptr);
    QCOMPARE(help.requests, QStringList{"VeridanHelp|TimeLapseVideo.htm"});
    // Checks that the topic the dialog asks for can also be found by the real lookup, not just
    // that its name was passed on.
    QVERIFY(!HelpLauncher::topicFile(QStringLiteral("VeridanHelp"), QStringLiteral("TimeLapseVideo.htm")).isEmpty());
}

// The road of a real lapse: camera, capture controller, live view, recorder; ended by the
// recorder, stopped by the live view, which lets the recorder go.
void TimeLapseTest::syntheticCameraThroughTheLiveView()
{
    // Has to be set before the devices are listed; the list must then hold this one camera.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", "Synthetic Camera,formats=YUYV:640x480,fps=30");
    QCOMPARE(DirectShowCapture::instance().listCaptureDevices(true), 1);
    QTemporaryDir folder;
    MeasurementSettings sceneData;
    LiveViewTest::HostFake host; // owns the scene
    auto *scene = new LiveViewTest::TestLiveScene(&host, &sceneData);
    QLabel fpsLabel;
    VeridanVideoView view(scene, &fpsLabel);
    // Turns null when the recorder is deleted, which is how the test sees that the view has let it
    // go.
    QPointer<VeridanIntervalDisplay> recorder;
    view.setLapseRecorderFactory([&] {
        // The view takes over the recorder, so release() gives up ownership and the test keeps a
        // guarded pointer.
        recorder = scaledRecorder(0.1).release();
        return recorder.data();
    });

    // Declared after the view, so it is destroyed first, also when a check returns early: the
    // camera thread is stopped while the view it feeds still exists.
    std::unique_ptr<VeridanVideoHandler, void (*)(VeridanVideoHandler *)> controller(
        new VeridanVideoHandler, [](VeridanVideoHandler *handler) {
            handler->stopCameraThread();
            delete handler;
        });
    VeridanVideoHandler *camera = controller.get();
    // With the view as context, a signal from the camera thread is delivered in the view's own
    // thread, and the connection ends with the view.
    connect(camera, &VeridanVideoHandler::updateVideoSignal, &view, [&view, camera](uchar *frame) {
        view.updateImage(frame, camera->getFrameWidth(), camera->getFrameHeight());
    });
    camera->initCamera(0);
    QCOMPARE(camera->getFrameWidth(), 640);
    QCOMPARE(camera->getFrameHeight(), 480);
    camera->startTracking();

    QSignalSpy ended(&view, &VeridanVideoView::stopTimeLapseRecording);
    LapseChoice choice;
    choice.saveFrames = true;
    answerDialog(choice);
    // No frame rate is passed here: the view supplies it. The file must come out at 15 although
    // the camera runs at 30.
    QCOMPARE(view.initializeLapse(folder.path() + '/', 640, 480, 1), 1);
    QVERIFY(ended.wait(30000));
    // The recorder has reported its end but still exists; this call makes the view drop it, and
    // the wait below sees the pointer turn null.
    view.toggleLapseRecording();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.isNull(), 20000); // the file is finished
    controller.reset();

    const QStringList fields = probeVideo(folder.filePath(videoName));
    QCOMPARE(fields.mid(0, 2), QStringList({"h264", "15/1"}));
    const int packets = fields.value(2).toInt();
    // One frame per interval at most; a loaded machine drops interval ticks (a timer
    // does not queue the ones it missed), so only the upper bound is the recorder's.
    QVERIFY2(packets >= 2 && packets <= 61, qPrintable(fields.join(',')));
    const QDir frames(folder.filePath(framesName));
    // As many JPEGs as packets, and the highest number equal to that count: together they rule out
    // a gap in the numbering.
    QCOMPARE(frames.entryList(QDir::Files).size(), packets);
    QVERIFY(frames.exists(QString::number(packets) + QStringLiteral(".jpg")));

    // The synthetic picture's red corner, in true colours.
    const QImage first(frames.filePath(QStringLiteral("1.jpg")));
    QCOMPARE(first.size(), QSize(640, 480));
    // This point lies a twentieth of the way in from the left and the top, away from the picture's
    // edge. The margin is 20 against 8 in wholeLapse(), as these frames have also been through
    // YUYV, where neighbouring pixels share their colour values.
    const QColor corner = first.pixelColor(32, 24);
    QVERIFY2(corner.red() >= 235 && corner.green() <= 20 && corner.blue() <= 20,
             qPrintable(corner.name()));
}

QTEST_MAIN(TimeLapseTest)
#include "tst_timelapse.moc"
