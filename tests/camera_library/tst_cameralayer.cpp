// The camera layer over the capture layer's synthetic devices, the simulator's tree and the
// contrast filter.

#include "CameraLibraryFixtures.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/CameraSimulator.h"
#include "Platform/CameraLibrary/Grabber.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Video/LibraryCameras/DEZContrast.h"
#include "Video/LibraryCameras/ToneAdjusters.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cstring>

using namespace CameraLib;
using namespace CameraLibraryTest;

namespace {

// Counts frames on the acquisition thread and keeps the first buffer locked when asked.
class CountingListener : public GrabberListener
{
public:
    // The counter goes up before held is assigned, so a test that waits on frames must stop the
    // grabber before it reads held or heldStart, neither of which is atomic.
    void frameReady(Grabber &, std::shared_ptr<MemBuffer> buffer, unsigned long) override
    {
        ++frames;
        if (holdFirst && !held) {
            // The lock comes before the copy, so the grabber cannot refill the buffer while its
            // first bytes are being saved.
            buffer->lock();
            held = buffer;
            // 64 bytes cover the first 21 pixels of the top row in RGB24, with one byte over.
            std::memcpy(heldStart, buffer->getPtr(), sizeof heldStart);
        }
    }
    void deviceLost(Grabber &) override { ++losses; }

    std::atomic<int> frames{0};
    std::atomic<int> losses{0};
    bool holdFirst = false;
    // The shared pointer keeps the buffer alive; the lock is separate and has to be given back
    // with unlock().
    std::shared_ptr<MemBuffer> held;
    uint8_t heldStart[64] = {};
};

} // namespace

class CameraLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formatNames_data();
    void formatNames();
    void framesReachTheSinkUpright();
    void lockedBufferIsNeverRefilled();
    void lossIsReportedOnce();
    void simulatorTree_data();
    void simulatorTree();
    void simulatorRecordsAndRefuses();
    void libraryIsCounted();
    void contrastRule_data();
    void contrastRule();
    void contrastOffAndRefusal();
    void contrastOnRgb32FramesFromTheCamera();
    void toneAdjusters_data();
    void toneAdjusters();
};

// QtTest calls this before each test function and again before each data row, so changes scripted
// for one row do not reach the next.
void CameraLayerTest::init()
{
    CameraSimulator::instance().reset();
}

void CameraLayerTest::formatNames_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("expected");

    // The native names come first, in device order. Each size is then offered again as RGB24 and
    // as RGB32, so two MJPG sizes give six names.
    QTest::newRow("list A") << "USB 2.0 Camera,formats=MJPG:2048x1536/2000x1500"
                            << QStringList{"MJPG (2048x1536)", "MJPG (2000x1500)", "RGB24 (2048x1536)",
                                           "RGB24 (2000x1500)", "RGB32 (2048x1536)", "RGB32 (2000x1500)"};
    // YUYV is listed as YUY2 and GREY as Y800. BGR3 gets no native entry, and its 640x480 appears
    // once per RGB format although YUYV has that size too. NV12 adds nothing: 800x600 is missing
    // even from the converted sizes.
    QTest::newRow("mapped codes") << "Cam,formats=YUYV:640x480+GREY:320x240+BGR3:640x480+NV12:800x600"
                                  << QStringList{"YUY2 (640x480)", "Y800 (320x240)", "RGB24 (640x480)",
                                                 "RGB24 (320x240)", "RGB32 (640x480)", "RGB32 (320x240)"};
}

void CameraLayerTest::formatNames()
{
    QFETCH(QString, device);
    QFETCH(QStringList, expected);
    useDevices(device);
    Grabber grabber;
    // The device is opened by the part of its description before the first comma; the rest only
    // configures it.
    QVERIFY(grabber.openDev(device.section(',', 0, 0).toStdString()));
    QStringList names;
    for (const std::string &name : grabber.getAvailableVideoFormats())
        names << QString::fromStdString(name);
    QCOMPARE(names, expected);
    // A name outside the list is refused. The next check picks the last listed name, an RGB32 one
    // in both rows, and expects to read back the same string.
    QVERIFY(!grabber.setVideoFormat("MJPG (1x1)"));
    QVERIFY(grabber.setVideoFormat(expected.last().toStdString()));
    QCOMPARE(QString::fromStdString(grabber.getVideoFormat()), expected.last());
    QVERIFY(!grabber.hasExternalTrigger());
    QVERIFY(!Grabber().openDev("No Such Camera"));
}

