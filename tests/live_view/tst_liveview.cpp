// The live view, the live scene and the view scroll area: drawing, frame rate, averaging,
// recording and its lifetime, time-lapse start, keys and mouse.

#include "LiveViewFixtures.h"
#include "../video_recording/VideoFileReader.h"

#include "App/StartUp.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/Recording/VeridanIntervalDisplay.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "View/MeasurementSettings.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QMessageBox>
#include <QtTest>

#include <memory>

using namespace LiveViewTest;

namespace {

// The main window's part: a host, its scene data, the live scene, the label and the view.
struct Rig
{
    // The scene takes a pointer to the host and to the scene data, and the view takes the scene
    // and the label, so the members must be declared in that order: C++ initialises them by
    // declaration, not by this list.
    Rig()
        : host(new HostFake),
          scene(new TestLiveScene(host.get(), &sceneData)),
          label(new QLabel),
          view(new VeridanVideoView(scene, label.get()))
    {
        // Large enough to hold the points the mouse test clicks, up to (110, 80).
        view->resize(400, 300);
    }
    // Shows the view at 1:1 and waits for it.
    bool show()
    {
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
    // Hands a frame over and draws it now (the render timer is stopped first).
    void draw(std::vector<uchar> frame, int width, int height)
    {
        view->updateImage(frame.data(), width, height);
        view->doUpdate();
    }

    // Declared first and so destroyed last: the scene keeps its address. The view goes first, then
    // the label, then the host together with the scene.
    MeasurementSettings sceneData;
    std::unique_ptr<HostFake> host; // owns the scene
    TestLiveScene *scene;
    std::unique_ptr<QLabel> label;
    std::unique_ptr<VeridanVideoView> view;
};

// greyFrame writes the same value to the three channels, so red alone gives the grey.
int centreGrey(const QImage &image)
{
    return qRed(image.pixel(image.width() / 2, image.height() / 2));
}

// Compares size and pixels whatever format each picture arrives in; a pixmap usually comes back as
// 32-bit. Only width * 3 bytes of a row are compared, because QImage pads rows to 4 bytes and the
// padding has no defined content. At width 321 that is 963 bytes of a 964 byte row.
bool sameRgb(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB888);
    const QImage right = b.convertToFormat(QImage::Format_RGB888);
    if (left.size() != right.size())
        return false;
    for (int y = 0; y < left.height(); ++y) {
        if (memcmp(left.constScanLine(y), right.constScanLine(y), size_t(left.width()) * 3) != 0)
            return false;
    }
    return true;
}

// Gives the view a frame rate of `rate` (frames drawn before the count is taken).
// Sets the measured rate by drawing rate frames between two counts; the once-a-second count
// is stopped first, so it cannot overwrite the rate set here.
void setMeasuredRate(Rig &rig, int rate)
{
    rig.view->stopTimer();
    rig.view->stopFrameRateTimer();
    // Closes the running count, so frames drawn earlier are not added. With rate 10, the ten draws
    // that follow are what the second printFps reports.
    rig.view->printFps();
    for (int i = 0; i < rate; ++i)
        rig.draw(greyFrame(320, 240, i), 320, 240);
    rig.view->printFps();
}

// Hands frames to a recording one at a time, each once the recorder has taken the last.
bool recordFrames(Rig &rig, VeridanVideoWrite *recorder, int count)
{
    // Counting from the present total lets a recorder be fed in several batches: after 4 accepted
    // frames, a batch of 3 waits for 5, 6 and 7.
    const int before = recorder->acceptedFrameCount();
    for (int i = 0; i < count; ++i) {
        std::vector<uchar> frame = gradientFrame(320, 240, i);
        if (!QTest::qWaitFor([&] { return recorder->readyForFrame.load(); }, 10000))
            return false;
        rig.view->updateImage(frame.data(), 320, 240);
        // Queued and taken by the writer: the recorder's short queue never drops one.
        if (!QTest::qWaitFor([&] {
                return recorder->acceptedFrameCount() == before + i + 1
                       && recorder->queuedFrameCount() == 0;
            }, 10000))
            return false;
    }
    return true;
}

// A time-lapse recorder whose start gives a chosen result and which reports an end later.
class LapseFake : public VeridanIntervalDisplay
{
public:
    explicit LapseFake(int result) : result(result) {}
    ~LapseFake() override { waitUntilIdle(); }
    int initializeLapse(QString prefix, int width, int height, int fps, int quality) override
    {
        if (result == 1 && !initializeVideo(prefix, width, height, fps, quality))
            return 0;
        // Scheduled for the failed results too, so the test can tell whether a rejected recorder
        // still gets through to the view. The recorder is the timer's context, so the call is
        // dropped if it is deleted within the 300 ms.
        QTimer::singleShot(300, this, [this] { emit stopLapseRecording(); });
        return result;
    }
    int result;
};

// Serves as the parent of the scroll area. Qt offers a wheel event to the parent when the child
// ignores it, so a count above zero means the area let it through.
class WheelCounter : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

// Delivers the event synchronously, so its effects can be checked on the next line. As in Qt's own
// events, button is the one that changed and buttons is the state afterwards: a move has no button
// but keeps the held one in buttons, and a release has the reverse.
void sendMouse(QWidget *viewport, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons, const QPoint &pos)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. initTestCase runs once before them. Each test builds its own Rig, so no
// view or scene state passes from one to the next.
class LiveViewTest_ : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void twoFramesBetweenTicksDrawTheSecond();
    void noFrameForASecond();
    void drawnPixmapEqualsTheFrame_data();
    void drawnPixmapEqualsTheFrame();
    void nullFrameAndClearScene();
    void keptPicturesSurviveLaterFrames_data();
    void keptPicturesSurviveLaterFrames();
    void averaging_data();
    void averaging();

