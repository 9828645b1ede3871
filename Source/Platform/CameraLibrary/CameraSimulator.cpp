/*
 * Builds the property trees of simulated cameras and keeps the state behind them. buildTree() lets
 * a builder create items, elements and interfaces whose callbacks lead back into the one
 * simulator, where values are kept per device name. Queued tree changes are replayed on each
 * build, whereas values and refused interfaces are looked up at call time and so reach trees that
 * already exist. One non-recursive mutex guards all this state: the callbacks take it themselves,
 * but the builder writes defaults without locking, so its caller must hold it.
 */
#include "Platform/CameraLibrary/CameraSimulator.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Platform/Capture/SyntheticDeviceList.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>

namespace CameraLib {

namespace {

// The fallback stands in for a missing key only; a key that is present with empty text returns
// that empty text.
std::string keyOf(const SyntheticDevice &description, const std::string &key, const std::string &fallback)
{
    const auto found = description.otherKeys.find(key);
    return found == description.otherKeys.end() ? fallback : found->second;
}

// Empty parts are dropped: "1//0/" gives "1" and "0", and an empty text gives no parts. After a
// trailing slash start equals the size, the search finds nothing and the loop ends.
std::vector<std::string> splitSlashes(const std::string &text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t slash = text.find('/', start);
        const size_t end = slash == std::string::npos ? text.size() : slash;
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

} // namespace

// Builds one simulated tree; every interface reads and writes the simulator's values.
class SimulatedTreeBuilder
{
public:
    // A copy of 0 marks the camera's own tree; buildTree() passes higher numbers for duplicates,
    // and write() puts the number in its record.
    SimulatedTreeBuilder(CameraSimulator &simulator, std::string device, bool full, int copy = 0)
        : simulator(simulator), device(std::move(device)), full(full), copy(copy)
    {
    }

    std::shared_ptr<VCDPropertyItems> tree = std::make_shared<VCDPropertyItems>();

    // Calls must go item, element, interface. This leaves currentElement at the previous item's
    // element, so an interface added before the next element() would land there, under a key that
    // mixes both items.
    void item(const QUuid &id, const char *name)
    {
        current = std::make_shared<VCDPropertyItem>(id, name);
        tree->addItem(current);
    }
    void element(const QUuid &id, const char *name)
    {
        currentElement = std::make_shared<VCDPropertyElement>(id, name);
        current->addElement(currentElement);
    }
    void range(long minimum, long maximum, long delta, long defaultValue)
    {
        const Key key = keyFor(Vcd::interfaceRange);
        noteDefault(key, QVariant(qlonglong(defaultValue)));
        RangeAccess access;
        access.minimum = minimum;
        access.maximum = maximum;
        access.delta = delta;
        access.defaultValue = defaultValue;
        // The callbacks outlive the builder, so they capture the simulator's address and copies of
        // key and default, never the builder itself. The same holds for the other interfaces
        // below.
        CameraSimulator *target = &simulator;
        access.read = [target, key, defaultValue] { return long(target->read(key, qlonglong(defaultValue)).toLongLong()); };
        access.write = [target, key](long value) { target->write(key, qlonglong(value)); };
        currentElement->addInterface(std::make_shared<VCDRangeProperty>(access));
    }
    void absolute(double minimum, double maximum, double defaultValue)
    {
        const Key key = keyFor(Vcd::interfaceAbsoluteValue);
        noteDefault(key, defaultValue);
        AbsoluteAccess access;
        access.minimum = minimum;
        access.maximum = maximum;
        access.defaultValue = defaultValue;
        CameraSimulator *target = &simulator;
        access.read = [target, key, defaultValue] { return target->read(key, defaultValue).toDouble(); };
        access.write = [target, key](double value) { target->write(key, value); };
        currentElement->addInterface(std::make_shared<VCDAbsoluteValueProperty>(access));
    }
    void onOff(bool defaultValue)
    {
        const Key key = keyFor(Vcd::interfaceSwitch);
        noteDefault(key, defaultValue);
        SwitchAccess access;
        CameraSimulator *target = &simulator;
        access.read = [target, key, defaultValue] { return target->read(key, defaultValue).toBool(); };
        access.write = [target, key](bool on) { target->write(key, on); };
        currentElement->addInterface(std::make_shared<VCDSwitchProperty>(access));
    }
    // Notes no default, so value() has nothing to return for a button until a press has stored
    // true. Repeated presses keep the value at true but each adds a record.
    void button()
    {
        const Key key = keyFor(Vcd::interfaceButton);
        CameraSimulator *target = &simulator;
        currentElement->addInterface(std::make_shared<VCDButtonProperty>([target, key] {
            target->failIfAsked(key);
            target->write(key, QVariant(true));
        }));
    }
    // The selection is kept as its text, not as an index into strings, so a recorded write holds
    // for example "Temperature".
    void mapStrings(std::vector<std::string> strings, const std::string &defaultValue)
    {
        const Key key = keyFor(Vcd::interfaceMapStrings);
        noteDefault(key, QString::fromStdString(defaultValue));
        MapStringsAccess access;
        access.strings = std::move(strings);
        CameraSimulator *target = &simulator;
        access.read = [target, key, defaultValue] {
            return target->read(key, QString::fromStdString(defaultValue)).toString().toStdString();
        };
        access.write = [target, key](const std::string &text) { target->write(key, QString::fromStdString(text)); };
        currentElement->addInterface(std::make_shared<VCDMapStringsProperty>(access));
    }
    // A press goes to pressGpioRead(), which counts it and steps the button sequence; unlike
    // button(), it leaves no entry among the recorded writes.
    void gpioRead()
    {
        CameraSimulator *target = &simulator;
        const std::string name = device;
        const Key key = keyFor(Vcd::interfaceButton);
        currentElement->addInterface(std::make_shared<VCDButtonProperty>([target, key, name] {
            target->failIfAsked(key);
            target->pressGpioRead(name);
        }));
    }
    // Reads the device's latched input rather than the value map, and sets no write callback. The
    // failure check is made here because gpioInput() does not make it.
    void gpioValue()
    {
        CameraSimulator *target = &simulator;
        const std::string name = device;
        const Key key = keyFor(Vcd::interfaceRange);
        RangeAccess access;
        access.minimum = 0;
        access.maximum = 1;
        access.read = [target, key, name] {
            target->failIfAsked(key);
            return target->gpioInput(name);
        };
        currentElement->addInterface(std::make_shared<VCDRangeProperty>(access));
    }