void CameraLayerTest::framesReachTheSinkUpright()
{
    useDevices(QStringLiteral("Cam,formats=YUYV:320x240,fps=60"));
    Grabber grabber;
    QVERIFY(grabber.openDev("Cam"));
    QVERIFY(grabber.setVideoFormat("RGB24 (320x240)"));
    auto sink = FrameHandlerSink::create(ColorFormat::RGB24, 5);
    QVERIFY(grabber.setSinkType(sink));
    CountingListener listener;
    QVERIFY(grabber.addListener(&listener, GrabberListener::eFRAMEREADY));
    // Passing true is refused for this grabber and must not stop the following startLive(false)
    // from working.
    QVERIFY(!grabber.startLive(true));
    QVERIFY(grabber.startLive(false));
    QVERIFY(grabber.isLive());
    // Frames arrive on another thread at their own pace, so the test polls the counter instead of
    // sleeping for a fixed time.
    QTRY_VERIFY_WITH_TIMEOUT(listener.frames >= 2, loadedWait);
    QVERIFY(grabber.stopLive());
    const std::shared_ptr<MemBuffer> buffer = sink->getLastAcqMemBuffer();
    QVERIFY(buffer);
    QCOMPARE(buffer->width(), 320);
    QCOMPARE(buffer->height(), 240);
    // 230400 bytes means that rows are packed with no padding, which the pixel offset below relies
    // on.
    QCOMPARE(buffer->getBufferSize(), size_t(320 * 240 * 3));
    // Blue, green, red, rows top-down: the red block is at the top left.
    const uint8_t *topLeft = buffer->getPtr() + (10 * 320 + 10) * 3;
    // The offset is (10 * 320 + 10) * 3 = 9630, the pixel at x 10, y 10, where byte 2 is red. In a
    // bottom-up picture the same offset would fall ten rows above the lower edge. The bounds,
    // rather than exact values, leave room for the conversion from YUYV.
    QVERIFY2(topLeft[2] > 200 && topLeft[1] < 60 && topLeft[0] < 60, "top left is not red");
}

// The sink has just two buffers and the listener keeps the first one locked, so every later frame
// has to go through the other. Twelve frames are far more than the pool holds, so a grabber that
// ignored the lock would have overwritten the held picture by then.
void CameraLayerTest::lockedBufferIsNeverRefilled()
{
    useDevices(QStringLiteral("Cam,formats=YUYV:160x120,fps=120"));
    Grabber grabber;
    QVERIFY(grabber.openDev("Cam"));
    auto sink = FrameHandlerSink::create(ColorFormat::RGB24, 2);
    grabber.setSinkType(sink);
    CountingListener listener;
    listener.holdFirst = true;
    grabber.addListener(&listener, GrabberListener::eFRAMEREADY);
    QVERIFY(grabber.startLive());
    QTRY_VERIFY_WITH_TIMEOUT(listener.frames >= 12, loadedWait);
    grabber.stopLive();
    // The frame number is drawn into each picture: the held one still shows the first.
    QVERIFY(listener.held);
    QCOMPARE(std::memcmp(listener.held->getPtr(), listener.heldStart, sizeof listener.heldStart), 0);
    // The newest frame must sit in the buffer that was not locked.
    QVERIFY(sink->getLastAcqMemBuffer() != listener.held);
    // This balances the lock taken in frameReady on the acquisition thread.
    listener.held->unlock();
}