    void recordingReachesTheFile();
    void newRecordingWithinTheDelayKeepsItsOwn();
    void slowCameraRecordingSaysWhy();
    void stopWhileTasksWaitBehindAHeldPool();
    void timeLapseStart_data();
    void timeLapseStart();

    void keyPanning_data();
    void keyPanning();
    void cameraZoomKeys_data();
    void cameraZoomKeys();
    void escapeAndF11();
    void mouse_data();
    void mouse();
    void deleteSceneKeepsThePicture();

    void scrollAreaKeys_data();
    void scrollAreaKeys();
    void scrollAreaSwallowsTheWheel();
};

void LiveViewTest_::initTestCase()
{
    installFontSubstitutions();
    quietCodecLogs();
}

// ---- drawing and frame rate

void LiveViewTest_::twoFramesBetweenTicksDrawTheSecond()
{
    Rig rig;
    // Otherwise a tick of the render timer could draw as well and change the count.
    rig.view->stopTimer();
    rig.view->printFps();
    std::vector<uchar> first = gradientFrame(320, 240, 1);
    std::vector<uchar> second = gradientFrame(320, 240, 2);
    rig.view->updateImage(first.data(), 320, 240);
    rig.view->updateImage(second.data(), 320, 240);
    rig.view->doUpdate();
    rig.view->doUpdate(); // nothing new: nothing drawn
    rig.view->printFps();

    QCOMPARE(rig.label->text(), QStringLiteral("Frame Rate: 1 fps"));
    QVERIFY(sameRgb(rig.scene->livePixmap().toImage(), frameImage(second, 320, 240)));
    QVERIFY(sameRgb(rig.view->getFreezedImage(), frameImage(second, 320, 240)));
}

// Leaves the timers running, so the label has to reach 0 fps by itself. A recording asked for at
// that rate must be refused without leaving a recorder or a file behind.
void LiveViewTest_::noFrameForASecond()
{
    Rig rig;
    QTRY_COMPARE_WITH_TIMEOUT(rig.label->text(), QStringLiteral("Frame Rate: 0 fps"), 10000);
    QCOMPARE(rig.view->framesPerSecond(), 0);

    QTemporaryDir folder;
    QVERIFY(!rig.view->initializeVideo(folder.path() + QLatin1Char('/'), 1280, 720, 1));
    QVERIFY(!rig.view->isRecording());
    QVERIFY(!rig.view->videoRecorder());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void LiveViewTest_::drawnPixmapEqualsTheFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 1366 * 3 is 4098 bytes, 2 more than a multiple of 4, so code that assumes padded rows would
    // shear the picture. 1920 * 3 is 5760 and needs no padding, so that row would not show the
    // mistake.
    QTest::newRow("1366 x 768 (rows not a multiple of 4)") << 1366 << 768;
    QTest::newRow("1920 x 1080") << 1920 << 1080;
}

