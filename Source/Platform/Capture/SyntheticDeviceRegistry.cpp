/*
 * Holds what happened to each synthetic device, keyed by its position in the variable. Positions
 * mean something for one text only, so stateKey remembers which text the maps belong to. Listings
 * and statistics() read the environment and move the state on to a new text through
 * followVariable; calls from the devices bring the text they were made from and have no effect
 * once it differs from stateKey. One mutex guards stateKey and the three maps, and the two private
 * helpers expect it to be held.
 */
#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <cstdlib>

// The local static is built on first use, and the language makes that safe when several threads
// arrive at once.
SyntheticDeviceRegistry &SyntheticDeviceRegistry::instance()
{
    static SyntheticDeviceRegistry registry;
    return registry;
}

std::string SyntheticDeviceRegistry::variableText()
{
    // getenv returns null for an unset variable, and a std::string must not be built from null;
    // unset and empty therefore look the same to callers.
    const char *text = std::getenv(variableName);
    return text ? std::string(text) : std::string();
}

// All three maps are dropped together, or a new device would inherit the counters, controls or
// gone mark of the old one at its position. Changing the text and back again also starts afresh if
// the change was seen in between.
void SyntheticDeviceRegistry::followVariable(const std::string &text)
{
    if (text == stateKey)
        return;
    stateKey = text;
    deviceStatistics.clear();
    goneDevices.clear();
    controlValues.clear();
}

std::vector<SyntheticDevice> SyntheticDeviceRegistry::availableDevices(
    std::vector<SyntheticDeviceList::Problem> *problems)
{
    // One copy of the text serves both the parsing and followVariable, so the list and the state
    // cannot come from different values. Parsing is done before the lock is taken, so devices
    // reporting frames don't wait for it.
    const std::string text = variableText();
    const SyntheticDeviceList list = SyntheticDeviceList::parse(text);
    if (problems)
        *problems = list.problems();
    std::lock_guard<std::mutex> lock(mutex);
    followVariable(text);
    std::vector<SyntheticDevice> devices;
    for (const SyntheticDevice &description : list.devices()) {
        if (goneDevices.count(description.position) == 0)
            devices.push_back(description);
    }
    return devices;
}

// Must not hold the mutex, because availableDevices locks it and std::mutex is not recursive. If
// the first device of a name is gone, the next one with that name is found.
std::optional<SyntheticDevice> SyntheticDeviceRegistry::findByName(const std::string &name)
{
    for (const SyntheticDevice &description : availableDevices()) {
        if (description.name == name)
            return description;
    }
    return std::nullopt;
}

SyntheticDeviceRegistry::Statistics SyntheticDeviceRegistry::statistics(int position)
{
    std::lock_guard<std::mutex> lock(mutex);
    followVariable(variableText());
    // Looks up without inserting; a device that has reported nothing yields zeroed statistics.
    const auto found = deviceStatistics.find(position);
    return found == deviceStatistics.end() ? Statistics() : found->second;
}

void SyntheticDeviceRegistry::resetStatistics()
{
    std::lock_guard<std::mutex> lock(mutex);
    // Only the counters go: gone devices stay gone and control values are kept.
    deviceStatistics.clear();
}

// The pointer is valid only while the caller holds the mutex, since a later listing may clear the
// map.
SyntheticDeviceRegistry::Statistics *SyntheticDeviceRegistry::statisticsFor(const std::string &variableKey,
                                                                            int position)
{
    // Streaming threads never read the environment; the key was taken by a listing.
    if (variableKey != stateKey)
        return nullptr;
    // The first report for a position creates its zeroed entry.
    return &deviceStatistics[position];
}

// Restarts the per-set-up count while the total runs on: set-ups of 30 and then 10 frames end with
// setUps 2, frames 40 and framesThisSetUp 10.
void SyntheticDeviceRegistry::noteSetUp(const std::string &variableKey, int position)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (Statistics *statistics = statisticsFor(variableKey, position)) {
        ++statistics->setUps;
        statistics->framesThisSetUp = 0;
    }
}

void SyntheticDeviceRegistry::noteFrame(const std::string &variableKey, int position)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (Statistics *statistics = statisticsFor(variableKey, position)) {
        ++statistics->frames;
        ++statistics->framesThisSetUp;
    }
}

void SyntheticDeviceRegistry::notePress(const std::string &variableKey, int position)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (Statistics *statistics = statisticsFor(variableKey, position))
        ++statistics->presses;
}

void SyntheticDeviceRegistry::noteInput(const std::string &variableKey, int position, const std::string &input)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (Statistics *statistics = statisticsFor(variableKey, position))
        statistics->selectedInput = input;
}

void SyntheticDeviceRegistry::noteFrameTime(const std::string &variableKey, int position, int frameTime100ns)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (Statistics *statistics = statisticsFor(variableKey, position))
        statistics->frameTime100ns = frameTime100ns;
}

void SyntheticDeviceRegistry::markGone(const std::string &variableKey, int position)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Without this check, a stream still open from an earlier text would hide the new device at
    // the same position.
    if (variableKey == stateKey)
        goneDevices.insert(position);
}

void SyntheticDeviceRegistry::noteStandard(const std::string &variableKey, int position, uint64_t standard)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (Statistics *statistics = statisticsFor(variableKey, position))
        statistics->standard = standard;
}

// On false, value is left untouched, so a caller may put its default there first.
bool SyntheticDeviceRegistry::controlValue(const std::string &variableKey, int position, uint32_t id,
                                           int32_t &value)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (variableKey != stateKey)
        return false;
    const auto device = controlValues.find(position);
    if (device == controlValues.end())
        return false;
    const auto control = device->second.find(id);
    if (control == device->second.end())
        return false;
    value = control->second;
    return true;
}

void SyntheticDeviceRegistry::setControlValue(const std::string &variableKey, int position, uint32_t id,
                                              int32_t value)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Stored by position and not by stream, so a value outlives the set-up that wrote it.
    if (variableKey == stateKey)
        controlValues[position][id] = value;
}