void CameraLayerTest::lossIsReportedOnce()
{
    // The disconnect key makes the synthetic device go away by itself during the run, so the test
    // never calls stopLive.
    useDevices(QStringLiteral("Cam,formats=YUYV:160x120,fps=60,disconnect=3"));
    Grabber grabber;
    QVERIFY(grabber.openDev("Cam"));
    grabber.setSinkType(FrameHandlerSink::create(ColorFormat::RGB24, 5));
    CountingListener listener;
    // With eALL the listener gets deviceLost as well as frameReady; the other tests here register
    // for frames only.
    grabber.addListener(&listener, GrabberListener::eALL);
    QVERIFY(grabber.isDevValid());
    QVERIFY(grabber.startLive());
    QTRY_COMPARE_WITH_TIMEOUT(listener.losses.load(), 1, loadedWait);
    // After a loss the device is no longer valid but still counts as open, so the two queries are
    // not interchangeable and closeDev still has work to do and succeeds.
    QVERIFY(!grabber.isDevValid());
    QVERIFY(grabber.isDevOpen());
    // The listener is a local declared after the grabber and is destroyed before it, so it is
    // taken off the grabber while both still exist.
    QVERIFY(grabber.removeListener(&listener));
    QVERIFY(!grabber.isListenerRegistered(&listener));
    QVERIFY(grabber.closeDev());
    QCOMPARE(listener.losses.load(), 1);
}

// Each row adds keys to the device description and gives the tree it must produce. The item count
// tells a missing item from a missing element: with gpio=read or gpio=in one element goes and the
// count stays 14, while gpio=none drops the whole item and leaves 13.
void CameraLayerTest::simulatorTree_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("toneMapping");
    QTest::addColumn<bool>("gpioIn");
    QTest::addColumn<bool>("gpioRead");
    QTest::addColumn<int>("items");

    QTest::newRow("full") << "" << true << true << true << 14;
    QTest::newRow("uvc") << ",vcd=uvc" << false << true << true << 10;
    // Even with no properties at all the camera opens and returns a tree; it is empty, not null.
    QTest::newRow("none") << ",vcd=none" << false << false << false << 0;
    QTest::newRow("gpio read") << ",gpio=read" << true << false << true << 14;
    QTest::newRow("gpio in") << ",gpio=in" << true << true << false << 14;
    QTest::newRow("gpio none") << ",gpio=none" << true << false << false << 13;
}

void CameraLayerTest::simulatorTree()
{
    QFETCH(QString, keys);
    QFETCH(bool, toneMapping);
    QFETCH(bool, gpioIn);
    QFETCH(bool, gpioRead);
    QFETCH(int, items);
    useDevices(QStringLiteral("Cam,formats=MJPG:640x480") + keys);
    Grabber grabber;
    QVERIFY(grabber.openDev("Cam"));
    const std::shared_ptr<VCDPropertyItems> tree = grabber.getAvailableVCDProperties();
    QVERIFY(tree);
    QCOMPARE(int(tree->getItems().size()), items);
    // The found pointers are turned into bool so that one column can expect presence in some rows
    // and absence in others.
    QCOMPARE(bool(tree->findItem(Vcd::itemToneMapping)), toneMapping);
    QCOMPARE(bool(tree->findInterfacePtr<VCDRangeProperty>(Vcd::itemGpio, Vcd::elementGpioIn, Vcd::interfaceRange)),
             gpioIn);
    QCOMPARE(bool(tree->findInterfacePtr<VCDButtonProperty>(Vcd::itemGpio, Vcd::elementGpioRead, Vcd::interfaceButton)),
             gpioRead);
    // A missing id gives null, never a throw.
    QVERIFY(!tree->findInterfacePtr<VCDRangeProperty>(Vcd::itemGain, Vcd::elementGpioIn, Vcd::interfaceRange));
    // The lookup before this pairs the gain item with a GPIO element; this one asks for gain's
    // value as a switch. Both must give null in every row, including the one with an empty tree.
    QVERIFY(!tree->findInterfacePtr<VCDSwitchProperty>(Vcd::itemGain, Vcd::elementValue, Vcd::interfaceSwitch));
}

