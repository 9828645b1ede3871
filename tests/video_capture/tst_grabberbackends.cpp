// Back-end choice and device set-up of the frame grabber, by device name.

#include "VideoTestFixtures.h"

#include "App/VeridanCustom.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"
#include "Video/LiveFrameProcessing.h"
#include "Video/Sources/FrameSourceSink.h"
#include "Video/VeridanFrameGrabber.h"
#include "Video/VeridanVideoHandler.h"

#include <QSettings>
#include <QWidget>
#include <QtTest>

#include <opencv2/core.hpp>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

using namespace VideoTest;

namespace {

// Positions in the device list below.
enum Device { UsbCamera, HdmiPlus, Hdmi4kPlus, ProCapture4k, Inogeni, Scope, GeneralUvc,
              // The order must follow the entries of allDevices, because these values are passed
              // as device numbers to initCamera and DirectShowCapture. Scope, for example, is 5
              // and means the sixth entry, "Venolux".
              Lumiscan, OtherCamera };

// Semicolons separate the devices, and the adjacent literals join into one string. Adding an entry
// also means extending the enum at the same position and raising the count that init() checks.
const QString allDevices = QStringLiteral(
    "USB 2.0 Camera,formats=MJPG:1280x720,vcd=none;"  // ends closed: no camera properties
    "USB Capture HDMI+,formats=YUYV:1920x1080/1280x720,fps=60;"
    "USB Capture HDMI 4K+,formats=YUYV:1920x1080/1280x720;"
    "Video (00 Pro Capture HDMI 4K),formats=YUYV:1920x1080;"
    "2A34-INOGENI 4K2USB3,formats=MJPG:1920x1080+YUYV:1920x1080;"
    "Venolux,formats=MJPG:2000x1500/1280x720+YUYV:2000x1500/1280x720;"
    "GENERAL - UVC,formats=MJPG:1280x720/640x480+YUYV:1280x720/640x480;"
    "Lumiscan,formats=MJPG:1280x720+YUYV:1280x720;"
    "Synthetic Camera,formats=YUYV:640x480+MJPG:1280x720");

// Reads back the three stored values in the order writeDeviceGroup() takes them, so the two can be
// compared as lists. A missing key comes back as an empty string.
QStringList deviceGroup()
{
    // The store is opened afresh on each call and destroyed on return, which is why the group is
    // never ended explicitly.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    return {store->value(QStringLiteral("Device Name")).toString(),
            store->value(QStringLiteral("Frame_Width")).toString(),
            store->value(QStringLiteral("Frame_Height")).toString()};
}

// Puts known marker values into the settings, so a test can tell whether initCamera() overwrote
// them. A list with fewer than three entries stores empty strings for the rest, because value()
// tolerates a missing index.
void writeDeviceGroup(const QStringList &values)
{
    // Destroying the QSettings object at the end of the function writes out pending changes, so
    // the next store opened sees them.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    store->setValue(QStringLiteral("Device Name"), values.value(0));
    store->setValue(QStringLiteral("Frame_Width"), values.value(1));
    store->setValue(QStringLiteral("Frame_Height"), values.value(2));
}

// A camera-library camera that opens, as the real library would.
class OpeningCamera : public FrameSource
{
public:
    std::vector<Format> formats() override { return {}; }
    // The assignment is intended: it marks the camera open and returns true in one step.
    bool open(const Format &) override { return opened = true; }
    Format format() const override { return Format(); }
    bool start(FrameSourceSink &) override { return opened; }
    void stop() override {}
    void close() override { opened = false; }
    std::vector<Control> controls() override { return {}; }
    bool setControl(uint32_t, int32_t) override { return false; }
    bool control(uint32_t, int32_t &) override { return false; }
    // Goes with openCameraKeepsItsSetUp(), which expects later initCamera() calls to change
    // nothing while this camera is open.
    bool keepsSetUp() const override { return true; }

private:
    bool opened = false;
};

class OpeningCameraGrabber : public VeridanFrameGrabber
{
protected:
    std::unique_ptr<FrameSource> makeSource(BackEnd kind) override
    {
        // Only the camera library is replaced. Other kinds still get the base class's sources, so
        // if a later initCamera() did switch back ends, it would open the device for real and the
        // test would notice.
        if (kind == CameraLibrary)
            return std::make_unique<OpeningCamera>();
        return VeridanFrameGrabber::makeSource(kind);
    }
};

// A source the grabber knows only through the interface: it records the grabber's calls and
// hands over grey frames, at each read or from a thread of its own.
class ScriptedSource : public FrameSource
{
public:
    // Must be a level that the contrast table changes. Otherwise the rows where the grabber
    // applies the contrast would look the same as those where the source does.
    static constexpr uchar grey = 100;

