// The capture-card frame ring: driven by hand through its rules, and a writer thread
// racing the reader.

#include "Video/CardCapture/CaptureFrameRing.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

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

// The writer fills slots as fast as it can while a slower reader takes them. A frame carries
// its number at both ends and its low byte in between, and the reader looks at the whole slot
// twice, before and after its own work: a slot the writer wrote while the reader held it, or
// one handed out half-written, shows as a mix. Numbers read rise, and the last frame arrives.
void CaptureFrameRingTest::writerRacesReader()
{
    constexpr int64_t frames = 10000;
    constexpr int slotSize = 4096;
    constexpr int tail = slotSize - int(sizeof(int64_t));
    CaptureFrameRing ring;
    QVERIFY(ring.allocate(5, slotSize));
    // The reader holds a slot from the start, so the writer can never run far ahead.
    writeFrame(ring, 0);
    std::memcpy(ring.get_slot(0)->data.get() + tail, ring.get_slot(0)->data.get(), sizeof(int64_t));
    QCOMPARE(sequenceOf(ring.read_newest()), int64_t(0));

    std::atomic<int> refusals{0};
    std::thread writer([&ring, &refusals] {
        for (int64_t n = 1; n < frames;) {
            CaptureFrameSlot *slot = ring.get_write_slot();
            if (!slot) {
                ++refusals;
                std::this_thread::yield();
                continue;
            }
            uint8_t *data = slot->data.get();
            std::memcpy(data, &n, sizeof n);
            std::memset(data + sizeof n, int(n & 0xff), size_t(tail) - sizeof n);
            std::memcpy(data + tail, &n, sizeof n);
            ring.commit_write();
            ++n;
        }
    });

    // The frame number of a whole slot's bytes, -1 for a mix.
    auto wholeFrame = [](const uint8_t *data) {
        int64_t head = 0;
        int64_t end = 0;
        std::memcpy(&head, data, sizeof head);
        std::memcpy(&end, data + tail, sizeof end);
        if (head != end)
            return int64_t(-1);
        const uint8_t fill = uint8_t(head & 0xff);
        for (int byte = sizeof head; byte < tail; ++byte) {
            if (data[byte] != fill)
                return int64_t(-1);
        }
        return head;
    };

    std::vector<uint8_t> copy(slotSize);
    int64_t last = 0;
    int mixed = 0;
    int backwards = 0;
    int reads = 0;
    while (last < frames - 1 && mixed == 0 && backwards == 0) {
        const CaptureFrameSlot *slot = ring.read_newest();
        if (!slot) {
            std::this_thread::yield();
            continue;
        }
        const int64_t n = wholeFrame(slot->data.get());
        // The reader's own work (a copy, as the back end converts the frame), then the slot
        // once more: still the frame it was.
        std::memcpy(copy.data(), slot->data.get(), slotSize);
        mixed += n < 0 || wholeFrame(copy.data()) != n || wholeFrame(slot->data.get()) != n;
        backwards += n >= 0 && n <= last;
        last = std::max(last, n);
        ++reads;
    }
    writer.join();
    QCOMPARE(mixed, 0);
    QCOMPARE(backwards, 0);
    QCOMPARE(last, frames - 1);
    // The writer did outrun the reader, so the reader skipped frames and the full ring held the
    // writer back; a race that never met the held slot would prove nothing.
    QVERIFY2(reads > 1 && reads < frames, qPrintable(QString::number(reads)));
    QVERIFY(refusals > 0);
}

QTEST_GUILESS_MAIN(CaptureFrameRingTest)
#include "tst_captureframering.moc"
