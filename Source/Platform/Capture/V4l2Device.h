#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/types.h>

// The calls the V4L2 layer makes on device nodes, as the kernel offers them: each returns
// what the system call returns and sets errno the same way. The kernel's is the one in
// use; a test installs an emulated driver in its place before opening any node.
class V4l2Device
{
public:
    virtual ~V4l2Device() = default;

    // The video nodes (/dev/videoN), in the order of their numbers.
    virtual std::vector<std::string> videoNodes() = 0;
    // The evdev node of the snapshot button of the USB device a video node belongs to;
    // empty when it has none.
    virtual std::string stillButtonNode(const std::string &videoPath) = 0;

    virtual int open(const std::string &path, int flags) = 0;
    virtual int close(int fd) = 0;
    virtual int ioctl(int fd, unsigned long request, void *argument) = 0;
    virtual void *mmap(size_t length, int protection, int flags, int fd, off_t offset) = 0;
    virtual int munmap(void *start, size_t length) = 0;
    virtual int poll(pollfd *fds, nfds_t count, int timeoutMs) = 0;
    virtual ssize_t read(int fd, void *buffer, size_t size) = 0;

    // The calls nodes opened from now on go through; the kernel's unless one was installed.
    static std::shared_ptr<V4l2Device> current();
    // Null puts the kernel's back. Nodes already open keep the calls they were opened with.
    static void install(std::shared_ptr<V4l2Device> device);

    // ioctl, repeated while interrupted by a signal.
    int retryingIoctl(int fd, unsigned long request, void *argument);
};
