#pragma once

#include "Platform/Capture/V4l2Device.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A V4L2 driver in the test process, installed in place of the kernel's calls
// (V4l2Device::install). It answers the ioctls a UVC camera or an HDMI capture card
// answers, with the same errno values: capabilities, formats with their discrete sizes and
// frame intervals, G/S/TRY_FMT choosing the nearest size it has, G/S_PARM, four to eight
// mmap buffers through REQBUFS/QUERYBUF/QBUF/DQBUF, STREAMON/OFF, controls with menus,
// inputs with their signal status and standards. Frames come at the chosen interval;
// MJPEG payloads are encoded with libjpeg-turbo and YUYV converted from the same picture.
// Scheduled faults play what real devices do: short or corrupt MJPEG frames, buffers
// flagged as damaged, EAGAIN and EINTR from DQBUF, and unplugging in the middle of a stream.
class EmulatedV4l2Device : public V4l2Device
{
public:
    struct Format
    {
        uint32_t fourcc = 0;
        std::vector<std::pair<int, int>> sizes;  // discrete sizes, in the driver's order
        std::vector<int> rates;                  // frames a second, offered at every size
        // A stepwise range instead: sizes holds its two ends, the steps their spacing.
        bool stepwise = false;
        int stepWidth = 1;
        int stepHeight = 1;
    };
    struct Input
    {
        std::string name = "Camera 1";
        uint32_t type = 2;    // V4L2_INPUT_TYPE_CAMERA
        uint32_t status = 0;  // V4L2_IN_ST_* (0: a signal is there)
        uint64_t standards = 0;
    };
    struct Control
    {
        uint32_t id = 0;
        uint32_t type = 1;  // V4L2_CTRL_TYPE_*
        std::string name;
        int32_t minimum = 0;
        int32_t maximum = 0;
        int32_t step = 1;
        int32_t defaultValue = 0;
        uint32_t flags = 0;
        std::map<int32_t, std::string> menu;  // menu items; indices left out are gaps
        int failure = 0;  // errno of G_CTRL/S_CTRL (EIO: the camera stalled the request)
    };
    struct Node
    {
        std::string path = "/dev/video90";
        std::string card = "USB Camera: USB Camera";
        std::string driver = "uvcvideo";
        bool streamingCapture = true;  // VIDEO_CAPTURE and STREAMING
        bool timePerFrame = true;      // S_PARM takes a frame interval
        std::vector<Format> formats;
        std::vector<Input> inputs{Input()};
        std::vector<Control> controls;
        std::string buttonPath;  // evdev node of a snapshot button; empty: none
        // The format at power-up: the first format at this size; 0 x 0: at its first size.
        int initialWidth = 0;
        int initialHeight = 0;
    };

    // What a coming frame does instead of arriving whole, in the order scheduled.
    enum Fault {
        ShortMjpeg,    // bytesused ends halfway through the JPEG data
        CorruptJpeg,   // the JPEG header is overwritten with noise
        ErrorFlag,     // V4L2_BUF_FLAG_ERROR, as the driver marks a damaged transfer
        Eagain,        // DQBUF answers EAGAIN although poll said a buffer was ready
        Eintr,         // DQBUF is interrupted by a signal once
        Unplug,        // the device goes at the next DQBUF: ENODEV from it and every later call
        MmapRefused,   // the next mmap fails with ENOMEM
    };

    // A UVC camera offering MJPEG and YUYV at the sizes given, at 30 and 15 frames a second,
    // with brightness, contrast, exposure, a power-line menu and a disabled control.
    static Node uvcCamera(const std::string &path, const std::vector<std::pair<int, int>> &sizes);

    void addNode(const Node &node);
    // The node's description as the driver holds it now (control values included).
    Node node(const std::string &path) const;

    void scheduleFault(const std::string &path, Fault fault, int count = 1);
    void unplug(const std::string &path);
    // The device is back: it is listed and opens again; descriptors of before stay dead.
    void replug(const std::string &path);
    void setInputStatus(const std::string &path, int input, uint32_t status);
    void pressStillButton(const std::string &path);

    // Bookkeeping a test checks after closing everything.
    int openDescriptors() const;
    int mappedBuffers() const;
    int framesDelivered(const std::string &path) const;
    int currentInput(const std::string &path) const;
    uint64_t currentStandard(const std::string &path) const;

    // V4l2Device
    std::vector<std::string> videoNodes() override;
    std::string stillButtonNode(const std::string &videoPath) override;
    int open(const std::string &path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void *argument) override;
    void *mmap(size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void *start, size_t length) override;
    int poll(pollfd *fds, nfds_t count, int timeoutMs) override;
    ssize_t read(int fd, void *buffer, size_t size) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Buffer
    {
        std::unique_ptr<uint8_t[]> memory;
        size_t length = 0;
        bool queued = false;
        bool done = false;
        bool mapped = false;
        uint32_t bytesUsed = 0;
        uint32_t flags = 0;
        uint32_t sequence = 0;
    };
    struct Device;
    struct OpenFile
    {
        std::shared_ptr<Device> device;
        bool button = false;
        bool owner = false;  // allocated the buffers
    };
    struct Device
    {
        Node node;
        bool present = true;
        bool gone = false;  // unplugged while these descriptors were open
        uint32_t fourcc = 0;
        int width = 0;
        int height = 0;
        int rate = 30;
        int input = 0;
        uint64_t standard = 0;
        std::vector<Buffer> buffers;
        std::deque<int> doneOrder;
        bool streaming = false;
        Clock::time_point nextDue;
        uint32_t sequence = 0;
        int delivered = 0;
        std::deque<Fault> faults;
        int buttonPresses = 0;
        // The payload of the current format, made once per format.
        std::vector<uint8_t> payload;
        uint32_t payloadFourcc = 0;
        int payloadWidth = 0;
        int payloadHeight = 0;
    };

    std::shared_ptr<Device> find(const std::string &path) const;
    OpenFile *file(int fd);
    int fail(int error) const;
    int handle(Device &device, OpenFile &open, unsigned long request, void *argument);
    void produceDue(Device &device);
    void fill(Device &device, Buffer &buffer);
    const std::vector<uint8_t> &payloadOf(Device &device);
    static uint32_t sizeImage(uint32_t fourcc, int width, int height);
    static void nearest(const Node &node, uint32_t &fourcc, int &width, int &height);

    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<std::string, std::shared_ptr<Device>> devices;  // by path, the present generation
    std::map<int, OpenFile> files;
    int nextFd = 1000;
};