// Frames enter on the producer's thread while drawing belongs to the GUI thread, so this covers
// the handover between the two as well as the pixels.
void LiveViewTest_::drawnPixmapEqualsTheFrame()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Rig rig;
    QVERIFY(rig.show());
    // Declared after the rig, so it is destroyed, and its thread joined, while the view it calls
    // still exists.
    FrameProducer producer(width, height, [&rig](uchar *frame, int w, int h) {
        rig.view->updateImage(frame, w, h);
    });
    producer.start(40);
    // This blocks the GUI thread until frame 40 has been handed over. Timer ticks run again once
    // the wait below turns the event loop.
    producer.join();
    // The last frame is drawn by the render timer; its blue names it.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.scene->livePixmap().isNull()
                                 && qBlue(rig.scene->livePixmap().toImage().pixel(0, 0)) == 40,
                             10000);
    QCOMPARE(rig.view->widthView(), width);
    QCOMPARE(rig.view->heightView(), height);
    QVERIFY(sameRgb(rig.scene->livePixmap().toImage(),
                    frameImage(gradientFrame(width, height, 40), width, height)));
}

// A null frame must change neither the picture nor the stored size, even though it comes with 640
// x 480. Clearing must remove the picture, the saved notice and any frame still waiting to be
// drawn.
void LiveViewTest_::nullFrameAndClearScene()
{
    Rig rig;
    rig.view->stopTimer();
    rig.draw(gradientFrame(320, 240, 7), 320, 240);
    // The cache key changes when a pixmap is replaced or modified, so an equal key later proves
    // that nothing was redrawn, even with identical pixels.
    const qint64 drawn = rig.scene->livePixmap().cacheKey();

    rig.view->updateImage(nullptr, 640, 480);
    rig.view->doUpdate();
    QCOMPARE(rig.scene->livePixmap().cacheKey(), drawn);
    QCOMPARE(rig.view->widthView(), 320);
    QCOMPARE(rig.view->heightView(), 240);

    rig.scene->showImageSavedText(QStringLiteral("Image Saved!"));
    std::vector<uchar> undrawn = gradientFrame(320, 240, 8);
    rig.view->updateImage(undrawn.data(), 320, 240);
    rig.view->clearScene();
    rig.view->doUpdate(); // the undrawn frame went with the clear
    QVERIFY(rig.scene->livePixmap().isNull());
    for (QGraphicsItem *item : rig.scene->items())
        QVERIFY(!qgraphicsitem_cast<QGraphicsTextItem *>(item));
}

// Display images are reused once nothing holds them: a picture taken from the screen keeps its
// pixels whatever frames follow, and each drawn frame is its own, also across a size change.
void LiveViewTest_::keptPicturesSurviveLaterFrames_data()
{
    QTest::addColumn<bool>("keepPixmap");
    QTest::addColumn<bool>("changeSize");
    QTest::newRow("frozen picture kept") << false << false;
    QTest::newRow("pixmap kept") << true << false;
    QTest::newRow("frozen picture kept, size changes") << false << true;
}

void LiveViewTest_::keptPicturesSurviveLaterFrames()
{
    QFETCH(bool, keepPixmap);
    QFETCH(bool, changeSize);
    Rig rig;
    rig.view->stopTimer();
    const std::vector<uchar> keptFrame = gradientFrame(321, 240, 1);
    rig.draw(keptFrame, 321, 240);
    // Only one of the two is held in a row. Holding both would hide a case where just one of them
    // keeps the image from being reused.
    const QPixmap keptPixmap = keepPixmap ? rig.scene->livePixmap() : QPixmap();
    const QImage kept = keepPixmap ? QImage() : rig.view->getFreezedImage();

    for (int number = 2; number <= 8; ++number) {
        // The height grows with each frame in every row; changeSize also narrows the width from
        // frame 5 on, so frame 5 is 200 x 125 instead of 321 x 125.
        const int width = changeSize && number > 4 ? 200 : 321;
        const std::vector<uchar> frame = gradientFrame(width, 120 + number, number);
        rig.view->updateImage(const_cast<uchar *>(frame.data()), width, 120 + number);
        if (number % 3 != 0) // every third frame is replaced before it is drawn
            rig.view->doUpdate();
        const QImage shown = rig.scene->livePixmap().toImage();
        // Frames 3 and 6 are handed over but not drawn, so the screen must still show 2 and 5
        // then. Frame 4 then replaces the waiting frame 3.
        const int drawn = number % 3 != 0 ? number : number - 1;
        QCOMPARE(qBlue(shown.pixel(0, 0)), drawn);
        if (drawn == number)
            QVERIFY(sameRgb(shown, frameImage(frame, width, 120 + number)));
    }
    // The seven later frames had their chance to overwrite the buffer; the kept picture must still
    // equal frame 1.
    QVERIFY(sameRgb(keepPixmap ? keptPixmap.toImage() : kept, frameImage(keptFrame, 321, 240)));
}

