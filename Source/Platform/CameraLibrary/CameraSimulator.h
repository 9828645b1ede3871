#pragma once

#include "Platform/CameraLibrary/VcdPropertyTree.h"

#include <QUuid>
#include <QVariant>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct SyntheticDevice;

namespace CameraLib {

// The property trees of simulated cameras (the synthetic capture devices opened through the
// camera layer), and the test API around them. Keys of a device's description:
//
//   vcd     full: every item of the camera; uvc: only what the V4L2 provider maps;
//           none: no items                                            default full
//   gpio    GPIO elements: in+read (with GPIO Out and Write), read, in, none
//                                                                     default in+read
//   button  the successive values that pressing GPIO Read latches into GPIO In, joined by
//           "/"; "x" makes that press fail; "hang" makes it never return (a camera
//           that stopped answering); the last value holds             default 0
//
// Values live here per device name, so they outlast a close and can be set before an open.
// Every write through a tree is recorded. Tree changes (removed, renamed or duplicated items
// and elements, failing interfaces) apply to trees built after the change.
class CameraSimulator
{
public:
    struct Write
    {
        QUuid item;
        QUuid element;
        QUuid interfaceId;
        QVariant value;
        int copy = 0;  // 0 for the item itself, 1 for its first duplicate, ...
    };

    static CameraSimulator &instance();

    // Forgets every value, write, change and count.
    void reset();

    std::vector<Write> writes(const std::string &device) const;
    void clearWrites(const std::string &device);
    // The current value (the default when never written); invalid when the tree has no such
    // interface.
    QVariant value(const std::string &device, const QUuid &item, const QUuid &element, const QUuid &interfaceId) const;
    // Sets a value as the camera itself would (not recorded).
    void setValue(const std::string &device, const QUuid &item, const QUuid &element, const QUuid &interfaceId,
                  const QVariant &value);
    // Presses of GPIO Read since the last reset.
    int gpioReads(const std::string &device) const;

    void removeItem(const std::string &device, const QUuid &item);
    void renameItem(const std::string &device, const QUuid &item, const std::string &name);
    void duplicateItem(const std::string &device, const QUuid &item);
    void removeElement(const std::string &device, const QUuid &item, const QUuid &element);
    void renameElement(const std::string &device, const QUuid &item, const QUuid &element, const std::string &name);
    // Every call on that interface throws CameraLib::Error (EIO).
    void failInterface(const std::string &device, const QUuid &item, const QUuid &element, const QUuid &interfaceId);
    void setDeviceValid(const std::string &device, bool valid);
    bool isDeviceValid(const std::string &device) const;

    // For the simulated camera: the tree for its description, and its button sequence reset.
    std::shared_ptr<VCDPropertyItems> buildTree(const SyntheticDevice &description);

private:
    using Key = std::tuple<std::string, QUuid, QUuid, QUuid, int>;
    using Path = std::tuple<QUuid, QUuid, QUuid>;

    struct Change
    {
        enum Kind { RemoveItem, RenameItem, DuplicateItem, RemoveElement, RenameElement };
        Kind kind;
        QUuid item;
        QUuid element;
        std::string name;
    };
    struct DeviceState
    {
        std::map<Key, QVariant> values;
        std::vector<Write> writes;
        std::vector<Change> changes;
        std::set<Path> failing;
        bool valid = true;
        std::vector<std::string> buttonSequence;
        size_t buttonIndex = 0;
        long latchedInput = 0;
        int gpioReads = 0;
    };

    CameraSimulator() = default;
    friend class SimulatedTreeBuilder;

    QVariant read(const Key &key, const QVariant &fallback);
    void write(const Key &key, const QVariant &value);
    void pressGpioRead(const std::string &device);
    static void neverReturn();
    long gpioInput(const std::string &device);
    void failIfAsked(const Key &key);

    mutable std::mutex lock;
    std::map<std::string, DeviceState> devices;
    // Defaults of every interface a tree was built with, for value().
    std::map<Key, QVariant> defaults;
};

} // namespace CameraLib
