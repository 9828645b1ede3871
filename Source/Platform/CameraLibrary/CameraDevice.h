#pragma once

#include "Platform/CameraLibrary/VcdPropertyTree.h"

#include <memory>
#include <string>

class CaptureStream;

namespace CameraLib {

// One opened camera of the layer: the capture layer's stream of the device and its property
// tree. Made by open() from the capture layer's device list.
class CameraDevice
{
public:
    virtual ~CameraDevice() = default;

    // The first device of the capture layer's list whose name equals name (UTF-8): a synthetic
    // device becomes a simulated camera, a V4L2 node a V4L2 camera. Null when none opens.
    static std::unique_ptr<CameraDevice> open(const std::string &name);

    virtual CaptureStream &stream() = 0;
    // Built at open; empty when the camera offers none.
    virtual std::shared_ptr<VCDPropertyItems> properties() = 0;
    virtual bool isValid() const { return true; }
    // Presses of the camera's button, from the acquisition thread.
    virtual void buttonPressed() {}
};

} // namespace CameraLib