void LiveViewTest_::averaging_data()
{
    QTest::addColumn<bool>("threeFrames");
    QTest::addColumn<int>("merged");
    QTest::newRow("three") << true << 3;
    QTest::newRow("five") << false << 5;
}

// The merge starts from the first frame and then takes 0.7 of the result and 0.3 of the next one.
// For three frames: 10, then 7 + 30 = 37, then 25.9 + 60 = 85.9. For five it goes on to 75.13 and
// 97.59.
void LiveViewTest_::averaging()
{
    QFETCH(bool, threeFrames);
    QFETCH(int, merged);
    Rig rig;
    QVERIFY(rig.show());
    rig.view->stopTimer();
    const QList<int> greys = {10, 100, 200, 50, 150, 250, 30};
    rig.view->setFrameAveraging(threeFrames);
    for (int grey : greys)
        rig.draw(greyFrame(320, 240, grey), 320, 240);

    // Seven frames are drawn but one result arrives, so averaging ends by itself after the merged
    // count and does not start again.
    QCOMPARE(rig.host->stackedImages.size(), 1);
    double expected = greys.first();
    for (int i = 1; i < merged; ++i)
        expected = 0.7 * expected + 0.3 * greys.at(i);
    const QImage image = rig.host->stackedImages.first();
    QCOMPARE(image.size(), QSize(320, 240));
    // One grey level of tolerance, because the result is stored in whole numbers while the
    // expected value is not.
    QVERIFY2(qAbs(centreGrey(image) - expected) <= 1.0,
             qPrintable(QStringLiteral("%1 against %2").arg(centreGrey(image)).arg(expected)));
    // A fixed number, worked out by hand, guards against the same slip in the loop above and in
    // the view.
    if (threeFrames)
        QVERIFY(qAbs(centreGrey(image) - 86) <= 1);
}

// ---- recording

void LiveViewTest_::recordingReachesTheFile()
{
    QTemporaryDir folder;
    Rig rig;
    // A measured rate is needed first: without one the view refuses to record.
    setMeasuredRate(rig, 10);
    QCOMPARE(rig.view->framesPerSecond(), 10);
    QVERIFY(rig.view->initializeVideo(folder.path() + QLatin1Char('/'), 320, 240, 1));
    QVERIFY(rig.view->isRecording());
    QPointer<VeridanVideoWrite> recorder = rig.view->videoRecorder();
    QVERIFY(recorder);
    // Taken now because the recorder no longer exists when the file is read.
    const QString path = recorder->outputPath();
    QVERIFY(recordFrames(rig, recorder, 12));

    // Set up before the stop, so the signal cannot be missed. Waiting for the destruction also
    // ensures the file is finished before it is opened.
    QSignalSpy destroyed(recorder.data(), &QObject::destroyed);
    rig.view->toggleRecording();
    QVERIFY(!rig.view->isRecording());
    QCOMPARE(destroyed.count(), 0); // kept for the delay
    QVERIFY(destroyed.wait(20000));
    QVERIFY(!rig.view->videoRecorder());

    const VideoFileFacts facts = readVideoFile(path);
    QVERIFY(facts.opened);
    QCOMPARE(facts.codecId, h264CodecId());
    QCOMPARE(facts.packetCount(), 12);
    QCOMPARE(facts.decodedFrames, 12);
    QCOMPARE(facts.decodeErrors, 0);
}

