/*
 * Passes frames from one thread to another through a fixed ring of buffers, with one mutex and one
 * condition variable over all state. A begin call waits, then copies out the slot at its index
 * without moving that index. The lock is released while the caller works on the pixels. The
 * matching commit advances the index and wakes the waiting side.
 */
#include "Video/FrameRing.h"

FrameRing::FrameRing(int width, int height)
    : frameWidth(width), frameHeight(height)
{
    allocateSlots();
}

int FrameRing::width() const
{
    std::lock_guard<std::mutex> guard(lock);
    return frameWidth;
}

int FrameRing::height() const
{
    std::lock_guard<std::mutex> guard(lock);
    return frameHeight;
}

void FrameRing::allocateSlots()
{
    // Negative sizes count as zero, and multiplying in size_t keeps large frames from overflowing
    // int.
    const size_t bytes = size_t(qMax(frameWidth, 0)) * size_t(qMax(frameHeight, 0)) * 3;
    slotBuffers.clear();
    for (int i = 0; i < count; ++i)
        slotBuffers.push_back(std::make_shared<PixelBuffer>(bytes));
}

bool FrameRing::resize(int width, int height)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        if (width == frameWidth && height == frameHeight)
            return false;
        frameWidth = width;
        frameHeight = height;
        writeIndex = 0;
        readIndex = 0;
        ++generation;
        allocateSlots();
    }
    condition.notify_all();
    return true;
}

bool FrameRing::beginWrite(Slot &slot, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    // The predicate is tested again after each wake-up, so a spurious one or a notification meant
    // for the other side does not end the wait.
    if (!condition.wait_for(guard, timeout, [this] { return !isFull(); }))
        return false;
    slot = Slot{slotBuffers[size_t(writeIndex)], frameWidth, frameHeight, generation};
    return true;
}

void FrameRing::commitWrite(const Slot &slot)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // A resize since beginWrite emptied the ring; the frame belongs to no slot now.
        if (slot.generation != generation || isFull())
            return;
        writeIndex = (writeIndex + 1) % count;
    }
    condition.notify_all();
}

bool FrameRing::beginRead(Slot &slot, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    if (!condition.wait_for(guard, timeout, [this] { return !isEmpty(); }))
        return false;
    slot = Slot{slotBuffers[size_t(readIndex)], frameWidth, frameHeight, generation};
    return true;
}

void FrameRing::commitRead(const Slot &slot)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        if (slot.generation != generation || isEmpty())
            return;
        readIndex = (readIndex + 1) % count;
    }
    condition.notify_all();
}

int FrameRing::waitingFrames() const
{
    std::lock_guard<std::mutex> guard(lock);
    // Adding count keeps the difference non-negative after a wrap: write 2 and read 8 give (2 - 8
    // + 10) % 10 = 4.
    return (writeIndex - readIndex + count) % count;
}