    // With callsBack the frames come from the source's own thread, otherwise from read(). With
    // adjusts the source claims to apply the picture settings itself.
    ScriptedSource(bool callsBack, bool adjusts) : callsBack(callsBack), adjusts(adjusts) {}
    // Joins the thread even when stop() was not called: destroying a joinable std::thread ends the
    // program, and the thread reads members of this object.
    ~ScriptedSource() override { stopThread(); }

    std::vector<Format> formats() override { return {}; }
    // Accepts whatever size is asked for and prepares one grey frame that is handed over again and
    // again. At 64x48 that is 64 * 48 * 3 = 9216 bytes.
    bool open(const Format &wanted) override
    {
        record(QStringLiteral("open %1x%2").arg(wanted.width).arg(wanted.height));
        taken = wanted;
        // The casts come before the multiplication so that a large size cannot overflow int.
        frame.assign(size_t(wanted.width) * size_t(wanted.height) * 3, grey);
        return true;
    }
    Format format() const override { return taken; }
    // The order matters in callback mode: the thread dereferences target without a null check and
    // leaves its loop as soon as running is false, so both are set before the thread is created.
    bool start(FrameSourceSink &sink) override
    {
        record(QStringLiteral("start"));
        target = &sink;
        if (callsBack) {
            running = true;
            // The thread reads frame and taken without a lock. That works because open() fills
            // them before the start, and stop() joins the thread before anything else may change
            // them.
            thread = std::thread([this] {
                while (running) {
                    target.load()->frameArrived(frame.data(), taken.width, taken.height);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        return true;
    }
    // The thread is joined before target is cleared. The other way round, the thread could load a
    // null pointer and call through it.
    void stop() override
    {
        record(QStringLiteral("stop"));
        stopThread();
        target = nullptr;
    }
    void close() override { record(QStringLiteral("close")); }
    std::vector<Control> controls() override { return {}; }
    bool setControl(uint32_t, int32_t) override { return false; }
    bool control(uint32_t, int32_t &) override { return false; }

    // In callback mode this hands over nothing, so each frame comes from one place only.
    std::chrono::milliseconds read() override
    {
        // Loaded once into a local, so the null check and the calls use the same pointer even if
        // stop() clears target in between.
        FrameSourceSink *sink = target;
        if (!callsBack && sink && sink->readyForFrame())
            sink->frameArrived(frame.data(), taken.width, taken.height);
        return std::chrono::milliseconds(1);
    }
    // Does nothing but leave a mark, so that the test can check that it comes after stop() and
    // before close().
    void endReading() override { record(QStringLiteral("end reading")); }
    // Returning true says that the source applies the contrast itself. The frames stay grey all
    // the same, so a changed level in such a row would mean that the grabber had applied it too.
    bool setPicture(const Picture &) override { return adjusts; }

    // The device goes while started, told twice as a flaky device may.
    void loseDevice()
    {
        // There is no null check, so this may be called only between start() and stop().
        FrameSourceSink *sink = target;
        sink->deviceLost();
        sink->deviceLost();
    }
    // Returns a copy made under the lock, so the list can be read while another thread is
    // recording a call.
    QStringList calls() const
    {
        std::lock_guard<std::mutex> guard(callLock);
        return recorded;
    }

private:
    void record(const QString &call)
    {
        std::lock_guard<std::mutex> guard(callLock);
        recorded << call;
    }
    // Can run twice, from stop() and again from the destructor: after the first join the thread is
    // no longer joinable. It also does nothing harmful when read() delivers the frames and no
    // thread was ever started.
    void stopThread()
    {
        // Cleared before the join, because the loop ends on nothing else and the join would wait
        // forever.
        running = false;
        if (thread.joinable())
            thread.join();
    }

    const bool callsBack;
    const bool adjusts;
    Format taken;
    std::vector<uchar> frame;
    // Atomic because start() and stop() write it while the source's own thread, read() or
    // loseDevice() may be loading it.
    std::atomic<FrameSourceSink *> target{nullptr};
    std::atomic<bool> running{false};
    std::thread thread;
    // Mutable so that the const calls() can lock it.
    mutable std::mutex callLock;
    QStringList recorded;
};

// Supplies a ScriptedSource whatever back end is asked for, so the choice made from the device
// name has no influence on which source is driven.
class ScriptedGrabber : public VeridanFrameGrabber
{
public:
    ScriptedGrabber(bool callsBack, bool adjusts) : callsBack(callsBack), adjusts(adjusts) {}
    // Points to the source made last, without owning it. The test still calls it after
    // terminateCamera(), so the grabber has to keep the source object until then.
    ScriptedSource *scripted = nullptr;

protected:
    std::unique_ptr<FrameSource> makeSource(BackEnd) override
    {
        auto made = std::make_unique<ScriptedSource>(callsBack, adjusts);
        // The pointer is taken before the return, which moves ownership to the caller and leaves
        // made empty.
        scripted = made.get();
        return made;
    }

private:
    const bool callsBack;
    const bool adjusts;
};

} // namespace

// Qt Test runs each private slot as a test, except that init() runs before each test and each data
// row, and a slot ending in _data fills the table for the test of the same name.
class GrabberBackEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void choosesBackEnd_data();
    void choosesBackEnd();
    void openCameraKeepsItsSetUp();
    void selectableResolution_data();
    void selectableResolution();
    void propertiesWindowMessage_data();
    void propertiesWindowMessage();
    void cardGetsTheSettings();
    void cardStartFailureIsShown();
    void cardFramesThroughTheGrabber();
    void failureIsMutedOnAFreshGrabber();
    void earlierGrabberLeavesTheDeviceToItsSuccessor();
    void frameWaitingWhileItsDeviceClosesIsDeliveredWhole();
    void anySourceThroughTheInterface_data();
    void anySourceThroughTheInterface();
};

// Gives each row the same starting point: the nine devices, set-up counts at zero and marker
// values in the settings. The counts belong to a shared registry, so without the reset they would
// carry over from one row to the next. If the check fails, Qt Test skips the test itself.
void GrabberBackEndTest::init()
{
    QCOMPARE(useSyntheticDevices(allDevices), 9);
    SyntheticDeviceRegistry::instance().resetStatistics();
    writeDeviceGroup({QStringLiteral("before"), QStringLiteral("1"), QStringLiteral("2")});
}

// Expected back ends are numbers: 0 is a device opened through DirectShowCapture, 1 the camera
// library and 2 the capture card. The column "written" tells whether initCamera() stores the
// device name and size. The column "frameTime" is compared only in rows with back end 0; elsewhere
// its 0 is a filler.
void GrabberBackEndTest::choosesBackEnd_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("sized");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("afterCard");
    QTest::addColumn<int>("backEnd");
    QTest::addColumn<QSize>("taken");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("frameTime");

    // A default QSize is invalid, but these rows have "sized" false, so it is never passed on.
    const QSize none;
    // Frame times count units of 100 ns, cut to whole numbers: 10,000,000 / 60 gives 166666 and
    // 10,000,000 / 30 gives 333333.
    const int rate60 = 166666;
    const int rate30 = 333333;
    // initCamera(device)
    QTest::newRow("usb camera") << int(UsbCamera) << false << none << false << 1 << QSize(0, 0)
                                << true << 0;
    QTest::newRow("hdmi+") << int(HdmiPlus) << false << none << false << 0 << QSize(1920, 1080)
                           << true << rate60;
    // The device lists no format above 1920x1080, yet 3840x2160 is expected: with back end 2 the
    // size goes to the card object, not to the listed formats.
    QTest::newRow("hdmi 4k+") << int(Hdmi4kPlus) << false << none << false << 2
                              << QSize(3840, 2160) << true << 0;
    QTest::newRow("pro capture 4k") << int(ProCapture4k) << false << none << false << 2
                                    << QSize(3840, 2160) << true << 0;
    QTest::newRow("inogeni") << int(Inogeni) << false << none << false << 0 << QSize(1920, 1080)
                             << true << rate60;
    QTest::newRow("scope") << int(Scope) << false << none << false << 0 << QSize(2000, 1500)
                           << true << 0;
    QTest::newRow("general uvc") << int(GeneralUvc) << false << none << false << 0
                                 << QSize(1280, 720) << true << 0;
    QTest::newRow("lumiscan") << int(Lumiscan) << false << none << false << 0 << QSize(1280, 720)
                              << true << 0;
    // Without a requested size this device keeps its first listed format, 640x480, although it
    // also offers 1280x720.
    QTest::newRow("other, own size") << int(OtherCamera) << false << none << false << 0
                                     << QSize(640, 480) << true << 0;
    // initCamera(device, width, height)
    QTest::newRow("sized usb camera") << int(UsbCamera) << true << QSize(1920, 1080) << false << 1
                                      << QSize(0, 0) << true << 0;
    // The same device goes to back end 0 in the next row. Here the grabber was set up on the card
    // at width 3840 beforehand and 3840 is requested again, and the card is expected.
    QTest::newRow("sized hdmi+ after 3840") << int(HdmiPlus) << true << QSize(3840, 2160) << true
                                            << 2 << QSize(3840, 2160) << true << 0;
    QTest::newRow("sized hdmi+") << int(HdmiPlus) << true << QSize(1280, 720) << false << 0
                                 << QSize(1280, 720) << true << rate60;
    // Read this together with "sized 4k+ at 1920": one device, two widths, two back ends. The
    // height of 1600 shows that the card is chosen without the full 3840x2160 and gets the height
    // as requested.
    QTest::newRow("sized 4k+ at 3840") << int(Hdmi4kPlus) << true << QSize(3840, 1600) << false
                                       << 2 << QSize(3840, 1600) << true << 0;
    QTest::newRow("sized pro 4k at 3840") << int(ProCapture4k) << true << QSize(3840, 2160)
                                          << false << 2 << QSize(3840, 2160) << true << 0;
    QTest::newRow("sized 4k+ at 1920") << int(Hdmi4kPlus) << true << QSize(1920, 1080) << false
                                       << 0 << QSize(1920, 1080) << true << rate60;
    QTest::newRow("sized scope") << int(Scope) << true << QSize(1280, 720) << false << 0
                                 << QSize(1280, 720) << true << rate30;
    QTest::newRow("sized general uvc") << int(GeneralUvc) << true << QSize(640, 480) << false
                                       << 0 << QSize(640, 480) << true << rate30;
    // The one row that must leave the settings alone, so the marker values are expected
    // afterwards. The same device without a requested size does store its name and size.
    QTest::newRow("sized other") << int(OtherCamera) << true << QSize(1280, 720) << false << 0
                                 << QSize(1280, 720) << false << rate60;
}

void GrabberBackEndTest::choosesBackEnd()
{
    QFETCH(int, device);
    QFETCH(bool, sized);
    QFETCH(QSize, requested);
    QFETCH(bool, afterCard);
    QFETCH(int, backEnd);
    QFETCH(QSize, taken);
    QFETCH(bool, written);
    QFETCH(int, frameTime);

    // The grabber takes ownership; the plain pointer is kept to look at the fake card and is valid
    // as long as the grabber lives.
    auto *card = new FakeCard;
    VeridanFrameGrabber grabber{std::unique_ptr<MagewellVideoCapture>(card)};
    if (afterCard) {
        grabber.initCamera(Hdmi4kPlus);
        QCOMPARE(grabber.getFrameWidth(), 3840);
    }
    // The set-up just above may have stored its own device, so the markers are written again. What
    // is read later then comes from the call under test.
    writeDeviceGroup({QStringLiteral("before"), QStringLiteral("1"), QStringLiteral("2")});
    // With afterCard the card has been started before, so the check below compares against this
    // count and not against zero.
    const int startsBefore = card->starts;

    if (sized)
        grabber.initCamera(device, requested.width(), requested.height());
    else
        grabber.initCamera(device);

    QCOMPARE(grabber.backEndInUse(), backEnd);
    QCOMPARE(QSize(grabber.getFrameWidth(), grabber.getFrameHeight()), taken);
    const QString name = QString::fromUtf8(DirectShowCapture::instance().captureDeviceName(device));
    QCOMPARE(grabber.getDeviceName(), name);
    // A camera that ends closed still has its name stored, with the size it reports: for "usb
    // camera" the expected group is "USB 2.0 Camera", "0", "0".
    const QStringList expectedGroup =
        written ? QStringList{name, QString::number(taken.width()), QString::number(taken.height())}
                : QStringList{QStringLiteral("before"), QStringLiteral("1"), QStringLiteral("2")};
    QCOMPARE(deviceGroup(), expectedGroup);
    // Holds for each back end here: isCameraOpen() stays false even when the card or a DirectShow
    // device is running.
    QVERIFY(!grabber.isCameraOpen());

    if (backEnd == 2) {
        // Exactly one more start: a set-up that started the card twice would fail here.
        QCOMPARE(card->starts.load(), startsBefore + 1);
        QCOMPARE(QSize(card->startWidth, card->startHeight), taken);
    } else {
        QCOMPARE(card->starts.load(), startsBefore);
    }
    DirectShowCapture &layer = DirectShowCapture::instance();
    // Compared in both directions, so a device left open by mistake with back end 1 or 2 fails as
    // well.
    QCOMPARE(layer.isCaptureDeviceOpen(device), backEnd == 0);
    if (backEnd == 0) {
        QCOMPARE(layer.captureWidth(device), taken.width());
        QCOMPARE(layer.captureHeight(device), taken.height());
        const SyntheticDeviceRegistry::Statistics statistics =
            SyntheticDeviceRegistry::instance().statistics(device);
        // The size and the frame time have to be settled in a single set-up, not by opening the
        // device and then setting it up again.
        QCOMPARE(statistics.setUps, 1);
        QCOMPARE(statistics.frameTime100ns, frameTime);
    }
}

void GrabberBackEndTest::openCameraKeepsItsSetUp()
{
    OpeningCameraGrabber grabber;
    grabber.initCamera(UsbCamera);
    QVERIFY(grabber.isCameraOpen());
    QCOMPARE(grabber.backEndInUse(), 1);
    // Written after the first initCamera(), which may store its own values, so any later change
    // comes from the two calls that follow.
    writeDeviceGroup({QStringLiteral("kept"), QStringLiteral("3"), QStringLiteral("4")});

    // Both forms of initCamera() are tried with devices that would otherwise use back end 0. Back
    // end, name, device state and settings must all stay as they were.
    grabber.initCamera(HdmiPlus);
    grabber.initCamera(OtherCamera, 640, 480);
    QCOMPARE(grabber.backEndInUse(), 1);
    QCOMPARE(grabber.getDeviceName(), QStringLiteral("USB 2.0 Camera"));
    QVERIFY(!DirectShowCapture::instance().isCaptureDeviceOpen(HdmiPlus));
    QCOMPARE(deviceGroup(), (QStringList{QStringLiteral("kept"), QStringLiteral("3"),
                                         QStringLiteral("4")}));
    grabber.terminateCamera();
    QVERIFY(!grabber.isCameraOpen());
}

void GrabberBackEndTest::selectableResolution_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("selectable");