// A camera at 2 fps: the recording is refused, and the refusal is shown and logged.
void LiveViewTest_::slowCameraRecordingSaysWhy()
{
    QTemporaryDir folder;
    Rig rig;
    setMeasuredRate(rig, 2);
    QSignalSpy refused(rig.view.get(), &VeridanVideoView::recordingRefused);
    QVERIFY(!rig.view->initializeVideo(folder.path() + QLatin1Char('/'), 320, 240, 1));
    QCOMPARE(refused.count(), 1);
    QVERIFY(rig.view->refusalReason().contains(QStringLiteral("2 frames per second")));
    // Found by object name among the view's children, so both the name and the parent are part of
    // what is tested.
    auto *box = rig.view->findChild<QMessageBox *>(QStringLiteral("recordingRefusedBox"));
    QVERIFY(box);
    // Reaching this line at all shows that the box does not block initializeVideo; a modal exec
    // would wait here for a user.
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), rig.view->refusalReason());
    box->close();
    QVERIFY(!rig.view->isRecording());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// Stopping leaves the first recorder alive for a while. A second one started in that time must get
// its own file, and the late end of the first must not clear or stop it.
void LiveViewTest_::newRecordingWithinTheDelayKeepsItsOwn()
{
    QTemporaryDir folder;
    const QString prefix = folder.path() + QLatin1Char('/');
    Rig rig;
    setMeasuredRate(rig, 10);
    QVERIFY(rig.view->initializeVideo(prefix, 320, 240, 1));
    QPointer<VeridanVideoWrite> first = rig.view->videoRecorder();
    const QString firstPath = first->outputPath();
    QVERIFY(recordFrames(rig, first, 5));
    QSignalSpy firstDestroyed(first.data(), &QObject::destroyed);
    rig.view->toggleRecording();

    QVERIFY(rig.view->initializeVideo(prefix, 320, 240, 1));
    QPointer<VeridanVideoWrite> second = rig.view->videoRecorder();
    QVERIFY(second && second != first);
    const QString secondPath = second->outputPath();
    QVERIFY(firstPath != secondPath);
    QVERIFY(recordFrames(rig, second, 4));

    QVERIFY(firstDestroyed.wait(20000));
    // The first recorder has just been destroyed; the view must still point to the second.
    QCOMPARE(rig.view->videoRecorder(), second.data());
    QVERIFY(rig.view->isRecording());
    // Frames after that end must also reach the second file, which gives 4 + 3 = 7 packets against
    // 5 in the first.
    QVERIFY(recordFrames(rig, second, 3));

    QSignalSpy secondDestroyed(second.data(), &QObject::destroyed);
    rig.view->toggleRecording();
    QVERIFY(secondDestroyed.wait(20000));

    const VideoFileFacts a = readVideoFile(firstPath);
    const VideoFileFacts b = readVideoFile(secondPath);
    QCOMPARE(a.packetCount(), 5);
    QCOMPARE(a.decodedFrames, 5);
    QCOMPARE(b.packetCount(), 7);
    QCOMPARE(b.decodedFrames, 7);
    QCOMPARE(a.decodeErrors + b.decodeErrors, 0);
}

