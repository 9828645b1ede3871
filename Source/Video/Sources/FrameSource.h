#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FrameSourceSink;

// One video device as the frame grabber drives it, whatever carries its frames (a capture
// device over V4L2 or synthetic, a camera of the camera library, a capture-card channel):
// open with a format, start delivering frames to a sink, stop, close, read and write its
// controls. A device that goes away is reported to the sink once; opening again brings it
// back when it has returned. Calls come from one thread at a time; the sink is called on
// the source's own thread.
class FrameSource
{
public:
    struct Format
    {
        uint32_t fourcc = 0;  // V4L2 code of what the device sends; 0 in a request: any
        int width = 0;
        int height = 0;
        double framesPerSecond = 0;  // 0 in a request: the device's own
    };
    struct Control
    {
        uint32_t id = 0;
        std::string name;
        int32_t minimum = 0;
        int32_t maximum = 0;
        int32_t step = 1;
        int32_t defaultValue = 0;
        bool readOnly = false;  // read, never written
    };

    virtual ~FrameSource() = default;

    // The formats the device offers, in its order; the device need not be open.
    virtual std::vector<Format> formats() = 0;
    // Opens the device at the offered format nearest to wanted; false when it is not there
    // or refuses. An open source is closed first.
    virtual bool open(const Format &wanted) = 0;
    // What open took; all zero while closed.
    virtual Format format() const = 0;
    // Frames go to sink from now on; false when closed or the device refuses to stream.
    virtual bool start(FrameSourceSink &sink) = 0;
    // Returns when the source's threads have ended: no frame arrives afterwards.
    virtual void stop() = 0;
    virtual void close() = 0;

    // The controls of the open device.
    virtual std::vector<Control> controls() = 0;
    virtual bool setControl(uint32_t id, int32_t value) = 0;
    virtual bool control(uint32_t id, int32_t &value) = 0;
};
