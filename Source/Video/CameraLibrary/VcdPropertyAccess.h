#pragma once

#include "Platform/CameraLibrary/VcdPropertyTree.h"

#include <memory>

// Reads and writes the camera's properties by item id, over a counted reference to the open
// camera's property items. For now it only holds the items; the camera-property operations
// come with the camera-properties work.
class VcdPropertyAccess
{
public:
    void init(std::shared_ptr<CameraLib::VCDPropertyItems> items) { propertyItems = std::move(items); }
    std::shared_ptr<CameraLib::VCDPropertyItems> items() const { return propertyItems; }
    void release() { propertyItems.reset(); }

private:
    std::shared_ptr<CameraLib::VCDPropertyItems> propertyItems;
};