// Frames accepted before the stop must be written even if no pool thread has been free to handle
// them yet. The recorder therefore has to stay alive until its waiting work is done.
void LiveViewTest_::stopWhileTasksWaitBehindAHeldPool()
{
    QTemporaryDir folder;
    Rig rig;
    setMeasuredRate(rig, 10);
    QVERIFY(rig.view->initializeVideo(folder.path() + QLatin1Char('/'), 320, 240, 1));
    QPointer<VeridanVideoWrite> recorder = rig.view->videoRecorder();
    const QString path = recorder->outputPath();

    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // With one thread allowed, a single blocking task holds up the whole global pool.
    pool->setMaxThreadCount(1);
    QSemaphore started;
    QSemaphore release;
    pool->start([&] {
        started.release();
        release.acquire();
    });
    // The blocker must be running before frames are handed over, or their tasks could get the
    // thread first.
    QVERIFY(started.tryAcquire(1, 10000));
    // Runs on early returns from failed checks too. It frees the blocker and waits for it, since
    // the task refers to semaphores on this stack frame, which are destroyed after this guard. The
    // pool is shared by the whole process, so its thread count is put back for later tests.
    auto unblock = qScopeGuard([&] {
        if (release.available() == 0)
            release.release();
        pool->waitForDone(30000);
        pool->setMaxThreadCount(threads);
    });

    // Four frames wait behind the held thread while the recording stops.
    for (int i = 0; i < 4; ++i) {
        std::vector<uchar> frame = gradientFrame(320, 240, i);
        rig.view->updateImage(frame.data(), 320, 240);
    }
    QSignalSpy destroyed(recorder.data(), &QObject::destroyed);
    rig.view->toggleRecording();
    // Fires inside the wait below, so the stop has been in progress for about 1.5 seconds before
    // any frame can be written.
    QTimer::singleShot(1500, [&] { release.release(); });
    QVERIFY(destroyed.wait(30000));
    QCOMPARE(release.available(), 0); // released, and taken by the blocker

    const VideoFileFacts facts = readVideoFile(path);
    QCOMPARE(facts.packetCount(), 4);
    QCOMPARE(facts.decodedFrames, 4);
    QCOMPARE(facts.decodeErrors, 0);
}

void LiveViewTest_::timeLapseStart_data()
{
    QTest::addColumn<int>("result");
    QTest::newRow("started") << 1;
    QTest::newRow("cancelled") << 2;
    QTest::newRow("refused") << 0;
}

// The view must pass the recorder's result on unchanged and count as recording for 1 alone. For 0
// and 2 it has to drop the recorder and relay nothing.
void LiveViewTest_::timeLapseStart()
{
    QFETCH(int, result);
    QTemporaryDir folder;
    Rig rig;
    rig.view->stopTimer();
    QPointer<LapseFake> fake;
    // The view deletes what the factory makes, so the test follows it through a QPointer, which
    // turns null at that moment.
    rig.view->setLapseRecorderFactory([&] {
        fake = new LapseFake(result);
        return fake.data();
    });
    QSignalSpy relayed(rig.view.get(), &VeridanVideoView::stopTimeLapseRecording);

    QCOMPARE(rig.view->initializeLapse(folder.path() + QLatin1Char('/'), 320, 240, 1), result);
    QCOMPARE(rig.view->isLapseRecording(), result == 1);
    if (result != 1) {
        QVERIFY(!rig.view->lapseRecorder());
        QTRY_VERIFY_WITH_TIMEOUT(fake.isNull(), 10000);
        // The fake reports its end after 300 ms, so 600 ms is enough for a stray signal to show
        // up.
        QTest::qWait(600); // past the end the recorder would have reported
        QCOMPARE(relayed.count(), 0);
        return;
    }

    // One frame per request, however many arrive.
    fake->captureRequested = true;
    for (int i = 0; i < 3; ++i) {
        std::vector<uchar> frame = gradientFrame(320, 240, i);
        rig.view->updateImage(frame.data(), 320, 240);
    }
    QTRY_COMPARE_WITH_TIMEOUT(fake->acceptedFrameCount(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(relayed.count(), 1, 10000);
    // Checked again after the relayed end, about 300 ms later, so a second frame accepted late
    // would be noticed.
    QCOMPARE(fake->acceptedFrameCount(), 1);
    QSignalSpy destroyed(fake.data(), &QObject::destroyed);
    rig.view->toggleLapseRecording();
    QVERIFY(!rig.view->isLapseRecording());
    QVERIFY(destroyed.wait(20000));
    QVERIFY(!rig.view->lapseRecorder());
}

// ---- live scene keys

void LiveViewTest_::keyPanning_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPointF>("delta");
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << true << QPointF(-30, 0);
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << true << QPointF(30, 0);
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << true << QPointF(0, 30);
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << true << QPointF(0, -30);
    QTest::newRow("Right alone") << int(Qt::Key_Right) << false << QPointF();
}

void LiveViewTest_::keyPanning()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPointF, delta);
    Rig rig;
    QVERIFY(rig.show());
    QSignalSpy moves(rig.scene, &VeridanLiveScene::moveScroll);
    QTest::keyClick(rig.view.get(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    if (delta.isNull()) {
        QCOMPARE(moves.count(), 0);
    } else {
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().first().toPointF(), delta);
    }
    // With Shift held, Up and Down pan and must not reach the host, where the same keys alone do.
    QVERIFY(rig.host->cameraKeys.isEmpty());
}

