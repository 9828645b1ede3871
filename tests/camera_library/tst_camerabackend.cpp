// Back end 1 of the frame grabber on simulated cameras: starts and formats, the frame path,
// the trigger poll, the lost camera and the white-balance temperature.

#include "CameraLibraryFixtures.h"

#include "Platform/CameraLibrary/CameraSimulator.h"
#include "Platform/CameraLibrary/Grabber.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CameraLib;
using namespace CameraLibraryTest;

namespace {

// Commas separate the keys and slashes the frame sizes. The two lists differ in the 2048x1536
// entry, which decides whether a start at width 2000 has to resize.
const QString listA = QStringLiteral("USB 2.0 Camera,formats=MJPG:2048x1536/2000x1500/640x480,fps=30");
const QString listB = QStringLiteral("USB 2.0 Camera,formats=MJPG:2000x1500/640x480,fps=30");

// The limits leave room for the losses of MJPG and colour conversion. An empty list, as rgbAt
// gives for a frame without pixels, counts as not red.
bool isRed(const QList<int> &rgb)
{
    return rgb.size() == 3 && rgb[0] > 200 && rgb[1] < 60 && rgb[2] < 60;
}

} // namespace

// The simulator and the device registry are shared by the whole process, so init resets both
// before each test. The tests then describe a device through useCamera, start a grabber on it and
// compare frames, signals and log lines.
class CameraBackEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formatByWidth_data();
    void formatByWidth();
    void startWithoutSize();
    void flips_data();
    void flips();
    void brightnessSaturates_data();
    void brightnessSaturates();
    void framesBeforeStartCaptureAreDropped();
    void otherBufferSizeIsResized();
    void shortBufferIsDropped();
    void triggerPoll_data();
    void triggerPoll();
    void triggerPollRunsInTheLoop();
    void lostCamera_data();
    void lostCamera();
    void closedStarts_data();
    void closedStarts();
    void whiteBalanceTemperature_data();
    void whiteBalanceTemperature();
    void terminateAndStartAgain();
    void contrastReachesTheFilter();
    void manyStartsAndStops();

private:
    void useCamera(const QString &description);
};

void CameraBackEndTest::init()
{
    CameraSimulator::instance().reset();
    SyntheticDeviceRegistry::instance().resetStatistics();
}

void CameraBackEndTest::cleanup()
{
    // Done here and not at the end of the test that sets the hook, because a failed check returns
    // from a test early and the hook would then reach the next one.
    Grabber::setFilledBufferHookForTesting(nullptr);
}

// Expects exactly one listed device, so index 0 in the tests is the one described. The counter is
// static and grows across tests: the first call adds session=1, the next session=2.
void CameraBackEndTest::useCamera(const QString &description)
{
    // Each set-up gets a variable of its own: a disconnected device stays unlisted while the
    // variable keeps its text.
    static int session = 0;
    QCOMPARE(useDevices(description + QStringLiteral(",session=%1").arg(++session)), 1);
}

// The rate column is what the grabber asks for and doesn't follow the fps key of the device: a
// camera with fps=10 still gets 22, and one with fps=30 gets 60 at width 640. The debug texts
// differ in their spacing and must match as they stand.
void CameraBackEndTest::formatByWidth_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("resizing");
    QTest::addColumn<QString>("debugLine");

    // List A offers 2048x1536, which is taken for a width of 2000 and scaled down. List B lacks
    // it, so the row below takes 2000x1500 as it is.
    QTest::newRow("named 2000, list A") << listA << QSize(2000, 1500) << "MJPG (2048x1536)" << "22" << true
                                        << "res : 2000";
    QTest::newRow("named 2000, list B") << listB << QSize(2000, 1500) << "MJPG (2000x1500)" << "22" << false
                                        << "res : 2000";
    QTest::newRow("other 640") << "UVC OEM Device,formats=MJPG:1600x1200/640x480,fps=30" << QSize(640, 480)
                               << "RGB32 (1600x1200)" << "33" << false << "res:640";
    QTest::newRow("named 640") << listA << QSize(640, 480) << "MJPG (640x480)" << "60" << false << "res:640";
    QTest::newRow("named 1280") << "USB 2.0 Camera,formats=MJPG:3840x2160,fps=10" << QSize(1280, 720)
                                << "MJPG (3840x2160)" << "22" << false << "";
    QTest::newRow("other 1280") << "UVC OEM Device,formats=MJPG:2000x1500,fps=30" << QSize(1280, 720)
                                << "RGB24 (2000x1500)" << "22" << false << "";
}

