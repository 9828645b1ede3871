// The capture-card layer's synthetic channels, the capture objects of the three families and
// the back end that converts their frames for the grabber.

#include "Platform/CaptureCard/CaptureCardLibrary.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"
#include "Video/CardCapture/CMWCapture.h"
#include "Video/CardCapture/CMWCaptureEco.h"
#include "Video/CardCapture/CMWCapturePro.h"
#include "Video/CardCapture/CMWCaptureUsb.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/LiveFrameProcessing.h"

#include "StdoutCapture.h"

#include <QApplication>
#include <QMessageBox>
#include <QMutex>
#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <system_error>
#include <thread>

using namespace CaptureCardLayer;

namespace {

// The card channels of one test, as VERIDAN_SYNTHETIC_DEVICES describes them.
class Channels
{
public:
    explicit Channels(const QByteArray &text)
    {
        // The text is in the environment before the library starts and refreshes its list, so the
        // channels come from this test and not from one before it.
        qputenv("VERIDAN_SYNTHETIC_DEVICES", text);
        MWCaptureInitInstance();
        MWRefreshDevice();
    }
    // Tests that open a channel declare their Channels object first. Locals are destroyed in
    // reverse order, so the capture object is gone before the library is shut down here.
    ~Channels()
    {
        MWCaptureExitInstance();
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    }
};

// The debug log of the test while it lives.
class DebugLog
{
public:
    // Installing a handler returns the one it replaces, which is kept so that the destructor can
    // put it back.
    DebugLog() { previous = qInstallMessageHandler(collect); }
    ~DebugLog() { qInstallMessageHandler(previous); }
    static QStringList lines()
    {
        // The copy is made under the lock, so a caller can walk the lines while capture threads go
        // on logging.
        QMutexLocker lock(&mutex);
        return collected;
    }
    static void clear()
    {
        QMutexLocker lock(&mutex);
        collected.clear();
    }
    static bool contains(const QString &text)
    {
        for (const QString &line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    // Qt takes a plain function here, with no room for an object, so the lines are static; it may
    // be called from any thread, hence the mutex.
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&mutex);
        collected << message;
    }
    static QMutex mutex;
    static QStringList collected;
    QtMessageHandler previous = nullptr;
};
QMutex DebugLog::mutex;
QStringList DebugLog::collected;

// Waits for the next frame the back end hands out.
bool nextFrame(MagewellVideoCapture &card, std::vector<uint8_t> &rgb, int width, int height)
{
    // Three bytes a pixel, so 160 by 96 gives 46080 bytes. The zeros also clear what an earlier
    // call left, so an old picture cannot pass for a new one.
    rgb.assign(size_t(width) * size_t(height) * 3, 0);
    // GetFrame is asked again until it returns true. The event loop runs between the tries, and
    // ten seconds without a frame give false.
    return QTest::qWaitFor([&] { return card.GetFrame(rgb.data()); }, 10000);
}

const uint8_t *pixelAt(const std::vector<uint8_t> &rgb, int width, int x, int y)
{
    // Rows follow each other without padding: in a picture 6 wide, the pixel at x = 2, y = 1
    // begins at byte (6 + 2) * 3 = 24.
    return rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
}

bool near(const uint8_t *pixel, int r, int g, int b, int tolerance)
{
    return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance
           && std::abs(pixel[2] - b) <= tolerance;
}

// The frame number in the picture's bit strip.
uint32_t frameNumberOf(const std::vector<uint8_t> &rgb, int width, int height, bool mirrored)
{
    uint32_t n = 0;
    for (int bit = 0; bit < 32; ++bit) {
        // The strip has 32 equal cells, highest bit first, and each is sampled in its middle: at
        // width 128 the first sample is at x = 2 and the last at x = 126.
        int x = (2 * bit + 1) * width / 64;
        if (mirrored)
            x = width - 1 - x;
        // Only green is read, and anything above 200 is a one, which leaves room for the rounding
        // of a YUV conversion.
        n = (n << 1) | (pixelAt(rgb, width, x, height / 2)[1] > 200 ? 1u : 0u);
    }
    return n;
}

// The test picture's corners: red top-left, green top-right, blue bottom-left, white
// bottom-right (blocks of an eighth of each side).
bool cornersUpright(const std::vector<uint8_t> &rgb, int width, int height, bool mirrored, int tolerance)
{
    // A sixteenth from the edge is the middle of a block an eighth wide: in 128 by 64 the samples
    // sit at x = 8 and 119, y = 4 and 59.
    const int left = width / 16;
    const int right = width - 1 - width / 16;
    const int top = height / 16;
    const int bottom = height - 1 - height / 16;
    // Mirroring swaps only the columns. The rows stay, so an upside-down frame fails with or
    // without it, because red and blue change places.
    const int l = mirrored ? right : left;
    const int r = mirrored ? left : right;
    return near(pixelAt(rgb, width, l, top), 255, 0, 0, tolerance)
           && near(pixelAt(rgb, width, r, top), 0, 255, 0, tolerance)
           && near(pixelAt(rgb, width, l, bottom), 0, 0, 255, tolerance)
           && near(pixelAt(rgb, width, r, bottom), 255, 255, 255, tolerance);
}

// The largest difference of any colour between a frame and the test picture of the frame
// number it shows, mirrored left to right when asked.
int differenceFromPicture(std::vector<uint8_t> &rgb, int width, int height, bool mirrored)
{
    cv::Mat expected(height, width, CV_8UC3);
    // The expected picture is drawn for the number read back from the frame, so it does not matter
    // which frame the test happened to catch.
    SyntheticFrameGenerator::drawPicture(frameNumberOf(rgb, width, height, mirrored), width, height, expected.data);
    if (mirrored)
        cv::flip(expected, expected, 1);
    // This norm is the largest single difference, so one wrong byte in the frame is enough to
    // raise it. The Mat only wraps the vector and copies nothing.
    return int(cv::norm(cv::Mat(height, width, CV_8UC3, rgb.data()), expected, cv::NORM_INF));
}

// A back end whose conversion format can be forced.
class ForcedFormatCard : public MagewellVideoCapture
{
public:
    using MagewellVideoCapture::forceColorFormat;
    using MagewellVideoCapture::forceFrameSize;
};

// A Pro object whose signal gives no capture frame duration: its video thread is then paced
// by the card's notifications instead of its timer.
class NotifiedPro : public CMWCapturePro
{
public:
    // The video thread calls the virtual prepare_frame: it ends before this layer goes.
    ~NotifiedPro() override { stop_threads(); }

protected:
    void check_signal() override
    {
        // The base goes first, so the rest of the signal state is as it found it; zeroing the
        // duration before the call could be undone by it.
        CMWCapturePro::check_signal();
        captureFrameDuration = 0;
    }
};

// A family's object whose threads the system refuses.
template <typename Family>
class WithoutThreads : public Family
{
protected:
    std::thread make_thread(std::function<void()>) override
    {
        // The error std::thread itself throws when no thread can be made, so the start goes
        // through its real failure path; the function passed in is never run.
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
};

using Clock = std::chrono::steady_clock;

// One call of get_capture_fps with the frames counted and the time just before and after it.
struct RateReading {
    Clock::time_point before;
    Clock::time_point after;
    int framesBefore = 0;
    int framesAfter = 0;
    float rate = 0;
};

RateReading readRate(CMWCapture &capture)
{
    RateReading reading;
    // The order of these reads matters. Counts and times are taken on both sides of the call, so
    // whatever count and moment get_capture_fps used lies between them, even though frames keep
    // coming.
    reading.before = Clock::now();
    reading.framesBefore = capture.frames_captured();
    reading.rate = capture.get_capture_fps();
    reading.framesAfter = capture.frames_captured();
    reading.after = Clock::now();
    return reading;
}

// Whether rate is what get_capture_fps can give for fewest..most frames over shortest..longest
// (counted in whole milliseconds, as it counts them).
bool rateFits(float rate, int fewest, int most, Clock::duration shortest, Clock::duration longest)
{
    const auto milliseconds = [](Clock::duration span) {
        // At least one millisecond, so the divisions below never divide by zero.
        return std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
    };
    // Fewest frames over the longest time is the lowest possible rate, most over the shortest the
    // highest: 30 to 31 frames in 500 to 510 milliseconds allow about 58.8 to 62.
    const double lowest = fewest * 1000.0 / double(milliseconds(longest));
    const double highest = most * 1000.0 / double(milliseconds(shortest));
    // The rate is a float and the bounds are doubles, so a thousandth of slack each way absorbs
    // the rounding.
    return rate >= lowest * 0.999 && rate <= highest * 1.001;
}

int invalidFormatBoxes()
{
    int boxes = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A closed box may still exist for a while, so only visible ones count.
        if (widget->objectName() == QLatin1String("invalidVideoFormatBox") && widget->isVisible())
            ++boxes;
    }
    return boxes;
}

QByteArray manyChannels(int count)
{
    QByteArray text;
    // The number in the name equals the place in the list, so a lookup of Card 31 has to give
    // index 31.
    for (int i = 0; i < count; ++i)
        text += "Card " + QByteArray::number(i) + ",formats=YUYV:64x32,card=usb;";
    return text;
}

} // namespace