void LiveViewTest_::cameraZoomKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QList<bool>>("calls");
    QTest::newRow("Up") << int(Qt::Key_Up) << false << QList<bool>{true, false};
    QTest::newRow("Down") << int(Qt::Key_Down) << false << QList<bool>{true, false};
    QTest::newRow("Up repeated") << int(Qt::Key_Up) << true << QList<bool>{};
    QTest::newRow("Down repeated") << int(Qt::Key_Down) << true << QList<bool>{};
}

// A click must give the host one true for the press and one false for the release. Held keys send
// repeated pairs, which must be dropped or the host would see a stop and start for each of them.
void LiveViewTest_::cameraZoomKeys()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(QList<bool>, calls);
    Rig rig;
    QVERIFY(rig.show());
    // Built by hand because QTest::keyClick has no way to set the auto-repeat flag.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(rig.view.get(), &press);
    QApplication::sendEvent(rig.view.get(), &release);
    QCOMPARE(rig.host->cameraKeys, calls);
}

// Escape clears the selection in both states, but calls the host's fullScreenView only when the
// host says it is in full screen. F11 asks for a capture and leaves the full screen count at 1.
void LiveViewTest_::escapeAndF11()
{
    Rig rig;
    QVERIFY(rig.show());
    auto *item = new FakeItem;
    rig.scene->adopt(item, true);

    QTest::keyClick(rig.view.get(), Qt::Key_Escape);
    QCOMPARE(rig.host->fullScreenCalls, 0);
    QVERIFY(rig.scene->selectedMeasurements().isEmpty());
    // The item is still readable, as Escape deselects it without deleting it. It must have been
    // told as well as taken out of the list.
    QVERIFY(!item->selected);

    rig.scene->adopt(new FakeItem, true);
    rig.host->fullScreen = true;
    QTest::keyClick(rig.view.get(), Qt::Key_Escape);
    QCOMPARE(rig.host->fullScreenCalls, 1);
    QVERIFY(rig.scene->selectedMeasurements().isEmpty());

    QTest::keyClick(rig.view.get(), Qt::Key_F11);
    QCOMPARE(rig.host->captureCalls, 1);
    QCOMPARE(rig.host->fullScreenCalls, 1);
}

// ---- live scene mouse

void LiveViewTest_::mouse_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pans");
    QTest::addColumn<int>("baseCalls");
    QTest::addColumn<int>("modeAfter");
    QTest::newRow("middle drag in a tool mode") << "middle drag" << 4 << true << 0 << 4;
    QTest::newRow("drag in pan mode") << "left drag" << 23 << true << 0 << 23;
    // Press, move and release each reach the base once, which makes 3, and the mode then changes
    // from 4 to 22. The panning rows give 0 because the scene handles those drags itself.
    QTest::newRow("stroke in a tool mode") << "left drag" << 4 << false << 3 << 22;
    QTest::newRow("double click") << "double click" << 4 << false << 0 << 22;
}