void CameraBackEndTest::formatByWidth()
{
    QFETCH(QString, device);
    QFETCH(QSize, size);
    QFETCH(QString, format);
    QFETCH(QString, rate);
    QFETCH(bool, resizing);
    QFETCH(QString, debugLine);
    useCamera(device);
    // Both recorders come before the grabber, so they catch what it writes from its construction
    // on.
    DebugLines debug;
    LogLines log;
    VeridanFrameGrabber grabber;
    grabber.initCamera(0, size.width(), size.height());
    QVERIFY(grabber.isCameraOpen());
    QCOMPARE(grabber.backEndInUse(), int(VeridanFrameGrabber::CameraLibrary));
    QVERIFY(librarySource(grabber));
    QCOMPARE(librarySource(grabber)->videoFormat(), format);
    QCOMPARE(librarySource(grabber)->isResizing2048Frames(), resizing);
    // The log file is polled for this line alone; the two lines checked next must be in it by
    // then.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Set VideoFormat: %1 and fps: %2").arg(format, rate)), loadedWait);
    // The device name is the text before the first comma of the description.
    QVERIFY(log.contains(QStringLiteral("Available video formats for device: %1 are:").arg(device.section(',', 0, 0))));
    QVERIFY(log.contains(QStringLiteral("setVideoFormat: 1")));
    if (debugLine.isEmpty())
        QCOMPARE(debug.count(QStringLiteral("res")), 0);
    else
        QCOMPARE(debug.count(debugLine), 1);

    grabber.startCapture();
    const Frame frame = nextFrame(grabber);
    QCOMPARE(QSize(frame.width, frame.height), size);
    QCOMPARE(frame.pixels.size() >= size_t(size.width() * size.height() * 3), true);
    QVERIFY(isRed(frame.rgbAt(0.02, 0.02)));
    // Only a frame size other than the format's own is traced.
    const bool ownSize = format.contains(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))
                         || resizing || format.startsWith(QLatin1String("RGB32"));
    // For 1280x720 on MJPG (3840x2160) the format doesn't contain the wanted size, so one trace is
    // due. For 640x480 on MJPG (640x480) none is, nor where 2048 frames are resized or the format
    // is RGB32.
    QCOMPARE(debug.count(QStringLiteral("the camera delivers")), ownSize ? 0 : 1);
}

// Without a size the camera's own 2000x1500 is used, and the grabber reports it as its frame size.
void CameraBackEndTest::startWithoutSize()
{
    useCamera(QStringLiteral("UVC OEM Device,formats=MJPG:2000x1500,fps=22"));
    LogLines log;
    VeridanFrameGrabber grabber;
    grabber.initCamera(0);
    QVERIFY(grabber.isCameraOpen());
    QVERIFY(librarySource(grabber));
    QCOMPARE(librarySource(grabber)->videoFormat(), QStringLiteral("RGB24 (2000x1500)"));
    QCOMPARE(QSize(grabber.getFrameWidth(), grabber.getFrameHeight()), QSize(2000, 1500));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Available video formats for device: UVC OEM Device are:")), loadedWait);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("INFO: VCID GPIO INPUT FOUND!")), loadedWait);
    QVERIFY(log.contains(QStringLiteral("INFO: VCID GPIO READ FOUND!")));
    // Checked after the waits above, so the start has had time to reach the log and a missing line
    // means it was not written.
    QVERIFY(!log.contains(QStringLiteral("Set VideoFormat")));
    QVERIFY(!log.contains(QStringLiteral("Sink Type")));
    grabber.startCapture();
    QVERIFY(isRed(nextFrame(grabber).rgbAt(0.02, 0.02)));
}

