// The capture layer over synthetic devices: listing, names, the device variable,
// frame copies, settings, format negotiation, freeze restarts, damaged buffers, the
// snapshot button, device loss and the colours of delivered frames.

#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/CaptureStreamer.h"
#include "Platform/Capture/FrameConverter.h"
#include "Platform/Capture/MjpegDecoder.h"
#include "Platform/Capture/SyntheticCaptureStream.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"
#include "Platform/Capture/V4l2CaptureStream.h"
#include "Platform/Capture/SyntheticDeviceList.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "Video/CaptureDevices/CaptureLayerFrameSource.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LiveFrameProcessing.h"
#include "Video/Sources/FrameSourceSink.h"
#include "StdoutCapture.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <vector>
#include <atomic>
#include <unistd.h>

namespace {

// The synthetic device list for one test.
class SyntheticDevices
{
public:
    // Puts the device list in place for one test and takes it away at the end of the scope. The
    // tests declare this object before the layer or source that uses it, so C++ destroys it after
    // them and the variable stays set for as long as a device is open.
    explicit SyntheticDevices(const QByteArray &text)
    {
        qputenv(SyntheticDeviceRegistry::variableName, text);
        // The list is asked for after the variable is written; in the other order the registry
        // would be asked while the previous text, or none, was still in place.
        SyntheticDeviceRegistry::instance().availableDevices();
    }
    ~SyntheticDevices() { qunsetenv(SyntheticDeviceRegistry::variableName); }
};

// The position counts the entries of the variable from 0, so 0 is the first device named there.
// The tests read set-ups, frames sent, frame time, presses and the selected input from it, which
// the layer's own interface does not show.
SyntheticDeviceRegistry::Statistics statisticsOf(int position)
{
    return SyntheticDeviceRegistry::instance().statistics(position);
}

// The frame number the synthetic picture carries in its bit strip (top-down RGB frame).
uint32_t frameNumberOf(const uint8_t *rgb, int width, int height)
{
    // Reads 32 bits from the middle row, the leftmost bit being the most significant. Each bit
    // covers 1/32 of the width and is sampled at its centre: at width 320 bit 0 is read at x = 5
    // and bit 31 at x = 315.
    uint32_t n = 0;
    const int row = height / 2;
    for (int bit = 0; bit < 32; ++bit) {
        const int x = (2 * bit + 1) * width / 64;
        const uint8_t *pixel = rgb + (size_t(row) * size_t(width) + size_t(x)) * 3;
        // Green is the middle byte in RGB and in BGR, so a red and blue swap does not change the
        // number. The threshold at half brightness lets lossy formats such as MJPEG shift the
        // value without flipping a bit.
        n = (n << 1) | (pixel[1] > 128 ? 1u : 0u);
    }
    return n;
}

// Compares channel by channel in the order the bytes lie in memory, so red is 255, 0, 0 in a
// swapped frame and 0, 0, 255 in a raw one. The tolerance is inclusive and absorbs colour
// conversion and JPEG rounding; 0 asks for exact bytes.
bool near(const uint8_t *pixel, int a, int b, int c, int tolerance = 8)
{
    return std::abs(pixel[0] - a) <= tolerance && std::abs(pixel[1] - b) <= tolerance
           && std::abs(pixel[2] - c) <= tolerance;
}

QString pixelText(const uint8_t *pixel)
{
    return QStringLiteral("(%1,%2,%3)").arg(pixel[0]).arg(pixel[1]).arg(pixel[2]);
}

// Polls until the device reports a new frame and collects it; false after the time-out.
bool collectFrame(DirectShowCapture &layer, int index, bool swap, bool flip, uint8_t *&pixels)
{
    QElapsedTimer timer;
    timer.start();
    // The bound of 10 s turns a silent device into a failed check instead of a hang. On a time-out
    // the caller's pointer is left as it was, so it may be used only after a true result.
    while (timer.elapsed() < 10000) {
        if (layer.hasNewFrame(index)) {
            pixels = layer.GetPixels(index, swap, flip);
            return pixels != nullptr;
        }
        // The pause also limits how fast polls are spent: empty polls count towards the freeze
        // restart, and a loop without it would use up the limit between two frames.
        QThread::usleep(500);
    }
    return false;
}

} // namespace

// The tests make their own layer objects but share the process: the environment variable, the
// registry with its statistics, and the table of device names. Qt Test runs the slots in the order
// they are declared here, so moving a declaration changes what an earlier test has left behind.
// StdoutCapture collects what the layer prints, and many checks are made on that log.
class TestCaptureLayer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so the counts of
    // set-ups and frames start afresh for every row.
    void init();

    // Has to stay the first slot: one of its checks needs a row of the name table that no earlier
    // listing has filled.
    void namesAreUtf8AndBounded();
    void listingStopsAtTwenty();
    void variableParsing_data();
    void variableParsing();
    void badDeviceIsSkippedWithItsLine();
    void copyFrame_data();
    void copyFrame();
    void copyFrameMatchesOpenCv_data();
    void copyFrameMatchesOpenCv();
    void settings();
    void negotiation_data();
    void negotiation();
    void hdSizesFlag_data();
    void hdSizesFlag();
    void restartRoutesCompositeInput();
    void neverDeliveringDeviceRestartsAtPoll402();
    void stoppedDeviceRestartsAt201stPoll();
    void slowCameraIsNotRestarted();
    void noRestartWithReconnectOff();
    void paddedRowsDeliverRightFrames();
    void damagedBuffersAreDropped_data();
    void damagedBuffersAreDropped();
    void stillButtonPressesReportedOnce();
    void noStillButton();
    void lostDeviceIsGone();
    void stopDoesNotWaitForTheNextFrame();
    void closingWhileAnotherThreadPolls();
    void colours_data();
    void colours();
    void frameWaitKeepsThePreviousFrame();
    void registryServesOtherBackEnds();
    void bufferedDelivery();
    void bufferedSetupFailsWithoutFrames();
    void jpegDecoderRefusesDamage_data();
    void jpegDecoderRefusesDamage();
    void uvcNamesCollapse_data();
    void uvcNamesCollapse();
};

void TestCaptureLayer::init()
{
    qunsetenv(SyntheticDeviceRegistry::variableName);
    SyntheticDeviceRegistry::instance().resetStatistics();
}

