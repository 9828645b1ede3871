// Camera properties of the frame grabber: the source's property tree through its property
// access object and by element names.

#include "Video/VeridanFrameGrabber.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/VcdIds.h"

#include <QDebug>

#include <cerrno>
#include <cmath>

using namespace CameraLib;

namespace {

// Runs body; a failure of the camera goes to failed with its code, never to the caller.
template<typename Body, typename Failed>
void attempt(Body body, Failed failed)
{
    // The body runs at once on the calling thread, so the lambdas passed in may capture locals by
    // reference.
    try {
        body();
    } catch (const Error &error) {
        // The camera library's own error comes first because it carries a code; other standard
        // exceptions have none and are reported as EIO.
        failed(error.code());
    } catch (const std::exception &) {
        failed(EIO);
    }
}

} // namespace

// Null while no source is set. The setters use this as their test for a camera, so without one
// they return quietly instead of reporting a failure.
std::shared_ptr<VCDPropertyItems> VeridanFrameGrabber::cameraProperties() const
{
    return source ? source->propertyTree() : nullptr;
}

// Asks for the property tree first: a non-null tree proves that source is set, so the second call
// cannot go through a null pointer. Callers still have to check the result.
VcdPropertyAccess *VeridanFrameGrabber::cameraAccess() const
{
    return cameraProperties() ? source->propertyAccess() : nullptr;
}

// Gives callers a reference in every case. Without a source or its access object they get one
// shared, default-constructed object that lives until the program ends, so they need no null
// check.
const VcdPropertyAccess &VeridanFrameGrabber::propertyAccess() const
{
    static const VcdPropertyAccess none;
    const VcdPropertyAccess *access = source ? source->propertyAccess() : nullptr;
    return access ? *access : none;
}

void VeridanFrameGrabber::traceFailure(const char *operation, int code) const
{
    qDebug().noquote() << QStringLiteral("ERROR: Failed to %1 for device %2 (code %3)")
                              .arg(QLatin1String(operation), deviceName)
                              .arg(code);
}

// Common wrapper for camera calls whose failure needs no more than a trace line. The operation
// text completes the sentence "Failed to ...", so it is worded as a verb phrase such as "set hue".
// As a template defined in this source file, it can be used only here.
template<typename Body>
void VeridanFrameGrabber::onCamera(const char *operation, Body body)
{
    attempt(body, [this, operation](int code) { traceFailure(operation, code); });
}

// Looks an element up by its display name, for elements addressed here without an identifier. The
// item is found by its id, then its elements are compared in order and the first exact,
// case-sensitive match wins. Null means no camera, no such item or no such name. Camera errors
// pass through, so callers run it inside attempt or onCamera.
std::shared_ptr<VCDPropertyElement> VeridanFrameGrabber::elementNamed(const QUuid &item, const std::string &name,
                                                                       const char *success, bool traceNames) const
{
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    const std::shared_ptr<VCDPropertyItem> found = items ? items->findItem(item) : nullptr;
    if (!found)
        return nullptr;
    // Traced once the item is found, before any name is compared, so this line does not prove that
    // the element exists.
    qDebug() << success;
    for (const std::shared_ptr<VCDPropertyElement> &element : found->getElements()) {
        const std::string elementName = element->getName();
        if (traceNames)
            qDebug() << "name" << QString::fromStdString(elementName);
        // The name only yields the id; the element handed back is the one the item returns for
        // that id.
        if (elementName == name)
            return found->findElement(element->getElementID());
    }
    return nullptr;
}

void VeridanFrameGrabber::setAEMode(bool on)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setAEMode";
    onCamera("set automatic exposure", [&] { vcd->setAuto(Vcd::itemExposure, on); });
}

// Needs no camera check of its own, because elementNamed returns null without one. The value goes
// to the integer range interface of "Auto Reference", the same element getExposureValue(1) reads
// back.
void VeridanFrameGrabber::setAETargetValue(int value)
{
    qDebug() << "VeridanFrameGrabber::setAETargetValue";
    onCamera("set the exposure reference", [&] {
        const auto element = elementNamed(Vcd::itemExposure, "Auto Reference", "Sucess!", false);
        if (!element)
            return;
        qDebug() << "Found Auto Reference";
        if (const auto range = element->findInterfacePtr<VCDRangeProperty>(Vcd::interfaceRange))
            range->setValue(value);
    });
}