    QTest::newRow("card") << QStringLiteral("USB Capture HDMI 4K+") << QSize() << true;
    QTest::newRow("camera library") << QStringLiteral("USB 2.0 Camera") << QSize() << false;
    // This device offers the same three sizes as the next row but is expected to refuse the
    // choice, so the formats alone do not decide it.
    QTest::newRow("general uvc with HD sizes")
        << QStringLiteral("GENERAL - UVC,formats=MJPG:3840x2160/1920x1080/1280x720")
        << QSize(1280, 720) << false;
    QTest::newRow("all three HD sizes")
        << QStringLiteral("Synthetic Camera,formats=YUYV:3840x2160/1920x1080/1280x720")
        << QSize(1280, 720) << true;
    // Compared with the row above just 3840x2160 is gone, which shows that this size is needed for
    // the choice to be offered.
    QTest::newRow("no 3840 x 2160")
        << QStringLiteral("Synthetic Camera,formats=YUYV:1920x1080/1280x720")
        << QSize(1280, 720) << false;
}

void GrabberBackEndTest::selectableResolution()
{
    QFETCH(QString, devices);
    QFETCH(QSize, requested);
    QFETCH(bool, selectable);

    // Replaces the nine devices, so device 0 is the one from this row; init() restores the full
    // list before the next row.
    useSyntheticDevices(devices);
    VeridanFrameGrabber grabber{std::make_unique<FakeCard>()};
    // A default QSize is -1 x -1 and therefore invalid, which selects the form of initCamera()
    // without a size.
    if (requested.isValid())
        grabber.initCamera(0, requested.width(), requested.height());
    else
        grabber.initCamera(0);
    QCOMPARE(grabber.hasSelectableResolution(), selectable);
}