// Runs first: row 5 of the process-wide name table has never been written.
void TestCaptureLayer::namesAreUtf8AndBounded()
{
    // 252 one-byte letters, one two-byte letter and 47 more: 300 characters but 301 bytes in
    // UTF-8. The two-byte letter takes bytes 253 and 254, across the limit of 253 bytes, so a cut
    // made by bytes alone would split it.
    const QString longName = QString(252, QLatin1Char('a')) + QStringLiteral("\u00fc") + QString(47, QLatin1Char('b'));
    QCOMPARE(longName.size(), 300);
    const QByteArray devices = longName.toUtf8().replace(',', "\\,") + ";Kamera \xc3\xbc \xe6\x97\xa5\xe6\x9c\xac";
    SyntheticDevices synthetic(devices);
    DirectShowCapture layer;
    StdoutCapture output;
    const int count = layer.listCaptureDevices(true);
    output.finish();
    // More than two is accepted, since the list may also hold devices that do not come from the
    // variable. The synthetic ones are expected first, at 0 and 1.
    QVERIFY(count >= 2);

    const char *first = layer.captureDeviceName(0);
    QVERIFY(first);
    const QByteArray stored(first);
    QVERIFY(stored.size() <= 253);
    QCOMPARE(stored.size(), 252);  // the two-byte character does not fit and is left out whole
    QTextCodec::ConverterState state;
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(stored.constData(), stored.size(), &state);
    QCOMPARE(state.invalidChars, 0);
    QCOMPARE(decoded, QString(252, QLatin1Char('a')));
    QCOMPARE(QString::fromUtf8(layer.captureDeviceName(1)), QStringLiteral("Kamera \u00fc \u65e5\u672c"));

    // The table has rows 0 to 19, so 20 is the first index past it. An index outside the table
    // gives null, while a row inside it that was never filled gives an empty string.
    QVERIFY(layer.captureDeviceName(20) == nullptr);
    QVERIFY(layer.captureDeviceName(-1) == nullptr);
    // With more devices on the machine row 5 could hold a real name, so the check is made only
    // when the listing ended after the two synthetic ones.
    if (count == 2) {
        QVERIFY(layer.captureDeviceName(5));
        QCOMPARE(QByteArray(layer.captureDeviceName(5)), QByteArray());
    }
}

void TestCaptureLayer::listingStopsAtTwenty()
{
    QByteArrayList names;
    // One name more than the table can hold: Camera 0 to Camera 20, of which Camera 19 is the last
    // that fits.
    for (int i = 0; i < 21; ++i)
        names << "Camera " + QByteArray::number(i);
    SyntheticDevices synthetic(names.join(';'));
    DirectShowCapture layer;
    StdoutCapture output;
    const int count = layer.listCaptureDevices(false);
    const QString log = output.finish();
    // Exactly 20, whatever else is attached to the machine, because the synthetic devices alone
    // fill the table.
    QCOMPARE(count, 20);
    QVERIFY2(log.contains(QStringLiteral("SETUP: Too many video inputs! Stop listing at 20\n")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("SETUP: 19) Camera 19 \n")));
    QVERIFY(!log.contains(QStringLiteral("Camera 20")));
    QCOMPARE(QByteArray(layer.captureDeviceName(19)), QByteArray("Camera 19"));
}

void TestCaptureLayer::variableParsing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("problems");

    QTest::newRow("empty") << QByteArray() << QStringList() << 0;
    QTest::newRow("bare name, defaults") << QByteArray("Synthetic Camera") << QStringList{"Synthetic Camera"} << 0;
    // After C++ unescaping the text holds a backslash before the comma, before the semicolon and
    // before another backslash. The three separators thus become part of one name, and only the
    // comma before fps splits the entry.
    QTest::newRow("escapes") << QByteArray("A\\, B\\; C\\\\D,fps=10") << QStringList{"A, B; C\\D"} << 0;
    // No bare name leads the entry; the name comes from its key, after another key, and the blanks
    // around keys and values are dropped.
    QTest::newRow("name key, trimmed") << QByteArray("  fps = 12 ,  name =  Scope One  ")
                                       << QStringList{"Scope One"} << 0;
    QTest::newRow("unknown key kept") << QByteArray("Cam,serial=1234") << QStringList{"Cam"} << 0;
    // A bad value costs only its own device: the entries before and after it are still parsed, and
    // one problem is recorded.
    QTest::newRow("bad fps skipped") << QByteArray("First;Second,fps=abc;Third") << QStringList{"First", "Third"}
                                     << 1;
    QTest::newRow("fps out of range") << QByteArray("Cam,fps=241") << QStringList() << 1;
    // A start size has to be among the sizes the formats list; 800x600 is not, so the device is
    // refused rather than moved to another size.
    QTest::newRow("size not offered") << QByteArray("Cam,formats=YUYV:640x480,size=800x600") << QStringList()
                                      << 1;
    // YUYV stores two pixels in four bytes with shared colour, so a row of 641 pixels would end in
    // half a pair.
    QTest::newRow("odd YUYV width") << QByteArray("Cam,formats=YUYV:641x480") << QStringList() << 1;
    QTest::newRow("example") << QByteArray("Synthetic Camera;USB Capture HDMI+,formats=YUYV:1920x1080/1280x720,"
                                           "fps=60;Venolux,formats=MJPG:2000x1500,fps=22,still=30")
                             << QStringList{"Synthetic Camera", "USB Capture HDMI+", "Venolux"} << 0;
}

void TestCaptureLayer::variableParsing()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(int, problems);
    // Parsing takes the text as an argument and touches neither the environment nor the registry,
    // so these rows need no SyntheticDevices object.
    const SyntheticDeviceList list = SyntheticDeviceList::parse(text.toStdString());
    QStringList parsed;
    for (const SyntheticDevice &description : list.devices())
        parsed << QString::fromStdString(description.name);
    QCOMPARE(parsed, names);
    QCOMPARE(int(list.problems().size()), problems);

    // The extra checks below are tied to the row names as text: a renamed row would still pass,
    // but without them.
    if (QByteArray(QTest::currentDataTag()) == "bare name, defaults") {
        const SyntheticDevice &description = list.devices().front();
        // A bare name gets these defaults: 30 frames a second, MJPG at a width of 1280 to begin
        // with, YUYV at 1280x720 on offer as well, one input and no still button.
        QCOMPARE(description.fps, 30);
        QCOMPARE(description.initialFormat.fourcc, captureFourcc('M', 'J', 'P', 'G'));
        QCOMPARE(description.initialFormat.width, 1280);
        QVERIFY(description.offersSize(captureFourcc('Y', 'U', 'Y', 'V'), 1280, 720));
        QCOMPARE(int(description.inputs.size()), 1);
        QVERIFY(!description.hasStillButton);
    }
    if (QByteArray(QTest::currentDataTag()) == "unknown key kept")
        QCOMPARE(list.devices().front().otherKeys.at("serial"), std::string("1234"));
    if (QByteArray(QTest::currentDataTag()) == "example") {
        const SyntheticDevice &venolux = list.devices().at(2);
        QCOMPARE(venolux.fps, 22);
        QVERIFY(venolux.hasStillButton);
        QCOMPARE(venolux.stillAfterFrames, std::vector<int>{30});
        // Without a size key the device begins at the first size of its first format, here
        // 1920x1080 out of 1920x1080/1280x720.
        QCOMPARE(list.devices().at(1).initialFormat.width, 1920);
    }
}