    void build(const std::string &gpio)
    {
        item(Vcd::itemBrightness, "Brightness");
        valueRange(-64, 64, 0);
        item(Vcd::itemContrast, "Contrast");
        valueRange(0, 100, 50);
        item(Vcd::itemHue, "Hue");
        valueRange(-180, 180, 0);
        autoSwitch(false);
        item(Vcd::itemSaturation, "Saturation");
        valueRange(0, 200, 64);
        item(Vcd::itemSharpness, "Sharpness");
        valueRange(0, 14, 2);
        item(Vcd::itemGamma, "Gamma");
        valueRange(1, 500, 100);
        buildWhiteBalance();
        item(Vcd::itemGain, "Gain");
        valueRange(0, 480, 0);
        autoSwitch(false);
        buildExposure();
        // The flag also adds elements inside white balance and exposure, so a tree built without
        // it still has both items, just with fewer elements.
        if (full) {
            item(Vcd::itemToneMapping, "Tone Mapping");
            element(Vcd::elementValue, "Enable");
            onOff(false);
            element(Vcd::elementIntensity, "Intensity");
            absolute(0.0, 1.0, 0.5);
            element(Vcd::elementGlobalBrightness, "Global Brightness Factor");
            absolute(0.0, 1.0, 0.0);
            item(Vcd::itemHighlightReduction, "Highlight Reduction");
            element(Vcd::elementValue, "Enable");
            onOff(false);
            item(Vcd::itemDenoise, "Denoise");
            valueRange(0, 15, 0);
            item(Vcd::itemColorEnhancement, "Color Enhancement");
            element(Vcd::elementValue, "Enable");
            onOff(false);
        }
        buildGpio(gpio);
    }

private:
    using Key = CameraSimulator::Key;

