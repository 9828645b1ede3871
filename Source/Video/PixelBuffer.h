#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

// Frame buffers are written whole before anyone reads them, so their bytes are left as the
// allocator gives them: a large buffer then costs memory only for the pages a frame
// writes, and no time for zero-filling it first. A vector with a default-initialising
// allocator does the same, but constructs and destroys each byte in a loop that only the
// optimiser removes; the grabber's 64 MiB work buffer made that loop a visible part of
// every camera start and stop in the unoptimised and sanitizer builds.
class PixelBuffer
{
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t size) { resize(size); }

    PixelBuffer(PixelBuffer &&other) noexcept { swap(other); }
    PixelBuffer &operator=(PixelBuffer &&other) noexcept
    {
        PixelBuffer(std::move(other)).swap(*this);
        return *this;
    }

    uchar *data() { return bytes.get(); }
    const uchar *data() const { return bytes.get(); }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    uchar &operator[](size_t index) { return bytes[index]; }
    const uchar &operator[](size_t index) const { return bytes[index]; }

    // As a vector's resize: the first bytes stay, the storage is kept when it is large
    // enough; new bytes are undefined until written.
    void resize(size_t size)
    {
        if (size > capacity) {
            std::unique_ptr<uchar[]> grown(new uchar[size]);
            if (count > 0)
                std::memcpy(grown.get(), bytes.get(), count);
            bytes = std::move(grown);
            capacity = size;
        }
        count = size;
    }

    void swap(PixelBuffer &other) noexcept
    {
        std::swap(bytes, other.bytes);
        std::swap(count, other.count);
        std::swap(capacity, other.capacity);
    }

private:
    std::unique_ptr<uchar[]> bytes;
    size_t count = 0;
    size_t capacity = 0;
};