void VeridanFrameGrabber::setAutoGain(bool on)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setAutoGain";
    onCamera("set automatic gain", [&] { vcd->setAuto(Vcd::itemGain, on); });
}

// Shared path for settings that are floating-point values of a named element. A missing camera,
// item, element or interface leaves everything unchanged without a message; the failure text is
// traced only when a camera call throws.
void VeridanFrameGrabber::setAbsoluteByName(const QUuid &item, const std::string &name, double value,
                                            const char *failure)
{
    attempt(
        [&] {
            const auto element = elementNamed(item, name, "Sucess!", true);
            if (const auto absolute =
                    element ? element->findInterfacePtr<VCDAbsoluteValueProperty>(Vcd::interfaceAbsoluteValue) : nullptr)
                absolute->setValue(value);
        },
        [failure](int) { qDebug() << failure; });
}

// Writes the exposure item's "Auto Max Value", a different element from the "Auto Reference" that
// setAETargetValue writes.
void VeridanFrameGrabber::setAutoRefValue(float value)
{
    qDebug() << "VeridanFrameGrabber::setAutoRefValue";
    setAbsoluteByName(Vcd::itemExposure, "Auto Max Value", double(value), "Failed to set Auto ref Intensity");
}

void VeridanFrameGrabber::setBrightness(int value)
{
    qDebug() << "VeridanFrameGrabber::setBrightness" << deviceName;
    VcdPropertyAccess *vcd = cameraAccess();
    // Unlike the other setters here, this one also depends on the device name: for a name that
    // isUsbCameraName rejects, the camera is not touched.
    if (!vcd || !isUsbCameraName(deviceName))
        return;
    attempt([&] { vcd->setValue(Vcd::itemBrightness, value); },
            [](int) { qDebug() << "Failed to set Brightness Values"; });
}

// Finds the item by its display name among all items of the tree, then switches its value element.
// The switch interface is also kept in a member, which outlives this call.
void VeridanFrameGrabber::setColorEnhancement(bool on)
{
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    if (!items)
        return;
    onCamera("set colour enhancement", [&] {
        for (const std::shared_ptr<VCDPropertyItem> &item : items->getItems()) {
            // The search does not stop at a match: with several items of this name each is
            // switched, and the member keeps the switch of the last one.
            if (item->getName() != "Color Enhancement")
                continue;
            const std::shared_ptr<VCDPropertyElement> value = item->findElement(Vcd::elementValue);
            // Stored before it is used, so the member holds the new interface even if setSwitch
            // throws, and becomes null when the item has no switch.
            colorEnhancementSwitch = value ? value->findInterfacePtr<VCDSwitchProperty>(Vcd::interfaceSwitch) : nullptr;
            qDebug() << "Found Color Enhancement";
            if (colorEnhancementSwitch)
                colorEnhancementSwitch->setSwitch(on);
        }
    });
}

void VeridanFrameGrabber::setContrast(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setContrast";
    onCamera("set contrast", [&] { vcd->setValue(Vcd::itemContrast, value); });
}

void VeridanFrameGrabber::setDenoise(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    onCamera("set denoise", [&] { vcd->setValue(Vcd::itemDenoise, value); });
}

void VeridanFrameGrabber::setGainValue(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setGainValue";
    onCamera("set gain", [&] { vcd->setValue(Vcd::itemGain, value); });
}

void VeridanFrameGrabber::setGamma(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setGamma";
    // Uses attempt directly instead of onCamera so that a failure reaches the application log with
    // the rejected value, not just the debug trace.
    attempt([&] { vcd->setValue(Vcd::itemGamma, value); },
            [&](int) {
                Logger::getInstance().Log(
                    QStringLiteral("ERROR: Failed to set gamma %1 for device %2").arg(value).arg(deviceName),
                    "VeridanFrameGrabber::setGamma", __LINE__);
            });
}

