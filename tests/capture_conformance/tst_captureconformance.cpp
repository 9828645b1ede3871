// Every capture back end through the one frame-source interface, row by row: the V4L2
// stream against the emulated driver, the synthetic device, the camera library (over a
// V4L2 node and over a synthetic device) and the capture card in each of its kinds. Each
// must open every format it lists, start and stop again and again, deliver frames of the
// format's size at its rate, read back every control written within its range, report an
// unplugging once and come back with the device, and leave no thread and no frame behind
// after a stop.

#include "EmulatedV4l2Device.h"

#include "Platform/Capture/CaptureDevices.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/Sources/CameraLibraryFrameSource.h"
#include "Video/Sources/CaptureCardFrameSource.h"
#include "Video/Sources/CaptureDeviceFrameSource.h"
#include "Video/Sources/FrameSourceSink.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

#include <atomic>
#include <mutex>

#include <linux/videodev2.h>

Q_DECLARE_METATYPE(EmulatedV4l2Device::Fault)

namespace {

// The longest wait for frames: a loaded machine took 7 s for the first two 4K frames, and
// ThreadSanitizer's build converts a 4K frame several times slower.
const int frameWait = 20000 * TestSupport::sanitizerSlowdown();

const std::string stallingPath = "/dev/video91";
const std::string cardPath = "/dev/video92";
const std::string dualCardPath = "/dev/video93";
const std::string card4kPath = "/dev/video94";
const std::string analogPath = "/dev/video95";
const std::string uvcPath = "/dev/video90";
const QByteArray syntheticDevices =
    "Conformance Synthetic,formats=MJPG:320x240/160x120+YUYV:160x120,fps=30,still=3/6;"
    "Conformance Pro,formats=YUYV:320x180,fps=30,card=pro,cardformats=YUY2+NV12;"
    "Conformance Eco,formats=YUYV:320x180,fps=30,card=eco,cardformats=NV12+YUY2;"
    "Conformance USB,formats=YUYV:320x180,fps=30,card=usb,cardformats=YUY2";
// Position 0 is gone after its 10th frame while the variable holds this text.
const QByteArray syntheticUnplugged = QByteArray(syntheticDevices).replace("still=3/6;", "still=3/6,disconnect=10;");

class RecordingSink : public FrameSourceSink
{
public:
    void frameArrived(const uint8_t *rgb, int width, int height) override
    {
        std::lock_guard<std::mutex> guard(lock);
        if (stopped)
            ++afterStop;
        if (frames == 0)
            firstFrame.start();
        ++frames;
        lastWidth = width;
        lastHeight = height;
        // Touch the whole frame: a short buffer shows under the address sanitizer.
        unsigned sum = 0;
        for (size_t i = 0; i < size_t(width) * size_t(height) * 3; i += 997)
            sum += rgb[i];
        checksum = sum;
    }
    void deviceLost() override { ++lost; }
    void stillButtonPressed() override { ++presses; }

    int frameCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames;
    }
    // The size of the last frame; frames may still be arriving.
    QSize lastSize()
    {
        std::lock_guard<std::mutex> guard(lock);
        return QSize(lastWidth, lastHeight);
    }
    void markStopped()
    {
        std::lock_guard<std::mutex> guard(lock);
        stopped = true;
    }
    void reset()
    {
        std::lock_guard<std::mutex> guard(lock);
        frames = 0;
        stopped = false;
    }

