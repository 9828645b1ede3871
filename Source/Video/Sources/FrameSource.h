#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FrameSourceSink;
class VcdPropertyAccess;
namespace CameraLib {
class VCDPropertyItems;
} // namespace CameraLib

// One video device as the frame grabber drives it, whatever carries its frames (a capture
// device over V4L2 or synthetic, a camera of the camera library, a capture-card channel):
// open with a format, start delivering frames to a sink, stop, close, read and write its
// controls. A device that goes away is reported to the sink once; opening again brings it
// back when it has returned. Calls come from one thread at a time; the sink is called on
// the source's own thread, or, for a source that is read, on the thread that reads it.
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
    // The live picture's settings.
    struct Picture
    {
        int contrast = 100;   // percent
        int brightness = 0;   // added to every colour value
        bool mirror = false;  // left-right
        bool flip = false;    // top-bottom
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

    // What the frame grabber asks of every source; each default is the answer of a device
    // that does not offer it.

    // A source that is read rather than calling back delivers here: while it is started, its
    // user calls read() in a loop on a thread of its own, pausing as long as it returns.
    // A source that delivers from threads of its own has nothing to read. start, stop,
    // endReading and setPicture may come from another thread while a read runs (a read can
    // hang in a device; its stop must not wait for it).
    virtual std::chrono::milliseconds read() { return std::chrono::milliseconds(100); }
    // The user stops reading for good (its reading thread ends).
    virtual void endReading() {}
    // Takes the picture settings and returns true where the device or the source applies
    // them itself; false: frames come as the device sends them, the user applies them. May
    // come while the source is read or delivers.
    virtual bool setPicture(const Picture &) { return false; }
    // Takes the strength of the denoising its frame path applies; false where none is.
    virtual bool setDenoising(int) { return false; }
    // Once open, the device keeps its set-up until it is closed: a set-up asked for
    // meanwhile leaves it as it is.
    virtual bool keepsSetUp() const { return false; }
    // Whether the user may choose among the device's frame sizes.
    virtual bool offersSizeChoice() const { return false; }
    // Restarts the device when its frames stop; false where that is not offered.
    virtual bool setFreezeReconnect(bool) { return false; }
    // Opens the device's own settings page over parentWindow (a window id); false where
    // the device has none.
    virtual bool showSettingsPage(std::intptr_t) { return false; }
    // The camera's property tree and the access to its items; none where the device has none.
    virtual std::shared_ptr<CameraLib::VCDPropertyItems> propertyTree() const { return nullptr; }
    virtual VcdPropertyAccess *propertyAccess() { return nullptr; }
};
