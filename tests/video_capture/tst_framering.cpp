// The ring of frame slots alone, and frames of the capture-card path through the grabber.

#include "VideoTestFixtures.h"

#include "Video/FrameRing.h"
#include "Video/VeridanFrameGrabber.h"
#include "Video/VeridanVideoHandler.h"

#include <QtConcurrent>
#include <QtTest>

using namespace VideoTest;
using std::chrono::milliseconds;

class FrameRingTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsNineFrames();
    void resizeEmptiesAndKeepsTakenBuffers();
    void pixelBufferResizesAsAVector();

    void cardFramesArriveInOrderOnTheGuiThread();
    void secondStartKeepsOneDeliveryThread();
    void busyReceiverTakesOnlyTheNewestFrame();
    void sizeChangeWithFramesWaiting();
    void oversizeIsRefusedBeforeAnyCopy();

private:
    struct CardRig
    {
        CardRig();
        ~CardRig();
        FakeCard *card;
        VeridanFrameGrabber *grabber;
        VeridanVideoHandler *controller;
        FrameRecorder recorder;
    };
};

FrameRingTest::CardRig::CardRig()
    : card(new FakeCard),
      grabber(new VeridanFrameGrabber(std::unique_ptr<MagewellVideoCapture>(card))),
      controller(new VeridanVideoHandler(grabber)),
      recorder([this] { return QSize(grabber->getFrameWidth(), grabber->getFrameHeight()); })
{
    recorder.readsCardHeaders = true;
    QObject::connect(controller, &VeridanVideoHandler::updateVideoSignal, &recorder,
                     &FrameRecorder::receive, Qt::DirectConnection);
    useSyntheticDevices(QStringLiteral("USB Capture HDMI 4K+,formats=YUYV:1920x1080"));
}

FrameRingTest::CardRig::~CardRig()
{
    recorder.release();
    controller->stopCameraThread();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete controller;
}

void FrameRingTest::holdsNineFrames()
{
    FrameRing ring(4, 2);
    FrameRing::Slot slot;
    for (int i = 0; i < 9; ++i) {
        QVERIFY(ring.beginWrite(slot, milliseconds(0)));
        QCOMPARE(slot.buffer->size(), size_t(4 * 2 * 3));
        (*slot.buffer)[0] = uchar(i);
        ring.commitWrite(slot);
    }
    QCOMPARE(ring.waitingFrames(), 9);
    QVERIFY(!ring.beginWrite(slot, milliseconds(5)));

    for (int i = 0; i < 9; ++i) {
        QVERIFY(ring.beginRead(slot, milliseconds(0)));
        QCOMPARE(int((*slot.buffer)[0]), i);
        ring.commitRead(slot);
    }
    QVERIFY(!ring.beginRead(slot, milliseconds(5)));
}

void FrameRingTest::resizeEmptiesAndKeepsTakenBuffers()
{
    FrameRing ring(4, 2);
    FrameRing::Slot written, taken;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(ring.beginWrite(written, milliseconds(0)));
        ring.commitWrite(written);
    }
    QVERIFY(ring.beginRead(taken, milliseconds(0)));
    QVERIFY(ring.beginWrite(written, milliseconds(0)));

    QVERIFY(ring.resize(8, 4));
    QVERIFY(!ring.resize(8, 4));
    QCOMPARE(ring.waitingFrames(), 0);
    // Buffers handed out before the resize stay whole with their holders...
    QCOMPARE(taken.buffer->size(), size_t(4 * 2 * 3));
    QCOMPARE(taken.width, 4);
    // ...and their commits do not advance the fresh ring.
    ring.commitWrite(written);
    ring.commitRead(taken);
    QCOMPARE(ring.waitingFrames(), 0);

    FrameRing::Slot fresh;
    QVERIFY(ring.beginWrite(fresh, milliseconds(0)));
    QCOMPARE(fresh.buffer->size(), size_t(8 * 4 * 3));
    QCOMPARE(fresh.width, 8);
    QCOMPARE(fresh.height, 4);
}

