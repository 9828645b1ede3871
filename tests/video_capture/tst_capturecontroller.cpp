// The capture controller over synthetic devices: frames, flips, signals, thread lifecycle.

#include "VideoTestFixtures.h"

#include "App/VeridanCustom.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "TestSupport.h"
#include "Video/LensCorrectionFile.h"
#include "Video/LiveFrameProcessing.h"
#include "Video/VeridanFrameGrabber.h"
#include "Video/VeridanVideoHandler.h"
#include "View/ContrastAdjustmentVideo.h"

#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using namespace VideoTest;

namespace {

// A synthetic device is described by its name, then comma-separated options. The tests append
// further options to such a string, so the name has to stay in front.
const QString camera720 = QStringLiteral("Synthetic Camera,formats=MJPG:1280x720");
const QString cameraYuyv = QStringLiteral("Synthetic Camera,formats=YUYV:640x480");

// A controller with a receiver of its frames, stopped and deleted at the end.
struct Rig
{
    // Rig passes the grabber to the controller and never deletes it itself. The controller is
    // declared before the recorder and so is built first; the lambda reads it only when a frame
    // arrives.
    explicit Rig(VeridanFrameGrabber *grabber = new VeridanFrameGrabber)
        : controller(new VeridanVideoHandler(grabber)),
          recorder([this] {
              return QSize(controller->getFrameWidth(), controller->getFrameHeight());
          })
    {
        // The direct connection runs receive() in the thread that emits the signal. Thread ids and
        // frame sizes are therefore taken at emission, and the raw frame pointer is used before
        // the emitter goes on.
        QObject::connect(controller, &VeridanVideoHandler::updateVideoSignal, &recorder,
                         &FrameRecorder::receive, Qt::DirectConnection);
    }
    // The order matters. A recorder on hold would keep the delivery thread waiting, so it is
    // released before the stop. The recorder is a member and outlives this body, so the controller
    // and its connection go first.
    ~Rig()
    {
        recorder.release();
        controller->stopCameraThread();
        // Deferred deletions normally wait for the event loop, which may not run again before the
        // test ends, so they are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete controller;
    }
    VeridanVideoHandler *controller;
    FrameRecorder recorder;
};

cv::Vec3b pixelAt(const cv::Mat &frame, double fx, double fy)
{
    return frame.at<cv::Vec3b>(int(fy * frame.rows), int(fx * frame.cols));
}

// Channel 0 is red, as delivered frames are RGB. MJPG and YUYV do not keep colours exactly, so
// each channel may be off by up to 12: a red of 243 still counts as 255.
bool isNear(const cv::Vec3b &pixel, int r, int g, int b)
{
    return std::abs(pixel[0] - r) <= 12 && std::abs(pixel[1] - g) <= 12
           && std::abs(pixel[2] - b) <= 12;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test, and once per row where a function
// ending in _data supplies rows. Tests share the lens file and the device list, so each one sets
// up the state it needs.
class CaptureControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs after a failed check too. A failing QVERIFY or QCOMPARE returns from the test at once,
    // so removing the file at a test's end would be skipped.
    void cleanup() { removeLensFile(); }

    void deliversLiveFramesAndStoresTheDevice();
    void flips_data();
    void flips();
    void startTrackingTwiceStartsOneThread();
    void stopThenStartResumes();
    void stillButtonSnapsOnce();
    void lostDeviceFailsOnce();
    void stopOfAnEndedThread();
    void stuckThreadFailsOnce();
    void callsAfterTheStopDoNothing();
    void silentDeviceStopsAndFrees_data();
    void silentDeviceStopsAndFrees();
    void lensCorrectionOff();
    void lensCorrectionRefused_data();
    void lensCorrectionRefused();
    void lensCorrectionMapsFromTheFile();
    void mapsOfAnotherSizeSwitchCorrectionOff();
    void presetStateWithoutWindow();
    void startStopStorm();
};

// Also clears a lens file left by a run that ended before its cleanup().
void CaptureControllerTest::init()
{
    removeLensFile();
}

void CaptureControllerTest::deliversLiveFramesAndStoresTheDevice()
{
    QCOMPARE(useSyntheticDevices(camera720), 1);
    Rig rig;
    rig.controller->initCamera(0);
    // The size is known once initCamera() returns, before a thread runs or a frame arrives.
    QCOMPARE(rig.controller->getFrameWidth(), 1280);
    QCOMPARE(rig.controller->getFrameHeight(), 720);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 30, 30000);