    Key keyFor(const QUuid &interfaceId) const
    {
        return Key(device, current->getItemID(), currentElement->getElementID(), interfaceId, copy);
    }
    // Takes the key by value because it zeroes the copy number: value() looks defaults up under
    // copy 0, and a duplicate then notes its default in the same place. The simulator's lock must
    // already be held; locking here would deadlock with buildTree().
    void noteDefault(Key key, const QVariant &value)
    {
        std::get<4>(key) = 0;
        simulator.defaults[key] = value;
    }
    void valueRange(long minimum, long maximum, long defaultValue)
    {
        element(Vcd::elementValue, "Value");
        range(minimum, maximum, 1, defaultValue);
    }
    void autoSwitch(bool defaultValue)
    {
        element(Vcd::elementAuto, "Auto");
        onOff(defaultValue);
    }
    // The elements are independent: pressing One Push or choosing a mode stores only that
    // element's own value and moves neither the colour values nor the temperature.
    void buildWhiteBalance()
    {
        item(Vcd::itemWhiteBalance, "WhiteBalance");
        autoSwitch(true);
        element(Vcd::elementOnePush, "One Push");
        button();
        element(Vcd::elementWhiteBalanceRed, "White Balance Red");
        range(0, 255, 1, 64);
        if (full) {
            element(Vcd::elementWhiteBalanceGreen, "White Balance Green");
            range(0, 255, 1, 64);
        }
        element(Vcd::elementWhiteBalanceBlue, "White Balance Blue");
        range(0, 255, 1, 83);
        element(Vcd::elementWhiteBalanceMode, "WhiteBalance Mode");
        mapStrings({"Gray World", "Temperature"}, "Gray World");
        element(Vcd::elementWhiteBalanceTemperature, "Temperature");
        range(2500, 10000, 10, 6500);
    }
    void buildExposure()
    {
        item(Vcd::itemExposure, "Exposure");
        element(Vcd::elementValue, "Value");
        absolute(0.0001, 30.0, 0.0333);
        autoSwitch(true);
        if (full) {
            element(Vcd::elementAutoReference, "Auto Reference");
            range(0, 255, 1, 128);
            element(Vcd::elementAutoMaxValue, "Auto Max Value");
            absolute(0.0001, 30.0, 0.1);
            element(Vcd::elementAutoMaximum, "Auto Max Value Auto");
            onOff(true);
        }
    }
    // "in+read" gives all four elements, "in" only GPIO In and "read" only GPIO Read. Any other
    // text, such as "none", adds no GPIO item.
    void buildGpio(const std::string &gpio)
    {
        const bool in = gpio == "in+read" || gpio == "in";
        const bool read = gpio == "in+read" || gpio == "read";
        if (!in && !read)
            return;
        item(Vcd::itemGpio, "GPIO");
        if (in) {
            element(Vcd::elementGpioIn, "GPIO In");
            gpioValue();
        }
        if (in && read) {
            element(Vcd::elementGpioOut, "GPIO Out");
            // An ordinary stored value: writing it does not change the latched input that GPIO In
            // reports.
            range(0, 1, 1, 0);
            element(Vcd::elementGpioWrite, "GPIO Write");
            button();
        }
        if (read) {
            element(Vcd::elementGpioRead, "GPIO Read");
            gpioRead();
            // Cameras answer a read of this element with the latched input as well.
            gpioValue();
        }
    }

    CameraSimulator &simulator;
    std::string device;
    bool full;
    int copy;
    std::shared_ptr<VCDPropertyItem> current;
    std::shared_ptr<VCDPropertyElement> currentElement;
};

CameraSimulator &CameraSimulator::instance()
{
    static CameraSimulator simulator;
    return simulator;
}

// Trees built earlier keep working and read their defaults again, as their callbacks carry them.
// The button sequences are gone too, so until the next buildTree() a GPIO Read press is only
// counted.
void CameraSimulator::reset()
{
    std::lock_guard<std::mutex> guard(lock);
    devices.clear();
    defaults.clear();
}

std::vector<CameraSimulator::Write> CameraSimulator::writes(const std::string &device) const
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = devices.find(device);
    return found == devices.end() ? std::vector<Write>() : found->second.writes;
}

void CameraSimulator::clearWrites(const std::string &device)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].writes.clear();
}

// A stored value wins over the noted default, and both are kept under copy 0. Nothing is created
// for an unknown device, and a refused interface can still be inspected here.
QVariant CameraSimulator::value(const std::string &device, const QUuid &item, const QUuid &element,
                                const QUuid &interfaceId) const
{
    std::lock_guard<std::mutex> guard(lock);
    const Key key(device, item, element, interfaceId, 0);
    const auto state = devices.find(device);
    if (state != devices.end()) {
        const auto found = state->second.values.find(key);
        if (found != state->second.values.end())
            return found->second;
    }
    const auto fallback = defaults.find(key);
    return fallback == defaults.end() ? QVariant() : fallback->second;
}

