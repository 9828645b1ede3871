#pragma once

#include "Platform/CameraLibrary/VcdInterfaces.h"

#include <QUuid>

#include <memory>
#include <string>
#include <vector>

namespace CameraLib {

// One element of a property item (its value, its automatic switch, ...) with the interfaces
// through which it is read and written.
class VCDPropertyElement
{
public:
    VCDPropertyElement(const QUuid &id, std::string name) : id(id), name(std::move(name)) {}

    QUuid getElementID() const { return id; }
    // UTF-8.
    std::string getName() const { return name; }
    const std::vector<std::shared_ptr<VCDPropertyInterface>> &getInterfaces() const { return interfaces; }
    // Null when the element has no such interface.
    std::shared_ptr<VCDPropertyInterface> findInterface(const QUuid &interfaceId) const;
    template<typename Interface>
    std::shared_ptr<Interface> findInterfacePtr(const QUuid &interfaceId) const
    {
        return std::dynamic_pointer_cast<Interface>(findInterface(interfaceId));
    }

    // For providers building the tree.
    void addInterface(std::shared_ptr<VCDPropertyInterface> added) { interfaces.push_back(std::move(added)); }
    void setName(std::string text) { name = std::move(text); }
    void removeInterface(const QUuid &interfaceId);

private:
    QUuid id;
    std::string name;
    std::vector<std::shared_ptr<VCDPropertyInterface>> interfaces;
};

// One camera property (brightness, exposure, ...) and its elements.
class VCDPropertyItem
{
public:
    VCDPropertyItem(const QUuid &id, std::string name) : id(id), name(std::move(name)) {}

    QUuid getItemID() const { return id; }
    std::string getName() const { return name; }
    const std::vector<std::shared_ptr<VCDPropertyElement>> &getElements() const { return elements; }
    std::shared_ptr<VCDPropertyElement> findElement(const QUuid &elementId) const;

    void addElement(std::shared_ptr<VCDPropertyElement> added) { elements.push_back(std::move(added)); }
    void setName(std::string text) { name = std::move(text); }
    void removeElement(const QUuid &elementId);

private:
    QUuid id;
    std::string name;
    std::vector<std::shared_ptr<VCDPropertyElement>> elements;
};

// Every property item of an open camera.
class VCDPropertyItems
{
public:
    const std::vector<std::shared_ptr<VCDPropertyItem>> &getItems() const { return items; }
    bool empty() const { return items.empty(); }
    // The first item with this id; null when there is none.
    std::shared_ptr<VCDPropertyItem> findItem(const QUuid &itemId) const;
    // Item, element and interface in one search; null when any of them is missing.
    template<typename Interface>
    std::shared_ptr<Interface> findInterfacePtr(const QUuid &itemId, const QUuid &elementId,
                                                const QUuid &interfaceId) const
    {
        const std::shared_ptr<VCDPropertyItem> item = findItem(itemId);
        const std::shared_ptr<VCDPropertyElement> element = item ? item->findElement(elementId) : nullptr;
        return element ? element->findInterfacePtr<Interface>(interfaceId) : nullptr;
    }

    void addItem(std::shared_ptr<VCDPropertyItem> added) { items.push_back(std::move(added)); }
    void removeItem(const QUuid &itemId);
    std::vector<std::shared_ptr<VCDPropertyItem>> &mutableItems() { return items; }

private:
    std::vector<std::shared_ptr<VCDPropertyItem>> items;
};

} // namespace CameraLib
