#pragma once

#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/CaptureTypes.h"
#include "Platform/Capture/FrameConverter.h"
#include "Video/Sources/FrameSource.h"

#include <atomic>
#include <memory>
#include <vector>

class CaptureControls;
class CaptureStream;
class CaptureStreamer;

// A device of the capture layer (a V4L2 node or a synthetic device) as a frame source: the
// device's stream on a streaming thread of its own, each buffer converted to RGB.
class CaptureDeviceFrameSource : public FrameSource, private CaptureFrameSink
{
public:
    // The device as an enumeration found it; it is looked up afresh, by its display name
    // (node path or synthetic position), at every open.
    explicit CaptureDeviceFrameSource(CaptureDeviceInfo device);
    ~CaptureDeviceFrameSource() override;

    std::vector<Format> formats() override;
    bool open(const Format &wanted) override;
    Format format() const override { return taken; }
    bool start(FrameSourceSink &sink) override;
    void stop() override;
    void close() override;
    std::vector<Control> controls() override;
    bool setControl(uint32_t id, int32_t value) override;
    bool control(uint32_t id, int32_t &value) override;

private:
    void sampleArrived(const CaptureRawFrame &frame) override;
    void stillButtonPressed() override;
    void deviceGone() override;
    bool findDevice(CaptureDeviceInfo &found) const;

    CaptureDeviceInfo device;
    std::unique_ptr<CaptureStream> stream;
    std::unique_ptr<CaptureControls> deviceControls;
    std::unique_ptr<CaptureStreamer> streamer;
    Format taken;
    std::atomic<FrameSourceSink *> sink{nullptr};
    std::atomic<bool> lost{false};
    // Streaming thread only.
    FrameConverter converter;
    std::vector<uint8_t> bottomUpBgr;
    std::vector<uint8_t> rgb;
};