class CaptureCardBackEndTest : public QObject
{
    Q_OBJECT

private slots:
    void badKeysLeaveTheChannelOut();
    void factoryFamilies_data();
    void factoryFamilies();
    void configurationRefusedAfterTheStart();
    void proWithoutSignal();
    void usbOrientation_data();
    void usbOrientation();
    void proAndEcoRefuseMirror_data();
    void proAndEcoRefuseMirror();
    void proAndEcoFramesUpright_data();
    void proAndEcoFramesUpright();
    void proTimerPacesAt5994();
    void proNotificationsFillTheRing();
    void captureRateCountsTheFrames_data();
    void captureRateCountsTheFrames();
    void refusedThreadIsReported_data();
    void refusedThreadIsReported();
    void proAudio();

    void proAliasIsLookedUp();
    void formatChoice_data();
    void formatChoice();
    void unknownNameCreatesNothing();
    void vanishedChannelIsForgotten();
    void channelLimit_data();
    void channelLimit();
    void colourBarsInEachFormat_data();
    void colourBarsInEachFormat();
    void contrastAndBrightness_data();
    void contrastAndBrightness();
    void flips_data();
    void flips();
    void startTwiceStopsTheFirst();
    void invalidFormatIsReportedOnce();
    void smallSlotIsDropped();
    void oddYuvFrameIsDropped();
    void rowBlocksMatchTheWholeFrame_data();
    void rowBlocksMatchTheWholeFrame();
};

void CaptureCardBackEndTest::badKeysLeaveTheChannelOut()
{
    // Set up before the channels, because the lines about refused entries are printed while they
    // are being read.
    StdoutCapture output;
    // One good entry, three with a bad value that each cost their channel and print a line, and
    // one without card=, which is left out without a line; hence one channel and three times
    // "ignored".
    Channels channels("Good,card=usb;Bad family,card=fast;Bad format,card=pro,cardformats=NV12+RGBX1;"
                      "Bad signal,card=eco,signal=maybe;Not a card,formats=YUYV:64x32");
    const QString printed = output.finish();
    QCOMPARE(MWGetChannelCount(), 1);
    MWCAP_CHANNEL_INFO info;
    QCOMPARE(MWGetChannelInfoByIndex(0, &info), MW_SUCCEEDED);
    QCOMPARE(QString::fromUtf8(info.szProductName), QStringLiteral("Good"));
    QCOMPARE(printed.count(QStringLiteral("ignored")), 3);
    QVERIFY(printed.contains(QStringLiteral("card=fast")));
    QVERIFY(printed.contains(QStringLiteral("signal=maybe")));
}

void CaptureCardBackEndTest::factoryFamilies_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("kind");
    QTest::newRow("pro") << QByteArray("pro") << QStringLiteral("pro");
    QTest::newRow("eco") << QByteArray("eco") << QStringLiteral("eco");
    QTest::newRow("usb") << QByteArray("usb") << QStringLiteral("usb");
    // The family can also be given as a number, and 2 must lead to the same class as usb.
    QTest::newRow("family 2 by number") << QByteArray("2") << QStringLiteral("usb");
    // The empty kind stands for a family with no capture class: the factory must return null and
    // not an object of another family.
    QTest::newRow("family 3") << QByteArray("3") << QString();
}

void CaptureCardBackEndTest::factoryFamilies()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, kind);
    Channels channels("Card,formats=YUYV:64x32,card=" + card);
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    if (kind.isEmpty()) {
        QVERIFY(!capture);
        return;
    }
    QVERIFY(capture);
    QVERIFY(capture->channel_handle());
    if (kind == QLatin1String("pro"))
        QVERIFY(dynamic_cast<CMWCapturePro *>(capture.get()));
    else if (kind == QLatin1String("eco"))
        QVERIFY(dynamic_cast<CMWCaptureEco *>(capture.get()));
    else
        QVERIFY(dynamic_cast<CMWCaptureUsb *>(capture.get()));
}

