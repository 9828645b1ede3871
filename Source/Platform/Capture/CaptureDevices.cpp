/*
 * Joins synthetic devices and V4L2 nodes into one list and opens either kind from an entry of it.
 * The sign of syntheticPosition decides the route: negative goes to V4L2 by path, otherwise the
 * synthetic devices are fetched again and searched by position. Opening a stream and opening the
 * controls are separate calls, and neither needs the other.
 */
#include "Platform/Capture/CaptureDevices.h"

#include "Platform/Capture/SyntheticCaptureControls.h"
#include "Platform/Capture/SyntheticCaptureStream.h"
#include "Platform/Capture/V4l2Controls.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "Platform/Capture/V4l2CaptureStream.h"

std::vector<CaptureDeviceInfo> CaptureDevices::enumerate(std::vector<SyntheticDeviceList::Problem> *problems)
{
    std::vector<CaptureDeviceInfo> devices;
    for (const SyntheticDevice &description : SyntheticDeviceRegistry::instance().availableDevices(problems)) {
        CaptureDeviceInfo info;
        info.friendlyName = description.name;
        info.displayName = "synthetic:" + std::to_string(description.position);
        info.syntheticPosition = description.position;
        devices.push_back(info);
    }
    for (CaptureDeviceInfo &info : V4l2CaptureStream::listDevices())
        devices.push_back(std::move(info));
    return devices;
}

std::unique_ptr<CaptureStream> CaptureDevices::open(const CaptureDeviceInfo &device)
{
    if (device.syntheticPosition < 0)
        return V4l2CaptureStream::open(device.path);
    SyntheticDeviceRegistry &registry = SyntheticDeviceRegistry::instance();
    const std::string key = SyntheticDeviceRegistry::variableText();
    for (const SyntheticDevice &description : registry.availableDevices()) {
        if (description.position == device.syntheticPosition)
            return std::make_unique<SyntheticCaptureStream>(description, key);
    }
    // No synthetic device has this position any more, for instance because the list changed since
    // the enumeration.
    return nullptr;
}

std::unique_ptr<CaptureControls> CaptureDevices::openControls(const CaptureDeviceInfo &device)
{
    if (device.syntheticPosition < 0)
        return V4l2Controls::open(device.path);
    // Stream and controls are each given the text from this call along with their description, so
    // open and openControls must keep to the same source.
    const std::string key = SyntheticDeviceRegistry::variableText();
    for (const SyntheticDevice &description : SyntheticDeviceRegistry::instance().availableDevices()) {
        if (description.position == device.syntheticPosition)
            return std::make_unique<SyntheticCaptureControls>(description, key);
    }
    return nullptr;
}
