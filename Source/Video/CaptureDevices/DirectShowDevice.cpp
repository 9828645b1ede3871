/*
 * Carries one device slot from construction through its one-time sizing to teardown. Both
 * callbacks exist from the start, so setSize can allocate frame buffers before streaming begins.
 * Destruction ends the streaming thread first and releases the source after it, while the
 * callbacks are still alive.
 */
#include "Video/CaptureDevices/DirectShowDevice.h"

#include <cstdio>
#include <exception>

namespace {

void line(const char *text)
{
    std::printf("%s\n", text);
}

} // namespace

DirectShowDevice::DirectShowDevice()
    : frameCallback(std::make_unique<SampleGrabberCallback>()),
      stillCallback(std::make_unique<SampleGrabberCallback>())
{
}

DirectShowDevice::~DirectShowDevice()
{
    if (!setupStarted)
        return;
    try {
        std::printf("\nSETUP: Disconnecting device %i\n", deviceIndex);
        line("SETUP: freeing Grabber Exit");
        line("SETUP: Graph Destroyed");
        if (streamer) {
            // The callbacks are only reported below; they are freed with the members after this
            // body, once the streamer that calls them is gone.
            streamer->stop();
            if (captureSource)
                captureSource->stopStreaming();
            line("SETUP: Stop graph");
        }
        streamer.reset();
        if (frameCallback)
            line("SETUP: freeing Grabber Callback");
        if (stillCallback)
            line("SETUP: freeing Grabber Callback");
        if (captureSource) {
            captureSource.reset();
            line("SETUP: freeing Capture Source");
        }
        line("SETUP: freeing Media Type");
        std::printf("SETUP: Device %i disconnected and freed\n\n", deviceIndex);
    } catch (const std::exception &) {
        // An exception leaving a destructor would end the process, so a standard one becomes a
        // line.
        line("FAILED TO DELETE VIDEO DEVICE!");
    }
    std::fflush(stdout);
}

void DirectShowDevice::setSize(int newWidth, int newHeight)
{
    if (sizeFixed) {
        std::printf("SETUP: Error device size should not be set more than once \n");
        return;
    }
    width = newWidth;
    height = newHeight;
    sizeFixed = true;
    // For example 640 x 480 gives 921600 bytes.
    videoSize = width * height * 3;
    frameCallback->setupBuffer(width, height);
}