void CaptureCardBackEndTest::configurationRefusedAfterTheStart()
{
    Channels channels("A,formats=YUYV:64x32,card=usb,cardformats=YUY2;B,formats=YUYV:64x32,card=usb");
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    QVERIFY(capture);
    StdoutCapture output;
    // The factory has already picked channel 0, so changing to another is refused, while naming
    // the same one again is accepted.
    QVERIFY(!capture->set_device(1));
    QVERIFY(capture->set_device(0));
    QVERIFY(capture->set_color_format(MWFOURCC_YUY2));
    QVERIFY(capture->start_capture(true, false));
    // Format and size are fixed once the capture runs. Each refusal prints its own "have start"
    // line, which makes the 2 counted below.
    QVERIFY(!capture->set_color_format(MWFOURCC_NV12));
    QVERIFY(!capture->set_resolution(32, 16));
    const QString printed = output.finish();
    QVERIFY(printed.contains(QStringLiteral("have set_device(0)")));
    QCOMPARE(printed.count(QStringLiteral("have start")), 2);
    // The refused NV12 must not have replaced the YUY2 set before the start.
    uint32_t format = 0;
    QVERIFY(capture->get_color_format(format));
    QCOMPARE(format, MWFOURCC_YUY2);
}

void CaptureCardBackEndTest::proWithoutSignal()
{
    Channels channels("Pro,formats=YUYV:640x480,card=pro,signal=none");
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    QVERIFY(capture);
    StdoutCapture output;
    // A missing signal does not fail the start; it is only reported, and the ring is made all the
    // same.
    QVERIFY(capture->start_capture(true, false));
    QVERIFY(output.finish().contains(QStringLiteral("Input signal status: NONE")));
    QCOMPARE(capture->video_ring()->slotCount(), 5);
    // With no format or size set, a slot has room for 1920 by 1080 at two bytes a pixel, 4147200
    // bytes, although the channel is described as 640 by 480.
    QCOMPARE(capture->video_ring()->slotSize(), 1920 * 2 * 1080);
}

void CaptureCardBackEndTest::usbOrientation_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<uint32_t>("switches");
    // BGR needs the flip switch even for an upright picture and YUY2 does not; a mirror adds its
    // own bit to whatever the format needs.
    QTest::newRow("BGR, no mirror") << QByteArray("BGR") << false << MWCAP_VIDEO_PROCESS_FLIP;
    QTest::newRow("YUY2, no mirror") << QByteArray("YUY2") << false << 0u;
    QTest::newRow("YUY2, mirror") << QByteArray("YUY2") << true << MWCAP_VIDEO_PROCESS_MIRROR;
    QTest::newRow("BGR, mirror") << QByteArray("BGR") << true
                                 << (MWCAP_VIDEO_PROCESS_MIRROR | MWCAP_VIDEO_PROCESS_FLIP);
}

void CaptureCardBackEndTest::usbOrientation()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, mirror);
    QFETCH(uint32_t, switches);
    Channels channels("Usb,formats=YUYV:128x64,fps=60,card=usb,cardformats=" + format);
    MagewellVideoCapture card;
    QVERIFY(card.StartCapturing(QStringLiteral("Usb"), 128, 64));
    card.SetBrightness(0);  // as the grabber does after the start
    // The pointer belongs to card, so the mirrored branch, which stops card, makes an object of
    // its own and leaves this one alone.
    CMWCapture *capture = card.captureObject();
    // The back end starts upright; the mirror is asked of the card here.
    if (mirror) {
        card.StopCapturing();
        const uint32_t fourcc = format == "BGR" ? MWFOURCC_BGR24 : MWFOURCC_YUY2;
        std::unique_ptr<CMWCapture> own = CMWCapture::mw_capture_factory(0);
        // Format and size have to be set before start_capture, since a running capture refuses
        // them.
        QVERIFY(own->set_color_format(fourcc));
        QVERIFY(own->set_resolution(128, 64));
        QVERIFY(own->set_mirror_and_reverse(true, false));
        QVERIFY(own->start_capture(true, false));
        MWCAP_VIDEO_PROCESS_SETTINGS settings;
        QCOMPARE(MWGetVideoCaptureProcessSettings(own->channel_handle(), &settings), MW_SUCCEEDED);
        QCOMPARE(settings.dwProcessSwitchs, switches);
        QCOMPARE(int(settings.bLowLatency), 1);
        // The card's own frame, converted as the back end converts it with no flips of its own.
        CaptureFrameSlot *slot = nullptr;
        // read_newest gives null while there is no frame; the lambda keeps the pointer it tests,
        // so slot is set once the wait succeeds.
        QVERIFY(QTest::qWaitFor([&] { return (slot = own->video_ring()->read_newest()) != nullptr; }, 10000));
        // This converter never starts a capture: the forced format and size take the place of what
        // a start would have set.
        ForcedFormatCard converter;
        converter.forceColorFormat(fourcc);
        converter.forceFrameSize(128, 64);
        converter.SetBrightness(0);
        std::vector<uint8_t> rgb(128 * 64 * 3);
        QVERIFY(converter.ProcessFrame(slot->data.get(), slot->size, rgb.data()));
        QVERIFY(cornersUpright(rgb, 128, 64, true, 2));
        const int difference = differenceFromPicture(rgb, 128, 64, true);
        QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
        return;
    }
    // Read back through the library's channel handle, so the check is on what the card was told
    // and not on what the object remembers.
    MWCAP_VIDEO_PROCESS_SETTINGS settings;
    QCOMPARE(MWGetVideoCaptureProcessSettings(capture->channel_handle(), &settings), MW_SUCCEEDED);
    QCOMPARE(settings.dwProcessSwitchs, switches);
    QCOMPARE(int(settings.bLowLatency), 1);
    std::vector<uint8_t> rgb;
    QVERIFY(nextFrame(card, rgb, 128, 64));
    QVERIFY(cornersUpright(rgb, 128, 64, false, 6));
    // The corners are allowed 6, but here every pixel of the frame must lie within 2 of the drawn
    // picture.
    const int difference = differenceFromPicture(rgb, 128, 64, false);
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
}