void CameraBackEndTest::flips_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QList<int>>("topLeft");  // the pattern's corner blocks

    // The four rows give away the pattern: red at top left, blue at bottom left, white at bottom
    // right and green at top right.
    QTest::newRow("no flip: upright") << false << false << QList<int>{255, 0, 0};
    QTest::newRow("vertical: upside-down") << true << false << QList<int>{0, 0, 255};
    // The horizontal setting alone turns the picture by 180 degrees, which brings the white corner
    // to the top left. With the vertical setting added, a plain left-right mirror remains, hence
    // green in the last row.
    QTest::newRow("horizontal: rotated 180") << false << true << QList<int>{255, 255, 255};
    QTest::newRow("both: left-right mirror") << true << true << QList<int>{0, 255, 0};
}

void CameraBackEndTest::flips()
{
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    QFETCH(QList<int>, topLeft);
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:640x480,fps=60"));
    VeridanFrameGrabber grabber;
    // Both flips are set before the start and have to hold for the first frame.
    grabber.setVerticalFlip(vertical);
    grabber.setHorizontalFlip(horizontal);
    grabber.initCamera(0, 640, 480);
    grabber.startCapture();
    const QList<int> rgb = nextFrame(grabber).rgbAt(0.02, 0.02);
    QCOMPARE(rgb.size(), 3);
    for (int channel = 0; channel < 3; ++channel)
        QVERIFY2(qAbs(rgb[channel] - topLeft[channel]) < 40, qPrintable(QStringLiteral("channel %1 is %2")
                                                                           .arg(channel)
                                                                           .arg(rgb[channel])));
}

// The offsets are larger than the range of a byte, so each pixel must end at a limit whatever it
// was. Wrapping instead of clamping would show: 0 + 300 would give 44, not 255.
void CameraBackEndTest::brightnessSaturates_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::newRow("300 white") << 300 << 255;
    QTest::newRow("-300 black") << -300 << 0;
}

void CameraBackEndTest::brightnessSaturates()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60"));
    VeridanFrameGrabber grabber;
    grabber.updateBValue(offset);
    grabber.initCamera(0, 320, 240);
    grabber.startCapture();
    const Frame frame = nextFrame(grabber);
    QCOMPARE(frame.width, 320);
    for (size_t i = 0; i < size_t(320 * 240 * 3); ++i)
        QCOMPARE(int(frame.pixels[i]), value);
}

void CameraBackEndTest::framesBeforeStartCaptureAreDropped()
{
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60"));
    VeridanFrameGrabber grabber;
    grabber.initCamera(0, 320, 240);
    // The camera must have sent frames before the zero below means anything; otherwise the check
    // would pass because nothing had arrived yet.
    QTRY_VERIFY_WITH_TIMEOUT(SyntheticDeviceRegistry::instance().statistics(0).frames >= 3, loadedWait);
    QCOMPARE(grabber.publishedFrames(), quint64(0));
    grabber.startCapture();
    QCOMPARE(nextFrame(grabber).width, 320);
}

void CameraBackEndTest::otherBufferSizeIsResized()
{
    // The camera offers 1600x1200 alone, while the start asks for 2000x1500. The format still
    // reports the size asked for, so the difference shows in the buffers and each frame has to be
    // scaled up.
    useCamera(QStringLiteral("USB 2.0 Camera,formats=MJPG:1600x1200,fps=30"));
    DebugLines debug;
    VeridanFrameGrabber grabber;
    grabber.initCamera(0, 2000, 1500);
    QVERIFY(librarySource(grabber));
    QCOMPARE(librarySource(grabber)->videoFormat(), QStringLiteral("MJPG (2000x1500)"));
    grabber.startCapture();
    for (int i = 0; i < 3; ++i) {
        const Frame frame = nextFrame(grabber);
        QCOMPARE(QSize(frame.width, frame.height), QSize(2000, 1500));
        QVERIFY(isRed(frame.rgbAt(0.02, 0.02)));
    }
    // Three frames were scaled, but the difference is traced once and not for each frame.
    QCOMPARE(debug.count(QStringLiteral("the camera delivers 1600 x 1200")), 1);
}