void TestCaptureLayer::badDeviceIsSkippedWithItsLine()
{
    SyntheticDevices synthetic("First;Second,fps=abc;Third");
    DirectShowCapture layer;
    StdoutCapture output;
    const int count = layer.listCaptureDevices(false);
    const QString log = output.finish();
    QVERIFY(count >= 2);
    // The number in the message is the entry's place in the text, counted from 0. It is not a
    // listing index: the ignored entry takes no row there, so Third moves up to index 1.
    QVERIFY2(log.contains(QStringLiteral("SETUP: synthetic device 1 ignored: bad fps \"abc\"\n")), qPrintable(log));
    QCOMPARE(QByteArray(layer.captureDeviceName(0)), QByteArray("First"));
    QCOMPARE(QByteArray(layer.captureDeviceName(1)), QByteArray("Third"));
}

void TestCaptureLayer::copyFrame_data()
{
    QTest::addColumn<bool>("swap");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<QByteArray>("expected");

    // Bottom-up BGR rows: row 0 (picture bottom) holds pixels a, b; row 1 holds c, d.
    QTest::newRow("plain") << false << false << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12);
    // A row is 2 pixels of 3 bytes, so bytes 7 to 12 come first and bytes 1 to 6 follow; the order
    // within a row is untouched.
    QTest::newRow("flip") << false << true << QByteArray("\x07\x08\x09\x0a\x0b\x0c\x01\x02\x03\x04\x05\x06", 12);
    // Each pixel's first and third bytes change places: 1, 2, 3 becomes 3, 2, 1. The rows stay
    // where they are.
    QTest::newRow("swap") << true << false << QByteArray("\x03\x02\x01\x06\x05\x04\x09\x08\x07\x0c\x0b\x0a", 12);
    QTest::newRow("swap and flip") << true << true
                                   << QByteArray("\x09\x08\x07\x0c\x0b\x0a\x03\x02\x01\x06\x05\x04", 12);
}

void TestCaptureLayer::copyFrame()
{
    QFETCH(bool, swap);
    QFETCH(bool, flip);
    QFETCH(QByteArray, expected);
    const unsigned char sample[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    unsigned char result[12] = {};
    // The copy is static and works on plain memory, so no device is opened here. All twelve bytes
    // differ, which makes any wrong position visible in the result.
    DirectShowCapture::copyFrame(sample, result, 2, 2, swap, flip);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(result), 12), expected);
}

// Widths around the row kernel's five-pixel steps and its tail, heights around the blocks of
// sixteen rows spread over threads; random bytes, so any byte out of place shows.
void TestCaptureLayer::copyFrameMatchesOpenCv_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Width 1 is all tail, 5 is one full step, and 641 is 128 steps and one pixel over. Height 17
    // is one block of sixteen rows and a single row left for a second block.
    for (const int width : {1, 5, 6, 7, 11, 12, 16, 641, 1920})
        for (const int height : {1, 17})
            QTest::addRow("%d x %d", width, height) << width << height;
}

void TestCaptureLayer::copyFrameMatchesOpenCv()
{
    QFETCH(int, width);
    QFETCH(int, height);
    cv::Mat sample(height, width, CV_8UC3);
    // The upper bound of randu is exclusive, so 256 is needed to let the byte 255 occur.
    cv::randu(sample, cv::Scalar::all(0), cv::Scalar::all(256));
    cv::Mat expected;
    cv::cvtColor(sample, expected, cv::COLOR_BGR2RGB);
    // Flip code 0 turns the picture upside down without mirroring it, which matches the copy's
    // flip; together with the colour conversion above this is the reference for swap and flip both
    // on.
    cv::flip(expected, expected, 0);

    // A guard byte past the frame: the kernel's stores must end inside it.
    std::vector<uchar> result(sample.total() * 3 + 1, 0x5a);
    DirectShowCapture::copyFrame(sample.data, result.data(), width, height, true, true);
    QCOMPARE(result.back(), uchar(0x5a));
    // This matrix only wraps the bytes of result and copies nothing, so the vector has to outlive
    // it.
    const cv::Mat copied(height, width, CV_8UC3, result.data());
    // The infinity norm is the largest difference of any single byte, so 0 means that the two
    // pictures are identical.
    QCOMPARE(cv::norm(copied, expected, cv::NORM_INF), 0.0);

    // Here source and destination are the same row. A kernel that reads pixels again after storing
    // over them would swap some of them twice, which the comparison with OpenCV's separate output
    // shows.
    cv::Mat inPlace = sample.clone();
    for (int row = 0; row < height; ++row)
        LiveFrameProcessing::swapRedBlueRow(inPlace.ptr(row), inPlace.ptr(row), width);
    cv::Mat swapped;
    cv::cvtColor(sample, swapped, cv::COLOR_BGR2RGB);
    QCOMPARE(cv::norm(inPlace, swapped, cv::NORM_INF), 0.0);
}

void TestCaptureLayer::settings()
{
    // A device that never delivers: in callback delivery nothing is ever new.
    SyntheticDevices synthetic("Cam,formats=MJPG:160x120+YUYV:160x120/320x240,freeze=0");
    DirectShowCapture layer;
    StdoutCapture output;
    // The preferences are set before the device is opened because opening it is what applies them;
    // the later calls in this test show what happens when they come too late.
    layer.setPreferredFrameRate(0, 0);
    layer.setCaptureSubtype(2);
    QVERIFY(layer.openCaptureDevice(0, 320, 240));
    // Called on an open device on purpose: the layer prints an error and keeps callback delivery,
    // which the empty poll further down confirms.
    layer.setUseCallback(false);
    QString log = output.finish();
    QVERIFY2(log.contains(QStringLiteral("SETUP: trying requested format YUY2 @ 320 by 240\n")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("ERROR: setUseCallback can only be called before setup\n")));
    QCOMPARE(statisticsOf(0).frameTime100ns, 0);  // rate 0 asked for nothing
    QVERIFY(!layer.hasNewFrame(0));  // buffered delivery would answer true
    layer.closeCaptureDevice(0);

    StdoutCapture second;
    layer.setPreferredFrameRate(0, 30);
    // 7 is not taken over as a subtype: the log of the second opening still shows YUY2, the choice
    // made with 2 before.
    layer.setCaptureSubtype(7);
    QVERIFY(layer.openCaptureDevice(0, 320, 240));
    log = second.finish();
    QVERIFY2(log.contains(QStringLiteral("SETUP: trying requested format YUY2 @ 320 by 240\n")), qPrintable(log));
    // The frame time is in units of 100 ns: 10,000,000 / 30 = 333,333 with the fraction dropped.
    QCOMPARE(statisticsOf(0).frameTime100ns, 333333);
    layer.setPreferredFrameRate(0, 60);  // set up: no effect on the running device
    QCOMPARE(statisticsOf(0).frameTime100ns, 333333);
    QVERIFY(!layer.hasNewFrame(0));
}