void CaptureCardBackEndTest::proAndEcoRefuseMirror_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("line");
    QTest::newRow("pro") << QByteArray("pro") << QStringLiteral("pro device not support mirror");
    QTest::newRow("eco") << QByteArray("eco") << QStringLiteral("eco device not support mirror");
}

void CaptureCardBackEndTest::proAndEcoRefuseMirror()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, line);
    Channels channels("Card,formats=YUYV:64x32,card=" + card);
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    StdoutCapture output;
    QVERIFY(!capture->set_mirror_and_reverse(true, false));
    QVERIFY(output.finish().contains(line));
    // With neither mirror nor reverse there is nothing to refuse, so the same call succeeds on
    // these families.
    QVERIFY(capture->set_mirror_and_reverse(false, false));
}

void CaptureCardBackEndTest::proAndEcoFramesUpright_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("pro NV12") << QByteArray("pro") << QByteArray("NV12");
    QTest::newRow("pro BGR") << QByteArray("pro") << QByteArray("BGR");
    QTest::newRow("eco YUY2") << QByteArray("eco") << QByteArray("YUY2");
    QTest::newRow("eco I420") << QByteArray("eco") << QByteArray("I420");
}

void CaptureCardBackEndTest::proAndEcoFramesUpright()
{
    QFETCH(QByteArray, card);
    QFETCH(QByteArray, format);
    Channels channels("Card,formats=YUYV:160x96,fps=60,card=" + card + ",cardformats=" + format);
    MagewellVideoCapture backEnd;
    QVERIFY(backEnd.StartCapturing(QStringLiteral("Card"), 160, 96));
    backEnd.SetBrightness(0);
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    QVERIFY(nextFrame(backEnd, first, 160, 96));
    QVERIFY(cornersUpright(first, 160, 96, false, 6));
    QVERIFY(nextFrame(backEnd, second, 160, 96));
    // The same number twice is allowed, since the card can be captured again before the input
    // shows its next picture; the numbers must only not run backwards.
    QVERIFY(frameNumberOf(second, 160, 96, false) >= frameNumberOf(first, 160, 96, false));
}

// The timer thread captures at 59.94 frames a second from the device clock, whatever the
// input's own rate.
void CaptureCardBackEndTest::proTimerPacesAt5994()
{
    // The input runs at 30 on purpose: a capture that followed the input would show a rate near 30
    // and fail the lower bound of 55.
    Channels channels("Pro,formats=YUYV:64x32,fps=30,card=pro,cardformats=NV12");
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    QVERIFY(capture->set_color_format(MWFOURCC_NV12));
    QVERIFY(capture->start_capture(true, false));
    CaptureFrameRing *ring = capture->video_ring();
    // The clock is started only after the first commit, so the time the thread needs to get going
    // is not measured.
    QTRY_VERIFY_WITH_TIMEOUT(ring->writeCount() > 0, 10000);
    const int64_t firstCount = ring->writeCount();
    const auto start = std::chrono::steady_clock::now();
    QTRY_VERIFY_WITH_TIMEOUT(ring->writeCount() >= firstCount + 120, 20000);
    // Read again and not assumed to be 120, because the poll may notice late and more frames may
    // have come; 120 alone take about two seconds at 59.94.
    const int64_t frames = ring->writeCount() - firstCount;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = double(frames) / seconds;
    QVERIFY2(rate >= 55 && rate <= 61, qPrintable(QString::number(rate)));
}

// The notification thread (the Pro form for a signal without a capture frame duration) captures
// whole pictures into the ring, newer ones as they come.
void CaptureCardBackEndTest::proNotificationsFillTheRing()
{
    constexpr int width = 160;
    constexpr int height = 96;
    Channels channels("Pro,formats=YUYV:160x96,fps=60,card=pro,cardformats=NV12");
    StdoutCapture output;
    // Made directly, because the factory would build a plain CMWCapturePro; the channel therefore
    // has to be chosen by hand.
    auto capture = std::make_unique<NotifiedPro>();
    QVERIFY(capture->set_device(0));
    QVERIFY(capture->set_color_format(MWFOURCC_NV12));
    QVERIFY(capture->set_resolution(width, height));
    QVERIFY(capture->start_capture(true, false));
    CaptureFrameRing *ring = capture->video_ring();
    QVERIFY(ring);

    ForcedFormatCard converter;
    converter.forceColorFormat(MWFOURCC_NV12);
    converter.forceFrameSize(width, height);
    converter.SetBrightness(0);
    std::vector<uint8_t> rgb(width * height * 3);
    uint32_t previous = 0;
    for (int frame = 0; frame < 3; ++frame) {
        CaptureFrameSlot *slot = nullptr;
        // Each pass waits for a frame it has not yet seen, and frames that came in between are
        // passed over in favour of the newest.
        QVERIFY(QTest::qWaitFor([&] { return (slot = ring->read_newest()) != nullptr; }, 10000));
        QVERIFY(converter.ProcessFrame(slot->data.get(), slot->size, rgb.data()));
        QVERIFY(cornersUpright(rgb, width, height, false, 6));
        const uint32_t number = frameNumberOf(rgb, width, height, false);
        // Strictly greater, since a notification stands for a new picture; gaps between the
        // numbers are fine. The first pass has nothing to compare with.
        QVERIFY2(frame == 0 || number > previous, qPrintable(QStringLiteral("%1 after %2").arg(number).arg(previous)));
        previous = number;
    }
    QVERIFY(capture->frames_captured() >= 3);
    // Destroying the object ends its thread, which prints its "out" line, so this has to come
    // before the output is read.
    capture.reset();
    const QString printed = output.finish();
    QVERIFY(printed.contains(QStringLiteral("capture video by input in")));
    QVERIFY(printed.contains(QStringLiteral("capture video by input out")));
    // No timer line may appear, which shows that the zero duration chose the notification loop.
    QVERIFY(!printed.contains(QStringLiteral("capture video by timer out")));
}

void CaptureCardBackEndTest::captureRateCountsTheFrames_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::newRow("pro") << QByteArray("pro");
    QTest::newRow("eco") << QByteArray("eco");
    QTest::newRow("usb") << QByteArray("usb");
}