void GrabberBackEndTest::propertiesWindowMessage_data()
{
    QTest::addColumn<int>("device");
    QTest::newRow("camera library") << int(UsbCamera);
    QTest::newRow("capture card") << int(Hdmi4kPlus);
}

void GrabberBackEndTest::propertiesWindowMessage()
{
    QFETCH(int, device);
    VeridanFrameGrabber grabber{std::make_unique<FakeCard>()};
    grabber.initCamera(device);
    QWidget parent;
    // Has to exist before the call below, since a modal message box would hold up the test until
    // somebody closed it.
    MessageBoxCloser closer;
    grabber.showDeviceProperties(int(parent.winId()));
    // The whole list is compared, so a second message would fail the test too.
    QCOMPARE(closer.texts,
             QStringList{QStringLiteral(
                 "VERIDAN|Properties window is not available for the selected device.")});
}

void GrabberBackEndTest::cardGetsTheSettings()
{
    auto *card = new FakeCard;
    VeridanFrameGrabber grabber{std::unique_ptr<MagewellVideoCapture>(card)};
    // Set before there is a running card: the grabber has to remember these values and pass them
    // on once initCamera() has started it.
    grabber.updateContrast(120);
    grabber.updateBValue(7);
    grabber.initCamera(Hdmi4kPlus);
    grabber.updateContrast(130);
    grabber.updateBValue(-5);
    grabber.setHorizontalFlip(true);
    grabber.setVerticalFlip(true);
    // The exact list fixes the order as well as the values: the start comes first, then the
    // remembered contrast and brightness once each, then each later change as it is made.
    QCOMPARE(card->setterCalls(),
             (QStringList{QStringLiteral("start USB Capture HDMI 4K+ 3840x2160"),
                          QStringLiteral("contrast 120"), QStringLiteral("brightness 7"),
                          QStringLiteral("contrast 130"), QStringLiteral("brightness -5"),
                          QStringLiteral("mirror 1"), QStringLiteral("flip 1")}));
}

