#pragma once

#include "Platform/Capture/CaptureTypes.h"

// Receives what a streaming thread takes from its device. Called on that thread only.
class CaptureFrameSink
{
public:
    virtual ~CaptureFrameSink() = default;
    // The buffer goes back to the driver as soon as this returns.
    virtual void sampleArrived(const CaptureRawFrame &frame) = 0;
    virtual void stillButtonPressed() = 0;
    // The device went away; the streaming thread ends after this returns.
    virtual void deviceGone() {}
};