// The measured rate is the frames captured since the last measurement over the time since it,
// taken once more than 29 have come. Each reading is checked against the frames and times the
// test saw around it, not against a rate of its own; and the frames counted are the frames
// the ring received.
void CaptureCardBackEndTest::captureRateCountsTheFrames()
{
    QFETCH(QByteArray, card);
    Channels channels("Card,formats=YUYV:64x32,fps=60,card=" + card + ",cardformats=YUY2");
    // The first measurement runs from the making of the object, a moment somewhere inside the
    // factory call, so the time is taken on both sides of it.
    const Clock::time_point madeBefore = Clock::now();
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    const Clock::time_point madeAfter = Clock::now();
    QVERIFY(capture);
    QVERIFY(capture->set_color_format(MWFOURCC_YUY2));
    QVERIFY(capture->set_resolution(64, 32));
    // With no frame captured there is nothing to measure, and the rate is plainly 0.
    QCOMPARE(capture->get_capture_fps(), 0.0f);
    QVERIFY(capture->start_capture(true, false));

    // 30 is the first count above 29, so the next call is certain to measure.
    QTRY_VERIFY_WITH_TIMEOUT(capture->frames_captured() >= 30, 20000);
    const RateReading first = readRate(*capture);
    // The shortest time runs from after the making to before the call, the longest from before the
    // making to after the call.
    QVERIFY2(rateFits(first.rate, first.framesBefore, first.framesAfter, first.before - madeAfter,
                      first.after - madeBefore),
             qPrintable(QStringLiteral("%1 for %2 frames").arg(double(first.rate)).arg(first.framesBefore)));

    // Fewer than 30 more frames: the rate stands.
    const RateReading again = readRate(*capture);
    // Takes the most frames that can have come since the first measurement. If a slow machine let
    // more than 29 through, a new measurement would be right, so nothing is compared.
    if (again.framesAfter - first.framesBefore <= 29)
        QCOMPARE(again.rate, first.rate);

    // The next measurement counts only the frames after the first.
    QTRY_VERIFY_WITH_TIMEOUT(capture->frames_captured() >= first.framesAfter + 30, 20000);
    const RateReading second = readRate(*capture);
    // The counts are paired crosswise to get the extremes: 62 to 63 now after 30 to 31 then means
    // at least 31 and at most 33 frames.
    QVERIFY2(rateFits(second.rate, second.framesBefore - first.framesAfter, second.framesAfter - first.framesBefore,
                      second.before - first.after, second.after - first.before),
             qPrintable(QStringLiteral("%1 for %2 frames").arg(double(second.rate)).arg(second.framesBefore - first.framesAfter)));

    // No reader holds a slot, so every frame was committed; the count and the commit are one
    // step apart at most while the capture runs.
    CaptureFrameRing *ring = capture->video_ring();
    // The count is read between two looks at the ring, with one step of slack on each side: 90 and
    // 91 commits allow a count from 89 to 92.
    const int64_t committedBefore = ring->writeCount();
    const int counted = capture->frames_captured();
    const int64_t committedAfter = ring->writeCount();
    QVERIFY2(counted >= committedBefore - 1 && counted <= committedAfter + 1,
             qPrintable(QStringLiteral("%1 counted, %2..%3 committed").arg(counted).arg(committedBefore).arg(committedAfter)));
}

void CaptureCardBackEndTest::refusedThreadIsReported_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("line");
    QTest::newRow("pro video") << QByteArray("pro") << true << QStringLiteral("capture video fail");
    QTest::newRow("pro audio") << QByteArray("pro") << false << QStringLiteral("capture audio fail");
    QTest::newRow("eco video") << QByteArray("eco") << true << QStringLiteral("capture video fail");
    QTest::newRow("eco audio") << QByteArray("eco") << false << QStringLiteral("capture audio fail");
}

// A thread the system cannot make fails the start with the family's line; the object is not
// started (it still takes settings) and is deleted without waiting on a thread.
void CaptureCardBackEndTest::refusedThreadIsReported()
{
    QFETCH(QByteArray, card);
    QFETCH(bool, video);
    QFETCH(QString, line);
    Channels channels("Card,formats=YUYV:64x32,card=" + card + ",cardformats=YUY2");
    std::unique_ptr<CMWCapture> capture;
    if (card == "pro")
        capture = std::make_unique<WithoutThreads<CMWCapturePro>>();
    else
        capture = std::make_unique<WithoutThreads<CMWCaptureEco>>();
    QVERIFY(capture->set_device(0));
    StdoutCapture output;
    // The flags are video and audio, so exactly one thread is asked for and the printed line must
    // be that thread's own.
    QVERIFY(!capture->start_capture(video, !video));
    QVERIFY(capture->set_color_format(MWFOURCC_YUY2));
    // Deleted before the output is read, so whatever the destructor prints is covered by the
    // checks as well.
    capture.reset();
    const QString printed = output.finish();
    QCOMPARE(printed.count(line), 1);
    QVERIFY(!printed.contains(QStringLiteral("have start")));
    // No capture loop began or ended ("... in", "... out").
    QVERIFY(!printed.contains(QStringLiteral(" in\n")) && !printed.contains(QStringLiteral(" out\n")));
}

void CaptureCardBackEndTest::proAudio()
{
    Channels channels("Pro,formats=YUYV:64x32,card=pro");
    std::unique_ptr<CMWCapture> capture = CMWCapture::mw_capture_factory(0);
    StdoutCapture output;
    QVERIFY(capture->start_capture(false, true));
    CaptureFrameRing *ring = capture->audio_ring();
    // 768 bytes are 192 groups of a left and a right sample at two bytes each.
    QCOMPARE(ring->slotSize(), 768);
    QTRY_VERIFY_WITH_TIMEOUT(ring->writeCount() >= 2, 10000);
    CaptureFrameSlot *slot = ring->read_newest();
    QVERIFY(slot);
    QCOMPARE(slot->length, 768);
    // 16-bit little-endian, left and right interleaved: the tone's words shifted by 16.
    const uint8_t *bytes = slot->data.get();
    // Puts a sample together from its two bytes, low one first: group 1, channel 1 is the fourth
    // sample and starts at byte 6.
    auto sample = [bytes](int group, int channel) {
        const int at = (group * 2 + channel) * 2;
        return uint16_t(bytes[at] | (bytes[at + 1] << 8));
    };
    const uint16_t step = uint16_t(testToneWord(1, 0) >> 16);
    for (int group = 0; group < 192; ++group) {
        // Subtracting in 16 bits makes a wrap of the tone cancel out: 0x0005 less 0xFFF5 is
        // 0x0010.
        QCOMPARE(uint16_t(sample(group, 1) - sample(group, 0)), uint16_t(testToneWord(0, 1) >> 16));
        if (group > 0) {
            const uint16_t rise = uint16_t(sample(group, 0) - sample(group - 1, 0));
            // Dropping the low 16 bits can hide a carry, so the rise may be one larger: words
            // growing by 0x18000 have upper halves 0, 1 and 3, which rise by 1 and then by 2.
            QVERIFY(rise == step || rise == step + 1);
        }
    }
    capture.reset();
    QVERIFY(output.finish().contains(QStringLiteral("audio capture out")));
}

