#pragma once

#include "Platform/CameraLibrary/CameraDevice.h"
#include "Platform/Capture/SyntheticDeviceList.h"

class CaptureStream;

namespace CameraLib {

// A synthetic capture device opened through the camera layer: its frames come from the
// capture layer's synthetic stream, its properties from CameraSimulator.
class SimulatedCamera : public CameraDevice
{
public:
    SimulatedCamera(const SyntheticDevice &description, std::unique_ptr<CaptureStream> stream);
    ~SimulatedCamera() override;

    CaptureStream &stream() override { return *captureStream; }
    std::shared_ptr<VCDPropertyItems> properties() override { return tree; }
    bool isValid() const override;

private:
    std::string name;
    std::unique_ptr<CaptureStream> captureStream;
    std::shared_ptr<VCDPropertyItems> tree;
};

} // namespace CameraLib