void GrabberBackEndTest::cardStartFailureIsShown()
{
    VeridanFrameGrabber grabber; // the system's own card object: the device is no card channel
    MessageBoxCloser closer;
    grabber.initCamera(ProCapture4k);
    // The failed start does not make the grabber fall back to another back end.
    QCOMPARE(grabber.backEndInUse(), 2);
    QCOMPARE(closer.texts,
             QStringList{QStringLiteral("VERIDAN|ERROR: Failed to initialize the Magewell Capture "
                                        "Device. Please make sure that the device is not active "
                                        "in another application.")});
}

// A synthetic USB card through the real back end, the grabber and the controller: the first
// frame already has the grabber's contrast and brightness (not the card object's own
// brightness of 100), and with the mirror on each frame is the test picture mirrored and
// scaled by 160 / 130.
void GrabberBackEndTest::cardFramesThroughTheGrabber()
{
    // The width of 3840 matters: at 1920 this device name would be set up through back end 0 and
    // the card would not be used.
    constexpr int width = 3840;
    constexpr int height = 160;
    QCOMPARE(useSyntheticDevices(QStringLiteral("USB Capture HDMI 4K+,formats=YUYV:3840x160,fps=60,card=usb,"
                                                "cardformats=BGR")),
             1);
    auto *grabber = new VeridanFrameGrabber;
    auto *controller = new VeridanVideoHandler(grabber);
    cv::Mat first;
    cv::Mat last;
    // The signal carries just a pointer, so the size comes from the constants above. The frame is
    // cloned because a cv::Mat built on a pointer does not copy the pixels, and the buffer is not
    // the test's to keep.
    QObject::connect(controller, &VeridanVideoHandler::updateVideoSignal, controller, [&](uchar *frame) {
        last = cv::Mat(height, width, CV_8UC3, frame).clone();
        // This shares the pixels with last, which does no harm: the next frame gives last a new
        // clone and leaves first untouched.
        if (first.empty())
            first = last;
    });
    grabber->updateContrast(130);
    controller->initCamera(0, width, height);
    QCOMPARE(grabber->backEndInUse(), 2);
    controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(!first.empty(), 20000);
    const double alpha = 160.0 / 130.0;
    // 128 * 160 / 130 is 157.5, rounded to 158, so levels from 156 to 160 pass.
    const int grey = int(std::lround(128 * alpha));
    QVERIFY(std::abs(first.at<cv::Vec3b>(height / 4, width / 2)[1] - grey) <= 2);

    grabber->setHorizontalFlip(true);
    // Red top-right: the mirror has reached the frames.
    QTRY_VERIFY_WITH_TIMEOUT(last.at<cv::Vec3b>(4, width - 8)[0] > 200 && last.at<cv::Vec3b>(4, width - 8)[1] < 50,
                             20000);
    const cv::Mat frame = last.clone();
    // The picture carries its frame number as 32 cells across the middle row, highest bit first.
    // Each cell is 3840 / 32 = 120 pixels wide and is sampled at its centre. Because of the mirror
    // the columns are counted from the right edge: bit 0 is read at 3839 - 60 = 3779 and bit 31 at
    // 3839 - 3780 = 59.
    uint32_t n = 0;
    for (int bit = 0; bit < 32; ++bit)
        n = (n << 1) | (frame.at<cv::Vec3b>(height / 2, width - 1 - (2 * bit + 1) * width / 64)[1] > 200 ? 1u : 0u);
    // With the number known, the same picture is drawn again, then mirrored and scaled as the
    // frame should have been. convertTo rounds and limits to 255, so bright areas saturate instead
    // of wrapping round.
    cv::Mat expected(height, width, CV_8UC3);
    SyntheticFrameGenerator::drawPicture(n, width, height, expected.data);
    cv::flip(expected, expected, 1);
    expected.convertTo(expected, CV_8U, alpha, 0);
    cv::Mat difference;
    cv::absdiff(frame, expected, difference);
    double largest = 0;
    // minMaxLoc needs a single channel, so the three colour channels are laid out as one; the
    // largest difference then covers every colour value of the frame.
    cv::minMaxLoc(difference.reshape(1), nullptr, &largest);
    QVERIFY2(largest <= 2, qPrintable(QStringLiteral("frame %1 differs by %2").arg(n).arg(largest)));

    // The thread is stopped first, then any deletions it left posted are carried out, and the
    // controller goes last. No event loop runs in between that would handle those deletions.
    controller->stopCameraThread();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete controller;
}

