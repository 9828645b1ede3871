// The V4L2 stream and controls against an emulated driver: negotiation, streaming, the
// faults real cameras show, controls, inputs, the snapshot button and unplugging.

#include "EmulatedV4l2Device.h"

#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/CaptureStreamer.h"
#include "Platform/Capture/FrameConverter.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"
#include "Platform/Capture/V4l2CaptureStream.h"
#include "Platform/Capture/V4l2Controls.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <linux/videodev2.h>

// The macro specialises a Qt template, so it stands at global scope, before the anonymous
// namespace. faults_data() needs it to store a Fault in a test column and faults() to fetch it.
Q_DECLARE_METATYPE(EmulatedV4l2Device::Fault)

namespace {

// The node init() adds before each test. Tests that need other hardware add a node under a path of
// their own.
const std::string cameraPath = "/dev/video90";

// Converts what the streaming thread hands over and counts good and bad frames.
class CountingSink : public CaptureFrameSink
{
public:
    // The buffer holds three bytes a pixel without row padding, so a 160x120 frame takes 57600
    // bytes. A frame that cannot be converted counts as bad and leaves lastGood at the picture
    // before it.
    void sampleArrived(const CaptureRawFrame &frame) override
    {
        std::vector<uint8_t> bgr(size_t(frame.format.width) * size_t(frame.format.height) * 3);
        if (converter.toBottomUpBgr(frame, bgr.data())) {
            ++good;
            lastGood = std::move(bgr);
        } else {
            ++bad;
        }
    }
    void stillButtonPressed() override { ++presses; }
    void deviceGone() override { ++gone; }

    FrameConverter converter;
    // The counters are atomic because the streaming thread raises them while the test thread polls
    // them in the QTRY macros.
    std::atomic<int> good{0};
    std::atomic<int> bad{0};
    std::atomic<int> presses{0};
    std::atomic<int> gone{0};
    // Unlike the counters this is not atomic: negotiates() reads it only after streamer.stop().
    std::vector<uint8_t> lastGood;
};

// Mean absolute difference of a bottom-up BGR frame against the picture it was made of.
double differenceFromPicture(const std::vector<uint8_t> &bgr, int width, int height)
{
    // The expected picture is drawn anew as top-down RGB, so both the row order and the channel
    // order have to be turned for the comparison.
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    SyntheticFrameGenerator::drawPicture(1, width, height, rgb.data());
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        // Picture row y is stored as row height - 1 - y: at a height of 480 the top row, y = 0, is
        // row 479 of the buffer.
        const uint8_t *row = bgr.data() + size_t(height - 1 - y) * size_t(width) * 3;
        const uint8_t *expected = rgb.data() + size_t(y) * size_t(width) * 3;
        // Channel c of the BGR pixel is matched with channel 2 - c of the RGB pixel, so blue at
        // index 0 meets blue at index 2.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(row[3 * x + c]) - int(expected[3 * x + 2 - c]));
    }
    // Dividing by the number of channel values puts the result between 0 for equal pictures and
    // 255, whatever the frame size, so one limit serves every row of negotiates().
    return sum / (double(width) * height * 3);
}

} // namespace

// Each test opens streams or controls by path, and these reach the emulated driver installed by
// init(). The test steers that driver through the same object: it adds nodes, schedules faults,
// presses the button or unplugs. Streams, sinks and streamers are locals, so they are gone when
// cleanup() counts what is still open.
class V4l2StreamTest : public QObject
{
    Q_OBJECT

private slots:
    // A new driver for every test and data row keeps added nodes, pending faults and changed
    // controls from reaching the next one. It must be installed before the test opens a path.
    void init()
    {
        driver = std::make_shared<EmulatedV4l2Device>();
        driver->addNode(EmulatedV4l2Device::uvcCamera(cameraPath, {{640, 480}, {320, 240}, {160, 120}}));
        V4l2Device::install(driver);
    }
    // Qt Test calls this after a failed test too. The counts can still be read after
    // install(nullptr) because the fixture holds its own pointer to the driver. A count other than
    // 0 means that a stream or controls object kept a descriptor or a mapping beyond its life.
    void cleanup()
    {
        V4l2Device::install(nullptr);
        QCOMPARE(driver->openDescriptors(), 0);
        QCOMPARE(driver->mappedBuffers(), 0);
        driver.reset();
    }

