/*
 * Keeps the process-wide V4l2Device under a lock, hands out shared ownership of it so that a
 * replaced device lives on while in use, and adds the retry loop around ioctl.
 */
#include "Platform/Capture/V4l2Device.h"

#include "Platform/Capture/KernelV4l2Device.h"

#include <cerrno>
#include <mutex>

namespace {

std::mutex installLock;

// Returns a reference to the shared slot, so callers hold installLock while they use it.
std::shared_ptr<V4l2Device> &installed()
{
    static std::shared_ptr<V4l2Device> device = std::make_shared<KernelV4l2Device>();
    return device;
}

} // namespace

std::shared_ptr<V4l2Device> V4l2Device::current()
{
    std::lock_guard<std::mutex> lock(installLock);
    return installed();
}

void V4l2Device::install(std::shared_ptr<V4l2Device> device)
{
    std::lock_guard<std::mutex> lock(installLock);
    installed() = device ? std::move(device) : std::make_shared<KernelV4l2Device>();
}

int V4l2Device::retryingIoctl(int fd, unsigned long request, void *argument)
{
    int result;
    do {
        result = ioctl(fd, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}
