#pragma once

#include "Video/PixelBuffer.h"
#include "Video/Sources/FrameSource.h"

#include <QString>

#include <atomic>
#include <cstdint>

// A device of the capture layer (DirectShowCapture) as the frame grabber's source: set up
// through the layer's slot, read from the grabber's thread. Its set-up is numbered by the
// layer; once another user sets the same device up, this source reports it lost and closes
// only its own set-up.
class CaptureLayerFrameSource : public FrameSource
{
public:
    // deviceIndex: the device's row in the layer's list, named deviceName there.
    CaptureLayerFrameSource(int deviceIndex, QString deviceName);
    ~CaptureLayerFrameSource() override;

    // The layer looks for the offered format nearest to a request itself and names none.
    std::vector<Format> formats() override { return {}; }
    // fourcc MJPG or YUYV chooses the layer's subtype (0 keeps the layer's); size 0 and rate
    // 0 keep the device's own. Freeze reconnection is on from here.
    bool open(const Format &wanted) override;
    Format format() const override { return taken; }
    bool start(FrameSourceSink &sink) override;
    void stop() override { sink = nullptr; }
    void close() override;
    // The device's settings are reached through its settings page.
    std::vector<Control> controls() override { return {}; }
    bool setControl(uint32_t, int32_t) override { return false; }
    bool control(uint32_t, int32_t &) override { return false; }

    std::chrono::milliseconds read() override;
    bool offersSizeChoice() const override;
    bool setFreezeReconnect(bool on) override;
    bool showSettingsPage(std::intptr_t parentWindow) override;

private:
    int deviceIndex;
    QString deviceName;
    Format taken;
    // The layer's number of this source's set-up; 0 while closed.
    std::uint64_t setup = 0;
    std::atomic<FrameSourceSink *> sink{nullptr};
    PixelBuffer frame;  // reading thread only
};
