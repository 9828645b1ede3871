#pragma once

#include "Platform/Capture/CaptureTypes.h"

#include <map>
#include <string>
#include <vector>

// One synthetic capture device as the variable VERIDAN_SYNTHETIC_DEVICES describes it
// (the format is documented in SyntheticDeviceRegistry.h).
struct SyntheticDevice
{
    int position = 0;  // place in the variable, counted from 0 over non-empty entries
    std::string name = "Synthetic Camera";
    std::vector<CaptureFrameSize> formats;
    CapturePixelFormat initialFormat;  // fourcc, width, height
    int fps = 30;
    std::vector<CaptureInput> inputs;
    bool hasStillButton = false;
    std::vector<int> stillAfterFrames;
    int freezeAfter = -1;      // -1: off
    int disconnectAfter = -1;  // -1: off
    int rowPadding = 0;
    int shortEvery = 0;    // 0: off
    int corruptEvery = 0;  // 0: off
    bool hasControls = true;  // controls=uvc; controls=none: no controls at all
    // Keys other layers read (camera-library and capture-card simulations).
    std::map<std::string, std::string> otherKeys;

    bool offersFormat(uint32_t fourcc) const;
    bool offersSize(uint32_t fourcc, int width, int height) const;
};

// The parsed variable: the usable devices and, per refused entry, its reason.
class SyntheticDeviceList
{
public:
    struct Problem
    {
        int position = 0;
        std::string reason;
    };

    static SyntheticDeviceList parse(const std::string &text);

    const std::vector<SyntheticDevice> &devices() const { return deviceDescriptions; }
    const std::vector<Problem> &problems() const { return refused; }

    // Longest name and largest frame side accepted, so that no entry allocates without a cap.
    static constexpr size_t maximumNameBytes = 4096;
    static constexpr int maximumSide = 8192;

private:
    std::vector<SyntheticDevice> deviceDescriptions;
    std::vector<Problem> refused;
};