void TestCaptureLayer::negotiation_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The layer's messages call MJPG "OTHER". The asked format fits at once, so neither the search
    // through other formats nor the one for a near size may appear in the log.
    QTest::newRow("MJPG asked, MJPG only")
        << QByteArray("Cam,formats=MJPG:1280x720") << 0 << 1280 << 720 << 1280 << 720
        << QStringList{"SETUP: trying requested format OTHER @ 1280 by 720\n"}
        << QStringList{"SETUP: trying format", "closest"};
    // The size exists but not in YUY2, so the layer goes through other formats at the same size
    // until MJPG, printed as OTHER, fits. The size is kept, and no search for a closest one
    // begins.
    QTest::newRow("YUY2 asked, MJPG only")
        << QByteArray("Cam,formats=MJPG:1280x720") << 2 << 1280 << 720 << 1280 << 720
        << QStringList{"SETUP: trying requested format YUY2 @ 1280 by 720\n", "SETUP: trying format RGB24 @ 1280 by 720\n",
                       "SETUP: trying format GREY @ 1280 by 720\n", "SETUP: trying format OTHER @ 1280 by 720\n"}
        << QStringList{"closest"};
    // 2000x1500 lies exactly between the candidates: 1920x1440 is 80 and 60 smaller, 2080x1560 is
    // 80 and 60 larger. The one listed first wins the tie, although its format differs from that
    // of the other two entries.
    QTest::newRow("absent size, tie to the earlier")
        << QByteArray("Cam,formats=YUYV:640x480+MJPG:1920x1440+YUYV:2080x1560") << 0 << 2000 << 1500 << 1920 << 1440
        << QStringList{"SETUP: couldn't find requested size - searching for closest matching size\n",
                       "SETUP: closest supported size is OTHER @ 1920 1440\n"}
        << QStringList();
    // With steps of 0 there is no grid on which to look for a nearer size, so no closest size is
    // reported. The device still opens, at the 640x480 it already had.
    QTest::newRow("stepwise step 0 keeps the current format")
        << QByteArray("Cam,formats=YUYV:640x480-1280x960:0x0") << 2 << 800 << 600 << 640 << 480
        << QStringList{"SETUP: couldn't find requested size - searching for closest matching size\n"}
        << QStringList{"closest supported size"};
    // 800 = 160 + 40 x 16 and 600 = 120 + 60 x 8, so the size lies on the grid and the first
    // attempt succeeds.
    QTest::newRow("stepwise range, exact size")
        << QByteArray("Cam,formats=YUYV:160x120-1280x960:16x8") << 2 << 800 << 600 << 800 << 600
        << QStringList{"SETUP: trying requested format YUY2 @ 800 by 600\n"} << QStringList{"SETUP: trying format"};
    // H264 has the asked size and comes first in the list, yet the layer goes on to MJPG, because
    // a frame has to be turned into RGB.
    QTest::newRow("unconvertible FOURCC is passed over")
        << QByteArray("Cam,formats=H264:640x480+MJPG:640x480") << 2 << 640 << 480 << 640 << 480
        << QStringList{"SETUP: trying format OTHER @ 640 by 480\n"} << QStringList{"closest"};
}

void TestCaptureLayer::negotiation()
{
    QFETCH(QByteArray, device);
    QFETCH(int, subtype);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    SyntheticDevices synthetic(device);
    DirectShowCapture layer;
    StdoutCapture output;
    // The subtype has to be chosen before opening, since the negotiation runs inside
    // openCaptureDevice.
    layer.setCaptureSubtype(subtype);
    const bool opened = layer.openCaptureDevice(0, width, height);
    const QString log = output.finish();
    QVERIFY2(opened, qPrintable(log));
    QCOMPARE(layer.captureWidth(0), expectedWidth);
    QCOMPARE(layer.captureHeight(0), expectedHeight);
    for (const QString &line : present)
        QVERIFY2(log.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + log));
    for (const QString &line : absent)
        QVERIFY2(!log.contains(line), qPrintable(line + QStringLiteral(" found in:\n") + log));

    uint8_t *pixels = nullptr;
    // A log alone would not show that the chosen format can be converted, so one frame is
    // collected as well. With swap and flip it is top-down RGB, and the fourth pixel of its top
    // row is red.
    QVERIFY(collectFrame(layer, 0, true, true, pixels));
    QVERIFY2(near(pixels + 3 * 3, 255, 0, 0), qPrintable(pixelText(pixels + 9)));
}

void TestCaptureLayer::hdSizesFlag_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("offered");
    QTest::newRow("two of three") << QByteArray("Cam,formats=YUYV:1920x1080/1280x720") << false;
    // The three sizes count together over all formats: two come from YUYV and the third from MJPG,
    // while the device is opened in YUYV at 1280x720.
    QTest::newRow("all three") << QByteArray("Cam,formats=YUYV:1920x1080/1280x720+MJPG:3840x2160") << true;
}

void TestCaptureLayer::hdSizesFlag()
{
    QFETCH(QByteArray, device);
    QFETCH(bool, offered);
    SyntheticDevices synthetic(device);
    DirectShowCapture layer;
    StdoutCapture output;
    layer.setCaptureSubtype(2);
    QVERIFY(layer.openCaptureDevice(0, 1280, 720));
    output.finish();
    QCOMPARE(layer.offersHdSizes(), offered);
}

void TestCaptureLayer::restartRoutesCompositeInput()
{
    // S-Video is listed first on purpose: the restart picks Composite by its kind and not by its
    // place in the list.
    SyntheticDevices synthetic("Grabber,formats=YUYV:320x240,inputs=S-Video:svideo+Composite:composite");
    DirectShowCapture layer;
    StdoutCapture output;
    layer.setPreferredFrameRate(0, 25);
    QVERIFY(layer.openCaptureDevice(0, 320, 240));
    QCOMPARE(QString::fromStdString(statisticsOf(0).selectedInput), QString());  // no crossbar on a first set-up
    QVERIFY(layer.reopenCaptureDevice(0));
    const QString log = output.finish();
    QVERIFY2(log.contains(QStringLiteral("SETUP: You are not a webcam! Setting Crossbar\n")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("SETUP: Found Physical Interface - Composite\n")));
    QCOMPARE(QString::fromStdString(statisticsOf(0).selectedInput), QStringLiteral("Composite"));
    QCOMPARE(statisticsOf(0).setUps, 2);
    // 25 frames a second are 10,000,000 / 25 = 400,000 units of 100 ns. Nothing sets the rate
    // again between the two set-ups.
    QCOMPARE(statisticsOf(0).frameTime100ns, 400000);  // the restart keeps the frame time
    QVERIFY(layer.isCaptureDeviceOpen(0));
}

void TestCaptureLayer::neverDeliveringDeviceRestartsAtPoll402()
{
    SyntheticDevices synthetic("Still Life,formats=YUYV:64x48,freeze=0");
    DirectShowCapture layer;
    StdoutCapture output;
    // Reconnecting is on with a limit of 200. A device that has not delivered anything gets about
    // twice that many polls, 402, while one that stopped after delivering is restarted at poll
    // 201.
    layer.setFreezeReconnect(0, true, 200);
    QVERIFY(layer.openCaptureDevice(0));
    for (int poll = 1; poll <= 401; ++poll)
        QVERIFY(!layer.hasNewFrame(0));
    // Checked before the deciding poll, so that a restart which comes too early is told apart from
    // one at the right poll.
    QCOMPARE(statisticsOf(0).setUps, 1);
    // The poll that restarts the device still answers false: the restart brings no frame with it.
    QVERIFY(!layer.hasNewFrame(0));  // poll 402
    const QString log = output.finish();
    QCOMPARE(statisticsOf(0).setUps, 2);
    QVERIFY2(log.contains(QStringLiteral("ERROR: Device seems frozen - attempting to reconnect\n")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("SUCCESS: Able to reconnect to device\n")));
    QVERIFY(layer.isCaptureDeviceOpen(0));
    // The restart keeps the reconnect setting and starts counting again.
    StdoutCapture again;
    // Another 402 polls lead to exactly one more set-up. A count carried over from before would
    // have restarted the device sooner and so more than once in this loop.
    for (int poll = 1; poll <= 402; ++poll)
        layer.hasNewFrame(0);
    again.finish();
    QCOMPARE(statisticsOf(0).setUps, 3);
}

