/*
 * Turns a device name into an opened camera: the capture layer opens the stream first, and the
 * camera object built around it then takes it over.
 */
#include "Platform/CameraLibrary/CameraDevice.h"

#include "Platform/CameraLibrary/SimulatedCamera.h"
#include "Platform/CameraLibrary/V4l2Camera.h"
#include "Platform/Capture/CaptureDevices.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"

namespace CameraLib {

std::unique_ptr<CameraDevice> CameraDevice::open(const std::string &name)
{
    for (const CaptureDeviceInfo &info : CaptureDevices::enumerate()) {
        if (info.friendlyName != name)
            continue;
        std::unique_ptr<CaptureStream> stream = CaptureDevices::open(info);
        // The first name match decides: if its stream does not open, later devices of the same
        // name are not tried.
        if (!stream)
            return nullptr;
        if (info.syntheticPosition < 0)
            return std::make_unique<V4l2Camera>(info.path, std::move(stream));
        for (const SyntheticDevice &description : SyntheticDeviceRegistry::instance().availableDevices()) {
            if (description.position == info.syntheticPosition)
                return std::make_unique<SimulatedCamera>(description, std::move(stream));
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace CameraLib
