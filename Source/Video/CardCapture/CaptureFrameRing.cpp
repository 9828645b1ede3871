/*
 * Passes frames from one writer thread to one reader without a lock. Positions are running counts,
 * and a position modulo count gives its slot. The writer takes a slot, fills it and commits; the
 * reader's position tells the writer which slot to leave alone. allocate and free change plain
 * fields, so neither may run while another thread uses the ring.
 */
#include "Video/CardCapture/CaptureFrameRing.h"

#include <new>

bool CaptureFrameRing::allocate(int slotCount, int slotSize)
{
    free();
    if (slotCount <= 0 || slotSize <= 0)
        return false;
    ringSlots.reset(new (std::nothrow) CaptureFrameSlot[size_t(slotCount)]);
    if (!ringSlots)
        return false;
    size = slotSize;
    for (int index = 0; index < slotCount; ++index) {
        CaptureFrameSlot &slot = ringSlots[size_t(index)];
        slot.data.reset(new (std::nothrow) uint8_t[size_t(slotSize)]);
        if (!slot.data)
            return false;
        slot.size = slotSize;
        // Grows with each buffer made, so after a failure count covers only the usable slots.
        count = index + 1;
    }
    return true;
}

void CaptureFrameRing::free()
{
    ringSlots.reset();
    count = 0;
    size = 0;
    writeSlotHeld = false;
    written.store(0, std::memory_order_release);
    for (Reader &reader : readers) {
        reader.slotHeld.store(false, std::memory_order_release);
        reader.position.store(-1, std::memory_order_release);
    }
}

CaptureFrameSlot *CaptureFrameRing::get_write_slot()
{
    const int64_t next = written.load(std::memory_order_relaxed);  // only this thread writes it
    if (!writeSlotHeld) {
        if (count == 0)
            return nullptr;
        for (const Reader &reader : readers) {
            const int64_t position = reader.position.load(std::memory_order_acquire);
            // With 4 slots and a reader at position 2, write 6 would land on slot 2 again (6 % 4);
            // 6 - 2 >= 4 refuses it.
            if (position >= 0 && next - position >= count)
                return nullptr;  // the slot is the one that reader holds
        }
        writeSlotHeld = true;
        ringSlots[size_t(next % count)].length = 0;
    }
    return &ringSlots[size_t(next % count)];
}

void CaptureFrameRing::commit_write()
{
    if (!writeSlotHeld)
        return;
    // The release order makes the slot's data visible to a reader that sees the new count.
    written.fetch_add(1, std::memory_order_release);
    writeSlotHeld = false;
}

CaptureFrameSlot *CaptureFrameRing::get_slot(int index)
{
    if (index < 0 || index >= count)
        return nullptr;
    return &ringSlots[size_t(index)];
}

CaptureFrameSlot *CaptureFrameRing::read_newest()
{
    const int64_t committed = written.load(std::memory_order_acquire);
    if (committed == 0)
        return nullptr;
    Reader &reader = readers[0];
    int64_t position = reader.position.load(std::memory_order_relaxed);
    if (reader.slotHeld.load(std::memory_order_relaxed)) {
        reader.slotHeld.store(false, std::memory_order_release);
        ++position;
    } else if (position < 0) {
        position = committed - 1;
    }
    // With 8 slots, 20 commits and position 15, the reader is 5 behind, more than 4, and jumps to
    // 19.
    if (committed - position > count / 2)
        position = committed - 1;
    // Stored even when nothing new is there: it gives up the old slot, and the next call takes
    // this position once it is written.
    reader.position.store(position, std::memory_order_release);
    if (position == committed)
        return nullptr;
    reader.slotHeld.store(true, std::memory_order_release);
    return &ringSlots[size_t(position % count)];
}
