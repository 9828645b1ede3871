#pragma once

#include "Video/PixelBuffer.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// Ring of frame slots between the grabber's run loop (the one producer) and the delivery
// thread (the one consumer). Empty when both indices are equal, full when the write index
// plus one equals the read index, so at most count - 1 frames wait.
//
// Slots own their buffers through shared pointers and carry their frame size: a size change
// replaces the buffers and empties the ring, while a buffer already handed out stays alive
// with its holder. A size change also starts a new generation, so a write or read that began
// before it is not committed over the fresh slots.
class FrameRing
{
public:
    using Buffer = std::shared_ptr<PixelBuffer>;

    struct Slot
    {
        Buffer buffer;
        int width = 0;
        int height = 0;
        quint64 generation = 0;
    };

    static constexpr int count = 10;

    FrameRing(int width, int height);

    int width() const;
    int height() const;

    // New slot buffers of width x height x 3 bytes and an empty ring when the size differs.
    // Returns true when the size changed.
    bool resize(int width, int height);

    // Producer: waits up to timeout for a free slot; false when the ring stayed full.
    bool beginWrite(Slot &slot, std::chrono::milliseconds timeout);
    void commitWrite(const Slot &slot);

    // Consumer: waits up to timeout for a filled slot; false when the ring stayed empty.
    // The slot stays taken until commitRead gives it back.
    bool beginRead(Slot &slot, std::chrono::milliseconds timeout);
    void commitRead(const Slot &slot);

    int waitingFrames() const;

private:
    bool isFull() const { return (writeIndex + 1) % count == readIndex; }
    bool isEmpty() const { return writeIndex == readIndex; }
    void allocateSlots();

    mutable std::mutex lock;
    std::condition_variable condition;
    int frameWidth;
    int frameHeight;
    int writeIndex = 0;
    int readIndex = 0;
    quint64 generation = 0;
    std::vector<Buffer> slotBuffers;
};