// Four changes are scripted before the camera is opened, and the tree fetched afterwards must show
// them. The second half makes five set calls, of which three are refused, and checks that only the
// accepted ones are recorded.
void CameraLayerTest::simulatorRecordsAndRefuses()
{
    useDevices(QStringLiteral("Cam,formats=MJPG:640x480"));
    CameraSimulator &simulator = CameraSimulator::instance();
    simulator.renameElement("Cam", Vcd::itemExposure, Vcd::elementAutoReference, "Auto reference");
    simulator.duplicateItem("Cam", Vcd::itemColorEnhancement);
    simulator.removeItem("Cam", Vcd::itemDenoise);
    simulator.failInterface("Cam", Vcd::itemGamma, Vcd::elementValue, Vcd::interfaceRange);
    Grabber grabber;
    QVERIFY(grabber.openDev("Cam"));
    const std::shared_ptr<VCDPropertyItems> tree = grabber.getAvailableVCDProperties();
    QVERIFY(!tree->findItem(Vcd::itemDenoise));
    QCOMPARE(tree->findItem(Vcd::itemExposure)->findElement(Vcd::elementAutoReference)->getName(),
             std::string("Auto reference"));
    // The items are counted by name because a lookup by id returns a single item and would not
    // reveal the duplicate.
    int enhancements = 0;
    for (const auto &item : tree->getItems())
        enhancements += item->getName() == "Color Enhancement" ? 1 : 0;
    QCOMPARE(enhancements, 2);

    auto exposure = tree->findInterfacePtr<VCDAbsoluteValueProperty>(Vcd::itemExposure, Vcd::elementValue,
                                                                     Vcd::interfaceAbsoluteValue);
    QVERIFY(exposure);
    exposure->setValue(0.05);
    QCOMPARE(exposure->getValue(), 0.05);
    try {
        // An exposure outside the range throws ERANGE, whereas an unknown string in the mode below
        // throws EINVAL; callers can tell the two by code.
        exposure->setValue(1000.0);
        QFAIL("out of range accepted");
    } catch (const Error &error) {
        QCOMPARE(error.code(), ERANGE);
    }
    auto mode = tree->findInterfacePtr<VCDMapStringsProperty>(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceMode,
                                                             Vcd::interfaceMapStrings);
    QVERIFY(mode);
    mode->setString("Temperature");
    try {
        mode->setString("Sunny");
        QFAIL("unknown mode accepted");
    } catch (const Error &error) {
        QCOMPARE(error.code(), EINVAL);
    }
    auto gamma = tree->findInterfacePtr<VCDRangeProperty>(Vcd::itemGamma, Vcd::elementValue, Vcd::interfaceRange);
    // Gamma fails here because failInterface was scripted for this very interface, not because of
    // the value 100.
    QVERIFY_EXCEPTION_THROWN(gamma->setValue(100), Error);

    const std::vector<CameraSimulator::Write> writes = simulator.writes("Cam");
    // The refused 1000.0, "Sunny" and gamma calls leave no record, so the accepted exposure and
    // mode writes are entries 0 and 1, in call order.
    QCOMPARE(int(writes.size()), 2);
    QCOMPARE(writes[0].item, Vcd::itemExposure);
    QCOMPARE(writes[0].value.toDouble(), 0.05);
    QCOMPARE(writes[1].value.toString(), QStringLiteral("Temperature"));
    // The stored value is still the last accepted one: the refused "Sunny" did not replace it.
    QCOMPARE(simulator.value("Cam", Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceMode, Vcd::interfaceMapStrings)
                 .toString(),
             QStringLiteral("Temperature"));
}

void CameraLayerTest::libraryIsCounted()
{
    // The count is compared with its value on entry, since other users in the process may already
    // hold the library. Each successful InitLibrary needs its own ExitLibrary.
    const int before = libraryUseCount();
    QVERIFY(InitLibrary());
    QVERIFY(InitLibrary());
    QCOMPARE(libraryUseCount(), before + 2);
    ExitLibrary();
    ExitLibrary();
    QCOMPARE(libraryUseCount(), before);
}

