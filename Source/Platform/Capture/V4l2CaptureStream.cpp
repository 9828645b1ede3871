#include "Platform/Capture/V4l2CaptureStream.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int xioctl(int fd, unsigned long request, void *argument)
{
    int result;
    do {
        result = ioctl(fd, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

uint32_t deviceCaps(const v4l2_capability &caps)
{
    return (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
}

bool isStreamingCapture(int fd, v4l2_capability &caps)
{
    std::memset(&caps, 0, sizeof caps);
    if (xioctl(fd, VIDIOC_QUERYCAP, &caps) != 0)
        return false;
    const uint32_t wanted = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    return (deviceCaps(caps) & wanted) == wanted;
}

std::string cardText(const v4l2_capability &caps)
{
    const char *card = reinterpret_cast<const char *>(caps.card);
    return std::string(card, strnlen(card, sizeof caps.card));
}

// /dev/video* in the order of their numbers.
std::vector<std::string> videoNodes()
{
    std::vector<std::pair<int, std::string>> nodes;
    if (DIR *dev = opendir("/dev")) {
        while (dirent *entry = readdir(dev)) {
            const std::string name = entry->d_name;
            if (name.rfind("video", 0) != 0 || name.size() == 5)
                continue;
            const std::string number = name.substr(5);
            if (!std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })
                || number.size() > 6)
                continue;
            nodes.emplace_back(std::atoi(number.c_str()), "/dev/" + name);
        }
        closedir(dev);
    }
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> paths;
    for (const auto &node : nodes)
        paths.push_back(node.second);
    return paths;
}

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

CaptureInput::Kind inputKind(const v4l2_input &input)
{
    if (input.type == V4L2_INPUT_TYPE_TUNER)
        return CaptureInput::Tuner;
    std::string name(reinterpret_cast<const char *>(input.name), strnlen(reinterpret_cast<const char *>(input.name), sizeof input.name));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name.find("composite") != std::string::npos)
        return CaptureInput::Composite;
    if (name.find("s-video") != std::string::npos || name.find("svideo") != std::string::npos)
        return CaptureInput::SVideo;
    return CaptureInput::Camera;
}

CapturePixelFormat fromV4l2(const v4l2_pix_format &pix)
{
    CapturePixelFormat format;
    format.fourcc = pix.pixelformat;
    format.width = int(pix.width);
    format.height = int(pix.height);
    format.bytesPerLine = int(pix.bytesperline);
    format.sizeImage = pix.sizeimage;
    return format;
}

} // namespace

std::string V4l2CaptureStream::friendlyName(const std::string &card)
{
    const size_t colon = card.find(": ");
    if (colon != std::string::npos && card.substr(0, colon) == card.substr(colon + 2))
        return card.substr(0, colon);
    return card;
}

std::vector<CaptureDeviceInfo> V4l2CaptureStream::listDevices()
{
    std::vector<CaptureDeviceInfo> devices;
    for (const std::string &path : videoNodes()) {
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability caps;
        if (isStreamingCapture(fd, caps)) {
            CaptureDeviceInfo info;
            info.friendlyName = friendlyName(cardText(caps));
            info.displayName = path;
            info.path = path;
            devices.push_back(info);
        }
        ::close(fd);
    }
    return devices;
}

std::string V4l2CaptureStream::findStillButtonNode(const std::string &videoPath)
{
    const size_t slash = videoPath.rfind('/');
    const std::string node = slash == std::string::npos ? videoPath : videoPath.substr(slash + 1);
    // .../usbN/N-M/N-M:1.0 (the interface); its parent is the USB device.
    const std::string interfaceFolder = realPath("/sys/class/video4linux/" + node + "/device");
    // Only a USB interface ("1-1:1.0") has a USB device above it that owns the button.
    const size_t nameStart = interfaceFolder.rfind('/');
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
            if (device.rfind(usbDevice + "/", 0) == 0) {
                found = "/dev/input/" + name;
                break;
            }
        }
        closedir(inputs);
    }
    return found;
}

