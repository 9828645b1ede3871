#pragma once

#include "Platform/CameraLibrary/MemBuffer.h"

#include <memory>
#include <mutex>
#include <vector>

namespace CameraLib {

// Receives the grabber's frames in its colour format (whatever the camera sends) into a few
// buffers and keeps the most recently filled one for the taker. A buffer that is locked, or
// whose reference a taker still holds, is never refilled.
class FrameHandlerSink
{
public:
    static std::shared_ptr<FrameHandlerSink> create(ColorFormat format, int bufferCount);

    ColorFormat colorFormat() const { return format; }
    int bufferCount() const { return int(buffers.size()); }
    // Snap mode off: every frame is copied into the sink. Snap mode on is not offered.
    void setSnapMode(bool on) { snapMode = on; }
    bool getSnapMode() const { return snapMode; }

    // The most recently filled buffer, null before the first frame.
    std::shared_ptr<MemBuffer> getLastAcqMemBuffer() const;

    // For the grabber's acquisition thread: a buffer to fill (null when every one is taken),
    // and the hand-back that makes it the newest.
    std::shared_ptr<MemBuffer> takeFreeBuffer();
    void commit(const std::shared_ptr<MemBuffer> &buffer);

private:
    FrameHandlerSink(ColorFormat format, int bufferCount);

    ColorFormat format;
    bool snapMode = false;
    mutable std::mutex lock;
    std::vector<std::shared_ptr<MemBuffer>> buffers;
    std::shared_ptr<MemBuffer> newest;
    std::shared_ptr<MemBuffer> filling;
};

} // namespace CameraLib