void TestCaptureLayer::stoppedDeviceRestartsAt201stPoll()
{
    SyntheticDevices synthetic("Tired,formats=YUYV:64x48,fps=30,freeze=5");
    DirectShowCapture layer;
    StdoutCapture output;
    // The limit is far above the 450 polls that follow, so none of them can bring a restart while
    // the device is still sending its five frames.
    layer.setFreezeReconnect(0, true, 100000);
    QVERIFY(layer.openCaptureDevice(0));
    for (int poll = 0; poll < 450; ++poll)
        layer.hasNewFrame(0);
    // Collect the five frames without polling.
    QElapsedTimer timer;
    timer.start();
    // GetPixels waits for a frame by itself and is not a poll. The loop ends once the device has
    // sent all five frames, after which it stays silent.
    while (statisticsOf(0).framesThisSetUp < 5 && timer.elapsed() < 20000)
        layer.GetPixels(0, true, true);
    QCOMPARE(statisticsOf(0).framesThisSetUp, 5);
    // Only now is the limit lowered. If the 450 earlier polls still counted, they would already
    // exceed 200 and the first poll below would restart the device; the result of 201 shows that
    // the delivered frames started the count again.
    layer.setFreezeReconnect(0, true, 200);

    int polls = 0;
    // The second condition only ends the loop if no restart comes; the exact number is compared
    // afterwards.
    while (statisticsOf(0).setUps == 1 && polls < 1000) {
        layer.hasNewFrame(0);
        ++polls;
    }
    const QString log = output.finish();
    QCOMPARE(polls, 201);
    QVERIFY2(log.contains(QStringLiteral("SUCCESS: Able to reconnect to device\n")), qPrintable(log));
}

namespace {

// The counters are plain members, so the frames have to arrive on the thread that reads them, as
// they do when the test itself calls read(). A sink fed by a streaming thread needs atomic ones.
struct FrameCountingSink : FrameSourceSink
{
    void frameArrived(const uint8_t *, int, int) override { ++frames; }
    void deviceLost() override { lost = true; }
    int frames = 0;
    bool lost = false;
};

} // namespace

// Read as the frame grabber reads it, a camera of three frames a second (a dim room, a long
// exposure) is not taken for frozen: an empty poll waits for the frame.
void TestCaptureLayer::slowCameraIsNotRestarted()
{
    SyntheticDevices synthetic("Dim,formats=YUYV:64x48,fps=3");
    StdoutCapture output;
    CaptureLayerFrameSource source(0, QStringLiteral("Dim"));
    // An empty format leaves the choice to the source; the device offers only one size.
    QVERIFY(source.open(FrameSource::Format{}));
    FrameCountingSink sink;
    QVERIFY(source.start(sink));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2500) {
        // The source says how long to wait before the next read, and the loop keeps to it as a
        // grabber would. Reading without the pause would test a different rhythm of polls.
        const std::chrono::milliseconds pause = source.read();
        std::this_thread::sleep_for(pause);
    }
    source.close();
    const QString log = output.finish();
    QVERIFY2(!log.contains(QStringLiteral("frozen")), qPrintable(log));
    QCOMPARE(statisticsOf(0).setUps, 1);
    // In 2.5 s a camera of 3 frames a second sends about 7; asking for 4 leaves room for a slow
    // start or a loaded machine.
    QVERIFY2(sink.frames >= 4, qPrintable(QString::number(sink.frames)));
    QVERIFY(!sink.lost);
}

void TestCaptureLayer::noRestartWithReconnectOff()
{
    SyntheticDevices synthetic("Still Life,formats=YUYV:64x48,freeze=0");
    DirectShowCapture layer;
    StdoutCapture output;
    layer.setFreezeReconnect(0, false, 200);
    QVERIFY(layer.openCaptureDevice(0));
    // 1000 polls are more than twice the 402 after which the same silent device is restarted when
    // reconnecting is on.
    for (int poll = 0; poll < 1000; ++poll)
        QVERIFY(!layer.hasNewFrame(0));
    const QString log = output.finish();
    QCOMPARE(statisticsOf(0).setUps, 1);
    QVERIFY(!log.contains(QStringLiteral("frozen")));
}

void TestCaptureLayer::paddedRowsDeliverRightFrames()
{
    // A row has 641 x 3 = 1923 bytes of pixels and then padding. A copy that took the rows as
    // tightly packed would slide a little further with each row.
    SyntheticDevices synthetic("Padded,formats=BGR3:641x480,pad=4,fps=120");
    DirectShowCapture layer;
    StdoutCapture output;
    layer.setFreezeReconnect(0, true, 200);
    layer.setCaptureSubtype(3);
    QVERIFY(layer.openCaptureDevice(0, 641, 480));
    // Enough polls that refused frames would have brought a restart.
    uint32_t lastNumber = 0;
    for (int frame = 0; frame < 40; ++frame) {
        uint8_t *pixels = nullptr;
        QVERIFY(collectFrame(layer, 0, true, true, pixels));
        // The tolerance is 0 because BGR3 holds plain bytes: nothing is compressed or converted
        // from YUV, so the corner has to be exactly red.
        QVERIFY2(near(pixels, 255, 0, 0, 0), qPrintable(pixelText(pixels)));
        // The last pixel of the frame, at byte (479 x 641 + 640) x 3 = 923037. An error in the row
        // length adds up over 479 rows, so it shows here even if the top row looks right.
        const uint8_t *bottomRight = pixels + (size_t(479) * 641 + 640) * 3;
        QVERIFY2(near(bottomRight, 255, 255, 255, 0), qPrintable(pixelText(bottomRight)));
        const uint32_t number = frameNumberOf(pixels, 641, 480);
        // Strictly rising, so the same frame is not handed out twice as new; gaps are allowed,
        // because the test may collect more slowly than the device sends.
        QVERIFY(number > lastNumber);
        lastNumber = number;
    }
    const QString log = output.finish();
    QVERIFY(!log.contains(QStringLiteral("buffer sizes do not match")));
    QCOMPARE(statisticsOf(0).setUps, 1);
}