std::unique_ptr<CaptureStream> V4l2CaptureStream::open(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    v4l2_capability caps;
    if (!isStreamingCapture(fd, caps)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<CaptureStream>(new V4l2CaptureStream(fd, path));
}

V4l2CaptureStream::V4l2CaptureStream(int fd, const std::string &path) : fd(fd), path(path)
{
    const std::string button = findStillButtonNode(path);
    if (!button.empty())
        buttonFd = ::open(button.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

V4l2CaptureStream::~V4l2CaptureStream()
{
    stopStreaming();
    if (buttonFd >= 0)
        ::close(buttonFd);
    ::close(fd);
}

bool V4l2CaptureStream::currentFormat(CapturePixelFormat &current)
{
    v4l2_format request;
    std::memset(&request, 0, sizeof request);
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(fd, VIDIOC_G_FMT, &request) != 0)
        return false;
    format = fromV4l2(request.fmt.pix);
    current = format;
    return true;
}

bool V4l2CaptureStream::trySetFormat(const CapturePixelFormat &wanted, CapturePixelFormat &taken)
{
    v4l2_format request;
    std::memset(&request, 0, sizeof request);
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.fmt.pix.width = uint32_t(wanted.width);
    request.fmt.pix.height = uint32_t(wanted.height);
    request.fmt.pix.pixelformat = wanted.fourcc;
    request.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(fd, VIDIOC_S_FMT, &request) != 0)
        return false;
    format = fromV4l2(request.fmt.pix);
    taken = format;
    return true;
}

bool V4l2CaptureStream::setFrameTime(int frameTime100ns)
{
    v4l2_streamparm parameters;
    std::memset(&parameters, 0, sizeof parameters);
    parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(fd, VIDIOC_G_PARM, &parameters) != 0
        || !(parameters.parm.capture.capability & V4L2_CAP_TIMEPERFRAME))
        return false;
    parameters.parm.capture.timeperframe.numerator = uint32_t(frameTime100ns);
    parameters.parm.capture.timeperframe.denominator = 10000000;
    return xioctl(fd, VIDIOC_S_PARM, &parameters) == 0;
}

std::vector<CaptureFrameSize> V4l2CaptureStream::frameSizes()
{
    std::vector<CaptureFrameSize> sizes;
    for (uint32_t formatIndex = 0; formatIndex < 64; ++formatIndex) {
        v4l2_fmtdesc description;
        std::memset(&description, 0, sizeof description);
        description.index = formatIndex;
        description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (xioctl(fd, VIDIOC_ENUM_FMT, &description) != 0)
            break;
        for (uint32_t sizeIndex = 0; sizeIndex < 256; ++sizeIndex) {
            v4l2_frmsizeenum frameSize;
            std::memset(&frameSize, 0, sizeof frameSize);
            frameSize.index = sizeIndex;
            frameSize.pixel_format = description.pixelformat;
            if (xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &frameSize) != 0)
                break;
            CaptureFrameSize size;
            size.fourcc = description.pixelformat;
            if (frameSize.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                size.minWidth = size.maxWidth = int(frameSize.discrete.width);
                size.minHeight = size.maxHeight = int(frameSize.discrete.height);
                sizes.push_back(size);
                continue;
            }
            const v4l2_frmsize_stepwise &range = frameSize.stepwise;
            size.minWidth = int(range.min_width);
            size.maxWidth = int(range.max_width);
            size.minHeight = int(range.min_height);
            size.maxHeight = int(range.max_height);
            const bool continuous = frameSize.type == V4L2_FRMSIZE_TYPE_CONTINUOUS;
            size.stepWidth = continuous ? 1 : int(range.step_width);
            size.stepHeight = continuous ? 1 : int(range.step_height);
            sizes.push_back(size);
            break;  // a range is the only entry of its format
        }
    }
    return sizes;
}

std::vector<CaptureInput> V4l2CaptureStream::inputs()
{
    std::vector<CaptureInput> found;
    for (uint32_t index = 0; index < 64; ++index) {
        v4l2_input input;
        std::memset(&input, 0, sizeof input);
        input.index = index;
        if (xioctl(fd, VIDIOC_ENUMINPUT, &input) != 0)
            break;
        const char *name = reinterpret_cast<const char *>(input.name);
        found.push_back({std::string(name, strnlen(name, sizeof input.name)), inputKind(input)});
    }
    return found;
}

bool V4l2CaptureStream::selectInput(int index)
{
    int input = index;
    return xioctl(fd, VIDIOC_S_INPUT, &input) == 0;
}

bool V4l2CaptureStream::hasStillButton()
{
    return buttonFd >= 0;
}

