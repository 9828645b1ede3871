#include "Platform/CameraLibrary/FrameHandlerSink.h"

#include <algorithm>

namespace CameraLib {

std::shared_ptr<FrameHandlerSink> FrameHandlerSink::create(ColorFormat format, int bufferCount)
{
    return std::shared_ptr<FrameHandlerSink>(new FrameHandlerSink(format, std::clamp(bufferCount, 1, 64)));
}

FrameHandlerSink::FrameHandlerSink(ColorFormat format, int bufferCount) : format(format)
{
    for (int i = 0; i < bufferCount; ++i)
        buffers.push_back(std::make_shared<MemBuffer>(format));
}

std::shared_ptr<MemBuffer> FrameHandlerSink::getLastAcqMemBuffer() const
{
    std::lock_guard<std::mutex> guard(lock);
    return newest;
}

std::shared_ptr<MemBuffer> FrameHandlerSink::takeFreeBuffer()
{
    std::lock_guard<std::mutex> guard(lock);
    // References are taken under this lock, so a count of one (the sink's own) means that no
    // taker holds the buffer and none can take it before it is committed.
    const auto free = [](const std::shared_ptr<MemBuffer> &buffer, long references) {
        return !buffer->isLocked() && buffer.use_count() == references;
    };
    for (const std::shared_ptr<MemBuffer> &buffer : buffers) {
        if (buffer != newest && free(buffer, 1)) {
            filling = buffer;
            return buffer;
        }
    }
    // Every other buffer is taken: the newest one is refilled if nobody holds it, and is not
    // handed out while it is being filled.
    if (newest && free(newest, 2)) {
        filling = newest;
        newest.reset();
        return filling;
    }
    return nullptr;
}

void FrameHandlerSink::commit(const std::shared_ptr<MemBuffer> &buffer)
{
    std::lock_guard<std::mutex> guard(lock);
    if (buffer == filling)
        newest = buffer;
    filling.reset();
}

} // namespace CameraLib