void TestCaptureLayer::damagedBuffersAreDropped_data()
{
    QTest::addColumn<QByteArray>("device");
    // The device damages each frame whose number is a multiple of this: with 3 these are frames 3,
    // 6, 9 and so on.
    QTest::addColumn<int>("every");
    QTest::newRow("short YUYV") << QByteArray("Short,formats=YUYV:160x120,fps=120,short=3") << 3;
    QTest::newRow("short MJPEG") << QByteArray("Short,formats=MJPG:160x120,fps=120,short=3") << 3;
    QTest::newRow("corrupt MJPEG") << QByteArray("Corrupt,formats=MJPG:160x120,fps=120,corrupt=4") << 4;
}

void TestCaptureLayer::damagedBuffersAreDropped()
{
    QFETCH(QByteArray, device);
    QFETCH(int, every);
    SyntheticDevices synthetic(device);
    DirectShowCapture layer;
    StdoutCapture output;
    QVERIFY(layer.openCaptureDevice(0));
    const QString refused = QStringLiteral("ERROR: SampleCB() - buffer sizes do not match\n");
    // A frame that comes while the one before is still uncollected goes back undecoded, so
    // on a slow machine each damaged one of the first frames may be passed over that way:
    // frames are collected until one was refused for its size, within a bound.
    const auto enoughFrames = [&] {
        // With 3 the loop ends after at least 13 frames if a refusal is in the log by then, and at
        // 300 at the latest; with 4 the numbers are 17 and 400. The text is read with written()
        // because the capture has to go on until the loop is over.
        const int frames = statisticsOf(0).framesThisSetUp;
        return frames >= 100 * every || (frames >= 4 * every + 1 && output.written().contains(refused));
    };
    int delivered = 0;
    while (!enoughFrames()) {
        uint8_t *pixels = nullptr;
        QVERIFY(collectFrame(layer, 0, true, true, pixels));
        const uint32_t number = frameNumberOf(pixels, 160, 120);
        // The number is read from the picture itself, so a damaged frame that slipped through is
        // recognised even if its pixels look right.
        QVERIFY2(number % uint32_t(every) != 0, qPrintable(QString::number(number)));
        QVERIFY(near(pixels, 255, 0, 0));
        ++delivered;
    }
    const QString log = output.finish();
    QVERIFY(delivered > 0);
    QVERIFY2(log.contains(refused), qPrintable(log));
    // The refused frames left gaps between the good ones, yet these were not taken for a freeze.
    QCOMPARE(statisticsOf(0).setUps, 1);
}

void TestCaptureLayer::stillButtonPressesReportedOnce()
{
    // The button is pressed at frames 10 and 11, close enough together for both presses to happen
    // before the test takes the report.
    SyntheticDevices synthetic("Scope,formats=MJPG:160x120,fps=120,still=10/11");
    DirectShowCapture layer;
    StdoutCapture output;
    QVERIFY(layer.openCaptureDevice(0));
    QVERIFY(layer.isStillPinConnected(0));
    QVERIFY(!layer.takeStillPinFired(0));
    // Waiting for frame 12 puts both presses in the past, so the checks below do not race with the
    // device.
    QTRY_VERIFY_WITH_TIMEOUT(statisticsOf(0).framesThisSetUp >= 12, 20000);
    const QString log = output.finish();
    QCOMPARE(statisticsOf(0).presses, 2);
    QVERIFY(log.contains(QStringLiteral("PIN ACTIVATED!\n")));
    // Two presses that nobody took in between leave one pending report. Taking it clears it, which
    // is why the same call answers false right afterwards.
    QVERIFY(layer.takeStillPinFired(0));
    QVERIFY(!layer.takeStillPinFired(0));
}

void TestCaptureLayer::noStillButton()
{
    SyntheticDevices synthetic("Webcam,formats=MJPG:160x120,fps=120");
    DirectShowCapture layer;
    StdoutCapture output;
    QVERIFY(layer.openCaptureDevice(0));
    uint8_t *pixels = nullptr;
    // The missing still pin is only reported in the log: the device opens and its frames arrive as
    // usual.
    QVERIFY(collectFrame(layer, 0, true, true, pixels));
    const QString log = output.finish();
    QVERIFY(log.contains(QStringLiteral("ERROR: Could not connect PIN_CATEGORY_STILL - RenderStream()\n")));
    QVERIFY(!layer.isStillPinConnected(0));
    QVERIFY(!layer.takeStillPinFired(0));
    // An index beyond the 20 slots is answered with false, like a slot without a button.
    QVERIFY(!layer.takeStillPinFired(25));
}

namespace {

// The count is atomic because the streamer's thread raises it while the test's thread reads it.
class CountingSink : public CaptureFrameSink
{
public:
    void sampleArrived(const CaptureRawFrame &) override { ++frames; }
    void stillButtonPressed() override {}
    std::atomic<int> frames{0};
};

} // namespace

// A device at one frame a second: the stop after its first frame ends the streaming
// thread's wait at once instead of waiting a second for the second frame.
void TestCaptureLayer::stopDoesNotWaitForTheNextFrame()
{
    const std::string variable = "Slow Camera,formats=YUYV:64x48,fps=1";
    const SyntheticDeviceList list = SyntheticDeviceList::parse(variable);
    QCOMPARE(int(list.devices().size()), 1);
    SyntheticCaptureStream stream(list.devices().front(), variable);
    QVERIFY(stream.startStreaming());
    CountingSink frames;
    CountingSink stills;
    CaptureStreamer streamer(stream, frames, stills);
    streamer.start();
    // The first frame has to be there before the stop, so that the streaming thread is in its wait
    // of about a second for the next one.
    QTRY_COMPARE(frames.frames.load(), 1);
    streamer.stop();
    // Still 1: a stop that waited for the next frame would have let a second one through to the
    // sink.
    QCOMPARE(frames.frames.load(), 1);

    // An interrupt with no wait under way ends only the next one; streaming goes on.
    stream.interrupt();
    // The interrupt is remembered until the next wait and ends it as a time-out, although a frame
    // would come well within the 2000 ms. It is used up by that, so the following wait gets its
    // frame.
    QCOMPARE(stream.next(2000).kind, CaptureStream::Event::Timeout);
    QCOMPARE(stream.next(2000).kind, CaptureStream::Event::Frame);
}