bool V4l2CaptureStream::startStreaming()
{
    if (streaming)
        return true;
    v4l2_requestbuffers request;
    std::memset(&request, 0, sizeof request);
    request.count = 4;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (xioctl(fd, VIDIOC_REQBUFS, &request) != 0 || request.count == 0)
        return false;
    for (uint32_t index = 0; index < request.count; ++index) {
        v4l2_buffer buffer;
        std::memset(&buffer, 0, sizeof buffer);
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (xioctl(fd, VIDIOC_QUERYBUF, &buffer) != 0) {
            releaseBuffers();
            return false;
        }
        Mapping mapping;
        mapping.length = buffer.length;
        mapping.start = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
        if (mapping.start == MAP_FAILED) {
            releaseBuffers();
            return false;
        }
        mappings.push_back(mapping);
        if (xioctl(fd, VIDIOC_QBUF, &buffer) != 0) {
            releaseBuffers();
            return false;
        }
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(fd, VIDIOC_STREAMON, &type) != 0) {
        releaseBuffers();
        return false;
    }
    streaming = true;
    return true;
}

int V4l2CaptureStream::readStillButton()
{
    int presses = 0;
    input_event events[16];
    ssize_t bytes;
    while ((bytes = ::read(buttonFd, events, sizeof events)) > 0) {
        for (ssize_t i = 0; i < bytes / ssize_t(sizeof(input_event)); ++i) {
            if (events[i].type == EV_KEY && events[i].code == KEY_CAMERA && events[i].value == 1)
                ++presses;
        }
    }
    if (bytes < 0 && errno != EAGAIN && errno != EINTR) {
        ::close(buttonFd);  // unplugged or unreadable: no button from now on
        buttonFd = -1;
    }
    return presses;
}

CaptureStream::Event V4l2CaptureStream::next(int timeoutMs)
{
    Event event;
    if (!streaming)
        return event;
    pollfd fds[2] = {{fd, POLLIN, 0}, {buttonFd, POLLIN, 0}};
    const nfds_t count = buttonFd >= 0 ? 2 : 1;
    const int ready = poll(fds, count, timeoutMs);
    if (ready <= 0)
        return event;
    if (count == 2 && (fds[1].revents & POLLIN))
        event.stillPresses = readStillButton();
    if (count == 2 && buttonFd >= 0 && (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL))) {
        ::close(buttonFd);  // the button's node went away; the video may still run
        buttonFd = -1;
    }
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
        event.kind = Event::Gone;
        return event;
    }
    if (!(fds[0].revents & POLLIN))
        return event;
    v4l2_buffer buffer;
    std::memset(&buffer, 0, sizeof buffer);
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (xioctl(fd, VIDIOC_DQBUF, &buffer) != 0) {
        if (errno == ENODEV || errno == EIO)
            event.kind = Event::Gone;
        return event;
    }
    if (buffer.index >= mappings.size())
        return event;
    event.kind = Event::Frame;
    event.frame.data = static_cast<const uint8_t *>(mappings[buffer.index].start);
    event.frame.bytesUsed = std::min<size_t>(buffer.bytesused, mappings[buffer.index].length);
    if (buffer.flags & V4L2_BUF_FLAG_ERROR)
        event.frame.bytesUsed = 0;  // the driver itself calls it damaged
    event.frame.format = format;
    event.frame.bufferIndex = int(buffer.index);
    return event;
}

void V4l2CaptureStream::requeue(const CaptureRawFrame &frame)
{
    if (!streaming || frame.bufferIndex < 0)
        return;
    v4l2_buffer buffer;
    std::memset(&buffer, 0, sizeof buffer);
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = uint32_t(frame.bufferIndex);
    xioctl(fd, VIDIOC_QBUF, &buffer);
}

void V4l2CaptureStream::stopStreaming()
{
    if (streaming) {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(fd, VIDIOC_STREAMOFF, &type);
        streaming = false;
    }
    releaseBuffers();
}

void V4l2CaptureStream::releaseBuffers()
{
    for (const Mapping &mapping : mappings)
        munmap(mapping.start, mapping.length);
    if (!mappings.empty()) {
        v4l2_requestbuffers request;
        std::memset(&request, 0, sizeof request);
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        xioctl(fd, VIDIOC_REQBUFS, &request);
    }
    mappings.clear();
}