    void listsCaptureNodesOnly()
    {
        // Real cameras often bring a second video node that delivers metadata rather than
        // pictures. It must neither be listed nor be opened as a stream.
        EmulatedV4l2Device::Node metadata;
        metadata.path = "/dev/video91";
        metadata.streamingCapture = false;
        driver->addNode(metadata);
        const std::vector<CaptureDeviceInfo> devices = V4l2CaptureStream::listDevices();
        QCOMPARE(int(devices.size()), 1);
        QCOMPARE(QString::fromStdString(devices[0].friendlyName), QStringLiteral("USB Camera"));
        QCOMPARE(QString::fromStdString(devices[0].path), QString::fromStdString(cameraPath));
        QVERIFY(!V4l2CaptureStream::open("/dev/video91"));
        // No node has this path: open() answers with null here just as for the metadata node.
        QVERIFY(!V4l2CaptureStream::open("/dev/video99"));
    }

    void negotiates_data()
    {
        QTest::addColumn<uint32_t>("fourcc");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("takenWidth");
        QTest::addColumn<int>("takenHeight");
        QTest::newRow("MJPEG as asked") << uint32_t(V4L2_PIX_FMT_MJPEG) << 320 << 240 << 320 << 240;
        QTest::newRow("YUYV as asked") << uint32_t(V4L2_PIX_FMT_YUYV) << 160 << 120 << 160 << 120;
        // 600x400 is none of the three sizes from init(). The driver's 640x480 must come back in
        // taken, with the pixel format unchanged.
        QTest::newRow("a size it lacks") << uint32_t(V4L2_PIX_FMT_MJPEG) << 600 << 400 << 640 << 480;
    }
    void negotiates()
    {
        QFETCH(uint32_t, fourcc);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, takenWidth);
        QFETCH(int, takenHeight);
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open(cameraPath);
        QVERIFY(stream);
        CapturePixelFormat wanted;
        wanted.fourcc = fourcc;
        wanted.width = width;
        wanted.height = height;
        CapturePixelFormat taken;
        // Success does not mean the wish was met: the caller has to go on with taken.
        // currentFormat() must then report the same width.
        QVERIFY(stream->trySetFormat(wanted, taken));
        QCOMPARE(taken.width, takenWidth);
        QCOMPARE(taken.height, takenHeight);
        QCOMPARE(taken.fourcc, fourcc);
        CapturePixelFormat current;
        QVERIFY(stream->currentFormat(current));
        QCOMPARE(current.width, takenWidth);
        QVERIFY(stream->setFrameTime(666666));

