/*
 * Answers control and TV standard requests for a synthetic device from a fixed table and the
 * device's description. No value is kept here: reads and writes go to the registry under the
 * variable key and the device's position, and the table supplies the default until a value is set.
 * get(), set() and setStandard() return 0 or an errno code, as a driver would. The stream takes
 * its brightness offset from the same registry values through brightnessShift().
 */
#include "Platform/Capture/SyntheticCaptureControls.h"

#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <algorithm>
#include <cerrno>

#include <linux/videodev2.h>

namespace {

// The 18 analog standards of a TV decoder.
constexpr uint64_t analogStandards = V4L2_STD_NTSC_M | V4L2_STD_PAL_B | V4L2_STD_PAL_D | V4L2_STD_PAL_G
                                     | V4L2_STD_PAL_H | V4L2_STD_PAL_I | V4L2_STD_PAL_M | V4L2_STD_PAL_N
                                     | V4L2_STD_PAL_Nc | V4L2_STD_SECAM_B | V4L2_STD_SECAM_D | V4L2_STD_SECAM_G
                                     | V4L2_STD_SECAM_H | V4L2_STD_SECAM_K | V4L2_STD_SECAM_K1
                                     | V4L2_STD_SECAM_L | V4L2_STD_NTSC_M_JP | V4L2_STD_NTSC_443;

// Fills a control from its arguments, in the order id, type, name, range, step, default; the menu
// stays empty for types other than menus.
CaptureControls::Control control(uint32_t id, uint32_t type, const char *name, int32_t minimum, int32_t maximum,
                                 int32_t step, int32_t defaultValue,
                                 std::vector<std::pair<int32_t, std::string>> menu = {})
{
    CaptureControls::Control made;
    made.id = id;
    made.type = type;
    made.name = name;
    made.minimum = minimum;
    made.maximum = maximum;
    made.step = step;
    made.defaultValue = defaultValue;
    made.menu = std::move(menu);
    return made;
}

} // namespace

// Copies both arguments into members, so the object does not depend on the caller's description
// staying alive.
SyntheticCaptureControls::SyntheticCaptureControls(const SyntheticDevice &description,
                                                   const std::string &variableKey)
    : description(description), variableKey(variableKey)
{
}

