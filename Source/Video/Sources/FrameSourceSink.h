#pragma once

#include <cstdint>

// Where a frame source delivers; called on the source's thread only.
class FrameSourceSink
{
public:
    virtual ~FrameSourceSink() = default;
    // width x height pixels of red, green, blue, rows top-down; valid during the call.
    virtual void frameArrived(const uint8_t *rgb, int width, int height) = 0;
    virtual void stillButtonPressed() {}
    // False while the sink is still busy with the frame before: a source that is read then
    // leaves its next frame where it is.
    virtual bool readyForFrame() const { return true; }
    // The device went away; nothing more comes until the source is opened again.
    virtual void deviceLost() = 0;
};