// The expected bytes follow 127 + (in - 127) * factor / 100, with the quotient truncated toward
// zero and the sum clamped to 0..255. At factor 200, for example, 100 becomes 127 - 54 = 73.
void CameraLayerTest::contrastRule_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");

    QTest::newRow("100 is identity") << 100 << QList<int>{0, 1, 126, 127, 128, 254, 255}
                                     << QList<int>{0, 1, 126, 127, 128, 254, 255};
    QTest::newRow("0") << 0 << QList<int>{0, 100, 255} << QList<int>{127, 127, 127};
    // The truncation shows next to the centre: 126 and 128 are each half a step away, which drops
    // to 0, so both become 127. At the ends, 0 gives 127 - 63 = 64 and 255 gives 127 + 64 = 191.
    QTest::newRow("50 truncates") << 50 << QList<int>{126, 128, 0, 255} << QList<int>{127, 127, 64, 191};
    QTest::newRow("200 clamps") << 200 << QList<int>{0, 255, 100} << QList<int>{0, 255, 73};
    // The centre is 127, not 127.5, so inversion is lopsided: 0 becomes 254, while 255 would
    // become -1 and is clamped to 0.
    QTest::newRow("-100 inverts") << -100 << QList<int>{0, 255} << QList<int>{254, 0};
    // For input 0 the product is -127 * 2000000000, far beyond 32 bits, and must still clamp to 0
    // instead of wrapping. Input 127 stays put because its distance from the centre is zero.
    QTest::newRow("huge factor") << 2000000000 << QList<int>{0, 127, 128} << QList<int>{0, 127, 255};
}

void CameraLayerTest::contrastRule()
{
    QFETCH(int, factor);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    // One grey row of the bytes, repeated so that the vector loop and its tail both run.
    constexpr int repeat = 37;
    // With 37 repeats the rows are 259, 111, 148 or 74 bytes long. None is a multiple of 16, so
    // bytes are left over after whole 16-byte blocks.
    std::vector<uint8_t> source;
    for (int r = 0; r < repeat; ++r)
        for (int value : in)
            source.push_back(uint8_t(value));
    // 0xAA is 170, which no row expects, so a byte the filter fails to write shows up as a
    // mismatch.
    std::vector<uint8_t> destination(source.size(), 0xAA);
    DEZContrast filter;
    filter.beginParamTransfer();
    filter.setFactor(factor);
    filter.endParamTransfer();
    FrameData from{{ColorFormat::Y800, int(source.size()), 1}, source.data()};
    FrameData to{{ColorFormat::Y800, int(source.size()), 1}, destination.data()};
    QVERIFY(filter.transform(from, to));
    // The index modulo the pattern length finds the expected value for each repeat of the input.
    for (size_t i = 0; i < destination.size(); ++i)
        QCOMPARE(int(destination[i]), out[int(i % size_t(in.size()))]);
}

