#pragma once

#include "Platform/CameraLibrary/FrameFilter.h"
#include "Platform/CameraLibrary/FrameHandlerSink.h"
#include "Platform/CameraLibrary/GrabberListener.h"
#include "Platform/CameraLibrary/VcdPropertyTree.h"
#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/FrameConverter.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CaptureStreamer;

namespace CameraLib {

class CameraDevice;

// One camera of the layer: opened by name, set to a video format named "FOURCC (WxH)",
// streamed on an acquisition thread of its own through the device frame filter into the sink,
// with listeners called on that thread. Every other call comes from one thread at a time.
//
// Formats: the camera's own (MJPG, YUY2 for YUYV, Y800 for GREY, RGB24 for BGR3) at each of
// its sizes, then "RGB24 (WxH)" and "RGB32 (WxH)" at each of those sizes, which stream the
// camera's best format of that size. Y800 and RGB32 formats reach the filter as such.
class Grabber : private CaptureFrameSink
{
public:
    Grabber();
    ~Grabber() override;
    Grabber(const Grabber &) = delete;
    Grabber &operator=(const Grabber &) = delete;

    bool openDev(const std::string &name);
    bool isDevOpen() const { return bool(device); }
    // Open, usable and not lost.
    bool isDevValid() const;
    bool closeDev();
    std::string getDevName() const { return deviceName; }

    std::vector<std::string> getAvailableVideoFormats() const;
    bool setVideoFormat(const std::string &name);
    std::string getVideoFormat() const;
    bool setFPS(double framesPerSecond);
    double getFPS() const { return framesPerSecond; }
    bool hasExternalTrigger() const { return false; }

    bool setSinkType(std::shared_ptr<FrameHandlerSink> sink);
    std::shared_ptr<FrameHandlerSink> getSinkType() const;
    bool addListener(GrabberListener *listener, int eventMask);
    bool removeListener(GrabberListener *listener, int eventMask = GrabberListener::eALL);
    // True until the listener was removed and no call into it runs any more.
    bool isListenerRegistered(GrabberListener *listener) const;

    // No display window is offered: showVideoWindow must be false.
    bool startLive(bool showVideoWindow = false);
    bool stopLive();
    bool isLive() const { return live; }

    // The filter runs before the sink; null removes it. The grabber does not own it.
    bool setDeviceFrameFilters(FrameFilter *filter);
    // Null while no camera is open.
    std::shared_ptr<VCDPropertyItems> getAvailableVCDProperties() const;

    // For tests: called on every filled sink buffer before it is handed out.
    static void setFilledBufferHookForTesting(std::function<void(MemBuffer &)> hook);

private:
    struct VideoFormat
    {
        std::string name;
        uint32_t fourcc = 0;  // what the camera streams
        int width = 0;
        int height = 0;
        ColorFormat frameFormat = ColorFormat::RGB24;
    };
    struct ListenerEntry
    {
        GrabberListener *listener = nullptr;
        int mask = 0;
    };

    void sampleArrived(const CaptureRawFrame &frame) override;
    void stillButtonPressed() override;
    void deviceGone() override;

    void listFormats();
    bool applyFormat();
    bool toDeviceFrame(const CaptureRawFrame &raw, FrameType &type);
    void deliver(const FrameType &type);
    template<typename Call>
    void notify(int event, Call call);

    std::string deviceName;
    std::unique_ptr<CameraDevice> device;
    std::unique_ptr<CaptureStreamer> streamer;
    std::vector<VideoFormat> formats;
    int chosenFormat = -1;
    double framesPerSecond = 0;
    std::atomic<bool> live{false};
    std::atomic<bool> lost{false};

    mutable std::mutex configLock;  // sink and filter, read once per frame
    std::shared_ptr<FrameHandlerSink> sink;
    FrameFilter *filter = nullptr;

    mutable std::mutex listenerLock;
    std::vector<ListenerEntry> listeners;
    int callsRunning = 0;

    // Acquisition thread only.
    FrameConverter converter;
    ColorFormat streamedFrameFormat = ColorFormat::RGB24;
    std::vector<uint8_t> bottomUp;
    std::vector<uint8_t> deviceFrame;
    std::vector<uint8_t> filtered;
    unsigned long frameCount = 0;
};

} // namespace CameraLib