void GrabberBackEndTest::failureIsMutedOnAFreshGrabber()
{
    VeridanFrameGrabber grabber{std::make_unique<FakeCard>()};
    // The grabber has not been set up or started, and in that state reported failures must not
    // reach the receivers, however often they come.
    QSignalSpy failures(&grabber, &VeridanFrameGrabber::cameraSignalFailed);
    grabber.cameraCAPFailed();
    grabber.cameraCAPFailed();
    QCOMPARE(failures.count(), 0);
}

// A grabber whose thread did not end in time lives on until its run loop ends, while the
// next grabber sets the same device up again: its thread stops polling the slot that is no
// longer its own, and deleting it closes its own set-up, not the successor's.
void GrabberBackEndTest::earlierGrabberLeavesTheDeviceToItsSuccessor()
{
    DirectShowCapture &layer = DirectShowCapture::instance();
    auto earlier = std::make_unique<VeridanFrameGrabber>(std::make_unique<FakeCard>());
    std::atomic<int> earlierLost{0};
    // Connected without a receiver object, the lambda runs on whichever thread emits the signal,
    // which is why the counter is atomic.
    connect(earlier.get(), &VeridanFrameGrabber::cameraSignalFailed, [&earlierLost] { ++earlierLost; });
    earlier->initCamera(OtherCamera, 640, 480);
    QVERIFY(layer.isCaptureDeviceOpen(OtherCamera));
    earlier->start();
    earlier->startCapture();
    // Waits until the run loop has really handled a frame, so it is known to be polling the device
    // when the next grabber takes over.
    QTRY_VERIFY(earlier->publishedFrames() > 0);
    // As the controller leaves a grabber: its delivery ended, its run loop still going.
    earlier->stopDelivery();

    VeridanFrameGrabber later{std::make_unique<FakeCard>()};
    later.initCamera(OtherCamera, 640, 480);
    QVERIFY(layer.isCaptureDeviceOpen(OtherCamera));
    // One set-up for each grabber: the second really did set the device up again and did not just
    // find it open.
    QCOMPARE(SyntheticDeviceRegistry::instance().statistics(OtherCamera).setUps, 2);
    // The earlier grabber learns that the slot is no longer its own and reports the loss.
    QTRY_COMPARE(earlierLost.load(), 1);

    earlier->stopCapture();
    earlier->stopThread();
    // The thread must have ended before reset() deletes the grabber it runs in.
    QVERIFY(earlier->wait(10000));
    earlier.reset();
    // The point of the test: deleting the earlier grabber must leave the successor's set-up open
    // and at its size. Only the successor's own terminateCamera() closes it.
    QVERIFY(layer.isCaptureDeviceOpen(OtherCamera));
    QCOMPARE(layer.captureWidth(OtherCamera), 640);
    later.terminateCamera();
    QVERIFY(!layer.isCaptureDeviceOpen(OtherCamera));
}