// Stored under copy 0, the key that read() uses for the item and its duplicates alike, so they all
// see the new value.
void CameraSimulator::setValue(const std::string &device, const QUuid &item, const QUuid &element,
                               const QUuid &interfaceId, const QVariant &value)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].values[Key(device, item, element, interfaceId, 0)] = value;
}

int CameraSimulator::gpioReads(const std::string &device) const
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = devices.find(device);
    return found == devices.end() ? 0 : found->second.gpioReads;
}

// This and the four calls below only queue a change. Whether the item exists is checked in
// buildTree(), which skips a change whose item is not in the tree at that point.
void CameraSimulator::removeItem(const std::string &device, const QUuid &item)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].changes.push_back({Change::RemoveItem, item, QUuid(), std::string()});
}

void CameraSimulator::renameItem(const std::string &device, const QUuid &item, const std::string &name)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].changes.push_back({Change::RenameItem, item, QUuid(), name});
}

void CameraSimulator::duplicateItem(const std::string &device, const QUuid &item)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].changes.push_back({Change::DuplicateItem, item, QUuid(), std::string()});
}

void CameraSimulator::removeElement(const std::string &device, const QUuid &item, const QUuid &element)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].changes.push_back({Change::RemoveElement, item, element, std::string()});
}

void CameraSimulator::renameElement(const std::string &device, const QUuid &item, const QUuid &element,
                                    const std::string &name)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].changes.push_back({Change::RenameElement, item, element, name});
}

// The path carries no copy number, so duplicates of the item refuse the call together with the
// original.
void CameraSimulator::failInterface(const std::string &device, const QUuid &item, const QUuid &element,
                                    const QUuid &interfaceId)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].failing.insert(Path(item, element, interfaceId));
}

void CameraSimulator::setDeviceValid(const std::string &device, bool valid)
{
    std::lock_guard<std::mutex> guard(lock);
    devices[device].valid = valid;
}

// A device the simulator has no state for counts as valid.
bool CameraSimulator::isDeviceValid(const std::string &device) const
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = devices.find(device);
    return found == devices.end() || found->second.valid;
}

QVariant CameraSimulator::read(const Key &key, const QVariant &fallback)
{
    // Must come before the guard: failIfAsked() locks the same mutex, which a thread cannot take
    // twice. write() follows the same order, so a refused write is neither stored nor recorded.
    failIfAsked(key);
    std::lock_guard<std::mutex> guard(lock);
    const DeviceState &state = devices[std::get<0>(key)];
    Key shared = key;
    std::get<4>(shared) = 0;
    const auto found = state.values.find(shared);
    return found == state.values.end() ? fallback : found->second;
}

void CameraSimulator::write(const Key &key, const QVariant &value)
{
    failIfAsked(key);
    std::lock_guard<std::mutex> guard(lock);
    DeviceState &state = devices[std::get<0>(key)];
    // Duplicates are cameras' own copies: they share the value, the record tells them apart.
    Key shared = key;
    std::get<4>(shared) = 0;
    state.values[shared] = value;
    state.writes.push_back({std::get<1>(key), std::get<2>(key), std::get<3>(key), value, std::get<4>(key)});
}

void CameraSimulator::failIfAsked(const Key &key)
{
    std::lock_guard<std::mutex> guard(lock);
    const DeviceState &state = devices[std::get<0>(key)];
    if (state.failing.count(Path(std::get<1>(key), std::get<2>(key), std::get<3>(key))))
        throw Error(EIO, "the simulated camera refuses the call");
}

// Each press moves one step along the sequence and then stays on the last entry: "1/0" latches 1,
// then 0, then 0 again. Failing and hanging presses are counted and use up their step as well, but
// leave the latched input as it was.
void CameraSimulator::pressGpioRead(const std::string &device)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        DeviceState &state = devices[device];
        ++state.gpioReads;
        if (state.buttonSequence.empty())
            return;
        // The size is at least 1 after the check above, so the subtraction cannot wrap. With two
        // entries and buttonIndex at 2, the index is held at 1.
        const size_t index = std::min(state.buttonIndex, state.buttonSequence.size() - 1);
        if (state.buttonIndex < state.buttonSequence.size())
            ++state.buttonIndex;
        const std::string &next = state.buttonSequence[index];
        if (next == "x")
            throw Error(EIO, "GPIO read failed");
        if (next != "hang") {
            state.latchedInput = std::atol(next.c_str());
            return;
        }
    }
    // Reached only by "hang", after the block has released the lock; waiting inside it would block
    // every other call that needs the simulator's state.
    neverReturn();
}