    const cv::Mat frame = rig.recorder.lastFrame();
    QCOMPARE(frame.cols, 1280);
    QCOMPARE(frame.rows, 720);
    // RGB order, upright: red block top-left, blue bottom-left.
    QVERIFY(isNear(pixelAt(frame, 0.05, 0.05), 255, 0, 0));
    QVERIFY(isNear(pixelAt(frame, 0.95, 0.05), 0, 255, 0));
    QVERIFY(isNear(pixelAt(frame, 0.05, 0.95), 0, 0, 255));
    cv::Mat bgr;
    // The delivered frame is RGB while imwrite expects BGR; without the swap red and blue would
    // trade places in the picture.
    cv::cvtColor(frame, bgr, cv::COLOR_RGB2BGR);
    const QString picture = TestSupport::outputFolder() + QStringLiteral("/video_capture_live.png");
    cv::imwrite(picture.toStdString(), bgr);

    QFile ini(TestSupport::mainStoreFile());
    // Reads the raw text instead of going through QSettings, so the spelling on disk is checked as
    // well, including the %20 that QSettings writes for a space in a key.
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    const int group = text.indexOf("[Device]\n");
    QVERIFY(group >= 0);
    const QByteArray section = text.mid(group);
    QVERIFY(section.contains("Device%20Name=Synthetic Camera\n"));
    QVERIFY(section.contains("Frame_Width=1280\n"));
    QVERIFY(section.contains("Frame_Height=720\n"));
}

void CaptureControllerTest::flips_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // Where the red block, top-left in an unflipped frame, must land. A horizontal flip turns x
    // from 0.05 into 0.95, a vertical one does the same to y.
    QTest::addColumn<QPointF>("redAt");

    QTest::newRow("none") << false << false << QPointF(0.05, 0.05);
    QTest::newRow("horizontal mirrors") << true << false << QPointF(0.95, 0.05);
    QTest::newRow("vertical upside down") << false << true << QPointF(0.05, 0.95);
    QTest::newRow("both") << true << true << QPointF(0.95, 0.95);
}

void CaptureControllerTest::flips()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QPointF, redAt);

    useSyntheticDevices(cameraYuyv);
    Rig rig;
    VeridanFrameGrabber *grabber = rig.controller->frameGrabber();
    // The flips are set before the device starts, so whichever frame is the last one recorded
    // already has them.
    grabber->setHorizontalFlip(horizontal);
    grabber->setVerticalFlip(vertical);
    rig.controller->initCamera(0);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 3, 30000);
    const cv::Mat frame = rig.recorder.lastFrame();
    QVERIFY(isNear(pixelAt(frame, redAt.x(), redAt.y()), 255, 0, 0));
}

void CaptureControllerTest::startTrackingTwiceStartsOneThread()
{
    useSyntheticDevices(cameraYuyv);
    Rig rig;
    rig.controller->initCamera(0);
    rig.controller->startTracking();
    // The second call arrives while the thread runs. A second delivery thread would show up as a
    // different id among the recorded ones.
    rig.controller->startTracking();
    QVERIFY(rig.controller->frameGrabber()->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 10, 30000);
    const std::vector<std::thread::id> threads = rig.recorder.threads();
    for (const std::thread::id &id : threads)
        QCOMPARE(id, threads.front());
}

void CaptureControllerTest::stopThenStartResumes()
{
    useSyntheticDevices(cameraYuyv);
    Rig rig;
    rig.controller->initCamera(0);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 3, 30000);
    rig.controller->stopTracking();
    QVERIFY(!rig.controller->isThreadStarted());
    QVERIFY(rig.controller->frameGrabber()->isRunning()); // paused, not ended

    // Resuming is measured from the count at the pause: with 7 frames recorded by then, the test
    // waits for 12. Frames from before the stop cannot satisfy it.
    const int paused = rig.recorder.count();
    rig.controller->startTracking();
    QVERIFY(rig.controller->isThreadStarted());
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= paused + 5, 30000);
}

void CaptureControllerTest::stillButtonSnapsOnce()
{
    useSyntheticDevices(QStringLiteral("Synthetic Camera,formats=YUYV:640x480,still=10"));
    Rig rig;
    // The spy is connected before the device starts, so an early signal is counted too.
    QSignalSpy snaps(rig.controller, &VeridanVideoHandler::snapImage);
    rig.controller->initCamera(0);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 30, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(snaps.count(), 1, 10000);
    // The wait above ends as soon as the count is 1. The extra 200 ms gives a repeated signal time
    // to arrive before the count is compared again.
    QTest::qWait(200);
    QCOMPARE(snaps.count(), 1);
}