void CameraBackEndTest::shortBufferIsDropped()
{
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60"));
    // A 320x240 frame of three bytes per pixel needs 230400 bytes, so a buffer cut to 1000 can't
    // fill one. The hook is set before the start, so the first buffer is cut too.
    Grabber::setFilledBufferHookForTesting([](MemBuffer &buffer) { buffer.truncateForTesting(1000); });
    VeridanFrameGrabber grabber;
    grabber.initCamera(0, 320, 240);
    grabber.startCapture();
    const int before = SyntheticDeviceRegistry::instance().statistics(0).frames;
    // Waits for five more frames from the camera, so that the zero below means dropped and not
    // late.
    QTRY_VERIFY_WITH_TIMEOUT(SyntheticDeviceRegistry::instance().statistics(0).frames >= before + 5, loadedWait);
    QCOMPARE(grabber.publishedFrames(), quint64(0));
}

void CameraBackEndTest::triggerPoll_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("polls");
    QTest::addColumn<int>("snapshots");
    QTest::addColumn<QString>("logLine");

    // A snapshot belongs to the change from 0 to 1, not to the held button: 0/1/1/1/0/1 has two.
    // Nine polls outlast the six values, and the polls after the last value must add no third.
    QTest::newRow("two presses") << ",button=0/1/1/1/0/1" << 9 << 2 << "INFO: VCID GPIO READ FOUND!";
    // A button held from the first poll counts as one press. The failed read at x must not pass
    // for a release, or the 1 after it would snap again.
    QTest::newRow("failing read while held") << ",button=1/x/1/1" << 6 << 1 << "INFO: VCID GPIO READ FOUND!";
    // Both GPIO properties are needed: with either one missing, as here and in the next row, the
    // button values bring no snapshot.
    QTest::newRow("only GPIO Read") << ",gpio=read,button=1/0/1" << 5 << 0 << "GPIO READ FOUND!";
    QTest::newRow("only GPIO In") << ",gpio=in,button=1" << 3 << 0 << "INFO: VCID GPIO INPUT FOUND!";
    QTest::newRow("no GPIO") << ",gpio=none,button=1" << 3 << 0 << "ALL GPIOS FAILED!";
}

void CameraBackEndTest::triggerPoll()
{
    QFETCH(QString, keys);
    QFETCH(int, polls);
    QFETCH(int, snapshots);
    QFETCH(QString, logLine);
    useCamera(QStringLiteral("USB 2.0 Camera,formats=MJPG:640x480") + keys);
    LogLines log;
    DebugLines debug;
    TestGrabber grabber;
    QSignalSpy snaps(&grabber, &VeridanFrameGrabber::snapImage);
    grabber.initCamera(0, 640, 480);
    // Polled by hand instead of by the grabber's thread, which fixes the number of reads and lets
    // the signal count be checked at once.
    for (int poll = 0; poll < polls; ++poll)
        grabber.checkCapillaroscopeTrigger();
    QCOMPARE(snaps.count(), snapshots);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(logLine), loadedWait);
    if (snapshots > 0)
        QTRY_COMPARE_WITH_TIMEOUT(log.text().count(QStringLiteral("INFO: IMAGE SNAPPED!")), snapshots, loadedWait);
    // The row with x has a single failing read among its six polls, so one error line is due.
    if (keys.contains('x'))
        QCOMPARE(debug.count(QStringLiteral("Error getting trigger input")), 1);
}

