/*
 * Opens a serial port with fixed line settings and closes it again, and can do so for a whole list
 * of ports. open builds and configures a link and keeps it only when every checked step succeeded;
 * close undoes this and also runs from the destructor. The sweep relies on that, closing its ports
 * by destroying the objects.
 */
#include "Camera/SerialPort.h"

#include "Platform/Serial/SerialDeviceMap.h"

#include <thread>

SerialPort::SerialPort(int defaultBaudRate, bool clearQueuesOnClose, SerialAccess access)
    : baudRate(defaultBaudRate), clearQueuesOnClose(clearQueuesOnClose), access(std::move(access))
{
}

SerialPort::~SerialPort()
{
    close();
}

int SerialPort::open(int portNumber)
{
    if (opened)
        close();
    // Stored before the attempt, so portNumber() names the last port tried even when opening
    // failed.
    port = portNumber;
    std::unique_ptr<ISerialLink> link = access.makeLink();
    if (!link || !link->open(SerialDeviceMap::devicePath(portNumber)))
        return 1;

    SerialLineSettings settings;
    settings.baudRate = baudRate;
    settings.dataBits = dataBits;
    settings.parity = parityCode == 0   ? SerialLineSettings::NoParity
                      : parityCode == 1 ? SerialLineSettings::OddParity
                                        : SerialLineSettings::EvenParity;
    settings.stopBits = stopBitCode == 2   ? SerialLineSettings::TwoStopBits
                        : stopBitCode == 0 ? SerialLineSettings::OneAndHalfStopBits
                                           : SerialLineSettings::OneStopBit;
    if (!link->configure(settings)) {
        link->close();
        return 1;
    }
    // Reads return at once with whatever is queued; writes never wait.
    SerialTimeouts immediate;
    immediate.readInterval = SerialTimeouts::returnAtOnce;
    link->setTimeouts(immediate);

    // Kept only now, so handle is set exactly while opened is true, which close() relies on.
    handle = std::move(link);
    opened = true;
    std::this_thread::yield();
    return 0;
}

int SerialPort::close()
{
    if (!opened)
        return 1;
    // Pending transfers are aborted before the queues are cleared and the link is closed.
    handle->abortPendingIo();
    if (clearQueuesOnClose)
        handle->clearQueues();
    handle->close();
    handle.reset();
    opened = false;
    return 0;
}

void SerialPort::sweepPorts(const std::vector<int> &ports, int baudRate, bool clearQueuesOnClose,
                            const SerialAccess &access)
{
    std::vector<std::unique_ptr<SerialPort>> held;
    for (int portNumber : ports) {
        if (access.aborted())
            break;
        auto candidate = std::make_unique<SerialPort>(baudRate, clearQueuesOnClose, access);
        // A port that fails to open is skipped. The others stay open together until held is
        // cleared.
        if (candidate->open(portNumber) == 0)
            held.push_back(std::move(candidate));
    }
    // Both results are ignored: an abort may shorten the waits, but the held ports are still
    // closed.
    access.wait(50);
    held.clear();
    access.wait(50);
}