void CaptureControllerTest::lostDeviceFailsOnce()
{
    useSyntheticDevices(QStringLiteral("Synthetic Camera,formats=YUYV:640x480,disconnect=40"));
    Rig rig;
    QSignalSpy failures(rig.controller, &VeridanVideoHandler::cameraSignalFailed);
    rig.controller->initCamera(0);
    rig.controller->startTracking();
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 30000);
    // Only an upper bound: the device gives no more than 40 frames, and fewer may have reached the
    // recorder.
    QVERIFY(rig.recorder.count() <= 40);
    QTest::qWait(500);
    QCOMPARE(failures.count(), 1);
}

// The grabber is set up but its thread is never started, so the stop has nothing to wait for: no
// "Still running" line, a single "END", and the controller lets go of the grabber.
void CaptureControllerTest::stopOfAnEndedThread()
{
    useSyntheticDevices(cameraYuyv);
    auto *controller = new VeridanVideoHandler;
    QSignalSpy failures(controller, &VeridanVideoHandler::cameraClosingFailure);
    controller->initCamera(0);
    {
        // The counter lives only in this block, so it records the lines of the stop alone. Only
        // one may exist at a time.
        DebugLineCounter lines;
        controller->stopCameraThread();
        QCOMPARE(lines.count(QStringLiteral("Still running")), 0);
        QCOMPARE(lines.count(QStringLiteral("END")), 1);
    }
    QVERIFY(!controller->frameGrabber());
    QCOMPARE(failures.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete controller;
}

void CaptureControllerTest::stuckThreadFailsOnce()
{
    useSyntheticDevices(cameraYuyv);
    auto *grabber = new StuckGrabber;
    auto *controller = new VeridanVideoHandler(grabber);
    QSignalSpy failures(controller, &VeridanVideoHandler::cameraClosingFailure);
    // Started directly instead of through startTracking(), so run() of StuckGrabber is entered
    // without setting up a device.
    grabber->start();
    QTRY_VERIFY(grabber->isRunning());
    {
        DebugLineCounter lines;
        controller->stopCameraThread();
        QCOMPARE(lines.count(QStringLiteral("Still running")), 26);
        QCOMPARE(lines.count(QStringLiteral("END")), 0);
    }
    QCOMPARE(failures.count(), 1);
    QCOMPARE(controller->frameGrabber(), grabber); // left alone, never terminated
    QVERIFY(grabber->isRunning());

    // Destroying a QThread that still runs aborts the program, so the thread is let go and waited
    // for before the controller is deleted.
    grabber->releaseThread();
    QVERIFY(grabber->wait(10000));
    delete controller;
}

// A window's deferred calls (a start, a resolution query) can reach the controller between
// its stop and its removal.
void CaptureControllerTest::callsAfterTheStopDoNothing()
{
    useSyntheticDevices(cameraYuyv);
    auto *controller = new VeridanVideoHandler;
    controller->initCamera(0);
    controller->startTracking();
    controller->stopCameraThread();
    QVERIFY(!controller->frameGrabber());

    // The controller has no grabber from here on, so each of these calls must cope with a null
    // one.
    controller->initCamera(0);
    controller->initCamera(0, 640, 480);
    controller->startTracking();
    controller->stopTracking();
    controller->stopThread();
    controller->terminateCamera();
    controller->killVideoCapture();
    controller->setFrameWidth(640);
    controller->setFrameHeight(480);
    controller->setCameraAutoReconnect(true);
    controller->videoPin();
    controller->newAdjustment();
    QVERIFY(!controller->isThreadStarted());
    QVERIFY(!controller->hasSelectableResolution());
    // Switching the correction off succeeds even without a grabber, while switching it on is
    // refused.
    QVERIFY(controller->updateLensCorrection(false));
    QVERIFY(!controller->updateLensCorrection(true));
    QCOMPARE(controller->getFrameWidth(), 0);
    controller->stopCameraThread();
    QVERIFY(!controller->frameGrabber());
    delete controller;
}

void CaptureControllerTest::silentDeviceStopsAndFrees_data()
{
    QTest::addColumn<int>("framesBeforeFreeze");
    QTest::newRow("never delivers") << 0;
    QTest::newRow("freezes after 5") << 5;
}

// A device that stops delivering but keeps its stream up: the stop neither waits for a
// frame nor gives up, and both threads end before the grabber goes.
void CaptureControllerTest::silentDeviceStopsAndFrees()
{
    QFETCH(int, framesBeforeFreeze);
    useSyntheticDevices(cameraYuyv + QStringLiteral(",freeze=%1").arg(framesBeforeFreeze));
    auto *controller = new VeridanVideoHandler;
    QSignalSpy failures(controller, &VeridanVideoHandler::cameraClosingFailure);
    controller->initCamera(0);
    controller->startTracking();
    // A QPointer becomes null when its object is destroyed. The check after the stop can thus
    // prove that the grabber is gone without touching freed memory.
    QPointer<VeridanFrameGrabber> grabber = controller->frameGrabber();
    QTRY_VERIFY(grabber->isRunning());
    // Waits until the device has given exactly its last frame, so the stop meets a stream that is
    // already silent. In the row with 0 no frame is needed.
    QTRY_COMPARE_WITH_TIMEOUT(SyntheticDeviceRegistry::instance().statistics(0).framesThisSetUp,
                              framesBeforeFreeze, 20000);
    {
        DebugLineCounter lines;
        controller->stopCameraThread();
        QCOMPARE(lines.count(QStringLiteral("END")), 1);
    }
    QCOMPARE(failures.count(), 0);
    // Checked before the deferred deletions below are sent: the grabber must already be gone when
    // the stop returns.
    QVERIFY(!grabber);
    QVERIFY(!controller->frameGrabber());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete controller;
}

void CaptureControllerTest::lensCorrectionOff()
{
    // No device is set up here; switching the correction off needs neither a device nor a lens
    // file.
    VeridanVideoHandler controller;
    QVERIFY(controller.updateLensCorrection(false));
    QVERIFY(!controller.frameGrabber()->isLensCorrectionOn());
}

void CaptureControllerTest::lensCorrectionRefused_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("enable 0") << QByteArray("disabled");
    QTest::newRow("malformed") << QByteArray("malformed");
    QTest::newRow("2 x 3") << QByteArray("2x3");
    QTest::newRow("NaN") << QByteArray("nan");
}

