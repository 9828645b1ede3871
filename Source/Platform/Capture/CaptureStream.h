#pragma once

#include "Platform/Capture/CaptureTypes.h"

#include <vector>

// One opened capture device: format negotiation, input routing, streaming and the
// device's snapshot button. Implemented over V4L2 and by the synthetic devices.
// All calls come from one thread at a time; next() and requeue() come from the
// streaming thread while the format is fixed.
class CaptureStream
{
public:
    // What one wait for the next buffer brought.
    struct Event
    {
        enum Kind { Timeout, Frame, Gone };
        Kind kind = Timeout;
        CaptureRawFrame frame;
        int stillPresses = 0;  // snapshot-button presses seen during the wait
    };

    virtual ~CaptureStream() = default;

    virtual bool currentFormat(CapturePixelFormat &format) = 0;
    // Asks for a format; the driver answers with what it took (maybe something else).
    virtual bool trySetFormat(const CapturePixelFormat &wanted, CapturePixelFormat &taken) = 0;
    // Frame time in 100-ns units; false when the driver refuses.
    virtual bool setFrameTime(int frameTime100ns) = 0;
    virtual std::vector<CaptureFrameSize> frameSizes() = 0;
    // The frame rates (frames a second) the device offers at one size, fastest first;
    // empty when it does not say.
    virtual std::vector<double> frameRates(uint32_t fourcc, int width, int height) = 0;
    virtual std::vector<CaptureInput> inputs() = 0;
    virtual bool selectInput(int index) = 0;
    // Whether the device has a snapshot button that can be read.
    virtual bool hasStillButton() = 0;

    virtual bool startStreaming() = 0;
    // Waits at most timeoutMs for a filled buffer. A Frame event's buffer must be
    // handed back with requeue() before the next call.
    virtual Event next(int timeoutMs) = 0;
    virtual void requeue(const CaptureRawFrame &frame) = 0;
    virtual void stopStreaming() = 0;
    // From any thread: ends a wait of next() early with a Timeout event, so a stop need
    // not wait for the next frame. A stream that cannot be woken lets the wait run out.
    virtual void interrupt() {}
};