// A camera that stopped answering: the call waits for ever, holding nothing of the simulator.
// What it waits on is never destroyed, as the caller outlives every object of the program.
void CameraSimulator::neverReturn()
{
    static auto *const stuck = new std::pair<std::mutex, std::condition_variable>;
    std::unique_lock<std::mutex> wait(stuck->first);
    // The predicate is never true, so even a spurious wake-up goes back to waiting. The wait
    // releases the mutex, which lets several callers hang here at once.
    stuck->second.wait(wait, [] { return false; });
}

long CameraSimulator::gpioInput(const std::string &device)
{
    std::lock_guard<std::mutex> guard(lock);
    return devices[device].latchedInput;
}

// Works in separate locked steps, since the mutex is not recursive. The button sequence restarts
// and the latched input returns to 0 even when the tree is to be empty, while stored values and
// the count of presses carry over from earlier opens.
std::shared_ptr<VCDPropertyItems> CameraSimulator::buildTree(const SyntheticDevice &description)
{
    const std::string vcd = keyOf(description, "vcd", "full");
    const std::string gpio = keyOf(description, "gpio", "in+read");
    {
        std::lock_guard<std::mutex> guard(lock);
        DeviceState &state = devices[description.name];
        state.buttonSequence = splitSlashes(keyOf(description, "button", "0"));
        state.buttonIndex = 0;
        state.latchedInput = 0;
    }
    if (vcd == "none")
        return std::make_shared<VCDPropertyItems>();

    // Any text other than "none" and "uvc" gives the full tree.
    const bool full = vcd != "uvc";
    std::vector<Change> changes;
    std::shared_ptr<VCDPropertyItems> tree;
    {
        std::lock_guard<std::mutex> guard(lock);
        // The list is copied under the lock so that it can be replayed below without holding it,
        // while other threads may queue more changes for later trees.
        changes = devices[description.name].changes;
        SimulatedTreeBuilder builder(*this, description.name, full);
        builder.build(gpio);
        tree = builder.tree;
    }
    int copies = 0;
    // Changes apply in the order they were queued, each to the result of those before. Removing an
    // item therefore makes later changes to it no-ops, unless a duplicate with the same ID
    // remains.
    for (const Change &change : changes) {
        std::vector<std::shared_ptr<VCDPropertyItem>> &items = tree->mutableItems();
        // The search is repeated for each change because erasing or inserting invalidates
        // iterators. It finds the first item with the ID, which is the original as long as that
        // has not been removed, since duplicates are inserted behind it.
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const auto &candidate) { return candidate->getItemID() == change.item; });
        if (item == items.end())
            continue;
        switch (change.kind) {
        case Change::RemoveItem:
            items.erase(item);
            break;
        case Change::RenameItem:
            (*item)->setName(change.name);
            break;
        case Change::DuplicateItem: {
            // Needed because building the copy notes defaults again. The copy grows in a tree of
            // its own, so the iterator into this one stays valid until the insert.
            std::lock_guard<std::mutex> guard(lock);
            SimulatedTreeBuilder copyBuilder(*this, description.name, full, ++copies);
            copyBuilder.build(gpio);
            if (std::shared_ptr<VCDPropertyItem> duplicate = copyBuilder.tree->findItem(change.item)) {
                // Only the name is taken from the item found, so a rename queued before the
                // duplication shows on both, and one queued after it changes just the first. The
                // elements come fresh from the builder.
                duplicate->setName((*item)->getName());
                items.insert(item + 1, duplicate);
            }
            break;
        }
        case Change::RemoveElement:
            (*item)->removeElement(change.element);
            break;
        case Change::RenameElement:
            if (std::shared_ptr<VCDPropertyElement> element = (*item)->findElement(change.element))
                element->setName(change.name);
            break;
        }
    }
    return tree;
}

} // namespace CameraLib
