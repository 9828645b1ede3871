#include "Camera/CameraLink.h"

#include "App/Logger.h"
#include "Platform/Serial/SerialDeviceMap.h"

#include <cstring>

namespace {

constexpr int writeAttempts = 3;

} // namespace

CameraLink::CameraLink(SerialAccess access) : serialAccess(std::move(access))
{
}

CameraLink::~CameraLink()
{
    if (handle)
        handle->close();
}

void CameraLink::setAbortFlag(const std::atomic_bool *flag)
{
    serialAccess.abortFlag = flag;
    if (handle)
        handle->setAbortFlag(flag);
}

bool CameraLink::open(int portNumber, int baudRate)
{
    if (handle)
        closeClearingQueues();
    received = -1;
    std::unique_ptr<ISerialLink> link = serialAccess.makeLink();
    const QString path = SerialDeviceMap::devicePath(portNumber);
    if (!link || !link->open(path)) {
        Logger::getInstance().Log(link ? link->errorString() : QStringLiteral("No serial link for ") + path,
                                  "CameraLink::open", __LINE__);
        return false;
    }
    // The queue sizes, time-out read-back and event mask of a COM port have nothing to
    // set on a tty; the line settings follow the camera protocols.
    SerialLineSettings settings;
    settings.baudRate = baudRate;
    if (!link->configure(settings))
        Logger::getInstance().Log(link->errorString(), "CameraLink::open", __LINE__);

    link->setTimeouts(probing ? probeTimeouts() : cameraTimeouts());

    handle = std::move(link);
    received = 0;
    sourceAddress = 0;
    serialAccess.wait(20);
    broadcast = 0;
    return true;
}

SerialTimeouts CameraLink::cameraTimeouts()
{
    SerialTimeouts timeouts;
    timeouts.readInterval = 100;
    timeouts.readMultiplier = 50;
    timeouts.readConstant = 1000;
    timeouts.writeMultiplier = 500;
    timeouts.writeConstant = 1000;
    return timeouts;
}

SerialTimeouts CameraLink::probeTimeouts()
{
    SerialTimeouts timeouts = cameraTimeouts();
    timeouts.readMultiplier = 2;
    timeouts.readConstant = 200;
    return timeouts;
}

void CameraLink::setProbing(bool on)
{
    if (probing == on)
        return;
    probing = on;
    if (handle)
        handle->setTimeouts(on ? probeTimeouts() : cameraTimeouts());
}

bool CameraLink::isOpen() const
{
    return handle != nullptr;
}

bool CameraLink::writePacket(const unsigned char *data, int size, WriteRule rule)
{
    if (!handle)
        return false;
    int written = -1;
    for (int attempt = 0; attempt < writeAttempts; ++attempt) {
        if (attempt > 0)
            handle->clearErrors();
        written = handle->write(data, size);
        if (written >= 0)
            break;
    }
    if (rule == WriteRule::CallSucceeded)
        return written >= 0;
    return written >= size;
}

int CameraLink::read(unsigned char *buffer, int size)
{
    if (!handle)
        return -1;
    const int count = handle->read(buffer, size);
    if (count > 0)
        received += count;
    return count;
}

int CameraLink::readQueued(unsigned char *buffer, int size)
{
    if (!handle)
        return -1;
    SerialTimeouts atOnce = probing ? probeTimeouts() : cameraTimeouts();
    atOnce.readInterval = SerialTimeouts::returnAtOnce;
    atOnce.readMultiplier = 0;
    atOnce.readConstant = 0;
    handle->setTimeouts(atOnce);
    const int count = read(buffer, size);
    handle->setTimeouts(probing ? probeTimeouts() : cameraTimeouts());
    return count;
}

int CameraLink::readFor(unsigned char *buffer, int size, int ms)
{
    if (!handle)
        return -1;
    SerialTimeouts window = probing ? probeTimeouts() : cameraTimeouts();
    window.readInterval = 10;
    window.readMultiplier = 0;
    window.readConstant = ms;
    handle->setTimeouts(window);
    const int count = read(buffer, size);
    handle->setTimeouts(probing ? probeTimeouts() : cameraTimeouts());
    return count;
}

int CameraLink::byteWaitMs() const
{
    const SerialTimeouts timeouts = probing ? probeTimeouts() : cameraTimeouts();
    return timeouts.readConstant + timeouts.readMultiplier;
}

bool CameraLink::closeClearingQueues()
{
    if (!handle)
        return false;
    handle->clearQueues();
    handle->abortPendingIo();
    handle->close();
    handle.reset();
    return true;
}

void CameraLink::closeOnce()
{
    if (!handle)
        return;
    handle->abortPendingIo();
    handle->close();
    handle.reset();
}

void CameraLink::clearQueues()
{
    if (handle)
        handle->clearQueues();
}

void CameraLink::clearReply()
{
    std::memset(reply, 0, sizeof reply);
    replyLength = 0;
    replyType = 0;
}