        CountingSink sink;
        // The sink serves as both receivers the streamer asks for. Stream and sink are declared
        // first, so the streamer is destroyed before them even when a check returns early.
        CaptureStreamer streamer(*stream, sink, sink);
        QVERIFY(stream->startStreaming());
        streamer.start();
        QTRY_VERIFY_WITH_TIMEOUT(sink.good >= 3, 5000);
        // The streamer is stopped before the stream it reads from, and the results are checked
        // only then, when the counts have settled.
        streamer.stop();
        stream->stopStreaming();
        QCOMPARE(sink.bad.load(), 0);
        // The frames are the picture the driver encoded, within the codec's loss.
        QVERIFY2(differenceFromPicture(sink.lastGood, takenWidth, takenHeight) < 6.0, "frame differs from picture");
    }

    void frameSizesAndInputs()
    {
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open(cameraPath);
        QVERIFY(stream);
        const std::vector<CaptureFrameSize> sizes = stream->frameSizes();
        // Three sizes in two pixel formats give six entries, grouped by format: index 0 is MJPEG
        // at 640x480, index 5 YUYV at 160x120.
        QCOMPARE(int(sizes.size()), 6);
        QCOMPARE(sizes[0].fourcc, uint32_t(V4L2_PIX_FMT_MJPEG));
        QCOMPARE(sizes[0].maxWidth, 640);
        QCOMPARE(sizes[5].fourcc, uint32_t(V4L2_PIX_FMT_YUYV));
        QCOMPARE(sizes[5].minHeight, 120);
        const std::vector<CaptureInput> inputs = stream->inputs();
        QCOMPARE(int(inputs.size()), 1);
        QCOMPARE(inputs[0].kind, CaptureInput::Camera);
        QVERIFY(stream->selectInput(0));
        // The camera has a single input, so index 3 is refused.
        QVERIFY(!stream->selectInput(3));
        QVERIFY(!stream->hasStillButton());
    }

    // badFrames is what the sink must count for the two faults scheduled. The first four rows
    // damage a frame, so both arrive as bad. EAGAIN and EINTR fail a call and not a picture, so
    // the stream has to try again without the sink noticing.
    void faults_data()
    {
        QTest::addColumn<EmulatedV4l2Device::Fault>("fault");
        QTest::addColumn<uint32_t>("fourcc");
        QTest::addColumn<int>("badFrames");
        QTest::newRow("short MJPEG") << EmulatedV4l2Device::ShortMjpeg << uint32_t(V4L2_PIX_FMT_MJPEG) << 2;
        QTest::newRow("corrupt JPEG") << EmulatedV4l2Device::CorruptJpeg << uint32_t(V4L2_PIX_FMT_MJPEG) << 2;
        QTest::newRow("error flag MJPEG") << EmulatedV4l2Device::ErrorFlag << uint32_t(V4L2_PIX_FMT_MJPEG) << 2;
        // Uncompressed pixels have no coding that could fail to decode, so here the driver's error
        // flag has to mark the frame as bad.
        QTest::newRow("error flag YUYV") << EmulatedV4l2Device::ErrorFlag << uint32_t(V4L2_PIX_FMT_YUYV) << 2;
        QTest::newRow("EAGAIN") << EmulatedV4l2Device::Eagain << uint32_t(V4L2_PIX_FMT_MJPEG) << 0;
        QTest::newRow("EINTR") << EmulatedV4l2Device::Eintr << uint32_t(V4L2_PIX_FMT_YUYV) << 0;
    }
    // A damaged frame is dropped, never shown, and the stream goes on.
    void faults()
    {
        QFETCH(EmulatedV4l2Device::Fault, fault);
        QFETCH(uint32_t, fourcc);
        QFETCH(int, badFrames);
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open(cameraPath);
        QVERIFY(stream);
        CapturePixelFormat wanted;
        wanted.fourcc = fourcc;
        wanted.width = 160;
        wanted.height = 120;
        CapturePixelFormat taken;
        QVERIFY(stream->trySetFormat(wanted, taken));
        // Scheduled before the start so that both faults are used up by the time four good frames
        // have come. The exact count of bad frames below relies on this.
        driver->scheduleFault(cameraPath, fault, 2);
        CountingSink sink;
        CaptureStreamer streamer(*stream, sink, sink);
        QVERIFY(stream->startStreaming());
        streamer.start();
        QTRY_VERIFY_WITH_TIMEOUT(sink.good >= 4, 5000);
        streamer.stop();
        QCOMPARE(sink.bad.load(), badFrames);
        // None of these faults may be taken for an unplugged camera.
        QCOMPARE(sink.gone.load(), 0);
        QVERIFY(!streamer.deviceGone());
    }

    void unplugMidStream()
    {
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open(cameraPath);
        QVERIFY(stream);
        CountingSink sink;
        {
            // The inner block ends the streamer's life before stream.reset() destroys the stream
            // it works on.
            CaptureStreamer streamer(*stream, sink, sink);
            QVERIFY(stream->startStreaming());
            streamer.start();
            QTRY_VERIFY_WITH_TIMEOUT(sink.good >= 2, 5000);
            driver->scheduleFault(cameraPath, EmulatedV4l2Device::Unplug);
            QTRY_VERIFY_WITH_TIMEOUT(streamer.deviceGone(), 5000);
            // This is compared at once, without waiting: the sink must have been told, and only
            // once, by the time deviceGone() turns true.
            QCOMPARE(sink.gone.load(), 1);
        }
        QVERIFY(V4l2CaptureStream::listDevices().empty());
        stream.reset();  // closes and unmaps although the node is gone

        // The camera returns under the same path. The old stream has been released by now, and a
        // newly opened one must deliver frames again.
        driver->replug(cameraPath);
        std::unique_ptr<CaptureStream> again = V4l2CaptureStream::open(cameraPath);
        QVERIFY(again);
        QVERIFY(again->startStreaming());
        CountingSink second;
        CaptureStreamer restarted(*again, second, second);
        restarted.start();
        QTRY_VERIFY_WITH_TIMEOUT(second.good >= 2, 5000);
        restarted.stop();
    }

    void startStopLeavesNothing()
    {
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open(cameraPath);
        QVERIFY(stream);
        for (int round = 0; round < 20; ++round) {
            QVERIFY(stream->startStreaming());
            // A second start while streaming succeeds and adds nothing to undo: the single
            // stopStreaming() below still brings the mappings to 0.
            QVERIFY(stream->startStreaming());
            // Without a CaptureStreamer the test takes the frame itself, and so has to requeue it
            // to give the buffer back to the driver.
            const CaptureStream::Event event = stream->next(500);
            QCOMPARE(int(event.kind), int(CaptureStream::Event::Frame));
            stream->requeue(event.frame);
            stream->stopStreaming();
            QCOMPARE(driver->mappedBuffers(), 0);
        }
        // Not streaming: nothing to wait for.
        QCOMPARE(int(stream->next(10).kind), int(CaptureStream::Event::Timeout));
    }

    // Buffers the driver gave are handed back when a start fails half-way, so the format
    // can still be changed.
    void failedStartFreesBuffers()
    {
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open(cameraPath);
        QVERIFY(stream);
        // Mapping comes after the driver has allotted its buffers, so this start fails with
        // buffers already held. V4L2 refuses a new format while buffers are allotted, which is why
        // the trySetFormat() below shows that they were freed.
        driver->scheduleFault(cameraPath, EmulatedV4l2Device::MmapRefused);
        QVERIFY(!stream->startStreaming());
        CapturePixelFormat wanted;
        wanted.fourcc = V4L2_PIX_FMT_YUYV;
        wanted.width = 320;
        wanted.height = 240;
        CapturePixelFormat taken;
        QVERIFY(stream->trySetFormat(wanted, taken));
        QCOMPARE(taken.width, 320);
        QVERIFY(stream->startStreaming());
        stream->stopStreaming();
    }

    void stepwiseSizes()
    {
        EmulatedV4l2Device::Node node = EmulatedV4l2Device::uvcCamera("/dev/video95", {});
        // The two sizes are the ends of a range with a step of 2 each way, not two separate sizes.
        // frameSizes() therefore gives one entry with minimum, maximum and step.
        node.formats = {{V4L2_PIX_FMT_YUYV, {{320, 180}, {3840, 2160}}, {60, 30}, true, 2, 2}};
        driver->addNode(node);
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open("/dev/video95");
        QVERIFY(stream);
        const std::vector<CaptureFrameSize> sizes = stream->frameSizes();
        QCOMPARE(int(sizes.size()), 1);
        QCOMPARE(sizes[0].minWidth, 320);
        QCOMPARE(sizes[0].maxHeight, 2160);
        QCOMPARE(sizes[0].stepWidth, 2);
        CapturePixelFormat wanted;
        wanted.fourcc = V4L2_PIX_FMT_YUYV;
        // Width 1281 lies 961 above the minimum of 320, which is no multiple of 2, and becomes
        // 1282. Height 5000 is cut to the maximum of 2160.
        wanted.width = 1281;
        wanted.height = 5000;
        CapturePixelFormat taken;
        QVERIFY(stream->trySetFormat(wanted, taken));
        QCOMPARE(taken.width, 1282);
        QCOMPARE(taken.height, 2160);
        // The rates are asked for a size inside the range that is neither of its ends, and both
        // must still be found.
        const std::vector<double> rates = stream->frameRates(V4L2_PIX_FMT_YUYV, 1282, 2160);
        QCOMPARE(int(rates.size()), 2);
        QCOMPARE(rates[0], 60.0);
    }

    void stillButton()
    {
        EmulatedV4l2Device::Node node = EmulatedV4l2Device::uvcCamera("/dev/video92", {{160, 120}});
        node.buttonPath = "/dev/input/event92";
        driver->addNode(node);
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open("/dev/video92");
        QVERIFY(stream);
        QVERIFY(stream->hasStillButton());
        CountingSink sink;
        CaptureStreamer streamer(*stream, sink, sink);
        QVERIFY(stream->startStreaming());
        streamer.start();
        // Two presses in direct succession must be counted as two, not merged into one.
        driver->pressStillButton("/dev/video92");
        driver->pressStillButton("/dev/video92");
        QTRY_COMPARE_WITH_TIMEOUT(sink.presses.load(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sink.good >= 1, 5000);
        driver->unplug("/dev/video92");
        QTRY_VERIFY_WITH_TIMEOUT(streamer.deviceGone(), 5000);
        // The button belongs to the camera: once the streamer has seen it go, the stream no longer
        // offers one.
        QVERIFY(!stream->hasStillButton());
    }

    void controls()
    {
        EmulatedV4l2Device::Node node = driver->node(cameraPath);
        std::unique_ptr<V4l2Controls> controls = V4l2Controls::open(cameraPath);
        QVERIFY(controls);
        const std::vector<CaptureControls::Control> listed = controls->list();
        // The class entry and the disabled hue are left out.
        QCOMPARE(int(listed.size()), 6);
        QCOMPARE(listed[0].id, uint32_t(V4L2_CID_BRIGHTNESS));
        QVERIFY(!controls->query(V4L2_CID_HUE));
        QVERIFY(!controls->query(V4L2_CID_ZOOM_ABSOLUTE));
        const std::optional<CaptureControls::Control> power = controls->query(V4L2_CID_POWER_LINE_FREQUENCY);
        QVERIFY(power);
        // A menu control carries its entries as pairs whose second part is the label.
        QCOMPARE(int(power->menu.size()), 3);
        QCOMPARE(QString::fromStdString(power->menu[1].second), QStringLiteral("50 Hz"));
        const std::optional<CaptureControls::Control> saturation = controls->query(V4L2_CID_SATURATION);
        QCOMPARE(saturation->step, 1);  // a step of 0 is taken as 1

        for (const CaptureControls::Control &control : listed) {
            // Both ends and the middle must read back exactly as set. A control added to the
            // emulated camera therefore needs a middle value that its step allows, or this loop
            // fails.
            for (int32_t value : {control.minimum, control.maximum, (control.minimum + control.maximum) / 2}) {
                QCOMPARE(controls->set(control.id, value), 0);
                int32_t read = 0;
                QCOMPARE(controls->get(control.id, read), 0);
                QCOMPARE(read, value);
            }
        }
        // set() and get() return 0 or an errno value. A value out of range is refused with ERANGE,
        // not clamped, and the disabled hue answers EINVAL.
        QCOMPARE(controls->set(V4L2_CID_BRIGHTNESS, 65), ERANGE);
        int32_t value = 0;
        QCOMPARE(controls->get(V4L2_CID_HUE, value), EINVAL);
    }

    void controlWithIoError()
    {
        EmulatedV4l2Device::Node node = EmulatedV4l2Device::uvcCamera("/dev/video93", {{160, 120}});
        // The fault is put into the node before addNode() hands it to the driver.
        for (EmulatedV4l2Device::Control &control : node.controls) {
            if (control.id == V4L2_CID_EXPOSURE_ABSOLUTE)
                control.failure = EIO;
        }
        driver->addNode(node);
        std::unique_ptr<V4l2Controls> controls = V4l2Controls::open("/dev/video93");
        QVERIFY(controls);
        int32_t value = 0;
        // The driver's error reaches the caller unchanged, for reading and for writing. One
        // failing control must not spoil the others, so brightness can still be set.
        QCOMPARE(controls->get(V4L2_CID_EXPOSURE_ABSOLUTE, value), EIO);
        QCOMPARE(controls->set(V4L2_CID_EXPOSURE_ABSOLUTE, 100), EIO);
        QCOMPARE(controls->set(V4L2_CID_BRIGHTNESS, 10), 0);
        QVERIFY(!V4l2Controls::open("/dev/video99"));
    }

    void analogInputs()
    {
        EmulatedV4l2Device::Node node = EmulatedV4l2Device::uvcCamera("/dev/video94", {{720, 576}});
        // The first two inputs share V4L2_INPUT_TYPE_CAMERA, which V4L2 uses for video inputs
        // without a tuner. The type alone cannot tell composite from S-Video, yet both kinds must
        // be recognised. The missing signal on S-Video must not hide that input.
        node.inputs = {{"Composite", V4L2_INPUT_TYPE_CAMERA, 0, V4L2_STD_PAL | V4L2_STD_NTSC},
                       {"S-Video", V4L2_INPUT_TYPE_CAMERA, V4L2_IN_ST_NO_SIGNAL, V4L2_STD_PAL},
                       {"Tuner 1", V4L2_INPUT_TYPE_TUNER, 0, 0}};
        driver->addNode(node);
        std::unique_ptr<CaptureStream> stream = V4l2CaptureStream::open("/dev/video94");
        const std::vector<CaptureInput> inputs = stream->inputs();
        QCOMPARE(int(inputs.size()), 3);
        QCOMPARE(inputs[0].kind, CaptureInput::Composite);
        QCOMPARE(inputs[1].kind, CaptureInput::SVideo);
        QCOMPARE(inputs[2].kind, CaptureInput::Tuner);
        std::unique_ptr<V4l2Controls> controls = V4l2Controls::open("/dev/video94");
        // Only the standards of the selected input are offered. No input has been chosen yet, so
        // these are those of the first one.
        QCOMPARE(controls->offeredStandards(), uint64_t(V4L2_STD_PAL | V4L2_STD_NTSC));
        // V4L2_STD_PAL is a set of several standards. PAL_B is a single one out of it, and the
        // driver must hold exactly that.
        QCOMPARE(controls->setStandard(V4L2_STD_PAL_B), 0);
        QCOMPARE(driver->currentStandard("/dev/video94"), uint64_t(V4L2_STD_PAL_B));
        // The input is switched through the stream, and the separately opened controls must
        // follow, since the selected input is state of the device. This tuner has no standards:
        // the offer is 0 and setting one gives ENODATA.
        QVERIFY(stream->selectInput(2));
        QCOMPARE(controls->offeredStandards(), uint64_t(0));
        QCOMPARE(controls->setStandard(V4L2_STD_PAL_B), ENODATA);
    }

private:
    // Shared with V4l2Device through install(). The tests keep this pointer to cause faults and to
    // read the driver's side of a call.
    std::shared_ptr<EmulatedV4l2Device> driver;
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(V4l2StreamTest)
#include "tst_v4l2stream.moc"
