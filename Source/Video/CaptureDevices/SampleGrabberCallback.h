#pragma once

#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/FrameConverter.h"
#include "Video/PixelBuffer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// Receives the samples of one device on its streaming thread. As frame callback
// (SampleCB) it converts each sample into a bottom-up BGR frame and hands it to the
// polling thread through the frame event; as still callback (BufferCB) it notes
// presses of the snapshot button.
class SampleGrabberCallback : public CaptureFrameSink
{
public:
    SampleGrabberCallback() = default;

    // Gives the frame callback its buffers, width x height x 3 bytes (once per set-up).
    bool setupBuffer(int width, int height);
    // Buffered delivery keeps the newest sample instead of dropping while one is pending.
    void setKeepNewest(bool keep) { keepNewest = keep; }

    bool SampleCB(const CaptureRawFrame &sample);
    bool BufferCB();

    // CaptureFrameSink
    void sampleArrived(const CaptureRawFrame &frame) override { SampleCB(frame); }
    void stillButtonPressed() override { BufferCB(); }

    // The polling side (frame grabber thread).
    // Reads the new-frame flag and advances the freeze counter; frozen when the counter
    // was above missedPollThreshold.
    bool pollNewFrame(int missedPollThreshold, bool &frozen);
    // Waits up to timeoutMs for the new-frame flag, without taking the frame.
    void waitForNewFrame(int timeoutMs);
    // Waits up to timeoutMs for a pending frame; when one came, calls copy with the frame
    // buffer inside the critical section, clears new frame and resets the event.
    template <typename Copy>
    bool collectFrame(int timeoutMs, Copy copy);
    // Buffered delivery: copies the newest sample, false when none arrived yet.
    template <typename Copy>
    bool copyNewest(Copy copy);
    bool waitForFirstSample(int timeoutMs);

    bool takeStillFired() { return stillFired.exchange(false); }
    int bufferSize() const { return frameBytes; }

private:
    // Held by a conversion into incoming and by setupBuffer; taken before criticalSection.
    std::mutex conversion;
    std::mutex criticalSection;
    std::condition_variable frameEvent;
    bool frameSignalled = false;  // the frame event: manual reset
    int freezeCount = 0;
    std::atomic<bool> stillFired{false};
    int latestBufferLength = 0;
    int frameBytes = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool newFrame = false;
    bool bufferSetup = false;
    bool keepNewest = false;
    // Neither is read before a whole frame was converted into it: not zero-filled.
    PixelBuffer pixels;    // the frame handed to the poller
    PixelBuffer incoming;  // the frame being converted
    FrameConverter converter;       // streaming thread only
};

template <typename Copy>
bool SampleGrabberCallback::collectFrame(int timeoutMs, Copy copy)
{
    std::unique_lock<std::mutex> lock(criticalSection);
    if (!frameEvent.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return frameSignalled; }))
        return false;
    copy(pixels.data());
    newFrame = false;
    frameSignalled = false;
    return true;
}

template <typename Copy>
bool SampleGrabberCallback::copyNewest(Copy copy)
{
    std::lock_guard<std::mutex> lock(criticalSection);
    if (latestBufferLength == 0)
        return false;
    copy(pixels.data());
    newFrame = false;
    return true;
}