// ---- the back end

void CaptureCardBackEndTest::proAliasIsLookedUp()
{
    // The name asked for carries the product name inside its brackets, while product= gives the
    // shorter name alone, so comparing the two as they stand would find nothing.
    Channels channels("Video (00 Pro Capture HDMI 4K),formats=YUYV:3840x2160,card=pro,product=Pro Capture HDMI 4K,"
                      "cardformats=YUY2+NV12");
    DebugLog log;
    MagewellVideoCapture card;
    QVERIFY(card.StartCapturing(QStringLiteral("Video (00 Pro Capture HDMI 4K)"), 640, 360));
    // NV12 is offered second and still chosen, so the order of the offer does not decide.
    QCOMPARE(card.currentColorFormat(), MWFOURCC_NV12);
    QVERIFY(DebugLog::contains(QStringLiteral("CAP INDEX:")));
    QVERIFY(dynamic_cast<CMWCapturePro *>(card.captureObject()));
}

void CaptureCardBackEndTest::formatChoice_data()
{
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<uint32_t>("chosen");
    QTest::newRow("YUY2 and NV12") << QByteArray("YUY2+NV12") << MWFOURCC_NV12;
    QTest::newRow("BGR only") << QByteArray("BGR") << MWFOURCC_BGR24;
    QTest::newRow("UYVY only") << QByteArray("UYVY") << 0u;
}

void CaptureCardBackEndTest::formatChoice()
{
    QFETCH(QByteArray, offered);
    QFETCH(uint32_t, chosen);
    Channels channels("Card,formats=YUYV:64x32,card=usb,cardformats=" + offered);
    DebugLog log;
    MagewellVideoCapture card;
    // One column drives all three checks: 0 means the start fails, no format is current and the
    // log says so; any other value means the opposite.
    QCOMPARE(card.StartCapturing(QStringLiteral("Card"), 64, 32), chosen != 0);
    QCOMPARE(card.currentColorFormat(), chosen);
    QCOMPARE(DebugLog::contains(QStringLiteral("_current_video_format == 0")), chosen == 0);
}

void CaptureCardBackEndTest::unknownNameCreatesNothing()
{
    Channels channels("Card,formats=YUYV:64x32,card=usb");
    MagewellVideoCapture card;
    QVERIFY(!card.StartCapturing(QStringLiteral("Another Card"), 64, 32));
    // A failed lookup leaves no capture object, and GetFrame has to answer false in that state
    // too.
    QVERIFY(!card.captureObject());
    std::vector<uint8_t> rgb(64 * 32 * 3);
    QVERIFY(!card.GetFrame(rgb.data()));
}

// The map is rebuilt at each refresh: a card that went away is not opened by its old index.
void CaptureCardBackEndTest::vanishedChannelIsForgotten()
{
    // The card outlives the first channel list on purpose: what it learned there must not answer
    // for the second list, where B is gone.
    MagewellVideoCapture card;
    {
        Channels channels("A,formats=YUYV:64x32,card=usb;B,formats=YUYV:64x32,card=usb");
        QCOMPARE(card.GetDeviceIndex(QStringLiteral("B")), 1);
    }
    Channels channels("A,formats=YUYV:64x32,card=usb");
    QCOMPARE(card.GetDeviceIndex(QStringLiteral("B")), -1);
    QVERIFY(!card.StartCapturing(QStringLiteral("B"), 64, 32));
    QVERIFY(!card.captureObject());
}

void CaptureCardBackEndTest::channelLimit_data()
{
    QTest::addColumn<int>("channels");
    QTest::newRow("33 channels") << 33;
    QTest::newRow("exactly 32") << 32;
}

void CaptureCardBackEndTest::channelLimit()
{
    QFETCH(int, channels);
    Channels list(manyChannels(channels));
    MagewellVideoCapture card;
    StdoutCapture output;
    QCOMPARE(card.GetDeviceIndex(QStringLiteral("Card 31")), 31);
    // Both rows end at 32. With 33 channels the last one is cut off, and with exactly 32 the list
    // is merely full, yet the message is printed in either case, once for each of the two lookups.
    QCOMPARE(card.deviceCount(), 32);
    QCOMPARE(card.GetDeviceIndex(QStringLiteral("Card 32")), -1);
    QCOMPARE(output.finish().count(QStringLiteral("too many capture, just list 32")), 2);
}

void CaptureCardBackEndTest::colourBarsInEachFormat_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("NV12") << QByteArray("NV12");
    QTest::newRow("I420") << QByteArray("I420");
    QTest::newRow("YUY2") << QByteArray("YUY2");
    QTest::newRow("RGB") << QByteArray("RGB");
    QTest::newRow("BGR") << QByteArray("BGR");
}

// The picture's corner blocks come out in their own colours (red 255, 0, 0 among them).
void CaptureCardBackEndTest::colourBarsInEachFormat()
{
    QFETCH(QByteArray, format);
    Channels channels("Card,formats=YUYV:256x128,fps=60,card=usb,cardformats=" + format);
    MagewellVideoCapture card;
    QVERIFY(card.StartCapturing(QStringLiteral("Card"), 256, 128));
    card.SetBrightness(0);
    std::vector<uint8_t> rgb;
    QVERIFY(nextFrame(card, rgb, 256, 128));
    // A tolerance of 2 holds for the YUV formats too, while red and blue exchanged would put the
    // red corner off by 255.
    QVERIFY(cornersUpright(rgb, 256, 128, false, 2));
}

void CaptureCardBackEndTest::contrastAndBrightness_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<double>("alpha");
    QTest::newRow("100, 0: unchanged") << 100 << 0 << 1.0;
    // The factor is about 1.23, so a value of 100 comes out as 123.
    QTest::newRow("130") << 130 << 0 << 160.0 / 130.0;
    QTest::newRow("50 halves") << 50 << 0 << 0.5;
    QTest::newRow("brightness 100 saturates") << 100 << 100 << 1.0;
}

