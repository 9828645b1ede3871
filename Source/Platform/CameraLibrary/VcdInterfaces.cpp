/*
 * Guards the provider's functions behind the property interfaces. A read, write or press first
 * checks that the provider supplied the function; setters then test the value where there is
 * something to test it against, and only after that is the function called. Nothing is cached, so
 * a read asks the provider again, and what its functions throw passes through to the caller.
 */
#include "Platform/CameraLibrary/VcdInterfaces.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/VcdIds.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace CameraLib {

namespace {

// An empty function marks a direction the provider does not support. Calling it would throw
// std::bad_function_call, which a caller catching Error would miss.
template<typename Function>
void requireAccess(const Function &function)
{
    if (!function)
        throw Error(EINVAL, "the property cannot be used that way");
}

} // namespace

VCDRangeProperty::VCDRangeProperty(RangeAccess access)
    : VCDPropertyInterface(Vcd::interfaceRange), access(std::move(access))
{
}

long VCDRangeProperty::getValue() const
{
    requireAccess(access.read);
    return access.read();
}

void VCDRangeProperty::setValue(long value)
{
    requireAccess(access.write);
    // Both limits are allowed and the delta is not consulted: with 0 to 10 and a delta of 5, 7 is
    // passed on and 11 throws.
    if (value < access.minimum || value > access.maximum)
        throw Error(ERANGE, "value out of range");
    access.write(value);
}

VCDSwitchProperty::VCDSwitchProperty(SwitchAccess access)
    : VCDPropertyInterface(Vcd::interfaceSwitch), access(std::move(access))
{
}

bool VCDSwitchProperty::getSwitch() const
{
    requireAccess(access.read);
    return access.read();
}

void VCDSwitchProperty::setSwitch(bool on)
{
    requireAccess(access.write);
    access.write(on);
}

VCDButtonProperty::VCDButtonProperty(std::function<void()> press)
    : VCDPropertyInterface(Vcd::interfaceButton), press(std::move(press))
{
}

void VCDButtonProperty::push()
{
    requireAccess(press);
    press();
}

VCDAbsoluteValueProperty::VCDAbsoluteValueProperty(AbsoluteAccess access)
    : VCDPropertyInterface(Vcd::interfaceAbsoluteValue), access(std::move(access))
{
}

double VCDAbsoluteValueProperty::getValue() const
{
    requireAccess(access.read);
    return access.read();
}

void VCDAbsoluteValueProperty::setValue(double value)
{
    requireAccess(access.write);
    // NaN compares false with both limits, so the range test alone would let it through.
    if (!std::isfinite(value) || value < access.minimum || value > access.maximum)
        throw Error(ERANGE, "value out of range");
    access.write(value);
}

VCDMapStringsProperty::VCDMapStringsProperty(MapStringsAccess access)
    : VCDPropertyInterface(Vcd::interfaceMapStrings), access(std::move(access))
{
}

std::string VCDMapStringsProperty::getString() const
{
    requireAccess(access.read);
    return access.read();
}

void VCDMapStringsProperty::setString(const std::string &text)
{
    requireAccess(access.write);
    // The match is exact, case included; with an empty list no text is accepted.
    if (std::find(access.strings.begin(), access.strings.end(), text) == access.strings.end())
        throw Error(EINVAL, "no such entry: " + text);
    access.write(text);
}

} // namespace CameraLib
