#pragma once

#include <atomic>
#include <thread>

class CaptureStream;
class CaptureFrameSink;

// The streaming thread of one device: waits for buffers (100 ms at a time), hands
// each to the frame sink and gives it back to the driver; presses of the snapshot
// button go to the still sink. Ends when the device is gone or on stop().
class CaptureStreamer
{
public:
    CaptureStreamer(CaptureStream &stream, CaptureFrameSink &frameSink, CaptureFrameSink &stillSink);
    ~CaptureStreamer();
    CaptureStreamer(const CaptureStreamer &) = delete;
    CaptureStreamer &operator=(const CaptureStreamer &) = delete;

    void start();
    void stop();
    bool deviceGone() const { return gone; }

private:
    void run();

    CaptureStream &stream;
    CaptureFrameSink &frameSink;
    CaptureFrameSink &stillSink;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> gone{false};
};