void CameraBackEndTest::triggerPollRunsInTheLoop()
{
    useCamera(QStringLiteral("USB 2.0 Camera,formats=MJPG:640x480,button=0/0/1/1/1/1/0/0/1"));
    VeridanFrameGrabber grabber;
    // Emitted on the grabber thread.
    std::atomic<int> snaps{0};
    // A direct connection runs the lambda on the grabber's thread, which is why the counter is
    // atomic. A queued one would count only when this thread processed its events.
    connect(&grabber, &VeridanFrameGrabber::snapImage, this, [&snaps] { ++snaps; }, Qt::DirectConnection);
    grabber.initCamera(0, 640, 480);
    grabber.startCapture();
    grabber.start();
    // The presses fall on the third and the ninth read. Waiting for twelve goes past the end of
    // the list, so the second press has been handled and a false third would show.
    QTRY_VERIFY_WITH_TIMEOUT(CameraSimulator::instance().gpioReads("USB 2.0 Camera") >= 12, loadedWait);
    QCOMPARE(snaps.load(), 2);
    // The thread has to end before the function returns, since its signal still counts into a
    // local variable.
    grabber.stopThread();
    QVERIFY(grabber.wait(loadedWait));
}

void CameraBackEndTest::lostCamera_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pollFirst");
    QTest::addColumn<bool>("framesFirst");
    QTest::addColumn<int>("reports");

    // A loss is reported only when the camera has given a sign of life before, by a good poll or a
    // frame. Without either, the loss is traced but no signal follows.
    QTest::newRow("before any poll or frame") << ",disconnect=8" << false << false << 0;
    QTest::newRow("after a good poll") << ",disconnect=8" << true << false << 1;
    // The disconnect value is higher here, 60 against 8, because a frame has to arrive before the
    // camera goes. With no GPIO, that frame is the only sign of life.
    QTest::newRow("after the first frame, no GPIO") << ",gpio=none,disconnect=60" << false << true << 1;
}

void CameraBackEndTest::lostCamera()
{
    QFETCH(QString, keys);
    QFETCH(bool, pollFirst);
    QFETCH(bool, framesFirst);
    QFETCH(int, reports);
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60") + keys);
    DebugLines debug;
    TestGrabber grabber;
    QSignalSpy failures(&grabber, &VeridanFrameGrabber::cameraSignalFailed);
    grabber.initCamera(0, 320, 240);
    QVERIFY(grabber.isCameraOpen());
    if (pollFirst)
        grabber.checkCapillaroscopeTrigger();
    if (framesFirst) {
        grabber.startCapture();
        QCOMPARE(nextFrame(grabber).width, 320);
    }
    // The trace comes with each loss, reported or not, so it marks the moment from which a report
    // can be expected.
    QTRY_COMPARE_WITH_TIMEOUT(debug.count(QStringLiteral("DEZGrabber::deviceLost")), 1, loadedWait);
    if (reports > 0) {
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), reports, loadedWait);
        QVERIFY(!grabber.isCameraOpen());
    }
    // The report is queued; give it the time it would take and check that nothing came.
    QTest::qWait(200);
    QCOMPARE(failures.count(), reports);

    // Lost again in the same grabber: no second report.
    if (reports > 0) {
        // A new description makes the lost device appear again. This round both polls and
        // captures, so each condition for a report is met, and the count must still stay at 1.
        useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60") + keys);
        grabber.initCamera(0, 320, 240);
        grabber.checkCapillaroscopeTrigger();
        grabber.startCapture();
        QTRY_COMPARE_WITH_TIMEOUT(debug.count(QStringLiteral("DEZGrabber::deviceLost")), 2, loadedWait);
        QTest::qWait(200);
        QCOMPARE(failures.count(), 1);
    }
}