void CaptureControllerTest::lensCorrectionRefused()
{
    QFETCH(QByteArray, kind);
    useSyntheticDevices(QStringLiteral("Synthetic Camera,formats=YUYV:1920x1080"));
    VeridanVideoHandler controller;
    controller.initCamera(0);
    VeridanFrameGrabber *grabber = controller.frameGrabber();

    // Correction on with good maps first: a refused file must change none of it.
    writeLensFile(standardLensFile());
    QVERIFY(controller.updateLensCorrection(true));
    // Holding this shared pointer keeps the old maps alive. New maps therefore cannot reuse their
    // address, and the pointer comparison at the end really means that nothing was replaced.
    const std::shared_ptr<const UndistortMaps> before = grabber->undistortMaps();
    QVERIFY(before);

    LensFileContent content = standardLensFile();
    if (kind == "missing") {
        removeLensFile();
    } else if (kind == "malformed") {
        // The text breaks off inside a closing tag, so it is not well-formed XML.
        writeRawLensFile("<?xml version=\"1.0\"?>\n<opencv_storage><enable>1</en");
    } else {
        // The other kinds start from a good file and spoil one thing each, so a refusal can be
        // traced to that single value.
        if (kind == "disabled")
            content.enable = 0;
        else if (kind == "2x3")
            content.corrected = cv::Mat::eye(2, 3, CV_64F);
        else if (kind == "nan")
            content.distortion.at<double>(0, 1) = std::numeric_limits<double>::quiet_NaN();
        writeLensFile(content);
    }
    QVERIFY(!controller.updateLensCorrection(true));
    // The false above means that the new file was refused, not that the correction is off: the
    // earlier maps stay in use.
    QVERIFY(grabber->isLensCorrectionOn());
    QCOMPARE(grabber->undistortMaps(), before);
    controller.stopCameraThread();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CaptureControllerTest::lensCorrectionMapsFromTheFile()
{
    useSyntheticDevices(QStringLiteral("Synthetic Camera,formats=YUYV:960x540"));
    Rig rig;
    // Comes before updateLensCorrection(), as the maps are built for the frame size of the device,
    // here 960x540.
    rig.controller->initCamera(0);
    writeLensFile(standardLensFile());
    QVERIFY(rig.controller->updateLensCorrection(true));
    const std::shared_ptr<const UndistortMaps> maps =
        rig.controller->frameGrabber()->undistortMaps();
    QVERIFY(maps && maps->fits(960, 540));

    // The maps turn a grid into cv::undistort of it with the matrices scaled by 960 / 1920.
    cv::Mat grid(540, 960, CV_8UC3, cv::Scalar(30, 30, 30));
    for (int x = 0; x < 960; x += 20)
        cv::line(grid, {x, 0}, {x, 539}, cv::Scalar(255, 255, 255), 2);
    for (int y = 0; y < 540; y += 20)
        cv::line(grid, {0, y}, {959, y}, cv::Scalar(255, 255, 255), 2);
    cv::Mat corrected(540, 960, CV_8UC3);
    LiveFrameProcessing::undistort(grid, corrected, *maps);
    const LensFileContent content = standardLensFile();
    cv::Mat half = content.intrinsic * 0.5;
    // Halving the matrix scales focal lengths and centre to the smaller frame, but also turns the
    // 1 in the corner into 0.5. That entry must be 1 in a camera matrix.
    half.at<double>(2, 2) = 1.0;
    cv::Mat reference;
    // The distortion coefficients are passed unscaled, because they apply to coordinates already
    // divided by the focal length and do not depend on the frame size.
    cv::undistort(grid, reference, half, content.distortion, half);
    const cv::Rect inner(32, 32, 960 - 64, 540 - 64);
    cv::Mat difference;
    cv::absdiff(corrected(inner), reference(inner), difference);
    double largest = 0;
    // minMaxLoc takes one channel only, so the three colours are laid out as separate values. The
    // largest difference of any colour in the inner 896x476 pixels counts.
    cv::minMaxLoc(difference.reshape(1), nullptr, &largest);
    QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));

    // Live frames come corrected: the corner blocks move inwards and black borders appear.
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 3, 30000);
    // Still on after live frames, which shows that the maps fit them; maps of another size would
    // have switched it off, as the next test checks.
    QVERIFY(rig.controller->frameGrabber()->isLensCorrectionOn());
    const cv::Mat frame = rig.recorder.lastFrame();
    QCOMPARE(frame.cols, 960);
}

