#pragma once

#include "Platform/Capture/V4l2Device.h"

// The V4L2 calls as the kernel answers them, with the nodes found under /dev and the
// snapshot buttons under /sys.
class KernelV4l2Device : public V4l2Device
{
public:
    std::vector<std::string> videoNodes() override;
    std::string stillButtonNode(const std::string &videoPath) override;

    int open(const std::string &path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void *argument) override;
    void *mmap(size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void *start, size_t length) override;
    int poll(pollfd *fds, nfds_t count, int timeoutMs) override;
    ssize_t read(int fd, void *buffer, size_t size) override;
};