// Shared path for on/off properties whose item and element ids are both known, so no name search
// is needed. An element without a switch interface is skipped silently.
void VeridanFrameGrabber::setSwitchOf(const QUuid &item, const QUuid &element, bool on, const char *found,
                                      const char *operation)
{
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    if (!items)
        return;
    onCamera(operation, [&] {
        if (const auto onOff = items->findInterfacePtr<VCDSwitchProperty>(item, element, Vcd::interfaceSwitch))
            onOff->setSwitch(on);
        // Depends on the item alone, so the trace can appear even when no switch was set.
        if (items->findItem(item))
            qDebug() << found;
    });
}

void VeridanFrameGrabber::setHDR(bool on)
{
    setSwitchOf(Vcd::itemToneMapping, Vcd::elementValue, on, "Found Auto Tone", "set tone mapping");
}

// Goes through the element named "Global Brightness Factor" of the tone mapping item;
// setToneMappingParameters writes "Intensity" of the same item.
void VeridanFrameGrabber::setHDRContrast(float value)
{
    qDebug() << "VeridanFrameGrabber::setHDRContrast";
    setAbsoluteByName(Vcd::itemToneMapping, "Global Brightness Factor", double(value),
                      "GObal Brightness factor failed to operate");
}

void VeridanFrameGrabber::setHighlightReduction(bool on)
{
    qDebug() << "VeridanFrameGrabber::setHighlightReduction";
    setSwitchOf(Vcd::itemHighlightReduction, Vcd::elementValue, on, "Found Auto HR", "set highlight reduction");
}

void VeridanFrameGrabber::setHue(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    onCamera("set hue", [&] { vcd->setValue(Vcd::itemHue, value); });
}

// Leaves automatic mode first, then selects the "Temperature" mode, then writes the temperature.
// Each step handles its own camera errors, so a failed one does not keep the later ones from
// running.
void VeridanFrameGrabber::setManualWB(int kelvin)
{
    qDebug() << "VeridanFrameGrabber::setManualWB";
    setWBMode(false);
    setWBModeByName("Temperature");
    setWBTemperature(kelvin);
}

void VeridanFrameGrabber::setMaxAutoValue(bool on)
{
    qDebug() << "VeridanFrameGrabber::setMaxAutoValue";
    setSwitchOf(Vcd::itemExposure, Vcd::elementAutoMaximum, on, "Found Auto HR", "set the automatic maximum");
}

void VeridanFrameGrabber::setSaturation(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setSaturation";
    onCamera("set saturation", [&] { vcd->setValue(Vcd::itemSaturation, value); });
}

void VeridanFrameGrabber::setSharpnessValue(int value)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    attempt([&] { vcd->setValue(Vcd::itemSharpness, value); },
            [&](int) {
                Logger::getInstance().Log(QStringLiteral("ERROR: Failed to set sharpness value: %1 for camera: %2")
                                              .arg(value)
                                              .arg(deviceName),
                                          "VeridanFrameGrabber::setSharpnessValue", __LINE__);
            });
}

void VeridanFrameGrabber::setTimeValue(int milliseconds)
{
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    if (!items)
        return;
    qDebug() << "VeridanFrameGrabber::setTimeValue";
    onCamera("set the exposure time", [&] {
        // The camera takes seconds. Dividing by 1000.0 keeps the fraction: 20 ms become 0.02,
        // where an integer division would give 0.
        if (const auto absolute = items->findInterfacePtr<VCDAbsoluteValueProperty>(
                Vcd::itemExposure, Vcd::elementValue, Vcd::interfaceAbsoluteValue))
            absolute->setValue(milliseconds / 1000.0);
    });
}

void VeridanFrameGrabber::setToneMappingParameters(float value)
{
    qDebug() << "VeridanFrameGrabber::setToneMappingParameters";
    setAbsoluteByName(Vcd::itemToneMapping, "Intensity", double(value), "Failed to set Tone Mapping Intensity");
}

