/*
 * Runs the loop that pulls events from a stream on its own thread, passes them to the two sinks
 * and lends each frame to its sink only until sampleArrived() returns. start() and stop() steer it
 * through an atomic flag, and stop() also joins.
 */
#include "Platform/Capture/CaptureStreamer.h"

#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/CaptureStream.h"

CaptureStreamer::CaptureStreamer(CaptureStream &stream, CaptureFrameSink &frameSink,
                                 CaptureFrameSink &stillSink)
    : stream(stream), frameSink(frameSink), stillSink(stillSink)
{
}

CaptureStreamer::~CaptureStreamer()
{
    stop();
}

void CaptureStreamer::start()
{
    if (thread.joinable())
        return;
    stopping = false;
    thread = std::thread(&CaptureStreamer::run, this);
}

void CaptureStreamer::stop()
{
    stopping = true;
    // The flag is set first, so a loop woken by this call sees it and leaves instead of waiting
    // again.
    stream.interrupt();
    if (thread.joinable())
        thread.join();
}

void CaptureStreamer::run()
{
    constexpr int pollTimeoutMs = 100;
    while (!stopping) {
        const CaptureStream::Event event = stream.next(pollTimeoutMs);
        for (int press = 0; press < event.stillPresses; ++press)
            stillSink.stillButtonPressed();
        if (event.kind == CaptureStream::Event::Frame) {
            frameSink.sampleArrived(event.frame);
            stream.requeue(event.frame);
        } else if (event.kind == CaptureStream::Event::Gone) {
            gone = true;
            frameSink.deviceGone();
            break;
        }
    }
}
