#pragma once

#include "Platform/Capture/CaptureStream.h"

#include <memory>
#include <string>
#include <vector>

class V4l2Device;

// A V4L2 video-capture node: formats through G_FMT/S_FMT/S_PARM, sizes through
// ENUM_FMT x ENUM_FRAMESIZES, inputs through ENUMINPUT/S_INPUT, four mmap buffers for
// streaming, and the snapshot button as KEY_CAMERA on the evdev node of the same USB device.
// Every call goes through the V4l2Device current when the node was opened.
class V4l2CaptureStream : public CaptureStream
{
public:
    // The capture nodes under /dev with VIDEO_CAPTURE and STREAMING, in node order;
    // nodes that cannot be opened are left out.
    static std::vector<CaptureDeviceInfo> listDevices();
    // uvcvideo names a camera "Name: Name"; the repeated half goes.
    static std::string friendlyName(const std::string &card);
    // Null when the node cannot be opened as a streaming capture device.
    static std::unique_ptr<CaptureStream> open(const std::string &path);
    ~V4l2CaptureStream() override;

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

private:
    V4l2CaptureStream(std::shared_ptr<V4l2Device> device, int fd, const std::string &path);
    int readStillButton();
    void releaseBuffers();

    struct Mapping
    {
        void *start = nullptr;
        size_t length = 0;
    };

    std::shared_ptr<V4l2Device> device;
    int fd = -1;
    int buttonFd = -1;
    std::string path;
    CapturePixelFormat format;
    std::vector<Mapping> mappings;
    bool streaming = false;
    bool buffersRequested = false;
};
