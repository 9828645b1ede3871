// The ring of frame slots, alone and on the capture-card path of the grabber.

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

    void cardRingDropsTheTenthFrame();
    void secondStartKeepsOneDeliveryThread();
    void stopDeliversWaitingFrames();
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

void FrameRingTest::cardRingDropsTheTenthFrame()
{
    CardRig rig;
    rig.card->framesLeft = 10;
    rig.recorder.hold();
    rig.controller->initCamera(0, 3840, 120);
    QCOMPARE(rig.grabber->backEndInUse(), int(VeridanFrameGrabber::CaptureCard));
    rig.controller->startTracking();

    // The first frame waits in the receiver, eight more in the ring; the tenth finds no
    // free slot within 100 ms and is dropped.
    QTRY_COMPARE_WITH_TIMEOUT(rig.card->framesGiven.load(), 10, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.grabber->droppedFrames(), 1, 20000);
    QVERIFY(rig.recorder.waiting());
    rig.recorder.release();
    QTRY_COMPARE_WITH_TIMEOUT(rig.recorder.count(), 9, 20000);

    const std::vector<FrameHeader> headers = rig.recorder.headers();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(headers[size_t(i)].number, i + 1);
    QCOMPARE(rig.recorder.sizeMismatches(), 0);
}

void FrameRingTest::secondStartKeepsOneDeliveryThread()
{
    CardRig rig;
    rig.controller->initCamera(0, 3840, 120);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= 5, 20000);
    rig.controller->startTracking();
    const int seen = rig.recorder.count();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.count() >= seen + 20, 20000);

    const std::vector<std::thread::id> threads = rig.recorder.threads();
    for (const std::thread::id &id : threads)
        QCOMPARE(id, threads.front());
    QVERIFY(threads.front() != std::this_thread::get_id());
}

void FrameRingTest::stopDeliversWaitingFrames()
{
    CardRig rig;
    rig.card->framesLeft = 5;
    rig.recorder.hold();
    rig.controller->initCamera(0, 3840, 120);
    rig.controller->startTracking();
    QTRY_COMPARE_WITH_TIMEOUT(rig.card->framesGiven.load(), 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.waiting(), 20000);

    rig.controller->stopTracking();
    QVERIFY(!rig.controller->isThreadStarted());
    rig.recorder.release();
    QTRY_COMPARE_WITH_TIMEOUT(rig.recorder.count(), 5, 20000);
}

void FrameRingTest::sizeChangeWithFramesWaiting()
{
    CardRig rig;
    rig.recorder.hold();
    rig.controller->initCamera(0, 3840, 240);
    rig.controller->startTracking();
    QTRY_VERIFY_WITH_TIMEOUT(rig.recorder.waiting() && rig.card->framesGiven >= 12, 20000);

    // The new set-up waits for the frame being delivered; frames of the old size still wait
    // in the ring while it happens.
    QFuture<void> setUp = QtConcurrent::run([&rig] { rig.controller->initCamera(0, 3840, 120); });
    QTest::qWait(50);
    rig.recorder.release();
    QTRY_VERIFY_WITH_TIMEOUT(setUp.isFinished(), 20000);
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
