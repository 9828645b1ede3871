#pragma once

#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/SyntheticDeviceList.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// A synthetic capture device that behaves as a V4L2 driver does: S_FMT answers with
// the nearest format it offers, frames come at the device's own rate, and the faults
// its description asks for (freeze, disconnect, short and corrupt buffers) happen.
class SyntheticCaptureStream : public CaptureStream
{
public:
    // variableKey: the text of VERIDAN_SYNTHETIC_DEVICES the description came from.
    SyntheticCaptureStream(const SyntheticDevice &description, const std::string &variableKey);

    bool currentFormat(CapturePixelFormat &format) override;
    bool trySetFormat(const CapturePixelFormat &wanted, CapturePixelFormat &taken) override;
    bool setFrameTime(int frameTime100ns) override;
    std::vector<CaptureFrameSize> frameSizes() override;
    std::vector<double> frameRates(uint32_t fourcc, int width, int height) override;
    std::vector<CaptureInput> inputs() override;
    bool selectInput(int index) override;
    bool hasStillButton() override;

    bool startStreaming() override;
    Event next(int timeoutMs) override;
    void requeue(const CaptureRawFrame &frame) override;
    void stopStreaming() override;
    void interrupt() override;

private:
    bool frozen() const;
    // Sleeps until deadline or an interrupt; false when interrupted (the interrupt is used up).
    bool waitUntil(std::chrono::steady_clock::time_point deadline);
    void nearestSize(uint32_t fourcc, int &width, int &height) const;
    // A size of the key "refuse" (WxH joined by "/"): listed, but never taken.
    bool refusesSize(int width, int height) const;
    void makeGarbage();

    SyntheticDevice description;
    std::string variableKey;
    CapturePixelFormat format;
    SyntheticFrameGenerator generator;
    std::vector<uint8_t> buffer;
    uint32_t frameNumber = 0;
    bool streaming = false;
    bool gone = false;
    bool bufferOut = false;
    std::chrono::steady_clock::time_point nextFrameDue;
    std::mutex wakeLock;
    std::condition_variable wake;
    bool interrupted = false;
};
