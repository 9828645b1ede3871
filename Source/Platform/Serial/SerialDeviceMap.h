#pragma once

#include <QString>

// Which device a port number COMn stands for: an entry registered by port discovery, a
// test or a tool, else /dev/ttyUSB<n-1> for COM1 to COM100 and /dev/ttyACM<n-101> above.
// Safe to use from any thread.
class SerialDeviceMap
{
public:
    static void registerPort(int portNumber, const QString &devicePath);
    static void unregisterPort(int portNumber);
    static void clear();

    static QString devicePath(int portNumber);
};