void LiveViewTest_::mouse()
{
    QFETCH(QString, gesture);
    QFETCH(int, mode);
    QFETCH(bool, pans);
    QFETCH(int, baseCalls);
    QFETCH(int, modeAfter);
    Rig rig;
    QVERIFY(rig.show());
    rig.sceneData.activeTool = mode;
    // Differs from each mode in the rows, so finding the old mode here later proves that the scene
    // saved it.
    rig.sceneData.lastTool = 1;
    QSignalSpy moves(rig.scene, &VeridanLiveScene::moveScroll);
    QWidget *viewport = rig.view->viewport();
    const QPoint start(100, 80);
    const QPoint end(110, 75);

    if (gesture == QLatin1String("double click")) {
        sendMouse(viewport, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, start);
    } else {
        const Qt::MouseButton button =
            gesture == QLatin1String("middle drag") ? Qt::MiddleButton : Qt::LeftButton;
        sendMouse(viewport, QEvent::MouseButtonPress, button, button, start);
        sendMouse(viewport, QEvent::MouseMove, Qt::NoButton, button, end);
        sendMouse(viewport, QEvent::MouseButtonRelease, button, Qt::NoButton, end);
    }

    if (pans) {
        QCOMPARE(moves.count(), 1);
        // The move is the plain difference of the points, (10, -5), and comes once: neither the
        // press nor the release may add another.
        QCOMPARE(moves.first().first().toPointF(), QPointF(end - start));
    } else {
        QCOMPARE(moves.count(), 0);
    }
    QCOMPARE(rig.scene->baseCalls(), baseCalls);
    QCOMPARE(rig.sceneData.activeTool, modeAfter);
    // Override cursors form a stack for the whole application, so one left behind by a drag would
    // also affect later tests.
    QVERIFY(!QApplication::overrideCursor());

    // True for the stroke row alone. The double click also ends in 22 but made no base calls.
    if (modeAfter == 22 && baseCalls > 0) {
        // The next press takes the saved mode back.
        QCOMPARE(rig.sceneData.lastTool, mode);
        sendMouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start);
        QCOMPARE(rig.scene->modeAtPress, mode);
        // Completes the click, so the scene is not torn down in the middle of a stroke.
        sendMouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start);
    }
}

// One selected and two unselected items, a rectangle, a text, the saved notice, the grid and the
// cross are added over the picture. After deleteScene the pixmap item alone may remain. The item
// and selection lists must be empty too, or they would keep pointers to deleted items.
void LiveViewTest_::deleteSceneKeepsThePicture()
{
    Rig rig;
    rig.view->stopTimer();
    rig.draw(gradientFrame(320, 240, 3), 320, 240);
    rig.scene->adopt(new FakeItem, true);
    rig.scene->adopt(new FakeItem, false);
    rig.scene->adopt(new FakeItem, false);
    rig.scene->addRect(0, 0, 50, 50);
    rig.scene->addText(QStringLiteral("note"));
    rig.scene->showImageSavedText(QStringLiteral("Image Saved!"));
    rig.scene->showGrid();
    rig.scene->showCross();

    rig.scene->deleteScene();
    QCOMPARE(rig.scene->items().size(), 1);
    QVERIFY(!rig.scene->livePixmap().isNull());
    QCOMPARE(rig.scene->items().first()->type(), int(QGraphicsPixmapItem::Type));
    QVERIFY(rig.scene->measurementItems().isEmpty());
    QVERIFY(rig.scene->selectedMeasurements().isEmpty());
    QVERIFY(!rig.scene->isGridEnabled());
    QVERIFY(!rig.scene->isCrossEnabled());
    // A second clear and the scene's own end find nothing freed twice.
    rig.scene->deleteScene();
    QCOMPARE(rig.scene->items().size(), 1);
}

// ---- scroll area

void LiveViewTest_::scrollAreaKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("ups");
    QTest::newRow("Left") << int(Qt::Key_Left) << 1 << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 1 << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0;
}

void LiveViewTest_::scrollAreaKeys()
{
    QFETCH(int, key);
    QFETCH(int, downs);
    QFETCH(int, ups);
    VeridanViewScrollArea area;
    QSignalSpy down(&area, &VeridanViewScrollArea::scrollDown);
    QSignalSpy up(&area, &VeridanViewScrollArea::scrollUp);
    QTest::keyClick(&area, Qt::Key(key));
    QCOMPARE(down.count(), downs);
    QCOMPARE(up.count(), ups);
}

// The wheel must neither scroll the area nor travel on to its parent, so both ends are checked.
void LiveViewTest_::scrollAreaSwallowsTheWheel()
{
    WheelCounter parent;
    parent.resize(300, 200);
    auto *area = new VeridanViewScrollArea(&parent);
    area->resize(300, 200);
    auto *content = new QWidget;
    // Much larger than the 300 x 200 area, so there is room to scroll; with content that fits, the
    // bar would stay at 0 whatever the wheel did.
    content->resize(1000, 1000);
    area->setWidget(content);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(area->frameShape(), QFrame::NoFrame);

    const QPoint at(50, 50);
    // An angle of -120 is one notch downwards, which would normally move the bar away from 0. It
    // goes to the viewport, where real wheel events over the content arrive.
    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QCOMPARE(parent.wheels, 0);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(LiveViewTest_)
#include "tst_liveview.moc"
