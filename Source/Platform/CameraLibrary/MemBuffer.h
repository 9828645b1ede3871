#pragma once

#include "Platform/CameraLibrary/FrameTypes.h"

#include <atomic>
#include <vector>

namespace CameraLib {

// One buffer of a frame sink. While locked the sink never refills it.
class MemBuffer
{
public:
    explicit MemBuffer(ColorFormat format) : frameType{format, 0, 0} {}

    void lock() { ++locks; }
    void unlock()
    {
        int current = locks.load();
        while (current > 0 && !locks.compare_exchange_weak(current, current - 1)) {
        }
    }
    bool isLocked() const { return locks.load() > 0; }

    // Null while the buffer was never filled.
    uint8_t *getPtr() { return bytes.empty() ? nullptr : bytes.data(); }
    size_t getBufferSize() const { return filled; }
    int width() const { return frameType.width; }
    int height() const { return frameType.height; }
    const FrameType &getFrameType() const { return frameType; }

    // For the sink: makes room for a frame of this size.
    uint8_t *prepare(int width, int height);
    // For tests: a frame shorter than its reported size.
    void truncateForTesting(size_t bytesLeft);

private:
    FrameType frameType;
    std::vector<uint8_t> bytes;
    size_t filled = 0;
    std::atomic<int> locks{0};
};

inline uint8_t *MemBuffer::prepare(int width, int height)
{
    frameType.width = width;
    frameType.height = height;
    filled = frameType.bufferSize();
    if (bytes.size() < filled)
        bytes.resize(filled);
    return bytes.data();
}

inline void MemBuffer::truncateForTesting(size_t bytesLeft)
{
    if (bytesLeft < filled)
        filled = bytesLeft;
}

} // namespace CameraLib