const std::vector<CaptureControls::Control> &SyntheticCaptureControls::uvcControls()
{
    // Built on the first call and shared from then on, so the returned reference stays valid and
    // brightnessShift() can walk it for each frame without allocating.
    static const std::vector<Control> controls = {
        control(V4L2_CID_BRIGHTNESS, V4L2_CTRL_TYPE_INTEGER, "Brightness", 0, 255, 1, 128),
        control(V4L2_CID_CONTRAST, V4L2_CTRL_TYPE_INTEGER, "Contrast", 0, 255, 1, 128),
        control(V4L2_CID_SATURATION, V4L2_CTRL_TYPE_INTEGER, "Saturation", 0, 255, 1, 128),
        control(V4L2_CID_HUE, V4L2_CTRL_TYPE_INTEGER, "Hue", -180, 180, 1, 0),
        control(V4L2_CID_AUTO_WHITE_BALANCE, V4L2_CTRL_TYPE_BOOLEAN, "White Balance Temperature, Auto", 0, 1, 1, 1),
        control(V4L2_CID_GAMMA, V4L2_CTRL_TYPE_INTEGER, "Gamma", 72, 500, 1, 100),
        control(V4L2_CID_AUTOGAIN, V4L2_CTRL_TYPE_BOOLEAN, "Gain, Automatic", 0, 1, 1, 1),
        control(V4L2_CID_GAIN, V4L2_CTRL_TYPE_INTEGER, "Gain", 0, 100, 1, 0),
        control(V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CTRL_TYPE_MENU, "Power Line Frequency", 0, 2, 1, 1,
                {{0, "Disabled"}, {1, "50 Hz"}, {2, "60 Hz"}}),
        control(V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CTRL_TYPE_INTEGER, "White Balance Temperature", 2800, 6500,
                10, 4600),
        control(V4L2_CID_SHARPNESS, V4L2_CTRL_TYPE_INTEGER, "Sharpness", 0, 7, 1, 3),
        control(V4L2_CID_BACKLIGHT_COMPENSATION, V4L2_CTRL_TYPE_INTEGER, "Backlight Compensation", 0, 1, 1, 0),
        control(V4L2_CID_EXPOSURE_AUTO, V4L2_CTRL_TYPE_MENU, "Exposure, Auto", 1, 3, 1, 3,
                {{1, "Manual Mode"}, {3, "Aperture Priority Mode"}}),
        control(V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Exposure (Absolute)", 3, 2047, 1, 166),
        control(V4L2_CID_FOCUS_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Focus (absolute)", 0, 250, 5, 0),
        control(V4L2_CID_FOCUS_AUTO, V4L2_CTRL_TYPE_BOOLEAN, "Focus, Auto", 0, 1, 1, 1),
        control(V4L2_CID_ZOOM_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Zoom, Absolute", 100, 500, 1, 100),
    };
    return controls;
}

// Gives the table entry only, not the current value. Nothing is returned both for an unknown id
// and for a device without controls; get() and set() turn that into EINVAL.
std::optional<CaptureControls::Control> SyntheticCaptureControls::query(uint32_t id) const
{
    if (!description.hasControls)
        return std::nullopt;
    for (const Control &control : uvcControls()) {
        if (control.id == id)
            return control;
    }
    return std::nullopt;
}

std::vector<CaptureControls::Control> SyntheticCaptureControls::list() const
{
    return description.hasControls ? uvcControls() : std::vector<Control>();
}

int SyntheticCaptureControls::get(uint32_t id, int32_t &value) const
{
    const std::optional<Control> control = query(id);
    if (!control)
        return EINVAL;
    // The registry reports false when it has no value for this control, which then reads as its
    // default, for example 128 for brightness. On EINVAL above, the caller's value is left as it
    // was.
    if (!SyntheticDeviceRegistry::instance().controlValue(variableKey, description.position, id, value))
        value = control->defaultValue;
    return 0;
}

int SyntheticCaptureControls::set(uint32_t id, int32_t value)
{
    const std::optional<Control> control = query(id);
    if (!control)
        return EINVAL;
    // Both limits are allowed values. Hue takes -180 to 180, and 181 gives ERANGE.
    if (value < control->minimum || value > control->maximum)
        return ERANGE;
    // A menu can have gaps inside its range: automatic exposure runs from 1 to 3 but lists only 1
    // and 3, so 2 passes the range test and is refused here.
    if (control->type == V4L2_CTRL_TYPE_MENU
        && std::none_of(control->menu.begin(), control->menu.end(),
                        [value](const auto &item) { return item.first == value; }))
        return EINVAL;
    SyntheticDeviceRegistry::instance().setControlValue(variableKey, description.position, id, value);
    return 0;
}

// One input that is not a camera (composite, S-Video or tuner) is enough to offer the whole set; a
// device with cameras alone offers 0.
uint64_t SyntheticCaptureControls::offeredStandards() const
{
    const bool analog = std::any_of(description.inputs.begin(), description.inputs.end(),
                                    [](const CaptureInput &input) { return input.kind != CaptureInput::Camera; });
    return analog ? analogStandards : 0;
}

int SyntheticCaptureControls::setStandard(uint64_t standard)
{
    // Each requested bit must be among the offered ones; several at once are accepted. A device
    // that offers 0 refuses every standard, since any bit then lies outside the mask.
    if (standard == 0 || (standard & ~offeredStandards()) != 0)
        return EINVAL;
    SyntheticDeviceRegistry::instance().noteStandard(variableKey, description.position, standard);
    return 0;
}

// Static, so a stream can ask without owning a controls object. A brightness set to 200 gives 200
// - 128 = 72, one set to 100 gives -28, and one never set gives 0.
int SyntheticCaptureControls::brightnessShift(const SyntheticDevice &description, const std::string &variableKey)
{
    // Called for every frame: no copy of the description, one registry look-up.
    int32_t value = 0;
    if (!description.hasControls
        || !SyntheticDeviceRegistry::instance().controlValue(variableKey, description.position, V4L2_CID_BRIGHTNESS,
                                                             value))
        return 0;
    for (const Control &control : uvcControls()) {
        if (control.id == V4L2_CID_BRIGHTNESS)
            return value - control.defaultValue;
    }
    return 0;
}
