#pragma once

#include "Platform/CameraLibrary/GrabberListener.h"
#include "Video/Sources/FrameSource.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace CameraLib {
class FrameHandlerSink;
class Grabber;
class VCDRangeProperty;
} // namespace CameraLib

// A camera of the camera library as a frame source: its video formats by their names
// ("MJPG (2000x1500)"), frames from the library's acquisition thread, and the range
// properties of its property tree as controls (numbered from 1 in the tree's order).
class CameraLibraryFrameSource : public FrameSource, private CameraLib::GrabberListener
{
public:
    explicit CameraLibraryFrameSource(std::string cameraName);
    ~CameraLibraryFrameSource() override;

    std::vector<Format> formats() override;
    bool open(const Format &wanted) override;
    Format format() const override { return taken; }
    bool start(FrameSourceSink &sink) override;
    void stop() override;
    void close() override;
    std::vector<Control> controls() override;
    bool setControl(uint32_t id, int32_t value) override;
    bool control(uint32_t id, int32_t &value) override;

    // "MJPG (640x480)" as a format, false for names of another form.
    static bool parseFormatName(const std::string &name, Format &format);

private:
    void frameReady(CameraLib::Grabber &grabber, std::shared_ptr<CameraLib::MemBuffer> buffer,
                    unsigned long number) override;
    void deviceLost(CameraLib::Grabber &grabber) override;
    std::shared_ptr<CameraLib::VCDRangeProperty> rangeProperty(uint32_t id, std::string *name = nullptr) const;

    std::string cameraName;
    std::unique_ptr<CameraLib::Grabber> grabber;
    std::shared_ptr<CameraLib::FrameHandlerSink> frameSink;
    Format taken;
    std::atomic<FrameSourceSink *> sink{nullptr};
    std::atomic<bool> lost{false};
    bool listening = false;
    std::vector<uint8_t> rgb;  // acquisition thread only
};
