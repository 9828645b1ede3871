#pragma once

#include "Platform/CameraLibrary/CameraDevice.h"

#include <atomic>
#include <memory>

class CaptureStream;
class V4l2Controls;

namespace CameraLib {

// A V4L2 camera opened through the camera layer: frames from the capture layer's V4L2 stream,
// properties mapped onto the node's controls. What the node lacks is absent from the tree.
class V4l2Camera : public CameraDevice
{
public:
    V4l2Camera(const std::string &path, std::unique_ptr<CaptureStream> stream);
    ~V4l2Camera() override;

    CaptureStream &stream() override { return *captureStream; }
    std::shared_ptr<VCDPropertyItems> properties() override { return tree; }
    void buttonPressed() override { ++button->presses; }

private:
    void buildTree();
    void addRangeItem(const QUuid &item, const char *name, uint32_t control, uint32_t autoControl);
    void addWhiteBalance();
    void addExposure();
    void addGpio();

    std::unique_ptr<CaptureStream> captureStream;
    std::shared_ptr<V4l2Controls> controls;
    std::shared_ptr<VCDPropertyItems> tree = std::make_shared<VCDPropertyItems>();
    // The button: presses seen since the last GPIO Read, and the value that read latched.
    // Shared with the tree, which may outlive the camera.
    struct ButtonState
    {
        std::atomic<int> presses{0};
        std::atomic<long> latched{0};
    };
    std::shared_ptr<ButtonState> button = std::make_shared<ButtonState>();
};

} // namespace CameraLib
