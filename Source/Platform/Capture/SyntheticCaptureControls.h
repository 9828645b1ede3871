#pragma once

#include "Platform/Capture/CaptureControls.h"
#include "Platform/Capture/SyntheticDeviceList.h"

#include <string>

// The controls of a synthetic device, as a UVC webcam driver offers them (see the key
// "controls" in SyntheticDeviceRegistry.h). Values live in the registry, so every
// controls object of the device and its stream see the same ones.
class SyntheticCaptureControls : public CaptureControls
{
public:
    SyntheticCaptureControls(const SyntheticDevice &description, const std::string &variableKey);

    std::optional<Control> query(uint32_t id) const override;
    std::vector<Control> list() const override;
    int get(uint32_t id, int32_t &value) const override;
    int set(uint32_t id, int32_t value) override;
    uint64_t offeredStandards() const override;
    int setStandard(uint64_t standard) override;

    // The webcam's controls with their ranges and defaults.
    static const std::vector<Control> &uvcControls();
    // How far brightness was moved off its default; 0 for a device without controls.
    static int brightnessShift(const SyntheticDevice &description, const std::string &variableKey);

private:
    SyntheticDevice description;
    std::string variableKey;
};