// The run loop took a frame that waits for the delivery thread while the next grabber sets
// the same device up, which closes the earlier set-up and frees its buffers: when the delivery
// thread gets to the frame, it reads the grabber's own copy, the picture as the device sent it.
void GrabberBackEndTest::frameWaitingWhileItsDeviceClosesIsDeliveredWhole()
{
    constexpr int width = 640;
    constexpr int height = 480;
    auto earlier = std::make_unique<VeridanFrameGrabber>(std::make_unique<FakeCard>());
    earlier->initCamera(OtherCamera, width, height);
    earlier->start();
    earlier->startCapture();
    QTRY_VERIFY(earlier->publishedFrames() > 0);
    // The delivery thread held off, as a loaded machine may: the next frame stays waiting.
    earlier->stopDelivery();
    // With delivery ended nobody takes the frame, so once this is true it goes on waiting while
    // the second grabber sets the device up.
    QTRY_VERIFY(earlier->isFrameWaiting());

    VeridanFrameGrabber later{std::make_unique<FakeCard>()};
    later.initCamera(OtherCamera, width, height);
    QCOMPARE(SyntheticDeviceRegistry::instance().statistics(OtherCamera).setUps, 2);
    // Taken before delivery restarts, so the rise awaited below can come only from frames
    // delivered after the earlier set-up was closed.
    const quint64 published = earlier->publishedFrames();
    earlier->startCapture(); // the delivery thread again, with the frame still waiting
    QTRY_VERIFY(earlier->publishedFrames() > published);

    std::vector<uchar> frame;
    int frameWidth = 0;
    int frameHeight = 0;
    QVERIFY(earlier->takeFrame(frame, frameWidth, frameHeight));
    QCOMPARE(QSize(frameWidth, frameHeight), QSize(width, height));
    // Wraps the vector without copying, so frame must stay unchanged while taken is in use.
    const cv::Mat taken(height, width, CV_8UC3, frame.data());
    // The frame number is read as in cardFramesThroughTheGrabber(), but from the left, as nothing
    // is mirrored: cells are 640 / 32 = 20 pixels wide, so the columns are 10, 30 and so on up to
    // 630. The contrast is unchanged too, so the threshold is 128.
    uint32_t n = 0;
    for (int bit = 0; bit < 32; ++bit)
        n = (n << 1) | (taken.at<cv::Vec3b>(height / 2, (2 * bit + 1) * width / 64)[1] > 128 ? 1u : 0u);
    cv::Mat expected(height, width, CV_8UC3);
    SyntheticFrameGenerator::drawPicture(n, width, height, expected.data);
    cv::Mat difference;
    cv::absdiff(taken, expected, difference);
    // The device's 640x480 format is YUYV, in which two neighbouring pixels share their colour
    // samples, so single pixels at colour edges may differ widely. The mean allows for that but
    // still catches a torn or overwritten picture. Without reshape(1) the [0] would cover the
    // first channel alone.
    const double meanDifference = cv::mean(difference.reshape(1))[0];
    QVERIFY2(meanDifference <= 4, qPrintable(QStringLiteral("frame %1 differs by %2 on average")
                                                 .arg(n)
                                                 .arg(meanDifference)));

    earlier->stopCapture();
    earlier->stopThread();
    QVERIFY(earlier->wait(10000));
    earlier.reset();
    later.terminateCamera();
}