void CameraBackEndTest::closedStarts_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("sized");
    QTest::addColumn<QString>("message");

    // A camera without properties gives the same log line with or without a size. One that isn't
    // valid is traced as a debug line instead, and its text depends on whether a size was given.
    QTest::newRow("no properties") << ",vcd=none" << false << true << "ERROR: CAPILLAROSCOPY PROPERTIES ARE EMPTY";
    QTest::newRow("no properties, no size") << ",vcd=none" << false << false
                                            << "ERROR: CAPILLAROSCOPY PROPERTIES ARE EMPTY";
    QTest::newRow("not valid") << "" << true << true << "Error Opening DEZ";
    QTest::newRow("not valid, no size") << "" << true << false << "Error Opening Lunaris";
}

void CameraBackEndTest::closedStarts()
{
    QFETCH(QString, keys);
    QFETCH(bool, invalid);
    QFETCH(bool, sized);
    QFETCH(QString, message);
    useCamera(QStringLiteral("USB 2.0 Camera,formats=MJPG:2000x1500,fps=30") + keys);
    CameraSimulator::instance().setDeviceValid("USB 2.0 Camera", !invalid);
    DebugLines debug;
    LogLines log;
    VeridanFrameGrabber grabber;
    if (sized)
        grabber.initCamera(0, 2000, 1500);
    else
        grabber.initCamera(0);
    QVERIFY(!grabber.isCameraOpen());
    // A start that failed must not leave the requested 2000x1500 behind as the frame size.
    QCOMPARE(QSize(grabber.getFrameWidth(), grabber.getFrameHeight()), QSize(0, 0));
    if (invalid)
        QCOMPARE(debug.count(message), 1);
    else
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(message), loadedWait);
    // Capturing on a closed grabber must publish nothing.
    grabber.startCapture();
    QTRY_VERIFY_WITH_TIMEOUT(SyntheticDeviceRegistry::instance().statistics(0).setUps <= 1, loadedWait);
    QCOMPARE(grabber.publishedFrames(), quint64(0));

    // The next start opens the camera.
    if (invalid) {
        // The same grabber is used again, which shows that a failed start leaves nothing that
        // blocks the next one.
        CameraSimulator::instance().setDeviceValid("USB 2.0 Camera", true);
        grabber.initCamera(0, 2000, 1500);
        QVERIFY(grabber.isCameraOpen());
        grabber.startCapture();
        QCOMPARE(nextFrame(grabber).width, 2000);
    }
}

// 4300 is the answer whenever the camera can't give one. A missing item is passed over silently;
// an interface that throws adds one debug line.
void CameraBackEndTest::whiteBalanceTemperature_data()
{
    QTest::addColumn<int>("variant");  // 0 present, 1 item missing, 2 throws
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("failureLines");
    QTest::newRow("present") << 0 << 5100 << 0;
    QTest::newRow("item missing") << 1 << 4300 << 0;
    QTest::newRow("throws") << 2 << 4300 << 1;
}

void CameraBackEndTest::whiteBalanceTemperature()
{
    QFETCH(int, variant);
    QFETCH(int, expected);
    QFETCH(int, failureLines);
    useCamera(QStringLiteral("USB 2.0 Camera,formats=MJPG:640x480"));
    CameraSimulator &simulator = CameraSimulator::instance();
    // The value is set for all variants before the item is removed or made to fail, so 4300 can't
    // be mistaken for the camera's own reading.
    simulator.setValue("USB 2.0 Camera", Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceTemperature,
                       Vcd::interfaceRange, 5100);
    if (variant == 1)
        simulator.removeItem("USB 2.0 Camera", Vcd::itemWhiteBalance);
    if (variant == 2)
        simulator.failInterface("USB 2.0 Camera", Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceTemperature,
                                Vcd::interfaceRange);
    VeridanFrameGrabber grabber;
    // Asked before the start, the grabber has no camera yet and gives the same 4300.
    QCOMPARE(grabber.getWBTemperature(), 4300);
    grabber.initCamera(0, 640, 480);
    // Created after the start and the first call, so the count covers the one reading below.
    DebugLines debug;
    QCOMPARE(grabber.getWBTemperature(), expected);
    QCOMPARE(debug.count(QStringLiteral("FAILED TEMPERATURE VALUE")), failureLines);
}

