/*
 * Presents a V4L2 camera's controls as a tree of properties that read and write the device on each
 * access. The constructor opens the controls, adds what the device reports, then adds a GPIO item
 * if the stream has a still button. Controls the device lacks get no element, and an item left
 * without elements is not added. The closures share ownership of the controls or the button state
 * instead of pointing at the camera, so a property can outlive it. A failed control access
 * surfaces as an Error exception.
 */
#include "Platform/CameraLibrary/V4l2Camera.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/V4l2Controls.h"

#include <cerrno>
#include <cmath>

#include <linux/videodev2.h>

namespace CameraLib {

namespace {

// Exposure: the control counts 100 µs, the tree seconds.
constexpr double exposureUnitsPerSecond = 10000.0;

// Property reads return only a value, so a nonzero error code from the control becomes an
// exception here; writeControl does the same for writes.
int32_t readControl(const V4l2Controls &controls, uint32_t id)
{
    int32_t value = 0;
    if (const int error = controls.get(id, value))
        throw Error(error, "reading a camera control failed");
    return value;
}

void writeControl(V4l2Controls &controls, uint32_t id, int32_t value)
{
    if (const int error = controls.set(id, value))
        throw Error(error, "writing a camera control failed");
}

std::shared_ptr<VCDPropertyElement> element(const QUuid &id, const char *name)
{
    return std::make_shared<VCDPropertyElement>(id, name);
}

} // namespace

V4l2Camera::V4l2Camera(const std::string &path, std::unique_ptr<CaptureStream> stream)
    : captureStream(std::move(stream)), controls(V4l2Controls::open(path))
{
    // buildTree dereferences the controls, so it runs only if they could be opened. The GPIO item
    // needs just the stream and is added either way.
    if (controls)
        buildTree();
    addGpio();
}

V4l2Camera::~V4l2Camera() = default;

void V4l2Camera::buildTree()
{
    // The last argument is the matching automatic control, 0 for none; only hue and gain have one
    // here.
    addRangeItem(Vcd::itemBrightness, "Brightness", V4L2_CID_BRIGHTNESS, 0);
    addRangeItem(Vcd::itemContrast, "Contrast", V4L2_CID_CONTRAST, 0);
    addRangeItem(Vcd::itemHue, "Hue", V4L2_CID_HUE, V4L2_CID_HUE_AUTO);
    addRangeItem(Vcd::itemSaturation, "Saturation", V4L2_CID_SATURATION, 0);
    addRangeItem(Vcd::itemSharpness, "Sharpness", V4L2_CID_SHARPNESS, 0);
    addRangeItem(Vcd::itemGamma, "Gamma", V4L2_CID_GAMMA, 0);
    addWhiteBalance();
    addRangeItem(Vcd::itemGain, "Gain", V4L2_CID_GAIN, V4L2_CID_AUTOGAIN);
    addExposure();
}

namespace {

std::shared_ptr<VCDRangeProperty> rangeOf(const std::shared_ptr<V4l2Controls> &controls,
                                          const V4l2Controls::Control &control)
{
    RangeAccess access;
    access.minimum = control.minimum;
    access.maximum = control.maximum;
    access.delta = control.step;
    access.defaultValue = control.defaultValue;
    // The id is copied because control refers to a caller's local that is gone by the time the
    // closures run. The limits and step stay in the control's own units.
    const uint32_t id = control.id;
    access.read = [controls, id] { return long(readControl(*controls, id)); };
    access.write = [controls, id](long value) { writeControl(*controls, id, int32_t(value)); };
    return std::make_shared<VCDRangeProperty>(access);
}

// For boolean controls: any nonzero value reads as on, and 1 or 0 is written.
std::shared_ptr<VCDSwitchProperty> switchOf(const std::shared_ptr<V4l2Controls> &controls, uint32_t id)
{
    SwitchAccess access;
    access.read = [controls, id] { return readControl(*controls, id) != 0; };
    access.write = [controls, id](bool on) { writeControl(*controls, id, on ? 1 : 0); };
    return std::make_shared<VCDSwitchProperty>(access);
}

} // namespace

void V4l2Camera::addRangeItem(const QUuid &itemId, const char *name, uint32_t control, uint32_t autoControl)
{
    // Without the value control there is no item at all, even if the automatic control exists.
    const std::optional<V4l2Controls::Control> value = controls->query(control);
    if (!value)
        return;
    auto item = std::make_shared<VCDPropertyItem>(itemId, name);
    auto valueElement = element(Vcd::elementValue, "Value");
    valueElement->addInterface(rangeOf(controls, *value));
    item->addElement(valueElement);
    if (autoControl != 0 && controls->query(autoControl)) {
        auto autoElement = element(Vcd::elementAuto, "Auto");
        autoElement->addInterface(switchOf(controls, autoControl));
        item->addElement(autoElement);
    }
    tree->addItem(item);
}

// Gathers several independent controls into one item, so any one of them is enough for the item to
// appear.
void V4l2Camera::addWhiteBalance()
{
    auto item = std::make_shared<VCDPropertyItem>(Vcd::itemWhiteBalance, "WhiteBalance");
    const bool hasAuto = bool(controls->query(V4L2_CID_AUTO_WHITE_BALANCE));
    if (hasAuto) {
        auto autoElement = element(Vcd::elementAuto, "Auto");
        autoElement->addInterface(switchOf(controls, V4L2_CID_AUTO_WHITE_BALANCE));
        item->addElement(autoElement);
    }
    if (controls->query(V4L2_CID_DO_WHITE_BALANCE)) {
        auto onePush = element(Vcd::elementOnePush, "One Push");
        // A local copy of the pointer lets the closure keep the controls alive without capturing
        // this.
        std::shared_ptr<V4l2Controls> target = controls;
        onePush->addInterface(std::make_shared<VCDButtonProperty>(
            [target] { writeControl(*target, V4L2_CID_DO_WHITE_BALANCE, 1); }));
        item->addElement(onePush);
    }
    const struct
    {
        uint32_t control;
        QUuid id;
        const char *name;
    } gains[] = {{V4L2_CID_RED_BALANCE, Vcd::elementWhiteBalanceRed, "White Balance Red"},
                 {V4L2_CID_BLUE_BALANCE, Vcd::elementWhiteBalanceBlue, "White Balance Blue"},
                 {V4L2_CID_WHITE_BALANCE_TEMPERATURE, Vcd::elementWhiteBalanceTemperature, "Temperature"}};
    // Each gain is queried separately, so a camera with only a colour temperature gets just that
    // element.
    for (const auto &gain : gains) {
        if (const std::optional<V4l2Controls::Control> control = controls->query(gain.control)) {
            auto gainElement = element(gain.id, gain.name);
            gainElement->addInterface(rangeOf(controls, *control));
            item->addElement(gainElement);
        }
    }
    if (hasAuto) {
        // "Gray World" is the camera's automatic white balance, "Temperature" the manual one.
        MapStringsAccess access;
        access.strings = {"Gray World", "Temperature"};
        std::shared_ptr<V4l2Controls> target = controls;
        access.read = [target] {
            return std::string(readControl(*target, V4L2_CID_AUTO_WHITE_BALANCE) ? "Gray World" : "Temperature");
        };
        // This drives the same control as the Auto switch, so a change through either shows in
        // both. Any string other than "Gray World" selects manual.
        access.write = [target](const std::string &mode) {
            writeControl(*target, V4L2_CID_AUTO_WHITE_BALANCE, mode == "Gray World" ? 1 : 0);
        };
        auto mode = element(Vcd::elementWhiteBalanceMode, "WhiteBalance Mode");
        mode->addInterface(std::make_shared<VCDMapStringsProperty>(access));
        item->addElement(mode);
    }
    if (!item->getElements().empty())
        tree->addItem(item);
}

void V4l2Camera::addExposure()
{
    auto item = std::make_shared<VCDPropertyItem>(Vcd::itemExposure, "Exposure");
    std::shared_ptr<V4l2Controls> target = controls;
    if (const std::optional<V4l2Controls::Control> absolute = controls->query(V4L2_CID_EXPOSURE_ABSOLUTE)) {
        AbsoluteAccess access;
        // Limits are converted to seconds like the values: a control minimum of 1 becomes 0.0001 s
        // and a default of 156 becomes 0.0156 s.
        access.minimum = absolute->minimum / exposureUnitsPerSecond;
        access.maximum = absolute->maximum / exposureUnitsPerSecond;
        access.defaultValue = absolute->defaultValue / exposureUnitsPerSecond;
        access.read = [target] { return readControl(*target, V4L2_CID_EXPOSURE_ABSOLUTE) / exposureUnitsPerSecond; };
        access.write = [target](double seconds) {
            // Rounding matters because a product such as 0.0156 * 10000 may land just below 156,
            // and a plain cast would then write 155.
            writeControl(*target, V4L2_CID_EXPOSURE_ABSOLUTE, int32_t(std::lround(seconds * exposureUnitsPerSecond)));
        };
        auto value = element(Vcd::elementValue, "Value");
        value->addInterface(std::make_shared<VCDAbsoluteValueProperty>(access));
        item->addElement(value);
    }
    if (controls->query(V4L2_CID_EXPOSURE_AUTO)) {
        // switchOf does not fit, since this control is a menu in which manual is 1, not 0. Every
        // mode but manual reads as on, while switching on selects aperture priority.
        SwitchAccess access;
        access.read = [target] { return readControl(*target, V4L2_CID_EXPOSURE_AUTO) != V4L2_EXPOSURE_MANUAL; };
        access.write = [target](bool on) {
            writeControl(*target, V4L2_CID_EXPOSURE_AUTO, on ? V4L2_EXPOSURE_APERTURE_PRIORITY : V4L2_EXPOSURE_MANUAL);
        };
        auto autoElement = element(Vcd::elementAuto, "Auto");
        autoElement->addInterface(std::make_shared<VCDSwitchProperty>(access));
        item->addElement(autoElement);
    }
    if (!item->getElements().empty())
        tree->addItem(item);
}

void V4l2Camera::addGpio()
{
    if (!captureStream->hasStillButton())
        return;
    auto item = std::make_shared<VCDPropertyItem>(Vcd::itemGpio, "GPIO");
    RangeAccess input;
    input.minimum = 0;
    input.maximum = 1;
    // Both closures share this state: the GPIO Read button updates the latch and GPIO In reports
    // it, so reading GPIO In repeatedly gives the same value until the next GPIO Read.
    std::shared_ptr<ButtonState> state = button;
    input.read = [state] { return state->latched.load(); };
    auto in = element(Vcd::elementGpioIn, "GPIO In");
    in->addInterface(std::make_shared<VCDRangeProperty>(input));
    item->addElement(in);
    // A read latches whether the button went down since the previous read.
    auto read = element(Vcd::elementGpioRead, "GPIO Read");
    // The exchange takes and clears the count in one step, so a press that arrives meanwhile
    // counts for the next read. Three presses latch 1; another read without a press latches 0.
    read->addInterface(std::make_shared<VCDButtonProperty>([state] { state->latched = state->presses.exchange(0) > 0 ? 1 : 0; }));
    item->addElement(read);
    tree->addItem(item);
}

} // namespace CameraLib