// The grabber and the capture sources rely on a vector's resize: the bytes written stay,
// and a smaller or equal size keeps the storage that frames point into.
void FrameRingTest::pixelBufferResizesAsAVector()
{
    PixelBuffer buffer(4);
    QVERIFY(!buffer.empty());
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = uchar(10 + i);

    buffer.resize(1000);
    QCOMPARE(buffer.size(), size_t(1000));
    for (size_t i = 0; i < 4; ++i)
        QCOMPARE(int(buffer[i]), int(10 + i));

    const uchar *storage = buffer.data();
    buffer.resize(2);
    QCOMPARE(buffer.size(), size_t(2));
    buffer.resize(1000);
    QCOMPARE(buffer.data(), storage);
    QCOMPARE(int(buffer[1]), 11);

    PixelBuffer other;
    other.swap(buffer);
    QVERIFY(buffer.empty());
    QCOMPARE(other.data(), storage);
    PixelBuffer moved(std::move(other));
    QVERIFY(other.empty());
    QCOMPARE(moved.data(), storage);
}

// Frames reach the receivers on the controller's (GUI) thread, never on a grabber thread,
// oldest first and each at the size in force.
void FrameRingTest::cardFramesArriveInOrderOnTheGuiThread()
{
    CardRig rig;
    rig.card->framesLeft = 10;
    rig.controller->initCamera(0, 3840, 120);
    QCOMPARE(rig.grabber->backEndInUse(), int(VeridanFrameGrabber::CaptureCard));
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() > 0
                                 && rig.recorder.headers().back().number == 10, 20000);

    const std::vector<FrameHeader> headers = rig.recorder.headers();
    QVERIFY(headers.size() <= 10);
    for (size_t i = 1; i < headers.size(); ++i)
        QVERIFY(headers[i].number > headers[i - 1].number);
    for (const std::thread::id &id : rig.recorder.threads())
        QCOMPARE(id, std::this_thread::get_id());
    QCOMPARE(rig.recorder.sizeMismatches(), 0);
}

void FrameRingTest::secondStartKeepsOneDeliveryThread()
{
    CardRig rig;
    rig.controller->initCamera(0, 3840, 120);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 5, 20000);
    rig.controller->startTracking();
    QVERIFY(rig.grabber->isDelivering());
    const int seen = rig.recorder.count();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= seen + 20, 20000);
    QCOMPARE(rig.recorder.sizeMismatches(), 0);
}

// While the GUI thread is busy, frames replace the one waiting: afterwards the receivers get
// the newest frame once, no backlog of older ones.
void FrameRingTest::busyReceiverTakesOnlyTheNewestFrame()
{
    CardRig rig;
    rig.card->framesLeft = 5;
    rig.controller->initCamera(0, 3840, 120);
    rig.controller->startTracking();
    QVERIFY(waitWithoutEvents([&rig] { return rig.grabber->publishedFrames() == 5; }, 20000));

    rig.controller->stopTracking();
    QVERIFY(!rig.controller->isThreadStarted());
    QTRY_COMPARE_WITH_TIMEOUT(rig.recorder.count(), 1, 20000);
    QCOMPARE(rig.recorder.headers().back().number, 5);
    QCoreApplication::processEvents();
    QCOMPARE(rig.recorder.count(), 1);
}

void FrameRingTest::sizeChangeWithFramesWaiting()
{
    CardRig rig;
    rig.controller->initCamera(0, 3840, 240);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 3, 20000);

    // Frames of the old size wait in the slot while the new set-up happens; none of them
    // reaches a receiver at the new size.
    const quint64 published = rig.grabber->publishedFrames();
    QVERIFY(waitWithoutEvents([&] { return rig.grabber->publishedFrames() >= published + 2; },
                              20000));
    rig.controller->initCamera(0, 3840, 120);
    QCOMPARE(rig.controller->getFrameHeight(), 120);
    rig.controller->startTracking();

    const int before = rig.recorder.count();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= before + 10, 20000);
    QCOMPARE(rig.recorder.sizeMismatches(), 0);
    QCOMPARE(rig.recorder.headers().back().height, 120);
}

void FrameRingTest::oversizeIsRefusedBeforeAnyCopy()
{
    CardRig rig;
    // 3840 x 6000 x 3 bytes do not fit the 64 MiB frame buffers.
    rig.controller->initCamera(0, 3840, 6000);
    QCOMPARE(rig.controller->getFrameWidth(), 0);
    QCOMPARE(rig.controller->getFrameHeight(), 0);
    QCOMPARE(rig.card->starts.load(), 0);
    rig.controller->startTracking();
    QVERIFY(!rig.grabber->isRingReady());
    QTest::qWait(100);
    QCOMPARE(rig.card->framesGiven.load(), 0);
    QCOMPARE(rig.recorder.count(), 0);
}

int runFrameRingTests(int argc, char **argv)
{
    FrameRingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framering.moc"