void CameraBackEndTest::terminateAndStartAgain()
{
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60"));
    DebugLines debug;
    VeridanFrameGrabber grabber;
    grabber.initCamera(0, 320, 240);
    grabber.startCapture();
    QCOMPARE(nextFrame(grabber).width, 320);
    grabber.terminateCamera();
    QCOMPARE(debug.count(QStringLiteral("DEZ Killed")), 1);
    QVERIFY(!grabber.isCameraOpen());
    // Counted while nothing runs: a frame the camera sent before these readings and
    // published after them would make the comparison below fail on a loaded machine.
    const quint64 before = grabber.publishedFrames();
    const int framesBefore = SyntheticDeviceRegistry::instance().statistics(0).frames;

    grabber.initCamera(0, 320, 240);
    QVERIFY(grabber.isCameraOpen());
    grabber.startCapture();
    // Ten frames give a doubled connection time to show: each camera frame would then be published
    // twice and the total would pass what the camera sent.
    QTRY_VERIFY_WITH_TIMEOUT(grabber.publishedFrames() >= before + 10, loadedWait);
    grabber.stopCapture();
    // One relay, one listener, one connection: never more frames out than the camera sent.
    QVERIFY(grabber.publishedFrames() - before
            <= quint64(SyntheticDeviceRegistry::instance().statistics(0).frames - framesBefore));
    // One line for each start: the second start builds the object anew and doesn't go on with the
    // one that was ended.
    QCOMPARE(debug.count(QStringLiteral("DEZGrabber::DEZGrabber")), 2);
}

void CameraBackEndTest::contrastReachesTheFilter()
{
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:320x240,fps=60"));
    VeridanFrameGrabber grabber;
    // Set before the start, so it has to be kept until there is a filter. A contrast of 0 flattens
    // the picture to 127 in all three channels, even in the corner that is red otherwise.
    grabber.updateContrast(0);
    grabber.initCamera(0, 320, 240);
    grabber.startCapture();
    Frame frame = nextFrame(grabber);
    QCOMPARE(frame.rgbAt(0.02, 0.02), (QList<int>{127, 127, 127}));
    grabber.updateContrast(100);
    // Frames made with the old contrast may still be on their way, so new ones are fetched until
    // the corner turns red.
    QTRY_VERIFY_WITH_TIMEOUT(isRed(nextFrame(grabber).rgbAt(0.02, 0.02)), loadedWait);
}

// Goes through 200 starts and stops on one grabber. A frame is awaited in every 25th round, from
// round 0 to round 175; the other rounds stop right after starting, often before a first frame can
// arrive.
void CameraBackEndTest::manyStartsAndStops()
{
    useCamera(QStringLiteral("USB 2.0 Camera,formats=YUYV:160x120,fps=120"));
    // Nothing is counted here: the recorder keeps debug lines from being passed on, so 200 rounds
    // don't flood the output.
    DebugLines quiet;
    VeridanFrameGrabber grabber;
    for (int round = 0; round < 200; ++round) {
        grabber.initCamera(0, 160, 120);
        QVERIFY(grabber.isCameraOpen());
        grabber.startCapture();
        if (round % 25 == 0)
            QCOMPARE(nextFrame(grabber).width, 160);
        grabber.stopCapture();
        grabber.terminateCamera();
    }
    // A last full start shows that the grabber still delivers after all the rounds.
    grabber.initCamera(0, 160, 120);
    grabber.startCapture();
    QCOMPARE(nextFrame(grabber).width, 160);
}

// Kept outside the unnamed namespace so that another source file can call it. The result is that
// of qExec, where 0 means that the tests passed.
int runCameraBackEndTests(int argc, char **argv)
{
    CameraBackEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_camerabackend.moc"