void CaptureCardBackEndTest::contrastAndBrightness()
{
    QFETCH(int, contrast);
    QFETCH(int, brightness);
    QFETCH(double, alpha);
    Channels channels("Card,formats=YUYV:64x4,card=usb,cardformats=RGB");
    MagewellVideoCapture card;
    QVERIFY(card.StartCapturing(QStringLiteral("Card"), 64, 4));
    card.SetContrast(contrast);
    card.SetBrightness(brightness);
    // Every value 0-255 once per row, even values only where the contrast halves.
    std::vector<uint8_t> source(64 * 4 * 3);
    // Half of an odd value ends in .5, where two ways of rounding can disagree, so that row uses
    // even values.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(contrast == 50 ? (i * 2) % 256 : i % 256);
    std::vector<uint8_t> output(source.size());
    // ProcessFrame gets a pointer it could write through, so the expected values are worked out
    // from a copy.
    const std::vector<uint8_t> original = source;
    QVERIFY(card.ProcessFrame(source.data(), int(source.size()), output.data()));
    for (size_t i = 0; i < source.size(); ++i) {
        // Rounded first and then held to a byte: 200 with brightness 100 would be 300 and comes
        // out as 255.
        const int expected = std::clamp(int(std::lround(alpha * original[i] + brightness)), 0, 255);
        QCOMPARE(int(output[i]), expected);
    }
}

void CaptureCardBackEndTest::flips_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("flip");
    QTest::newRow("mirror: left-right") << true << false;
    QTest::newRow("flip: upside-down") << false << true;
    QTest::newRow("both: rotated 180") << true << true;
}

void CaptureCardBackEndTest::flips()
{
    QFETCH(bool, mirror);
    QFETCH(bool, flip);
    constexpr int width = 6;
    constexpr int height = 4;
    Channels channels("Card,formats=YUYV:64x32,card=usb,cardformats=BGR");
    MagewellVideoCapture card;
    // The frame size is the one given here and not the channel's 64 by 32, so a handmade frame of
    // 6 by 4, 72 bytes, can be converted.
    QVERIFY(card.StartCapturing(QStringLiteral("Card"), width, height));
    card.SetBrightness(0);
    card.SetMirror(mirror);
    card.SetFlip(flip);
    std::vector<uint8_t> bgr(width * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red carries the column and green the row, so each pixel tells where it came from;
            // the constant 200 in blue shows whether red and blue were put in the right places.
            uint8_t *pixel = &bgr[size_t((y * width + x) * 3)];
            pixel[0] = uint8_t(200);  // blue
            pixel[1] = uint8_t(y * 10);
            pixel[2] = uint8_t(x * 10);  // red
        }
    }
    std::vector<uint8_t> rgb(bgr.size());
    QVERIFY(card.ProcessFrame(bgr.data(), int(bgr.size()), rgb.data()));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Traces each output pixel back to its source: mirrored, x = 1 comes from column 4,
            // and flipped, y = 0 comes from row 3.
            const int sourceX = mirror ? width - 1 - x : x;
            const int sourceY = flip ? height - 1 - y : y;
            const uint8_t *pixel = pixelAt(rgb, width, x, y);
            QCOMPARE(int(pixel[0]), sourceX * 10);
            QCOMPARE(int(pixel[1]), sourceY * 10);
            QCOMPARE(int(pixel[2]), 200);
        }
    }
}

void CaptureCardBackEndTest::startTwiceStopsTheFirst()
{
    Channels channels("Pro,formats=YUYV:64x32,card=pro,cardformats=NV12");
    MagewellVideoCapture card;
    QVERIFY(card.StartCapturing(QStringLiteral("Pro"), 64, 32));
    // The ring belongs to the first capture object and must not be touched after the second start,
    // which destroys that object.
    CaptureFrameRing *firstRing = card.captureObject()->video_ring();
    QTRY_VERIFY_WITH_TIMEOUT(firstRing->writeCount() > 0, 10000);
    // Capturing begins after the first start, so the "Locked" line found below is the second
    // start's.
    StdoutCapture output;
    const auto start = std::chrono::steady_clock::now();
    QVERIFY(card.StartCapturing(QStringLiteral("Pro"), 64, 32));
    // Only a lower bound, so a slow machine cannot fail it.
    QVERIFY(std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(30));
    const QString printed = output.finish();
    const int ended = printed.indexOf(QStringLiteral("capture video by timer out"));
    const int destroyed = printed.indexOf(QStringLiteral("destory pro capture"));
    const int checked = printed.indexOf(QStringLiteral("Input signal status: Locked"));
    // Positions in the text give the order: the old thread ends, its object goes, and only then is
    // the signal checked for the new one. A missing line has position -1 and breaks the chain.
    QVERIFY(ended >= 0 && destroyed > ended && checked > destroyed);
    QCOMPARE(printed.count(QStringLiteral("destory pro capture")), 1);
}

void CaptureCardBackEndTest::invalidFormatIsReportedOnce()
{
    Channels channels("Card,formats=YUYV:64x32,fps=60,card=usb,cardformats=NV12");
    DebugLog log;
    ForcedFormatCard card;
    QVERIFY(card.StartCapturing(QStringLiteral("Card"), 64, 32));
    // Changed after the start, so the card goes on sending NV12 while the converter is told a
    // format it has no conversion for.
    card.forceColorFormat(MWFOURCC_BGRA);
    std::vector<uint8_t> rgb(64 * 32 * 3, 7);
    // Three frames of the forced format: each logged and refused, nothing written.
    auto reports = [] { return DebugLog::lines().filter(QStringLiteral("invalid video format")).size(); };
    bool handedOut = false;
    QVERIFY(QTest::qWaitFor([&] {
        // Gathers over all tries, so a single frame handed out at any moment is remembered.
        handedOut |= card.GetFrame(rgb.data());
        return reports() >= 3;
    }, 10000));
    QVERIFY(!handedOut);
    QCOMPARE(std::count(rgb.begin(), rgb.end(), uint8_t(7)), long(rgb.size()));
    // Polled, because the box may need the event loop before it shows. Three reports must still
    // lead to a single box.
    QTRY_COMPARE(invalidFormatBoxes(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(invalidFormatBoxes(), 1);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            QCOMPARE(box->windowTitle(), QStringLiteral("VERIDAN"));
            QVERIFY(box->text().startsWith(QStringLiteral("Invalid video format received from the Magewell Capture Device.")));
            // Closed here so that no box is left on screen for the tests that follow.
            box->close();
        }
    }
}

