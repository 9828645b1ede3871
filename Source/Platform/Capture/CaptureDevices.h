#pragma once

#include "Platform/Capture/CaptureControls.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/SyntheticDeviceList.h"

#include <memory>
#include <vector>

// The capture devices of this machine: the synthetic devices of VERIDAN_SYNTHETIC_DEVICES
// first, in the variable's order (see SyntheticDeviceRegistry.h for its format), then
// the V4L2 capture nodes. Each call looks afresh.
class CaptureDevices
{
public:
    static std::vector<CaptureDeviceInfo> enumerate(std::vector<SyntheticDeviceList::Problem> *problems = nullptr);
    // Opens the device of an enumeration; null when it is gone or cannot be opened.
    static std::unique_ptr<CaptureStream> open(const CaptureDeviceInfo &device);
    // The device's controls through a handle of their own; null when it is gone.
    static std::unique_ptr<CaptureControls> openControls(const CaptureDeviceInfo &device);
};