void TestCaptureLayer::lostDeviceIsGone()
{
    SyntheticDevices synthetic("Lost Camera,formats=MJPG:160x120,fps=120,disconnect=20;Other Camera");
    DirectShowCapture layer;
    StdoutCapture output;
    layer.setFreezeReconnect(0, true, 200);
    QVERIFY(layer.openCaptureDevice(0, 160, 120));
    QElapsedTimer timer;
    timer.start();
    // GetPixels collects without polling, so the freeze count does not run while the device is
    // still sending its 20 frames before it goes away.
    while (statisticsOf(0).framesThisSetUp < 20 && timer.elapsed() < 20000)
        layer.GetPixels(0, true, true);
    QCOMPARE(statisticsOf(0).framesThisSetUp, 20);
    // The polls go on until the layer tries to reconnect, fails and closes the slot. The bound of
    // 1000 is well above the number a limit of 200 needs.
    for (int poll = 0; poll < 1000 && layer.isCaptureDeviceOpen(0); ++poll)
        layer.hasNewFrame(0);
    const QString log = output.finish();
    QVERIFY2(log.contains(QStringLiteral("ERROR: Device seems frozen - attempting to reconnect\n")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("ERROR: Unable to reconnect to device\n")));
    QVERIFY(!layer.isCaptureDeviceOpen(0));
    QVERIFY(!layer.hasNewFrame(0));
    // A closed slot reports the width 0 and no new frame instead of the values of its last device.
    QCOMPARE(layer.captureWidth(0), 0);

    StdoutCapture listing;
    // The lost device is left out of a new listing, so the entry after it moves from index 1 to
    // index 0. An index from an earlier listing can therefore mean another device after a loss.
    const int count = layer.listCaptureDevices(true);
    listing.finish();
    QVERIFY(count >= 1);
    QCOMPARE(QByteArray(layer.captureDeviceName(0)), QByteArray("Other Camera"));
    for (int i = 0; i < count; ++i)
        QVERIFY(QByteArray(layer.captureDeviceName(i)) != "Lost Camera");
}

// The layer is one per process: a grabber's thread polls a slot while another thread (the
// GUI thread setting up the next grabber) closes and opens it again.
void TestCaptureLayer::closingWhileAnotherThreadPolls()
{
    SyntheticDevices synthetic("Scope,formats=MJPG:160x120,fps=120,still=3/5/7");
    DirectShowCapture layer;
    StdoutCapture output;
    QVERIFY(layer.openCaptureDevice(0, 160, 120));
    std::atomic<bool> polling{true};
    std::atomic<int> passes{0};
    std::thread poller([&] {
        while (polling) {
            // The other thread can close the slot between any two of these calls, so an open slot
            // here promises nothing for the next line, and the pointer is tested for null.
            if (layer.isCaptureDeviceOpen(0) && layer.hasNewFrame(0)) {
                const uint8_t *pixels = layer.GetPixels(0, true, true);
                if (pixels && layer.captureFrameBytes(0) > 0)
                    (void)pixels[0];
            }
            if (layer.isStillPinConnected(0))
                layer.takeStillPinFired(0);
            (void)layer.captureWidth(0);
            ++passes;
        }
    });
    int reopened = 0;
    for (int round = 0; round < 60; ++round) {
        const int before = passes;
        // Waits until the poller has finished three more passes since the last opening. Without
        // this the 60 rounds could be over before the poller had run at all.
        while (passes < before + 3)
            std::this_thread::yield();
        layer.closeCaptureDevice(0);
        // A failure is only counted here. QVERIFY returns from the function when it fails, and
        // leaving while the thread is still joinable would make the destructor of std::thread end
        // the whole program.
        if (layer.openCaptureDevice(0, 160, 120))
            ++reopened;
    }
    polling = false;
    // Joined before the first check after the loop, for the same reason, and before the layer that
    // the thread uses is destroyed.
    poller.join();
    output.finish();
    QCOMPARE(reopened, 60);
    QVERIFY(layer.isCaptureDeviceOpen(0));
    QCOMPARE(layer.captureWidth(0), 160);
}

void TestCaptureLayer::colours_data()
{
    QTest::addColumn<QByteArray>("device");
    // Every row has the same picture and size, so the expected colours below hold for all of them;
    // only the way from the device's bytes to BGR differs.
    QTest::newRow("MJPEG") << QByteArray("Cam,formats=MJPG:320x240,fps=120");
    QTest::newRow("YUYV") << QByteArray("Cam,formats=YUYV:320x240,fps=120");
    QTest::newRow("NV12") << QByteArray("Cam,formats=NV12:320x240,fps=120");
    QTest::newRow("YU12") << QByteArray("Cam,formats=YU12:320x240,fps=120");
    QTest::newRow("UYVY padded") << QByteArray("Cam,formats=UYVY:320x240,fps=120,pad=16");
    QTest::newRow("XR24") << QByteArray("Cam,formats=XR24:320x240,fps=120");
}

void TestCaptureLayer::colours()
{
    QFETCH(QByteArray, device);
    SyntheticDevices synthetic(device);
    DirectShowCapture layer;
    StdoutCapture output;
    QVERIFY(layer.openCaptureDevice(0));
    output.finish();
    const int width = layer.captureWidth(0);
    const int height = layer.captureHeight(0);
    QCOMPARE(width, 320);

    uint8_t *raw = nullptr;
    QVERIFY(collectFrame(layer, 0, false, false, raw));
    // Bottom-up BGR: the first row is the picture's bottom row, blue on the left.
    QVERIFY2(near(raw + 3 * 3, 255, 0, 0), qPrintable(pixelText(raw + 9)));
    // In a bottom-up frame the row height - 4 = 236 is the fourth from the top of the picture. Its
    // fourth pixel, at byte (236 x 320 + 3) x 3 = 226569, is red, which reads 0, 0, 255 in BGR.
    const uint8_t *topLeftRaw = raw + size_t(height - 4) * size_t(width) * 3 + 9;
    QVERIFY2(near(topLeftRaw, 0, 0, 255), qPrintable(pixelText(topLeftRaw)));

    uint8_t *upright = nullptr;
    QVERIFY(collectFrame(layer, 0, true, true, upright));
    QVERIFY2(near(upright + 9, 255, 0, 0), qPrintable(pixelText(upright + 9)));
    const uint8_t *topRight = upright + size_t(width - 4) * 3;
    QVERIFY2(near(topRight, 0, 255, 0), qPrintable(pixelText(topRight)));
    const uint8_t *bottomLeft = upright + size_t(height - 4) * size_t(width) * 3 + 9;
    QVERIFY2(near(bottomLeft, 0, 0, 255), qPrintable(pixelText(bottomLeft)));
    // Row 60, column 200 in a 320x240 frame, at byte (60 x 320 + 200) x 3 = 58200. Grey or white
    // is accepted there, both with equal channels, so a tint from a wrong YUV conversion fails the
    // check.
    const uint8_t *grey = upright + (size_t(height / 4) * size_t(width) + size_t(width / 2 + 40)) * 3;
    QVERIFY2(near(grey, 128, 128, 128, 10) || near(grey, 255, 255, 255, 10), qPrintable(pixelText(grey)));
    // At least 2, because the raw frame was collected before this one and frames are numbered from
    // 1.
    QVERIFY(frameNumberOf(upright, width, height) >= 2);
}

void TestCaptureLayer::frameWaitKeepsThePreviousFrame()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:160x120,fps=30,freeze=3");
    DirectShowCapture layer;
    StdoutCapture output;
    QVERIFY(layer.openCaptureDevice(0));
    QElapsedTimer timer;
    timer.start();
    while (statisticsOf(0).framesThisSetUp < 3 && timer.elapsed() < 20000)
        layer.GetPixels(0, true, true);
    const uint8_t *last = layer.GetPixels(0, true, true);  // collects what is pending, else waits 1 s
    output.finish();
    QVERIFY(last);
    const uint32_t number = frameNumberOf(last, 160, 120);
    // Any of the three frames may be the last one collected, since a slow reader can miss some;
    // the number is kept for the comparison after the next wait.
    QVERIFY(number >= 1 && number <= 3);
    // Nothing more comes: after the wait the same buffer holds the same frame.
    QCOMPARE(layer.GetPixels(0, true, true), last);
    QCOMPARE(frameNumberOf(last, 160, 120), number);
}

