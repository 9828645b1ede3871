#pragma once

#include "Platform/Capture/CaptureControls.h"

#include <cstdint>
#include <optional>

// The capture layer's single device settings over V4L2 controls: the video-processing
// properties 0-9 (brightness, contrast, hue, saturation, sharpness, gamma, colour enable,
// white balance, backlight compensation, gain) and the camera-control properties 0-6
// (pan, tilt, roll, zoom, exposure, iris, focus), each a value control with perhaps an
// auto control. Values are in the control's own units (exposure in 100 µs).
class CaptureDeviceSettings
{
public:
    enum Flags { FlagAuto = 1, FlagManual = 2 };

    struct Mapping
    {
        uint32_t valueControl = 0;
        uint32_t autoControl = 0;  // 0: none
        bool inverted = false;     // colour enable is the colour killer upside down
    };

    struct Range
    {
        int32_t minimum = 0;
        int32_t maximum = 0;
        int32_t step = 1;
        int32_t defaultValue = 0;
        int32_t flags = FlagManual;  // what the property can do: auto and manual, or manual
        int32_t current = 0;
        int32_t currentFlags = FlagManual;  // auto or manual now
    };

    // Nothing for a number without a V4L2 control (roll, numbers out of range).
    static std::optional<Mapping> videoProperty(long property);
    static std::optional<Mapping> cameraProperty(long property);

    // False when the device lacks the value control.
    static bool read(const CaptureControls &controls, const Mapping &mapping, Range &range);
    // Flags 1 switches the auto control on; otherwise the auto control goes off and the
    // value is written. 0 or the errno of the first failing call.
    static int write(CaptureControls &controls, const Mapping &mapping, int32_t value, int32_t flags);

    // The value a fraction of a range stands for: false for an empty range or a step of 0.
    struct Raster
    {
        int32_t value = 0;
        bool rastered = false;  // the target was put on the step grid (the range is more than one step)
        int64_t target = 0;
        int64_t remainder = 0;
    };
    static bool fractionValue(int32_t minimum, int32_t maximum, int32_t step, float fraction, Raster &raster);

    // The auto control's state; exposure's menu counts as auto off only in manual mode.
    static bool isAutoOn(const CaptureControls &controls, uint32_t autoControl);
    static int setAuto(CaptureControls &controls, uint32_t autoControl, bool on);
};