void CaptureControllerTest::mapsOfAnotherSizeSwitchCorrectionOff()
{
    useSyntheticDevices(QStringLiteral("Synthetic Camera,formats=YUYV:640x480"));
    Rig rig;
    VeridanFrameGrabber *grabber = rig.controller->frameGrabber();
    writeLensFile(standardLensFile());
    LensCorrectionFile file;
    QVERIFY(file.load(LensCorrectionFile::defaultPath()));
    // Maps for 1920x1080 are given straight to the grabber, bypassing the controller, which would
    // build them for the current size. The 640x480 frames then do not match.
    grabber->setUndistortMaps(file.buildMaps(1920, 1080));
    grabber->setLensCorrection(true);

    rig.controller->initCamera(0);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 3, 30000);
    QVERIFY(!grabber->isLensCorrectionOn());
    QCOMPARE(rig.recorder.lastFrame().cols, 640);
    // Close to the corner, at column 12 and row 9, where a corrected frame could show its black
    // border. Red here means that the frame came through uncorrected.
    QVERIFY(isNear(pixelAt(rig.recorder.lastFrame(), 0.02, 0.02), 255, 0, 0));
}

void CaptureControllerTest::presetStateWithoutWindow()
{
    VeridanVideoHandler controller;
    QVERIFY(controller.adjustment());
    QVERIFY(!controller.isSavedInPreset());
    // Removing the adjustment leaves a null pointer, so the calls below run without a window until
    // newAdjustment() makes another.
    controller.removeAdjustment();
    QVERIFY(!controller.adjustment());
    QVERIFY(!controller.isSavedInPreset());
    controller.updateContrast(120); // forwards without a window do nothing
    controller.resetAdjustment();
    controller.newAdjustment();
    QVERIFY(controller.adjustment());
    QVERIFY(controller.adjustment()->windowFlags() & Qt::WindowStaysOnTopHint);
}

void CaptureControllerTest::startStopStorm()
{
    useSyntheticDevices(cameraYuyv);
    Rig rig;
    QSignalSpy closingFailures(rig.controller, &VeridanVideoHandler::cameraClosingFailure);
    rig.controller->initCamera(0);
    // The loop never returns to the event loop itself, so starts and stops follow each other with
    // hardly any time for the thread to react.
    for (int i = 0; i < 1000; ++i) {
        rig.controller->startTracking();
        rig.controller->stopTracking();
    }
    const int before = rig.recorder.count();
    rig.controller->startTracking();
    // Allows 2 seconds where other tests allow 30, so a thread that was left paused or resumes
    // slowly after the storm fails here.
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= before + 3, 2000);
    // Rig stops the controller again in its destructor; a second stop without a grabber does
    // nothing.
    rig.controller->stopCameraThread();
    QCOMPARE(closingFailures.count(), 0);
    QVERIFY(!rig.controller->frameGrabber());
}

// Creates no application object, so the caller needs one before this runs: the tests open a window
// and rely on the event loop. The result is 0 when every test passed.
int runCaptureControllerTests(int argc, char **argv)
{
    CaptureControllerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capturecontroller.moc"