// Turning automatic on also selects the "Gray World" mode; turning it off leaves the mode as it
// is, which is why setManualWB picks one itself.
void VeridanFrameGrabber::setWBMode(bool automatic)
{
    VcdPropertyAccess *vcd = cameraAccess();
    if (!vcd)
        return;
    qDebug() << "VeridanFrameGrabber::setWBMode";
    attempt(
        [&] {
            vcd->setAuto(Vcd::itemWhiteBalance, automatic);
            // Reached only if setAuto did not throw. A failure inside setWBModeByName is handled
            // there and does not lead to the log entry below.
            if (automatic)
                setWBModeByName("Gray World");
        },
        [&](int) {
            Logger::getInstance().Log(QStringLiteral("FAILED TO set White balance for device: %1").arg(deviceName),
                                      "VeridanFrameGrabber::setWBMode", __LINE__);
        });
}

// The mode is chosen by its text in the camera's string list, so the argument has to match an
// entry of that list.
void VeridanFrameGrabber::setWBModeByName(const std::string &mode)
{
    attempt(
        [&] {
            const auto element = elementNamed(Vcd::itemWhiteBalance, "WhiteBalance Mode", "Sucess!", false);
            if (const auto strings =
                    element ? element->findInterfacePtr<VCDMapStringsProperty>(Vcd::interfaceMapStrings) : nullptr)
                strings->setString(mode);
        },
        [](int) { qDebug() << "FAILED WB TEMPERATURE"; });
}

// Writes the temperature alone and does not change the white balance mode; setManualWB prepares
// the mode before calling this.
void VeridanFrameGrabber::setWBTemperature(int kelvin)
{
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    if (!items)
        return;
    attempt(
        [&] {
            if (const auto range = items->findInterfacePtr<VCDRangeProperty>(
                    Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceTemperature, Vcd::interfaceRange))
                range->setValue(kelvin);
        },
        [](int) { qDebug() << "FAILED TEMPERATURE VALUE"; });
}

// With which equal to 1, returns the automatic exposure reference; with any other value, the
// exposure time in whole milliseconds. The result is 0 without a camera, when the property is
// missing or when reading fails, so callers cannot tell these cases from a real 0.
int VeridanFrameGrabber::getExposureValue(int which)
{
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    if (!items)
        return 0;
    int result = 0;
    onCamera("read the exposure", [&] {
        if (which == 1) {
            const auto element = elementNamed(Vcd::itemExposure, "Auto Reference", "Success!", false);
            if (const auto range = element ? element->findInterfacePtr<VCDRangeProperty>(Vcd::interfaceRange) : nullptr)
                result = int(range->getValue());
            return;
        }
        if (const auto absolute = items->findInterfacePtr<VCDAbsoluteValueProperty>(
                Vcd::itemExposure, Vcd::elementValue, Vcd::interfaceAbsoluteValue)) {
            // Seconds to milliseconds with the fraction cut off: 0.0333 s give 33, and times below
            // one millisecond give 0.
            const double milliseconds = std::trunc(absolute->getValue() * 1000.0);
            // Converting a double outside the int range is undefined, so the value is first
            // limited to two billion either way, which fits a 32-bit int. NaN and infinity become
            // 0.
            result = std::isfinite(milliseconds) ? int(std::clamp(milliseconds, -2.0e9, 2.0e9)) : 0;
        }
    });
    return result;
}

// Returns the camera's white balance temperature, or 4300 when there is no camera, no such
// property or a failed read, so the caller always gets a usable number.
int VeridanFrameGrabber::getWBTemperature()
{
    constexpr int unreadableTemperature = 4300;
    const std::shared_ptr<VCDPropertyItems> items = cameraProperties();
    if (!items)
        return unreadableTemperature;
    try {
        const auto temperature = items->findInterfacePtr<VCDRangeProperty>(
            Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceTemperature, Vcd::interfaceRange);
        return temperature ? int(temperature->getValue()) : unreadableTemperature;
    } catch (...) {
        // Catches everything, not just standard exceptions, because the function has to return a
        // value whatever the read throws.
        qDebug() << "FAILED TEMPERATURE VALUE";
        return unreadableTemperature;
    }
}
