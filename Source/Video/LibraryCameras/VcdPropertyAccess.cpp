/*
 * Reads and sets camera properties by their id, looking the interface up again for each call. A
 * property the camera lacks is no error: setters and push() do nothing, getters return 0 or false.
 */
#include "Video/LibraryCameras/VcdPropertyAccess.h"

#include "Platform/CameraLibrary/VcdIds.h"

using namespace CameraLib;

// Blue and red white balance are elements inside one shared item, so their id goes in second
// place; any other id names an item with its own value element.
std::shared_ptr<VCDRangeProperty> VcdPropertyAccess::valueRange(const QUuid &item) const
{
    if (item == Vcd::elementWhiteBalanceBlue || item == Vcd::elementWhiteBalanceRed)
        return find<VCDRangeProperty>(Vcd::itemWhiteBalance, item, Vcd::interfaceRange);
    return find<VCDRangeProperty>(item, Vcd::elementValue, Vcd::interfaceRange);
}

void VcdPropertyAccess::setAuto(const QUuid &item, bool on)
{
    if (const auto autoSwitch = find<VCDSwitchProperty>(item, Vcd::elementAuto, Vcd::interfaceSwitch))
        autoSwitch->setSwitch(on);
}

bool VcdPropertyAccess::getAuto(const QUuid &item) const
{
    const auto autoSwitch = find<VCDSwitchProperty>(item, Vcd::elementAuto, Vcd::interfaceSwitch);
    // False means either switched off or no such switch.
    return autoSwitch && autoSwitch->getSwitch();
}

void VcdPropertyAccess::setValue(const QUuid &item, long value)
{
    if (const auto range = valueRange(item))
        range->setValue(value);
}

long VcdPropertyAccess::getValue(const QUuid &item) const
{
    const auto range = valueRange(item);
    // A 0 can also be a real value; isAvailable() tells the two apart.
    return range ? range->getValue() : 0;
}

bool VcdPropertyAccess::isAvailable(const QUuid &item) const
{
    return bool(valueRange(item));
}

bool VcdPropertyAccess::isOnePushAvailable(const QUuid &item) const
{
    return bool(find<VCDButtonProperty>(item, Vcd::elementOnePush, Vcd::interfaceButton));
}

void VcdPropertyAccess::push(const QUuid &item)
{
    if (const auto button = find<VCDButtonProperty>(item, Vcd::elementOnePush, Vcd::interfaceButton))
        button->push();
}