void CaptureCardBackEndTest::smallSlotIsDropped()
{
    Channels channels("Card,formats=YUYV:64x32,card=usb,cardformats=YUY2");
    DebugLog log;
    MagewellVideoCapture card;
    QVERIFY(card.StartCapturing(QStringLiteral("Card"), 64, 32));
    // One byte short of the 4096 that 64 by 32 needs at two bytes a pixel.
    std::vector<uint8_t> source(64 * 32 * 2 - 1, 90);
    std::vector<uint8_t> rgb(64 * 32 * 3, 7);
    QVERIFY(!card.ProcessFrame(source.data(), int(source.size()), rgb.data()));
    QVERIFY(!card.ProcessFrame(source.data(), int(source.size()), rgb.data()));
    // Both frames are refused, but only the first is logged, so a steady run of short frames does
    // not flood the log.
    QCOMPARE(DebugLog::lines().filter(QStringLiteral("the frame needs")).size(), 1);
    QCOMPARE(std::count(rgb.begin(), rgb.end(), uint8_t(7)), long(rgb.size()));
}

// A YUV frame of odd width cannot be converted (OpenCV refuses it); it is dropped, not thrown.
void CaptureCardBackEndTest::oddYuvFrameIsDropped()
{
    ForcedFormatCard card;
    card.forceColorFormat(MWFOURCC_YUY2);
    card.forceFrameSize(63, 32);
    // 4096 bytes are more than the 4032 a frame 63 wide needs, so the refusal cannot come from the
    // size check.
    std::vector<uint8_t> source(64 * 32 * 2, 90);
    std::vector<uint8_t> rgb(63 * 32 * 3, 7);
    QVERIFY(!card.ProcessFrame(source.data(), int(source.size()), rgb.data()));
    QCOMPARE(std::count(rgb.begin(), rgb.end(), uint8_t(7)), long(rgb.size()));
}

void CaptureCardBackEndTest::rowBlocksMatchTheWholeFrame_data()
{
    QTest::addColumn<uint32_t>("fourcc");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("flip");
    // A code of -1 marks RGB, which needs no conversion. NV12 and I420 share colour between two
    // rows and so need an even height, while BGR and RGB can take 37.
    const struct {
        const char *name;
        uint32_t fourcc;
        int code;
        int height;
    } formats[] = {
        {"NV12", MWFOURCC_NV12, cv::COLOR_YUV2RGB_NV12, 38},
        {"I420", MWFOURCC_I420, cv::COLOR_YUV2RGB_I420, 38},
        {"YUY2", MWFOURCC_YUY2, cv::COLOR_YUV2RGB_YUY2, 38},
        {"BGR odd height", MWFOURCC_BGR24, cv::COLOR_BGR2RGB, 37},
        {"RGB odd height", MWFOURCC_RGB24, -1, 37},
    };
    for (const auto &format : formats) {
        for (int flips = 0; flips < 4; ++flips) {
            // Bit 0 is the mirror and bit 1 the flip, so counting from 0 to 3 gives every
            // combination.
            const bool mirror = flips & 1;
            const bool flip = flips & 2;
            QTest::addRow("%s mirror %d flip %d", format.name, int(mirror), int(flip))
                << format.fourcc << format.code << format.height << mirror << flip;
        }
    }
}

// Converting in blocks of rows gives the frame that a whole-frame conversion, flips and
// contrast table give; the last block is a partial one and the source is left as it was.
void CaptureCardBackEndTest::rowBlocksMatchTheWholeFrame()
{
    QFETCH(uint32_t, fourcc);
    QFETCH(int, code);
    QFETCH(int, height);
    QFETCH(bool, mirror);
    QFETCH(bool, flip);
    constexpr int width = 70;
    const bool planar = fourcc == MWFOURCC_NV12 || fourcc == MWFOURCC_I420;
    // Doubled to stay a whole number, since NV12 and I420 take one and a half bytes a pixel: 70 by
    // 38 comes to 3990 bytes.
    const int bytesPerPixelTimes2 = planar ? 3 : fourcc == MWFOURCC_YUY2 ? 4 : 6;
    std::vector<uint8_t> source(size_t(width * height * bytesPerPixelTimes2 / 2));
    // A fixed seed gives the same noise on each run, so a failure can be repeated, and noise makes
    // a row put in the wrong place show up.
    std::mt19937 random(7);
    for (uint8_t &value : source)
        value = uint8_t(random());
    const std::vector<uint8_t> original = source;

    ForcedFormatCard card;
    card.forceColorFormat(fourcc);
    card.forceFrameSize(width, height);
    card.SetContrast(130);
    card.SetBrightness(10);
    card.SetMirror(mirror);
    card.SetFlip(flip);
    std::vector<uint8_t> output(size_t(width * height * 3));
    QVERIFY(card.ProcessFrame(source.data(), int(source.size()), output.data()));
    QVERIFY(source == original);

    // The reference is converted in one go. RGB is cloned, because the Mat only wraps source and
    // the flips below work in place; the planar formats go in as one single-channel image of one
    // and a half times the height, 57 rows for 38.
    cv::Mat rgb;
    if (code < 0)
        rgb = cv::Mat(height, width, CV_8UC3, source.data()).clone();
    else if (planar)
        cv::cvtColor(cv::Mat(height * 3 / 2, width, CV_8UC1, source.data()), rgb, code);
    else
        cv::cvtColor(cv::Mat(height, width, fourcc == MWFOURCC_YUY2 ? CV_8UC2 : CV_8UC3, source.data()), rgb, code);
    if (flip)
        cv::flip(rgb, rgb, 0);
    if (mirror)
        cv::flip(rgb, rgb, 1);
    const LiveFrameProcessing::ValueTable table = LiveFrameProcessing::contrastTable(130, 10);
    cv::Mat expected;
    // One table serves all three colours and is applied last. The Mat constructor wants a
    // non-const pointer, though LUT only reads the table.
    cv::LUT(rgb, cv::Mat(1, 256, CV_8U, const_cast<uchar *>(table.data())), expected);
    // LUT allocates expected itself, so its rows lie without gaps and can be compared as one run
    // of bytes.
    QVERIFY(std::equal(output.begin(), output.end(), expected.data));
}

QTEST_MAIN(CaptureCardBackEndTest)
#include "tst_capturecardbackend.moc"
