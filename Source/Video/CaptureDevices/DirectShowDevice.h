#pragma once

#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/CaptureStreamer.h"
#include "Video/CaptureDevices/SampleGrabberCallback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One device slot of the capture layer: its settings before set-up, the opened device
// and its streaming thread while set up, the negotiated format and the frame buffers.
// Deleting a record tears the device down.
class DirectShowDevice
{
public:
    DirectShowDevice();
    ~DirectShowDevice();
    DirectShowDevice(const DirectShowDevice &) = delete;
    DirectShowDevice &operator=(const DirectShowDevice &) = delete;

    // Fixes the frame size, once per set-up, and allocates the callback's buffers.
    void setSize(int width, int height);

    int videoSize = 0;  // width x height x 3
    int width = 0;
    int height = 0;
    int tryWidth = 0;
    int tryHeight = 0;

    // The callbacks outlive the streaming thread that calls them.
    std::unique_ptr<SampleGrabberCallback> frameCallback;
    std::unique_ptr<SampleGrabberCallback> stillCallback;
    std::unique_ptr<CaptureStream> captureSource;
    std::unique_ptr<CaptureStreamer> streamer;
    CapturePixelFormat pAmMediaType;

    bool stillPinConnected = false;

    bool sizeRequested = false;
    bool crossbarWanted = false;
    bool ready = false;
    bool sizeFixed = false;
    bool setupStarted = false;
    bool analogStandardSet = false;
    bool reconnectOnFreeze = false;
    int missedPollThreshold = 10000;
    unsigned int pollsSinceSetup = 0;
    int physicalConnectionType = 2;  // composite video
    int connectionIndex = 0;
    int analogStandard = 0;
    int deviceIndex = -1;
    int requestedFrameTime = -1;  // 100-ns units, -1: none
    std::uint64_t setupNumber = 0;  // of the layer's set-ups, from 1; 0 while not set up
    // A restart must find the same device at this index, not the one that moved up.
    std::string displayName;
    std::string expectedDisplayName;

    static constexpr int nameBytes = 255;
    char friendlyName[nameBytes] = {};

    // What the pointer form of GetPixels returns; made by its first call, as callers that
    // copy into their own buffers never need it.
    std::vector<uint8_t> outputBuffer;
};
