/*
 * Searches and prunes the three levels of the property tree by identifier. Searches run in list
 * order and return shared ownership, so what a caller has found stays alive after its removal from
 * the tree. The lists must hold no null pointers, since identifiers are read without a check.
 * There is no locking here.
 */
#include "Platform/CameraLibrary/VcdPropertyTree.h"

#include <algorithm>

namespace CameraLib {

std::shared_ptr<VCDPropertyInterface> VCDPropertyElement::findInterface(const QUuid &interfaceId) const
{
    for (const std::shared_ptr<VCDPropertyInterface> &candidate : interfaces) {
        if (candidate->getInterfaceID() == interfaceId)
            return candidate;
    }
    return nullptr;
}

// Drops every interface with this identifier, not just the first; with no match nothing changes.
void VCDPropertyElement::removeInterface(const QUuid &interfaceId)
{
    interfaces.erase(std::remove_if(interfaces.begin(), interfaces.end(),
                                    [&](const auto &candidate) { return candidate->getInterfaceID() == interfaceId; }),
                     interfaces.end());
}

std::shared_ptr<VCDPropertyElement> VCDPropertyItem::findElement(const QUuid &elementId) const
{
    for (const std::shared_ptr<VCDPropertyElement> &candidate : elements) {
        if (candidate->getElementID() == elementId)
            return candidate;
    }
    return nullptr;
}

void VCDPropertyItem::removeElement(const QUuid &elementId)
{
    // remove_if moves the kept entries forward in their order and erase cuts off the rest, so
    // iterators taken from getElements() beforehand must not be used afterwards.
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [&](const auto &candidate) { return candidate->getElementID() == elementId; }),
                   elements.end());
}

std::shared_ptr<VCDPropertyItem> VCDPropertyItems::findItem(const QUuid &itemId) const
{
    for (const std::shared_ptr<VCDPropertyItem> &candidate : items) {
        if (candidate->getItemID() == itemId)
            return candidate;
    }
    return nullptr;
}

void VCDPropertyItems::removeItem(const QUuid &itemId)
{
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const auto &candidate) { return candidate->getItemID() == itemId; }),
                items.end());
}

} // namespace CameraLib
