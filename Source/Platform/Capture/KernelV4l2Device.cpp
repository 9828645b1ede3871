/*
 * Forwards the V4L2 system calls unchanged and finds device nodes by reading directories. Video
 * nodes come from the names under /dev. A snapshot button is found by resolving the links under
 * /sys and looking for an input device below the same USB device as the camera. A lookup that
 * finds nothing gives an empty result instead of an error.
 */
#include "Platform/Capture/KernelV4l2Device.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Follows the symbolic links that /sys is built from; a path that does not resolve gives an empty
// string, which the callers take as no match.
std::string realPath(const std::string &path)
{
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved))
        return std::string();
    return resolved;
}

std::string parentFolder(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

} // namespace

std::vector<std::string> KernelV4l2Device::videoNodes()
{
    std::vector<std::pair<int, std::string>> nodes;
    if (DIR *dev = opendir("/dev")) {
        while (dirent *entry = readdir(dev)) {
            const std::string name = entry->d_name;
            // Takes names that start with "video" and have something behind it; the bare name has
            // length 5 and no number.
            if (name.rfind("video", 0) != 0 || name.size() == 5)
                continue;
            const std::string number = name.substr(5);
            // At most six digits, so atoi() cannot overflow.
            if (!std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })
                || number.size() > 6)
                continue;
            nodes.emplace_back(std::atoi(number.c_str()), "/dev/" + name);
        }
        closedir(dev);
    }
    // Sorting by the number first puts video2 before video10, which sorting by text would not.
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> paths;
    for (const auto &node : nodes)
        paths.push_back(node.second);
    return paths;
}

std::string KernelV4l2Device::stillButtonNode(const std::string &videoPath)
{
    const size_t slash = videoPath.rfind('/');
    const std::string node = slash == std::string::npos ? videoPath : videoPath.substr(slash + 1);
    // .../usbN/N-M/N-M:1.0 (the interface); its parent is the USB device.
    const std::string interfaceFolder = realPath("/sys/class/video4linux/" + node + "/device");
    // Only a USB interface ("1-1:1.0") has a USB device above it that owns the button.
    const size_t nameStart = interfaceFolder.rfind('/');
    // The colon is looked for in the last path component only, since folders further up can
    // contain one too. An unresolved path is empty and ends here as well.
    if (nameStart == std::string::npos || interfaceFolder.find(':', nameStart) == std::string::npos)
        return std::string();
    const std::string usbDevice = parentFolder(interfaceFolder);
    if (usbDevice.empty())
        return std::string();
    std::string found;
    if (DIR *inputs = opendir("/sys/class/input")) {
        while (dirent *entry = readdir(inputs)) {
            const std::string name = entry->d_name;
            if (name.rfind("event", 0) != 0)
                continue;
            const std::string device = realPath("/sys/class/input/" + name + "/device");
            // The slash closes the folder name: without it a camera at 1-1 would also match a
            // button at 1-10. The first match in directory order wins.
            if (device.rfind(usbDevice + "/", 0) == 0) {
                found = "/dev/input/" + name;
                break;
            }
        }
        closedir(inputs);
    }
    return found;
}

int KernelV4l2Device::open(const std::string &path, int flags)
{
    // The leading :: reaches the system call; without it the method would find its own name. As in
    // the wrappers below, failures come back as the call reports them, with errno left for the
    // caller.
    return ::open(path.c_str(), flags);
}

int KernelV4l2Device::close(int fd)
{
    return ::close(fd);
}

int KernelV4l2Device::ioctl(int fd, unsigned long request, void *argument)
{
    return ::ioctl(fd, request, argument);
}

void *KernelV4l2Device::mmap(size_t length, int protection, int flags, int fd, off_t offset)
{
    return ::mmap(nullptr, length, protection, flags, fd, offset);
}

int KernelV4l2Device::munmap(void *start, size_t length)
{
    return ::munmap(start, length);
}

int KernelV4l2Device::poll(pollfd *fds, nfds_t count, int timeoutMs)
{
    return ::poll(fds, count, timeoutMs);
}

ssize_t KernelV4l2Device::read(int fd, void *buffer, size_t size)
{
    return ::read(fd, buffer, size);
}
