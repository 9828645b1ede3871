#pragma once

#include "Platform/CameraLibrary/FrameTypes.h"

#include <mutex>
#include <vector>

namespace CameraLib {

// A filter the grabber runs on every frame, on its acquisition thread, before the sink.
// Parameters are changed only between beginParamTransfer() and endParamTransfer(), which hold
// the filter's lock; transform() takes the same lock to read them.
class FrameFilter
{
public:
    virtual ~FrameFilter() = default;

    void beginParamTransfer() { parameterLock.lock(); }
    void endParamTransfer() { parameterLock.unlock(); }

    // The input types the filter takes; the output type is always the input type.
    virtual std::vector<ColorFormat> inputTypes() const
    {
        return {ColorFormat::Y800, ColorFormat::RGB24, ColorFormat::RGB32};
    }
    bool accepts(ColorFormat format) const;

    // Source and destination have the same type. False: the frame is not delivered.
    virtual bool transform(const FrameData &source, FrameData &destination) = 0;

private:
    std::mutex parameterLock;
};

inline bool FrameFilter::accepts(ColorFormat format) const
{
    for (ColorFormat accepted : inputTypes()) {
        if (accepted == format)
            return true;
    }
    return false;
}

} // namespace CameraLib
