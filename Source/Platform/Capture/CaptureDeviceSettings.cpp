/*
 * Translates numbered device properties into V4L2 controls and reads, writes and scales their
 * values. A caller first gets a Mapping from videoProperty or cameraProperty, then hands it to
 * read or write, which take the automatic control and the inversion from it. fractionValue stands
 * apart as pure arithmetic from a fraction to a value in a range. No state is kept between calls,
 * so the device is asked each time.
 */
#include "Platform/Capture/CaptureDeviceSettings.h"

#include <algorithm>
#include <cmath>

#include <linux/videodev2.h>

std::optional<CaptureDeviceSettings::Mapping> CaptureDeviceSettings::videoProperty(long property)
{
    switch (property) {
    case 0: return Mapping{V4L2_CID_BRIGHTNESS, 0, false};
    case 1: return Mapping{V4L2_CID_CONTRAST, 0, false};
    case 2: return Mapping{V4L2_CID_HUE, 0, false};
    case 3: return Mapping{V4L2_CID_SATURATION, 0, false};
    case 4: return Mapping{V4L2_CID_SHARPNESS, 0, false};
    case 5: return Mapping{V4L2_CID_GAMMA, 0, false};
    case 6: return Mapping{V4L2_CID_COLOR_KILLER, 0, true};
    case 7: return Mapping{V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE, false};
    case 8: return Mapping{V4L2_CID_BACKLIGHT_COMPENSATION, 0, false};
    case 9: return Mapping{V4L2_CID_GAIN, V4L2_CID_AUTOGAIN, false};
    default: return std::nullopt;
    }
}

std::optional<CaptureDeviceSettings::Mapping> CaptureDeviceSettings::cameraProperty(long property)
{
    switch (property) {
    case 0: return Mapping{V4L2_CID_PAN_ABSOLUTE, 0, false};
    case 1: return Mapping{V4L2_CID_TILT_ABSOLUTE, 0, false};
    case 3: return Mapping{V4L2_CID_ZOOM_ABSOLUTE, 0, false};
    case 4: return Mapping{V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_EXPOSURE_AUTO, false};
    case 5: return Mapping{V4L2_CID_IRIS_ABSOLUTE, 0, false};
    case 6: return Mapping{V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO, false};
    default: return std::nullopt;  // 2, roll, has no V4L2 control
    }
}

bool CaptureDeviceSettings::isAutoOn(const CaptureControls &controls, uint32_t autoControl)
{
    int32_t value = 0;
    // No automatic control and a failed read both count as manual.
    if (autoControl == 0 || controls.get(autoControl, value) != 0)
        return false;
    // Exposure is a menu in which full auto is 0 and manual is 1, so the plain test for non-zero
    // below would get both wrong.
    if (autoControl == V4L2_CID_EXPOSURE_AUTO)
        return value != V4L2_EXPOSURE_MANUAL;
    return value != 0;
}

int CaptureDeviceSettings::setAuto(CaptureControls &controls, uint32_t autoControl, bool on)
{
    if (autoControl != V4L2_CID_EXPOSURE_AUTO)
        return controls.set(autoControl, on ? 1 : 0);
    if (!on)
        return controls.set(autoControl, V4L2_EXPOSURE_MANUAL);
    // Webcams offer aperture priority where full auto would need an iris.
    const std::optional<CaptureControls::Control> menu = controls.query(autoControl);
    int32_t automatic = V4L2_EXPOSURE_APERTURE_PRIORITY;
    if (menu && std::any_of(menu->menu.begin(), menu->menu.end(),
                            [](const auto &item) { return item.first == V4L2_EXPOSURE_AUTO; }))
        automatic = V4L2_EXPOSURE_AUTO;
    return controls.set(autoControl, automatic);
}

bool CaptureDeviceSettings::read(const CaptureControls &controls, const Mapping &mapping, Range &range)
{
    const std::optional<CaptureControls::Control> control = controls.query(mapping.valueControl);
    int32_t current = 0;
    // On failure the range is left as the caller passed it.
    if (!control || controls.get(mapping.valueControl, current) != 0)
        return false;
    range.minimum = control->minimum;
    range.maximum = control->maximum;
    range.step = control->step;
    range.defaultValue = control->defaultValue;
    range.current = current;
    if (mapping.inverted) {
        // Only a 0-1 killer turns upside down cleanly.
        range.minimum = 0;
        range.maximum = 1;
        range.step = 1;
        range.defaultValue = control->defaultValue ? 0 : 1;
        range.current = current ? 0 : 1;
    }
    // The mapping only names a possible automatic control; the device decides whether it exists,
    // and without it the property is manual only.
    const bool hasAuto = mapping.autoControl != 0 && controls.query(mapping.autoControl).has_value();
    range.flags = hasAuto ? FlagAuto | FlagManual : FlagManual;
    range.currentFlags = hasAuto && isAutoOn(controls, mapping.autoControl) ? FlagAuto : FlagManual;
    return true;
}

int CaptureDeviceSettings::write(CaptureControls &controls, const Mapping &mapping, int32_t value, int32_t flags)
{
    const bool hasAuto = mapping.autoControl != 0 && controls.query(mapping.autoControl).has_value();
    // The value is ignored here. Only exactly FlagAuto counts: both flags together, 3, lead to a
    // manual write, as does FlagAuto on a device without the automatic control.
    if (hasAuto && flags == FlagAuto)
        return setAuto(controls, mapping.autoControl, true);
    if (hasAuto) {
        // A driver refuses the value while its auto control holds it.
        if (const int error = setAuto(controls, mapping.autoControl, false))
            return error;
    }
    // Colour enable 1 writes 0 to the killer and 0 writes 1; read turns it back the same way.
    const int32_t written = mapping.inverted ? (value ? 0 : 1) : value;
    return controls.set(mapping.valueControl, written);
}

bool CaptureDeviceSettings::fractionValue(int32_t minimum, int32_t maximum, int32_t step, float fraction,
                                          Raster &raster)
{
    // The span of a full 32-bit range does not fit in 32 signed bits.
    const int64_t span = int64_t(maximum) - int64_t(minimum);
    if (span <= 0 || step == 0)
        return false;
    // NaN is caught first because clamp would pass it on, and converting it to an integer is
    // undefined.
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(double(fraction), 0.0, 1.0);
    raster.target = int64_t(minimum) + int64_t(double(span) * clamped);
    // With just two values the fraction picks the nearer end. For 0 to 1 the target is cut to 0
    // for any fraction below 1, so the grid below would turn 0.5 into 0 instead of 1.
    if (span == step) {
        raster.rastered = false;
        raster.value = clamped < 0.5 ? minimum : maximum;
        return true;
    }
    raster.rastered = true;
    // For 0 to 100 in steps of 8, a fraction of 0.55 gives target 55 and remainder 7, and 48 is
    // raised to 56. At 0.5 the target is 50, the remainder 2 and the value stays 48.
    raster.remainder = raster.target % step;
    int64_t value = raster.target - raster.remainder;
    // At least half a step rounds up; a step of 1 never does.
    if (2 * raster.remainder >= step)
        value += step;
    // Rounding up can pass the maximum: in that same range a fraction of 1 gives target 100,
    // remainder 4 and 104, which is brought back to 100.
    raster.value = int32_t(std::clamp<int64_t>(value, minimum, maximum));
    return true;
}