void CameraLayerTest::contrastOffAndRefusal()
{
    std::vector<uint8_t> source(4 * 3 * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(i * 7);
    std::vector<uint8_t> destination(source.size(), 0);
    DEZContrast filter;
    filter.beginParamTransfer();
    // A factor of 300 would alter the picture, turning 7 into 0 for instance, so the equality
    // below proves that the disabled filter copies its input. It still returns true.
    filter.setFactor(300);
    filter.setEnabled(false);
    filter.endParamTransfer();
    FrameData from{{ColorFormat::RGB24, 4, 3}, source.data()};
    FrameData to{{ColorFormat::RGB24, 4, 3}, destination.data()};
    QVERIFY(filter.transform(from, to));
    QCOMPARE(destination, source);

    FrameData empty{{ColorFormat::RGB24, 4, 3}, nullptr};
    std::vector<uint8_t> untouched = source;
    // A null destination is refused with false, and the source must come through unchanged.
    QVERIFY(!filter.transform(from, empty));
    QCOMPARE(source, untouched);

    // RGB32: the fourth byte of each pixel is transformed too.
    filter.beginParamTransfer();
    filter.setEnabled(true);
    filter.setFactor(0);
    filter.endParamTransfer();
    std::vector<uint8_t> rgb32(2 * 2 * 4, 255);
    std::vector<uint8_t> result(rgb32.size(), 0);
    FrameData from32{{ColorFormat::RGB32, 2, 2}, rgb32.data()};
    FrameData to32{{ColorFormat::RGB32, 2, 2}, result.data()};
    QVERIFY(filter.transform(from32, to32));
    QCOMPARE(result, std::vector<uint8_t>(rgb32.size(), 127));
}

// Factor 0 turns every byte into 127 whatever the picture shows, so the whole frame can be checked
// without knowing its content. The device format is RGB32 and the sink's RGB24, so filter and
// conversion both have to work on the same frame.
void CameraLayerTest::contrastOnRgb32FramesFromTheCamera()
{
    useDevices(QStringLiteral("Cam,formats=YUYV:160x120,fps=60"));
    Grabber grabber;
    QVERIFY(grabber.openDev("Cam"));
    QVERIFY(grabber.setVideoFormat("RGB32 (160x120)"));
    auto sink = FrameHandlerSink::create(ColorFormat::RGB24, 5);
    grabber.setSinkType(sink);
    DEZContrast filter;
    filter.beginParamTransfer();
    filter.setFactor(0);
    filter.endParamTransfer();
    // The grabber is given a pointer to a local filter, so the filter has to stay alive until
    // stopLive below.
    grabber.setDeviceFrameFilters(&filter);
    CountingListener listener;
    grabber.addListener(&listener, GrabberListener::eFRAMEREADY);
    QVERIFY(grabber.startLive());
    QTRY_VERIFY_WITH_TIMEOUT(listener.frames >= 1, loadedWait);
    grabber.stopLive();
    const std::shared_ptr<MemBuffer> buffer = sink->getLastAcqMemBuffer();
    // Three bytes per pixel, 57600 in all: the fourth byte of the RGB32 frame does not reach the
    // sink.
    QCOMPARE(buffer->getBufferSize(), size_t(160 * 120 * 3));
    for (size_t i = 0; i < buffer->getBufferSize(); ++i)
        QCOMPARE(int(buffer->getPtr()[i]), 127);
}

// The adjuster column is an index into the function array in toneAdjusters, so the order there and
// the numbers here must change together.
void CameraLayerTest::toneAdjusters_data()
{
    QTest::addColumn<int>("adjuster");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");

    QTest::newRow("levels") << 0 << 20 << 100 << 120;
    QTest::newRow("levels saturate") << 0 << 200 << 100 << 255;
    // The percentage is taken of the full 255 range, not of the pixel: -10 removes 25 from 100 and
    // leaves 75, not 90.
    QTest::newRow("percent") << 1 << -10 << 100 << 75;
    // This is the same arithmetic as the contrast filter's: 127 - 63 = 64.
    QTest::newRow("contrast") << 2 << 50 << 0 << 64;
    // 200 stands for an exponent of 1/2: 255 * sqrt(64 / 255) is about 127.75, which is cut to
    // 127.
    QTest::newRow("gamma") << 3 << 200 << 64 << 127;
}

void CameraLayerTest::toneAdjusters()
{
    QFETCH(int, adjuster);
    QFETCH(int, parameter);
    QFETCH(int, in);
    QFETCH(int, out);
    // Three RGB888 pixels take 9 bytes, but QImage pads each row to 12. Reading pixel (1, 1) later
    // therefore also checks that the adjusters step by rows correctly.
    QImage picture(3, 2, QImage::Format_RGB888);
    picture.fill(QColor(in, in, in));
    // For an indexed picture the adjusters must map the colour table and keep the format; a
    // true-colour picture comes back as RGB32.
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(in, in, in)});
    indexed.fill(0);
    using Adjuster = QImage (*)(const QImage &, int);
    const Adjuster adjusters[] = {ToneAdjusters::changeBrightness, ToneAdjusters::changeBrightnessPercent,
                                  ToneAdjusters::changeContrast, ToneAdjusters::changeGamma};
    const QImage result = adjusters[adjuster](picture, parameter);
    QCOMPARE(result.format(), QImage::Format_RGB32);
    QCOMPARE(result.pixel(1, 1), qRgb(out, out, out));
    const QImage mappedTable = adjusters[adjuster](indexed, parameter);
    QCOMPARE(mappedTable.format(), QImage::Format_Indexed8);
    QCOMPARE(mappedTable.colorTable().value(0), qRgb(out, out, out));
}

// Returns QtTest's result, which is zero when all tests passed, so a caller with its own main can
// combine several test classes.
int runCameraLayerTests(int argc, char **argv)
{
    CameraLayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cameralayer.moc"
