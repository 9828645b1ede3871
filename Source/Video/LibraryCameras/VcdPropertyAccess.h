#pragma once

#include "Platform/CameraLibrary/VcdPropertyTree.h"

#include <QUuid>

#include <memory>

// Reads and writes the camera's properties by item id, over a counted reference to the open
// camera's property items: the item's value element through its range interface, its auto
// element through its switch, its one-push element through its button. A missing item, element
// or interface does nothing (a reading call answers false or 0); a failing call on an interface
// throws CameraLib::Error to the caller.
class VcdPropertyAccess
{
public:
    void init(std::shared_ptr<CameraLib::VCDPropertyItems> items) { propertyItems = std::move(items); }
    std::shared_ptr<CameraLib::VCDPropertyItems> items() const { return propertyItems; }
    void release() { propertyItems.reset(); }

    void setAuto(const QUuid &item, bool on);
    bool getAuto(const QUuid &item) const;
    // The white-balance gain ids name elements of the white-balance item; they are written there.
    void setValue(const QUuid &item, long value);
    long getValue(const QUuid &item) const;
    bool isAvailable(const QUuid &item) const;
    bool isOnePushAvailable(const QUuid &item) const;
    void push(const QUuid &item);

private:
    std::shared_ptr<CameraLib::VCDRangeProperty> valueRange(const QUuid &item) const;
    template<typename Interface>
    std::shared_ptr<Interface> find(const QUuid &item, const QUuid &element, const QUuid &interfaceId) const
    {
        return propertyItems ? propertyItems->findInterfacePtr<Interface>(item, element, interfaceId) : nullptr;
    }

    std::shared_ptr<CameraLib::VCDPropertyItems> propertyItems;
};
