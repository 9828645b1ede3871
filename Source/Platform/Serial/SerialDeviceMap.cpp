/*
 * Keeps one process-wide table of port numbers and device paths behind a mutex, and falls back to
 * a path computed from the number when the table has no entry.
 */
#include "Platform/Serial/SerialDeviceMap.h"

#include <map>
#include <mutex>

namespace {

struct Entries
{
    std::mutex mutex;
    std::map<int, QString> paths;
};

Entries &entries()
{
    // Built on the first call, so a registration during static initialization also finds a
    // finished table.
    static Entries registered;
    return registered;
}

} // namespace

void SerialDeviceMap::registerPort(int portNumber, const QString &devicePath)
{
    Entries &map = entries();
    std::lock_guard<std::mutex> lock(map.mutex);
    map.paths[portNumber] = devicePath;
}

void SerialDeviceMap::unregisterPort(int portNumber)
{
    Entries &map = entries();
    std::lock_guard<std::mutex> lock(map.mutex);
    map.paths.erase(portNumber);
}

void SerialDeviceMap::clear()
{
    Entries &map = entries();
    std::lock_guard<std::mutex> lock(map.mutex);
    map.paths.clear();
}

// Returns a copy, so the path stays valid after the lock is gone. Unregistered, 3 gives
// /dev/ttyUSB2 and 102 gives /dev/ttyACM1.
QString SerialDeviceMap::devicePath(int portNumber)
{
    Entries &map = entries();
    std::lock_guard<std::mutex> lock(map.mutex);
    const auto found = map.paths.find(portNumber);
    if (found != map.paths.end())
        return found->second;
    // COM1 to COM100 are the usb-serial converters, COM101 on the CDC-ACM adapters.
    if (portNumber > 100)
        return QStringLiteral("/dev/ttyACM") + QString::number(portNumber - 101);
    return QStringLiteral("/dev/ttyUSB") + QString::number(portNumber - 1);
}
