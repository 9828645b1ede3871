/*
 * Passes frames from the streaming thread to the polling thread through two buffers. SampleCB
 * converts into incoming while holding only conversion, then swaps it with pixels under
 * criticalSection, so the poller never waits for a conversion. Nothing is converted until
 * setupBuffer has succeeded, and a second setupBuffer is refused.
 */
#include "Video/CaptureDevices/SampleGrabberCallback.h"

#include <cstdio>

bool SampleGrabberCallback::setupBuffer(int width, int height)
{
    // Waits for a conversion under way: the buffers change only while none runs.
    std::lock_guard<std::mutex> converting(conversion);
    if (bufferSetup || width <= 0 || height <= 0)
        return false;
    std::lock_guard<std::mutex> lock(criticalSection);
    frameWidth = width;
    frameHeight = height;
    frameBytes = width * height * 3;
    pixels.resize(size_t(frameBytes));
    incoming.resize(size_t(frameBytes));
    newFrame = false;
    latestBufferLength = 0;
    bufferSetup = true;
    return true;
}

bool SampleGrabberCallback::SampleCB(const CaptureRawFrame &sample)
{
    std::lock_guard<std::mutex> converting(conversion);
    if (!bufferSetup)
        return true;
    if (!keepNewest) {
        std::lock_guard<std::mutex> lock(criticalSection);
        // Only collectFrame clears this flag; copyNewest leaves it set, so without keepNewest an
        // uncollected frame holds back every later one.
        if (frameSignalled)
            return true;  // the previous frame is still pending: this one goes back undecoded
    }
    const bool sizeMatches = sample.format.width == frameWidth && sample.format.height == frameHeight;
    // A failed conversion can spoil only incoming; pixels keeps the last good frame.
    if (!sizeMatches || !converter.toBottomUpBgr(sample, incoming.data())) {
        std::printf("ERROR: SampleCB() - buffer sizes do not match\n");
        std::fflush(stdout);
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(criticalSection);
        // Swapping avoids a copy under the lock; the older frame is overwritten by the next
        // conversion.
        pixels.swap(incoming);
        latestBufferLength = frameBytes;
        newFrame = true;
        freezeCount = 1;
        frameSignalled = true;
    }
    frameEvent.notify_all();
    return true;
}

bool SampleGrabberCallback::BufferCB()
{
    std::printf("PIN ACTIVATED!\n");
    std::fflush(stdout);
    stillFired = true;
    return true;
}

bool SampleGrabberCallback::pollNewFrame(int missedPollThreshold, bool &frozen)
{
    std::lock_guard<std::mutex> lock(criticalSection);
    // A frame resets the counter to 1, so with threshold 10000 the 10001st poll after it is the
    // first to report frozen.
    frozen = freezeCount > missedPollThreshold;
    ++freezeCount;
    return newFrame;
}

void SampleGrabberCallback::waitForNewFrame(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(criticalSection);
    frameEvent.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return newFrame; });
}

bool SampleGrabberCallback::waitForFirstSample(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(criticalSection);
    return frameEvent.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return latestBufferLength > 0; });
}