    std::mutex lock;
    int frames = 0;
    int afterStop = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    unsigned checksum = 0;
    bool stopped = false;
    QElapsedTimer firstFrame;
    std::atomic<int> lost{0};
    std::atomic<int> presses{0};
};

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class CaptureConformanceTest : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<EmulatedV4l2Device> driver;
    std::unique_ptr<MagewellVideoCapture> card;

    std::unique_ptr<FrameSource> make(const QString &backEnd)
    {
        if (backEnd == QLatin1String("v4l2") || backEnd == QLatin1String("synthetic")
            || backEnd == QLatin1String("v4l2-stalling")) {
            const std::string wanted = backEnd == QLatin1String("v4l2")        ? "Conformance UVC"
                                       : backEnd == QLatin1String("synthetic") ? "Conformance Synthetic"
                                                                               : "Conformance Stalling";
            for (const CaptureDeviceInfo &device : CaptureDevices::enumerate()) {
                if (device.friendlyName == wanted)
                    return std::make_unique<CaptureDeviceFrameSource>(device);
            }
            return nullptr;
        }
        if (backEnd == QLatin1String("library-v4l2"))
            return std::make_unique<CameraLibraryFrameSource>("Conformance UVC");
        if (backEnd == QLatin1String("library-synthetic"))
            return std::make_unique<CameraLibraryFrameSource>("Conformance Synthetic");
        if (backEnd == QLatin1String("card-v4l2"))
            return std::make_unique<CaptureCardFrameSource>(*card, QStringLiteral("USB Capture HDMI+"));
        if (backEnd == QLatin1String("card-v4l2-4k"))
            return std::make_unique<CaptureCardFrameSource>(*card, QStringLiteral("USB Capture HDMI 4K+"));
        if (backEnd.startsWith(QLatin1String("card-")))
            return std::make_unique<CaptureCardFrameSource>(*card, QStringLiteral("Conformance ") + backEnd.mid(5));
        return nullptr;
    }

    // The synthetic device keeps the description it was opened with: it is told before.
    void prepareUnplug(const QString &backEnd)
    {
        if (!backEnd.endsWith(QLatin1String("v4l2")))
            qputenv(SyntheticDeviceRegistry::variableName, syntheticUnplugged);
    }
    // The stream row loses the device between a poll and its dequeue, the library row
    // sees it in the poll.
    void unplug(const QString &backEnd)
    {
        if (backEnd == QLatin1String("v4l2"))
            driver->scheduleFault(uvcPath, EmulatedV4l2Device::Unplug);
        else if (backEnd == QLatin1String("card-v4l2"))
            driver->unplug(cardPath);
        else if (backEnd.endsWith(QLatin1String("v4l2")))
            driver->unplug(uvcPath);
    }
    void replug(const QString &backEnd)
    {
        if (backEnd == QLatin1String("card-v4l2"))
            driver->replug(cardPath);
        else if (backEnd.endsWith(QLatin1String("v4l2")))
            driver->replug(uvcPath);
        else
            qputenv(SyntheticDeviceRegistry::variableName, syntheticDevices);
    }

    // small: rows at small sizes only (the 4K card is left out where a row repeats a
    // hundred times).
    static void backEnds(bool unpluggableOnly = false, bool small = false)
    {
        QTest::addColumn<QString>("backEnd");
        QTest::newRow("V4L2") << QStringLiteral("v4l2");
        QTest::newRow("synthetic") << QStringLiteral("synthetic");
        QTest::newRow("camera library on V4L2") << QStringLiteral("library-v4l2");
        QTest::newRow("camera library on synthetic") << QStringLiteral("library-synthetic");
        QTest::newRow("capture card on V4L2") << QStringLiteral("card-v4l2");
        if (unpluggableOnly)
            return;
        QTest::newRow("capture card Pro") << QStringLiteral("card-Pro");
        QTest::newRow("capture card Eco") << QStringLiteral("card-Eco");
        QTest::newRow("capture card USB") << QStringLiteral("card-USB");
        if (!small)
            QTest::newRow("4K capture card on V4L2") << QStringLiteral("card-v4l2-4k");
    }

    // Frames for about a second after the first one; the rate against the declared one.
    static void checkRate(RecordingSink &sink, const FrameSource::Format &format)
    {
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 1, frameWait);
        // Above full HD the conversions of a sanitizer build set the pace (about 15 frames a
        // second at 4K, 1 while the machine builds): there frames must keep coming, over a
        // longer look.
        const bool large = format.width * format.height > 1920 * 1080;
        const int first = sink.frameCount();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(large ? 2500 : 1000);
        const double seconds = clock.elapsed() / 1000.0;
        const double rate = (sink.frameCount() - first) / seconds;
        const double declared = format.framesPerSecond > 0 ? format.framesPerSecond : 30.0;
        // A loaded machine may miss frames; more than the device sends is never right.
        const double floor = large ? 1.0 / seconds : 0.4 * declared;
        QVERIFY2(rate >= floor && rate <= 1.25 * declared,
                 qPrintable(QStringLiteral("%1 frames a second, declared %2").arg(rate).arg(declared)));
        QCOMPARE(sink.lastSize(), QSize(format.width, format.height));
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        qputenv(SyntheticDeviceRegistry::variableName, syntheticDevices);
        driver = std::make_shared<EmulatedV4l2Device>();
        EmulatedV4l2Device::Node uvc = EmulatedV4l2Device::uvcCamera(uvcPath, {{320, 240}, {160, 120}});
        uvc.card = "Conformance UVC";
        uvc.buttonPath = "/dev/input/event90";
        driver->addNode(uvc);
        EmulatedV4l2Device::Node stalling = EmulatedV4l2Device::uvcCamera(stallingPath, {{160, 120}});
        stalling.card = "Conformance Stalling";
        for (EmulatedV4l2Device::Control &control : stalling.controls) {
            if (control.id == V4L2_CID_EXPOSURE_ABSOLUTE)
                control.failure = EIO;
        }
        driver->addNode(stalling);
        // An HDMI capture card: one input, any size up to 4K in steps of 2, YUYV.
        EmulatedV4l2Device::Node usbCard;
        usbCard.path = cardPath;
        usbCard.card = "USB Capture HDMI+";
        usbCard.formats = {{V4L2_PIX_FMT_YUYV, {{320, 180}, {3840, 2160}}, {30}, true, 2, 2}};
        usbCard.inputs = {{"HDMI", V4L2_INPUT_TYPE_CAMERA, 0, 0}};
        driver->addNode(usbCard);
        // Two inputs, the second without a signal.
        EmulatedV4l2Device::Node dualCard = usbCard;
        dualCard.path = dualCardPath;
        dualCard.card = "Pro Capture Dual HDMI";
        dualCard.driver = "ProCapture";
        dualCard.inputs = {{"HDMI 1", V4L2_INPUT_TYPE_CAMERA, 0, 0},
                           {"HDMI 2", V4L2_INPUT_TYPE_CAMERA, V4L2_IN_ST_NO_SIGNAL, 0}};
        driver->addNode(dualCard);
        // The 4K card, its input at 3840 x 2160.
        EmulatedV4l2Device::Node card4k = usbCard;
        card4k.path = card4kPath;
        card4k.card = "USB Capture HDMI 4K+";
        card4k.initialWidth = 3840;
        card4k.initialHeight = 2160;
        driver->addNode(card4k);
        // A USB video grabber with analog inputs and their TV standards.
        EmulatedV4l2Device::Node analog = EmulatedV4l2Device::uvcCamera(analogPath, {{720, 576}, {720, 480}});
        analog.card = "Conformance Analog";
        analog.inputs = {{"Composite", V4L2_INPUT_TYPE_CAMERA, 0, V4L2_STD_PAL | V4L2_STD_NTSC},
                         {"S-Video", V4L2_INPUT_TYPE_CAMERA, 0, V4L2_STD_PAL | V4L2_STD_NTSC},
                         {"Tuner", V4L2_INPUT_TYPE_TUNER, 0, 0}};
        driver->addNode(analog);
        V4l2Device::install(driver);
        card = std::make_unique<MagewellVideoCapture>();
    }
    void cleanupTestCase()
    {
        card.reset();
        V4l2Device::install(nullptr);
        QCOMPARE(driver->openDescriptors(), 0);
        QCOMPARE(driver->mappedBuffers(), 0);
    }

    void opensEveryFormat_data() { backEnds(); }
    void opensEveryFormat()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source);
        const std::vector<FrameSource::Format> formats = source->formats();
        QVERIFY(!formats.empty());
        for (const FrameSource::Format &format : formats) {
            QVERIFY(source->open(format));
            QCOMPARE(source->format().width, format.width);
            QCOMPARE(source->format().height, format.height);
            if (format.fourcc != 0)
                QCOMPARE(source->format().fourcc, format.fourcc);
            RecordingSink sink;
            QVERIFY(source->start(sink));
            QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 2, frameWait);
            source->stop();
            QCOMPARE(sink.lastSize(), QSize(format.width, format.height));
            source->close();
            QCOMPARE(source->format().width, 0);
        }
    }

    void framesAtRateAndSize_data() { backEnds(); }
    void framesAtRateAndSize()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source);
        QVERIFY(source->open(FrameSource::Format()));
        RecordingSink sink;
        QVERIFY(source->start(sink));
        checkRate(sink, source->format());
        source->close();
    }

    void startStopHundredTimes_data() { backEnds(false, true); }
    void startStopHundredTimes()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source);
        QVERIFY(source->open(source->formats().back()));
        RecordingSink sink;
        for (int round = 0; round < 100; ++round) {
            sink.reset();
            QVERIFY2(source->start(sink), qPrintable(QStringLiteral("start %1").arg(round)));
            source->stop();
            sink.markStopped();
        }
        // Streams after all that.
        sink.reset();
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 2, frameWait);
        source->stop();
        sink.markStopped();
        QTest::qWait(150);
        QCOMPARE(sink.afterStop, 0);
        QCOMPARE(sink.lost.load(), 0);
    }

    void stopJoinsEveryThread_data() { backEnds(); }
    void stopJoinsEveryThread()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source);
        RecordingSink warmUp;
        // A first round may start pools that live for the process (the picture conversions').
        QVERIFY(source->open(FrameSource::Format()));
        QVERIFY(source->start(warmUp));
        QTRY_VERIFY_WITH_TIMEOUT(warmUp.frameCount() >= 2, frameWait);
        source->close();
        const int before = threadCount();
        RecordingSink sink;
        QVERIFY(source->open(FrameSource::Format()));
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 2, frameWait);
        QVERIFY(threadCount() > before);
        source->stop();
        sink.markStopped();
        QCOMPARE(threadCount(), before);
        QTest::qWait(200);
        QCOMPARE(sink.afterStop, 0);
        source->close();
        QCOMPARE(threadCount(), before);
    }

    void controlsReadBack_data() { backEnds(); }
    void controlsReadBack()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source);
        QVERIFY(source->open(FrameSource::Format()));
        const std::vector<FrameSource::Control> controls = source->controls();
        QVERIFY(!controls.empty());
        for (const FrameSource::Control &control : controls) {
            QVERIFY2(control.minimum <= control.defaultValue && control.defaultValue <= control.maximum,
                     control.name.c_str());
            if (control.readOnly) {
                int32_t read = control.minimum - 1;
                QVERIFY2(source->control(control.id, read), control.name.c_str());
                QVERIFY2(control.minimum <= read && read <= control.maximum, control.name.c_str());
                QVERIFY2(!source->setControl(control.id, control.minimum), control.name.c_str());
                continue;
            }
            for (int32_t value : {control.minimum, control.maximum, control.defaultValue}) {
                QVERIFY2(source->setControl(control.id, value), control.name.c_str());
                int32_t read = value + 1;
                QVERIFY2(source->control(control.id, read), control.name.c_str());
                QVERIFY2(read == value, qPrintable(QStringLiteral("%1: wrote %2, read %3")
                                                       .arg(QString::fromStdString(control.name))
                                                       .arg(value)
                                                       .arg(read)));
            }
        }
        source->close();
    }

    void unplugReportedOnceAndRecovered_data() { backEnds(true); }
    void unplugReportedOnceAndRecovered()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source);
        prepareUnplug(backEnd);
        QVERIFY(source->open(FrameSource::Format()));
        RecordingSink sink;
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 2, frameWait);
        unplug(backEnd);
        QTRY_COMPARE_WITH_TIMEOUT(sink.lost.load(), 1, frameWait);
        source->stop();
        QTest::qWait(100);
        QCOMPARE(sink.lost.load(), 1);
        // Gone: it does not open while away.
        QVERIFY(!source->open(FrameSource::Format()));

        replug(backEnd);
        RecordingSink again;
        QVERIFY(source->open(FrameSource::Format()));
        QVERIFY(source->start(again));
        QTRY_VERIFY_WITH_TIMEOUT(again.frameCount() >= 3, frameWait);
        source->close();
        QCOMPARE(again.lost.load(), 0);
    }

    // What real UVC cameras send now and then: damaged frames are dropped, never delivered,
    // and the stream goes on; interrupted or spurious dequeues lose nothing.
    void v4l2DamagedFrames_data()
    {
        QTest::addColumn<EmulatedV4l2Device::Fault>("fault");
        QTest::addColumn<uint32_t>("fourcc");
        QTest::addColumn<int>("dropped");
        QTest::newRow("short MJPEG") << EmulatedV4l2Device::ShortMjpeg << uint32_t(V4L2_PIX_FMT_MJPEG) << 3;
        QTest::newRow("corrupt JPEG") << EmulatedV4l2Device::CorruptJpeg << uint32_t(V4L2_PIX_FMT_MJPEG) << 3;
        QTest::newRow("error flag MJPEG") << EmulatedV4l2Device::ErrorFlag << uint32_t(V4L2_PIX_FMT_MJPEG) << 3;
        QTest::newRow("error flag YUYV") << EmulatedV4l2Device::ErrorFlag << uint32_t(V4L2_PIX_FMT_YUYV) << 3;
        QTest::newRow("EAGAIN") << EmulatedV4l2Device::Eagain << uint32_t(V4L2_PIX_FMT_MJPEG) << 0;
        QTest::newRow("EINTR") << EmulatedV4l2Device::Eintr << uint32_t(V4L2_PIX_FMT_YUYV) << 0;
    }
    void v4l2DamagedFrames()
    {
        QFETCH(EmulatedV4l2Device::Fault, fault);
        QFETCH(uint32_t, fourcc);
        QFETCH(int, dropped);
        std::unique_ptr<FrameSource> source = make(QStringLiteral("v4l2"));
        QVERIFY(source);
        FrameSource::Format wanted;
        wanted.fourcc = fourcc;
        wanted.width = 160;
        wanted.height = 120;
        QVERIFY(source->open(wanted));
        const int before = driver->framesDelivered(uvcPath);
        driver->scheduleFault(uvcPath, fault, 3);
        RecordingSink sink;
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 6, frameWait);
        source->stop();
        QCOMPARE(sink.frameCount(), driver->framesDelivered(uvcPath) - before - dropped);
        QCOMPARE(sink.lost.load(), 0);
        source->close();
    }

    // A driver short of memory refuses the buffers: the start fails, the next one works.
    void v4l2StartRefused()
    {
        std::unique_ptr<FrameSource> source = make(QStringLiteral("v4l2"));
        QVERIFY(source->open(FrameSource::Format()));
        driver->scheduleFault(uvcPath, EmulatedV4l2Device::MmapRefused);
        RecordingSink sink;
        QVERIFY(!source->start(sink));
        QCOMPARE(driver->mappedBuffers(), 0);
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 2, frameWait);
        source->close();
    }

    // A camera that stalls one control's requests (EIO) keeps its other controls.
    void v4l2ControlFailing()
    {
        std::unique_ptr<FrameSource> source = make(QStringLiteral("v4l2-stalling"));
        QVERIFY(source);
        QVERIFY(source->open(FrameSource::Format()));
        int32_t value = 0;
        QVERIFY(!source->setControl(V4L2_CID_EXPOSURE_ABSOLUTE, 100));
        QVERIFY(!source->control(V4L2_CID_EXPOSURE_ABSOLUTE, value));
        QVERIFY(source->setControl(V4L2_CID_BRIGHTNESS, 12));
        QVERIFY(source->control(V4L2_CID_BRIGHTNESS, value));
        QCOMPARE(value, 12);
        source->close();
    }

    // A card whose input is smaller, asked for 3840 x 2160: the node is set to that size
    // and frames of that size arrive.
    void card4kOnV4l2()
    {
        std::unique_ptr<FrameSource> source = make(QStringLiteral("card-v4l2"));
        FrameSource::Format wanted;
        wanted.width = 3840;
        wanted.height = 2160;
        QVERIFY(source->open(wanted));
        QCOMPARE(driver->node(cardPath).formats.front().sizes.back().first, 3840);
        RecordingSink sink;
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 3, 3 * frameWait);
        QCOMPARE(sink.lastSize(), QSize(3840, 2160));
        source->close();
        QVERIFY(driver->framesDelivered(cardPath) >= 1);
    }

    // A card node's inputs are its channels; the input's status is the channel's signal,
    // and streaming an input selects it on the node.
    void cardInputsAreChannels()
    {
        CaptureCardFrameSource first(*card, QStringLiteral("Pro Capture Dual HDMI - HDMI 1"));
        CaptureCardFrameSource second(*card, QStringLiteral("Pro Capture Dual HDMI - HDMI 2"));
        QVERIFY(second.formats().empty());  // no signal
        QVERIFY(!second.open(FrameSource::Format()));
        QVERIFY(first.open(FrameSource::Format()));
        RecordingSink sink;
        QVERIFY(first.start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 2, frameWait);
        QCOMPARE(driver->currentInput(dualCardPath), 0);
        first.close();
        // The signal comes: the second input streams, selected on the node.
        driver->setInputStatus(dualCardPath, 1, 0);
        QVERIFY(second.open(FrameSource::Format()));
        RecordingSink secondSink;
        QVERIFY(second.start(secondSink));
        QTRY_VERIFY_WITH_TIMEOUT(secondSink.frameCount() >= 2, frameWait);
        QCOMPARE(driver->currentInput(dualCardPath), 1);
        second.close();
    }

    // The capture layer (the grabber's own back end for capture devices) on an analog
    // grabber's V4L2 node: the physical input asked for is selected, the TV standard set.
    void analogInputAndStandardOnV4l2()
    {
        DirectShowCapture &layer = DirectShowCapture::instance();
        const int count = layer.listCaptureDevices(true);
        int index = -1;
        for (int i = 0; i < count; ++i) {
            if (QByteArray(layer.captureDeviceName(i)) == "Conformance Analog")
                index = i;
        }
        QVERIFY(index >= 0);
        QVERIFY(layer.openCaptureDevice(index, 720, 576, 1));  // S-Video
        QCOMPARE(driver->currentInput(analogPath), 1);
        QVERIFY(layer.setAnalogStandard(index, 1));  // PAL B
        QCOMPARE(driver->currentStandard(analogPath), uint64_t(V4L2_STD_PAL_B));
        std::vector<unsigned char> frame(size_t(720) * 576 * 3);
        QTRY_VERIFY_WITH_TIMEOUT(layer.copyPixels(index, layer.setupNumber(index), frame.data(), 720, 576, true, false),
                                 5000);
        layer.closeCaptureDevice(index);
        // The tuner offers no standard.
        QVERIFY(layer.openCaptureDevice(index, 720, 576, 2));
        QCOMPARE(driver->currentInput(analogPath), 2);
        QVERIFY(!layer.setAnalogStandard(index, 1));
        layer.closeCaptureDevice(index);
    }

    void stillButton_data()
    {
        QTest::addColumn<QString>("backEnd");
        QTest::newRow("V4L2") << QStringLiteral("v4l2");
        QTest::newRow("synthetic") << QStringLiteral("synthetic");
    }
    void stillButton()
    {
        QFETCH(QString, backEnd);
        std::unique_ptr<FrameSource> source = make(backEnd);
        QVERIFY(source->open(FrameSource::Format()));
        RecordingSink sink;
        QVERIFY(source->start(sink));
        QTRY_VERIFY_WITH_TIMEOUT(sink.frameCount() >= 1, frameWait);
        if (backEnd == QLatin1String("v4l2")) {
            driver->pressStillButton(uvcPath);
            driver->pressStillButton(uvcPath);
        }
        QTRY_COMPARE_WITH_TIMEOUT(sink.presses.load(), 2, frameWait);
        source->close();
    }
};

QTEST_GUILESS_MAIN(CaptureConformanceTest)
#include "tst_captureconformance.moc"
