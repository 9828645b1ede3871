#pragma once

#include "Camera/SerialAccess.h"

#include <memory>
#include <vector>

class ISerialLink;

// A port opened with a set of line settings and closed again; the drivers use it for
// the sweep that opens every candidate port once before the camera port is opened.
class SerialPort
{
public:
    // clearQueuesOnClose: the VISCA driver also discards both queues when closing.
    SerialPort(int defaultBaudRate, bool clearQueuesOnClose, SerialAccess access = {});
    ~SerialPort();

    // 0 on success, 1 on failure (the port is then closed).
    int open(int portNumber);
    // 0 when the port was closed, 1 when it was not open.
    int close();

    bool isOpen() const { return opened; }
    int portNumber() const { return port; }

    // Opens each port of the list with these settings, waits 50 ms, closes them all and
    // waits 50 ms more; both waits also happen for an empty list.
    static void sweepPorts(const std::vector<int> &ports, int baudRate, bool clearQueuesOnClose,
                           const SerialAccess &access);

    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

private:
    int port = 0;
    int baudRate;
    int dataBits = 8;
    int stopBitCode = 1;   // 1 one stop bit, 0 one and a half, 2 two
    int parityCode = 0;    // 0 none, 1 odd, other even
    std::unique_ptr<ISerialLink> handle;
    bool opened = false;
    bool clearQueuesOnClose;
    SerialAccess access;
};