// The two flags are independent, so the four rows cover each way of delivering frames with each
// answer to who applies the contrast.
void GrabberBackEndTest::anySourceThroughTheInterface_data()
{
    QTest::addColumn<bool>("callsBack");
    QTest::addColumn<bool>("adjusts");
    QTest::newRow("read, leaves the picture") << false << false;
    QTest::newRow("read, adjusts it itself") << false << true;
    QTest::newRow("calls back, leaves the picture") << true << false;
    QTest::newRow("calls back, adjusts it itself") << true << true;
}

// The grabber drives a source of a kind it has never heard of through the interface alone:
// set-up at the size chosen for the device, start, frames with the contrast applied by
// whoever the source says applies it, stop, the end of reading, close, and a loss told once.
void GrabberBackEndTest::anySourceThroughTheInterface()
{
    QFETCH(bool, callsBack);
    QFETCH(bool, adjusts);
    constexpr int width = 64;
    constexpr int height = 48;
    ScriptedGrabber grabber(callsBack, adjusts);
    QSignalSpy failures(&grabber, &VeridanFrameGrabber::cameraSignalFailed);
    // Set before initCamera(), so the very first frame must already have the contrast.
    grabber.updateContrast(130);
    grabber.initCamera(OtherCamera, width, height);
    QVERIFY(grabber.scripted);
    QCOMPARE(QSize(grabber.getFrameWidth(), grabber.getFrameHeight()), QSize(width, height));
    grabber.start();
    grabber.startCapture();
    QTRY_VERIFY(grabber.publishedFrames() > 0);

    std::vector<uchar> frame;
    int frameWidth = 0;
    int frameHeight = 0;
    QVERIFY(grabber.takeFrame(frame, frameWidth, frameHeight));
    QCOMPARE(QSize(frameWidth, frameHeight), QSize(width, height));
    // If the source adjusts the picture, its grey must pass through unchanged; if not, the grabber
    // must have applied its own table exactly once.
    const int expected = adjusts ? ScriptedSource::grey
                                 : LiveFrameProcessing::contrastTable(130, 0)[ScriptedSource::grey];
    // Samples the first colour value of the middle pixel: 24 * 64 * 3 + 3 * 64 / 2 = 4704, which
    // is row 24, column 32. The width must be even for the second term to land on the start of a
    // pixel.
    QCOMPARE(int(frame[size_t(height / 2) * width * 3 + 3 * width / 2]), expected);

    // Comes before stopCapture(), because stop() clears the sink that loseDevice() calls through.
    grabber.scripted->loseDevice();
    QTRY_COMPARE(failures.count(), 1);

    grabber.stopCapture();
    grabber.stopThread();
    QVERIFY(grabber.wait(10000));
    grabber.terminateCamera();
    // Compared after the thread has ended and the device is closed. The exact list also shows that
    // the loss did not lead to a second open or start.
    QCOMPARE(grabber.scripted->calls(),
             (QStringList{QStringLiteral("open 64x48"), QStringLiteral("start"), QStringLiteral("stop"),
                          QStringLiteral("end reading"), QStringLiteral("close")}));
    // Checked again at the end, because stopping and closing after the loss must not report
    // another failure.
    QCOMPARE(failures.count(), 1);
}

// Returns the number of failed tests, so 0 means success. The application object has to exist
// already, since propertiesWindowMessage() creates a QWidget.
int runGrabberBackEndTests(int argc, char **argv)
{
    GrabberBackEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_grabberbackends.moc"
