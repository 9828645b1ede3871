// The capture-card frame ring: driven by hand through its rules, and a writer thread
// racing the reader.

#include "Video/CaptureCard/CaptureFrameRing.h"

#include <QtTest>

#include <cstring>
#include <thread>

namespace {

// Writes one frame of sequence number n: n in the first 8 bytes, its low byte after them.
void writeFrame(CaptureFrameRing &ring, int64_t n)
{
    CaptureFrameSlot *slot = ring.get_write_slot();
    QVERIFY(slot);
    std::memcpy(slot->data.get(), &n, sizeof n);
    std::memset(slot->data.get() + sizeof n, int(n & 0xff), size_t(slot->size) - sizeof n);
    slot->length = slot->size;
    ring.commit_write();
}

int64_t sequenceOf(const CaptureFrameSlot *slot)
{
    int64_t n = -1;
    std::memcpy(&n, slot->data.get(), sizeof n);
    return n;
}

} // namespace

class CaptureFrameRingTest : public QObject
{
    Q_OBJECT

private slots:
    void allocation_data();
    void allocation();
    void readerKeepsOrderWhileItKeepsUp();
    void readerSkipsToTheNewestWhenBehind();
    void writerNeverTakesTheHeldSlot();
    void writeSlotIsKeptUntilCommitted();
    void resetReaderStartsAtTheNewest();
    void writerRacesReader();
};

void CaptureFrameRingTest::allocation_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("allocated");
    QTest::newRow("video ring") << 5 << 3840 * 2160 * 2 << true;
    QTest::newRow("audio ring") << 500 << 768 << true;
    QTest::newRow("no slots") << 0 << 100 << false;
    QTest::newRow("empty slots") << 5 << 0 << false;
}

void CaptureFrameRingTest::allocation()
{
    QFETCH(int, count);
    QFETCH(int, size);
    QFETCH(bool, allocated);
    CaptureFrameRing ring;
    QCOMPARE(ring.allocate(count, size), allocated);
    QCOMPARE(ring.slotCount(), allocated ? count : 0);
    QVERIFY(!ring.get_slot(-1));
    QVERIFY(!ring.get_slot(ring.slotCount()));
    QVERIFY(!ring.read_newest());
    if (!allocated) {
        QVERIFY(!ring.get_write_slot());
        return;
    }
    for (int index = 0; index < count; ++index) {
        CaptureFrameSlot *slot = ring.get_slot(index);
        QVERIFY(slot && slot->data);
        QCOMPARE(slot->size, size);
        QCOMPARE(slot->length, 0);
        QCOMPARE(slot->timeStamp, int64_t(0));
    }
}

void CaptureFrameRingTest::readerKeepsOrderWhileItKeepsUp()
{
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(5, 64));
    for (int64_t n = 0; n < 12; ++n) {
        writeFrame(ring, n);
        const CaptureFrameSlot *slot = ring.read_newest();
        QVERIFY(slot);
        QCOMPARE(sequenceOf(slot), n);
        QCOMPARE(slot, ring.get_slot(int(n % 5)));
    }
    // Caught up: nothing new, and the held slot is given back.
    QVERIFY(!ring.read_newest());
    // One frame behind (not more than half the ring): still in order.
    writeFrame(ring, 12);
    writeFrame(ring, 13);
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(12));
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(13));
}

void CaptureFrameRingTest::readerSkipsToTheNewestWhenBehind()
{
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(5, 64));
    for (int64_t n = 0; n < 4; ++n)
        writeFrame(ring, n);
    // A reader without a position starts at the newest frame.
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(3));
    for (int64_t n = 4; n < 7; ++n)
        writeFrame(ring, n);
    // Three behind in a ring of five (more than 5 / 2): the newest.
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(6));
    writeFrame(ring, 7);
    writeFrame(ring, 8);
    // The next one (7) is two behind the write count (9): not more than half, in order.
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(7));
    writeFrame(ring, 9);
    writeFrame(ring, 10);
    // The next one (8) is three behind (11): the newest.
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(10));
}

void CaptureFrameRingTest::writerNeverTakesTheHeldSlot()
{
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(5, 64));
    writeFrame(ring, 0);
    const CaptureFrameSlot *held = ring.read_newest();
    QCOMPARE(held, ring.get_slot(0));
    for (int64_t n = 1; n < 5; ++n)
        writeFrame(ring, n);
    // The next slot is the held one: none until the reader moves on.
    QVERIFY(!ring.get_write_slot());
    QCOMPARE(sequenceOf(held), int64_t(0));
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(4));
    QCOMPARE(ring.get_write_slot(), ring.get_slot(0));
}

void CaptureFrameRingTest::writeSlotIsKeptUntilCommitted()
{
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(3, 16));
    CaptureFrameSlot *slot = ring.get_write_slot();
    QVERIFY(slot);
    slot->length = 10;
    // Still held: the same slot, its length kept.
    QCOMPARE(ring.get_write_slot(), slot);
    QCOMPARE(slot->length, 10);
    QVERIFY(!ring.read_newest());
    ring.commit_write();
    ring.commit_write(); // nothing held: no second frame
    QCOMPARE(ring.writeCount(), int64_t(1));
    CaptureFrameSlot *next = ring.get_write_slot();
    QCOMPARE(next, ring.get_slot(1));
    QCOMPARE(next->length, 0);
}

void CaptureFrameRingTest::resetReaderStartsAtTheNewest()
{
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(5, 64));
    writeFrame(ring, 0);
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(0));
    QVERIFY(!ring.read_newest());
    writeFrame(ring, 1);
    writeFrame(ring, 2);
    ring.reset_reader();
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(2));
}

// The writer fills whole slots as fast as it can while the reader takes them: every slot
// read is one whole frame, newer than the last one read, and the last frame arrives.
void CaptureFrameRingTest::writerRacesReader()
{
    constexpr int64_t frames = 3000;
    constexpr int slotSize = 4096;
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(5, slotSize));
    // The reader holds a slot from the start, so the writer can never run far ahead.
    writeFrame(ring, 0);
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(0));

    std::thread writer([&ring] {
        for (int64_t n = 1; n < frames;) {
            CaptureFrameSlot *slot = ring.get_write_slot();
            if (!slot) {
                std::this_thread::yield();
                continue;
            }
            std::memcpy(slot->data.get(), &n, sizeof n);
            std::memset(slot->data.get() + sizeof n, int(n & 0xff), slotSize - sizeof n);
            ring.commit_write();
            ++n;
        }
    });

    int64_t last = 0;
    int torn = 0;
    int reads = 0;
    while (last < frames - 1) {
        const CaptureFrameSlot *slot = ring.read_newest();
        if (!slot) {
            std::this_thread::yield();
            continue;
        }
        const int64_t n = sequenceOf(slot);
        const uint8_t fill = uint8_t(n & 0xff);
        for (int byte = sizeof n; byte < slotSize; ++byte)
            torn += slot->data[size_t(byte)] != fill;
        if (n <= last)
            break;
        last = n;
        ++reads;
    }
    writer.join();
    QCOMPARE(torn, 0);
    QCOMPARE(last, frames - 1);
    QVERIFY(reads > 1);
}

QTEST_GUILESS_MAIN(CaptureFrameRingTest)
#include "tst_captureframering.moc"