void TestCaptureLayer::registryServesOtherBackEnds()
{
    SyntheticDevices synthetic("USB Camera,formats=YUYV:640x480,gpio=1/5;Video (00 Pro Capture HDMI 4K),signal=1");
    const std::optional<SyntheticDevice> card =
        SyntheticDeviceRegistry::instance().findByName("Video (00 Pro Capture HDMI 4K)");
    QVERIFY(card.has_value());
    // The position is the place in the variable, counted from 0, and the same number the
    // statistics are asked by.
    QCOMPARE(card->position, 1);
    QCOMPARE(card->otherKeys.at("signal"), std::string("1"));
    const std::optional<SyntheticDevice> camera = SyntheticDeviceRegistry::instance().findByName("USB Camera");
    QVERIFY(camera.has_value());
    // Keys the capture layer has no use for are handed on as raw text, here "1/5" unsplit, for the
    // back end that understands them.
    QCOMPARE(camera->otherKeys.at("gpio"), std::string("1/5"));
    QVERIFY(!SyntheticDeviceRegistry::instance().findByName("Absent").has_value());
}

void TestCaptureLayer::bufferedDelivery()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:160x120,fps=120");
    DirectShowCapture layer;
    StdoutCapture output;
    // Buffered delivery has to be chosen before opening; on an open device the call is refused.
    layer.setUseCallback(false);
    QVERIFY(layer.openCaptureDevice(0));
    const QString log = output.finish();
    QVERIFY2(!log.contains(QStringLiteral("SETUP: Capture callback set")), qPrintable(log));
    // In buffered delivery a poll answers true at once, without waiting for a frame to arrive.
    QVERIFY(layer.hasNewFrame(0));
    const uint8_t *first = layer.GetPixels(0, true, true);
    QVERIFY(first);
    QVERIFY(near(first + 9, 255, 0, 0));
    const uint32_t firstNumber = frameNumberOf(first, 160, 120);
    // Each try takes a frame anew and reads its number. Being more than 2 ahead shows that the
    // buffer follows the stream and is not stuck at the frame from the set-up.
    QTRY_VERIFY_WITH_TIMEOUT(frameNumberOf(layer.GetPixels(0, true, true), 160, 120) > firstNumber + 2, 10000);
}

void TestCaptureLayer::bufferedSetupFailsWithoutFrames()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:160x120,freeze=0");
    DirectShowCapture layer;
    StdoutCapture output;
    layer.setUseCallback(false);
    // Buffered set-up needs a first frame and fails without one, whereas callback delivery opens
    // the same silent device and notices the silence only while polling.
    QVERIFY(!layer.openCaptureDevice(0));
    output.finish();
    QVERIFY(!layer.isCaptureDeviceOpen(0));
    QVERIFY(layer.GetPixels(0) == nullptr);
}

void TestCaptureLayer::jpegDecoderRefusesDamage_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("whole") << QByteArray("none") << true;
    QTest::newRow("truncated") << QByteArray("truncated") << false;
    QTest::newRow("noise") << QByteArray("noise") << false;
    QTest::newRow("other size") << QByteArray("size") << false;
    QTest::newRow("empty") << QByteArray("empty") << false;
}

void TestCaptureLayer::jpegDecoderRefusesDamage()
{
    QFETCH(QByteArray, damage);
    QFETCH(bool, decodes);
    const int width = 320;
    const int height = 240;
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    // The picture is drawn as frame 7 in top-down RGB and then compressed, so each row starts from
    // the same valid JPEG and damages only its own copy.
    SyntheticFrameGenerator::drawPicture(7, width, height, rgb.data());
    std::vector<uint8_t> jpeg;
    QVERIFY(SyntheticFrameGenerator::encodeJpeg(rgb.data(), width, height, 85, jpeg));
    int expectedWidth = width;
    // The first half keeps a valid beginning, so the damage shows only when the picture data runs
    // out, and a partly decoded picture has to be refused too.
    if (damage == "truncated")
        jpeg.resize(jpeg.size() / 2);
    if (damage == "noise") {
        // The seed is fixed, so each run damages the data with the same bytes. The first 20 bytes
        // stay, which leaves the JPEG start marker in place and lets the decoder get past it.
        std::mt19937 noise(3);
        for (size_t i = 20; i < jpeg.size(); ++i)
            jpeg[i] = uint8_t(noise());
    }
    // The data itself is sound, but the caller expects 640 pixels where the picture has 320: the
    // decoder has to refuse it and not fill half of the frame.
    if (damage == "size")
        expectedWidth = width * 2;
    if (damage == "empty")
        jpeg.clear();
    // Sized for the expected width and not for the picture's, as a caller would do who knows only
    // the negotiated format.
    std::vector<uint8_t> frame(size_t(expectedWidth) * height * 3);
    MjpegDecoder decoder;
    QCOMPARE(decoder.decodeBottomUpBgr(jpeg.data(), jpeg.size(), frame.data(), expectedWidth, height), decodes);
    if (decodes) {
        // Bottom-up BGR: the last row is the picture's top row, red on the left.
        const uint8_t *topLeft = frame.data() + size_t(height - 1) * width * 3 + 6;
        QVERIFY2(near(topLeft, 0, 0, 255), qPrintable(pixelText(topLeft)));
    }
    // The decoder stays usable after a refused frame.
    std::vector<uint8_t> good;
    QVERIFY(SyntheticFrameGenerator::encodeJpeg(rgb.data(), width, height, 85, good));
    std::vector<uint8_t> again(size_t(width) * height * 3);
    QVERIFY(decoder.decodeBottomUpBgr(good.data(), good.size(), again.data(), width, height));
}

void TestCaptureLayer::uvcNamesCollapse_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("name");
    QTest::newRow("repeated") << QStringLiteral("HD Webcam: HD Webcam") << QStringLiteral("HD Webcam");
    // V4L2's card field has 32 bytes with the closing zero, so the name is cut after 31
    // characters. The halves then differ, and the text is kept whole rather than guessed at.
    QTest::newRow("different halves") << QStringLiteral("Integrated Camera: Integrated C")
                                      << QStringLiteral("Integrated Camera: Integrated C");
    QTest::newRow("plain") << QStringLiteral("USB 2.0 Camera") << QStringLiteral("USB 2.0 Camera");
}

void TestCaptureLayer::uvcNamesCollapse()
{
    QFETCH(QString, card);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(V4l2CaptureStream::friendlyName(card.toStdString())), name);
}

// Starts the tests with a QCoreApplication and no display; its event processing is what the QTRY
// checks rely on while they wait.
QTEST_GUILESS_MAIN(TestCaptureLayer)
#include "tst_capturelayer.moc"
