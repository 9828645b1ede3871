/*
 * Finds V4L2 capture nodes, opens one and delivers its frames from memory-mapped driver buffers. A
 * stream owns its descriptors and goes through the same V4l2Device from opening to closing.
 * Starting it reads the current format, maps and queues the buffers and turns streaming on; next
 * then hands out one filled buffer at a time, and requeue gives it back to the driver. Stopping, a
 * failed start and destruction end in the same clean-up of mappings and driver buffers. The
 * snapshot button is optional, and losing it does not end the video.
 */
#include "Platform/Capture/V4l2CaptureStream.h"

#include "Platform/Capture/V4l2Device.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <linux/input.h>
#include <linux/videodev2.h>
#include <sys/mman.h>

namespace {

// capabilities covers the whole physical device, which may have several nodes, while device_caps
// covers just the opened one. Without this choice, a camera's metadata node could pass for a video
// node.
uint32_t deviceCaps(const v4l2_capability &caps)
{
    return (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
}

// Fills caps as a side effect, so callers can read the card name after a true result. Both flags
// are required, because frames are fetched through streaming buffers and not with read().
bool isStreamingCapture(V4l2Device &device, int fd, v4l2_capability &caps)
{
    std::memset(&caps, 0, sizeof caps);
    if (device.retryingIoctl(fd, VIDIOC_QUERYCAP, &caps) != 0)
        return false;
    const uint32_t wanted = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    return (deviceCaps(caps) & wanted) == wanted;
}

std::string cardText(const v4l2_capability &caps)
{
    const char *card = reinterpret_cast<const char *>(caps.card);
    // The card field has a fixed size, so the length is bounded instead of relying on a
    // terminator.
    return std::string(card, strnlen(card, sizeof caps.card));
}

// V4L2 has a type of its own for tuners but none that tells composite from S-Video, so those are
// recognised by name, ignoring case: "Composite1" gives Composite. Whatever matches nothing counts
// as Camera.
CaptureInput::Kind inputKind(const v4l2_input &input)
{
    if (input.type == V4L2_INPUT_TYPE_TUNER)
        return CaptureInput::Tuner;
    std::string name(reinterpret_cast<const char *>(input.name), strnlen(reinterpret_cast<const char *>(input.name), sizeof input.name));
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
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
    // Only an exact repeat is shortened: "HD Cam: HD Cam" becomes "HD Cam", while "HD Cam: Front"
    // stays whole.
    if (colon != std::string::npos && card.substr(0, colon) == card.substr(colon + 2))
        return card.substr(0, colon);
    return card;
}

std::vector<CaptureDeviceInfo> V4l2CaptureStream::listDevices()
{
    std::vector<CaptureDeviceInfo> devices;
    const std::shared_ptr<V4l2Device> device = V4l2Device::current();
    for (const std::string &path : device->videoNodes()) {
        // Opened without blocking, so a later dequeue or read returns at once instead of waiting.
        // The descriptor is closed again below whether or not the node qualifies.
        const int fd = device->open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability caps;
        if (isStreamingCapture(*device, fd, caps)) {
            CaptureDeviceInfo info;
            info.friendlyName = friendlyName(cardText(caps));
            info.displayName = path;
            info.path = path;
            devices.push_back(info);
        }
        device->close(fd);
    }
    return devices;
}

std::unique_ptr<CaptureStream> V4l2CaptureStream::open(const std::string &path)
{
    std::shared_ptr<V4l2Device> device = V4l2Device::current();
    const int fd = device->open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    v4l2_capability caps;
    if (!isStreamingCapture(*device, fd, caps)) {
        device->close(fd);
        return nullptr;
    }
    // From here the stream owns fd and closes it in its destructor. The constructor is private,
    // which rules out std::make_unique.
    return std::unique_ptr<CaptureStream>(new V4l2CaptureStream(std::move(device), fd, path));
}

V4l2CaptureStream::V4l2CaptureStream(std::shared_ptr<V4l2Device> device, int fd, const std::string &path)
    : device(std::move(device)), fd(fd), path(path)
{
    // The parameter device has been moved from and hides the member of the same name, hence
    // this->. With no button node, or one that fails to open, buttonFd stays negative and the
    // stream works without a button.
    const std::string button = this->device->stillButtonNode(path);
    if (!button.empty())
        buttonFd = this->device->open(button, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Streaming has to stop first, since that still needs the open descriptor.
V4l2CaptureStream::~V4l2CaptureStream()
{
    stopStreaming();
    if (buttonFd >= 0)
        device->close(buttonFd);
    device->close(fd);
}

bool V4l2CaptureStream::currentFormat(CapturePixelFormat &current)
{
    v4l2_format request;
    std::memset(&request, 0, sizeof request);
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (device->retryingIoctl(fd, VIDIOC_G_FMT, &request) != 0)
        return false;
    // Kept as well as returned, because next stamps this format on each frame.
    format = fromV4l2(request.fmt.pix);
    current = format;
    return true;
}

// The driver may adjust the request and still report success, so true does not mean that wanted
// was met: callers have to compare it with taken. Bytes per line and image size stay zero in the
// request and are read back from the driver's answer.
bool V4l2CaptureStream::trySetFormat(const CapturePixelFormat &wanted, CapturePixelFormat &taken)
{
    v4l2_format request;
    std::memset(&request, 0, sizeof request);
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.fmt.pix.width = uint32_t(wanted.width);
    request.fmt.pix.height = uint32_t(wanted.height);
    request.fmt.pix.pixelformat = wanted.fourcc;
    request.fmt.pix.field = V4L2_FIELD_ANY;
    if (device->retryingIoctl(fd, VIDIOC_S_FMT, &request) != 0)
        return false;
    format = fromV4l2(request.fmt.pix);
    taken = format;
    return true;
}

// Takes the time per frame in units of 100 ns: 333333 over 10000000 asks for about 30 frames a
// second. True means the driver accepted the request; the interval it settled on is not reported.
bool V4l2CaptureStream::setFrameTime(int frameTime100ns)
{
    v4l2_streamparm parameters;
    std::memset(&parameters, 0, sizeof parameters);
    parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Reading the parameters first shows whether the interval can be set at all, and keeps the
    // driver's other values in the structure sent back.
    if (device->retryingIoctl(fd, VIDIOC_G_PARM, &parameters) != 0
        || !(parameters.parm.capture.capability & V4L2_CAP_TIMEPERFRAME))
        return false;
    parameters.parm.capture.timeperframe.numerator = uint32_t(frameTime100ns);
    parameters.parm.capture.timeperframe.denominator = 10000000;
    return device->retryingIoctl(fd, VIDIOC_S_PARM, &parameters) == 0;
}

// Walks each pixel format and, within it, each frame size. A failing ioctl marks the end of a
// list, and the fixed limits end the loops even if a driver never reports one. Discrete sizes
// become entries with equal minimum and maximum.
std::vector<CaptureFrameSize> V4l2CaptureStream::frameSizes()
{
    std::vector<CaptureFrameSize> sizes;
    for (uint32_t formatIndex = 0; formatIndex < 64; ++formatIndex) {
        v4l2_fmtdesc description;
        std::memset(&description, 0, sizeof description);
        description.index = formatIndex;
        description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (device->retryingIoctl(fd, VIDIOC_ENUM_FMT, &description) != 0)
            break;
        for (uint32_t sizeIndex = 0; sizeIndex < 256; ++sizeIndex) {
            v4l2_frmsizeenum frameSize;
            std::memset(&frameSize, 0, sizeof frameSize);
            frameSize.index = sizeIndex;
            frameSize.pixel_format = description.pixelformat;
            if (device->retryingIoctl(fd, VIDIOC_ENUM_FRAMESIZES, &frameSize) != 0)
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
            // A continuous range allows any size between its limits, which is the same as a step
            // of 1.
            size.stepWidth = continuous ? 1 : int(range.step_width);
            size.stepHeight = continuous ? 1 : int(range.step_height);
            sizes.push_back(size);
            break;  // a range is the only entry of its format
        }
    }
    return sizes;
}

// Returns frames per second, fastest first, for one format and size; the result is empty if the
// driver lists no intervals.
std::vector<double> V4l2CaptureStream::frameRates(uint32_t fourcc, int width, int height)
{
    std::vector<double> rates;
    for (uint32_t index = 0; index < 64; ++index) {
        v4l2_frmivalenum interval;
        std::memset(&interval, 0, sizeof interval);
        interval.index = index;
        interval.pixel_format = fourcc;
        interval.width = uint32_t(width);
        interval.height = uint32_t(height);
        if (device->retryingIoctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &interval) != 0)
            break;
        // A range is the only entry; its shortest interval is the fastest rate.
        const v4l2_fract &time =
            interval.type == V4L2_FRMIVAL_TYPE_DISCRETE ? interval.discrete : interval.stepwise.min;
        // The driver gives seconds per frame, so the rate is the inverse: 1001/30000 becomes about
        // 29.97. Fractions with a zero are skipped, as they give no usable rate.
        if (time.numerator > 0 && time.denominator > 0)
            rates.push_back(double(time.denominator) / time.numerator);
        if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            break;
    }
    std::sort(rates.begin(), rates.end(), std::greater<double>());
    return rates;
}

// Enumeration starts at 0 and stops at the first failure, so a position in the result is also the
// index selectInput takes.
std::vector<CaptureInput> V4l2CaptureStream::inputs()
{
    std::vector<CaptureInput> found;
    for (uint32_t index = 0; index < 64; ++index) {
        v4l2_input input;
        std::memset(&input, 0, sizeof input);
        input.index = index;
        if (device->retryingIoctl(fd, VIDIOC_ENUMINPUT, &input) != 0)
            break;
        const char *name = reinterpret_cast<const char *>(input.name);
        found.push_back({std::string(name, strnlen(name, sizeof input.name)), inputKind(input)});
    }
    return found;
}

bool V4l2CaptureStream::selectInput(int index)
{
    int input = index;
    return device->retryingIoctl(fd, VIDIOC_S_INPUT, &input) == 0;
}

// Can turn from true to false while streaming, when the button's node fails and is closed.
bool V4l2CaptureStream::hasStillButton()
{
    return buttonFd >= 0;
}

// Does nothing if already streaming. If a step fails after the buffers were requested,
// releaseBuffers undoes what was done so far, so a later call starts afresh.
bool V4l2CaptureStream::startStreaming()
{
    if (streaming)
        return true;
    // Frames carry the format the driver streams in, also when nobody asked for one.
    CapturePixelFormat streamed;
    if (!currentFormat(streamed))
        return false;
    v4l2_requestbuffers request;
    std::memset(&request, 0, sizeof request);
    // Four is only a request: the driver writes back how many it granted, and the loop below uses
    // that number.
    request.count = 4;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (device->retryingIoctl(fd, VIDIOC_REQBUFS, &request) != 0)
        return false;
    // Set before the count is checked, so that releaseBuffers also tells the driver to free its
    // side.
    buffersRequested = true;
    if (request.count == 0) {
        releaseBuffers();
        return false;
    }
    for (uint32_t index = 0; index < request.count; ++index) {
        v4l2_buffer buffer;
        std::memset(&buffer, 0, sizeof buffer);
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (device->retryingIoctl(fd, VIDIOC_QUERYBUF, &buffer) != 0) {
            releaseBuffers();
            return false;
        }
        Mapping mapping;
        mapping.length = buffer.length;
        mapping.start = device->mmap(buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, off_t(buffer.m.offset));
        if (mapping.start == MAP_FAILED) {
            releaseBuffers();
            return false;
        }
        // Stored before queueing, so a failing QBUF still gets this mapping released. The position
        // in mappings equals the driver's buffer index, which next relies on.
        mappings.push_back(mapping);
        if (device->retryingIoctl(fd, VIDIOC_QBUF, &buffer) != 0) {
            releaseBuffers();
            return false;
        }
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (device->retryingIoctl(fd, VIDIOC_STREAMON, &type) != 0) {
        releaseBuffers();
        return false;
    }
    streaming = true;
    return true;
}

// Drains the waiting events and returns the number of presses among them. The descriptor does not
// block, so an empty queue ends the loop with EAGAIN.
int V4l2CaptureStream::readStillButton()
{
    int presses = 0;
    input_event events[16];
    ssize_t bytes;
    while ((bytes = device->read(buttonFd, events, sizeof events)) > 0) {
        for (ssize_t i = 0; i < bytes / ssize_t(sizeof(input_event)); ++i) {
            // Value 1 is the key going down; 0 is its release and 2 an automatic repeat, so
            // holding the button counts once.
            if (events[i].type == EV_KEY && events[i].code == KEY_CAMERA && events[i].value == 1)
                ++presses;
        }
    }
    if (bytes < 0 && errno != EAGAIN && errno != EINTR) {
        device->close(buttonFd);  // unplugged or unreadable: no button from now on
        buttonFd = -1;
    }
    return presses;
}

// Waits up to timeoutMs for a frame or a button event. A timeout, a failed poll or a wake-up by
// the button alone returns an event whose kind was not set here, though it may carry presses.
CaptureStream::Event V4l2CaptureStream::next(int timeoutMs)
{
    Event event;
    if (!streaming)
        return event;
    pollfd fds[2] = {{fd, POLLIN, 0}, {buttonFd, POLLIN, 0}};
    const nfds_t count = buttonFd >= 0 ? 2 : 1;
    const int ready = device->poll(fds, count, timeoutMs);
    if (ready <= 0)
        return event;
    // Handled before the video, so presses are reported even if the device turns out to be gone or
    // has no frame ready.
    if (count == 2 && (fds[1].revents & POLLIN))
        event.stillPresses = readStillButton();
    // buttonFd is tested again because readStillButton may just have closed it; a second close
    // could hit a descriptor reused elsewhere.
    if (count == 2 && buttonFd >= 0 && (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL))) {
        device->close(buttonFd);  // the button's node went away; the video may still run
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
    if (device->retryingIoctl(fd, VIDIOC_DQBUF, &buffer) != 0) {
        // These two errors end the stream for the caller. Others, such as EAGAIN when no buffer is
        // ready after all, just mean no frame this time.
        if (errno == ENODEV || errno == EIO)
            event.kind = Event::Gone;
        return event;
    }
    if (buffer.index >= mappings.size())
        return event;
    event.kind = Event::Frame;
    // Points into the mapped buffer without copying. The data is valid until the frame is requeued
    // or streaming stops, and a caller that never requeues starves the driver of buffers.
    event.frame.data = static_cast<const uint8_t *>(mappings[buffer.index].start);
    event.frame.bytesUsed = std::min<size_t>(buffer.bytesused, mappings[buffer.index].length);
    // A damaged frame is still returned, with its index, so the caller can requeue the buffer;
    // zero bytes mark it as having no content.
    if (buffer.flags & V4L2_BUF_FLAG_ERROR)
        event.frame.bytesUsed = 0;  // the driver itself calls it damaged
    event.frame.format = format;
    event.frame.bufferIndex = int(buffer.index);
    return event;
}

void V4l2CaptureStream::requeue(const CaptureRawFrame &frame)
{
    // After a stop the buffers no longer exist, so a late requeue is ignored, as is a frame
    // without a buffer index.
    if (!streaming || frame.bufferIndex < 0)
        return;
    v4l2_buffer buffer;
    std::memset(&buffer, 0, sizeof buffer);
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = uint32_t(frame.bufferIndex);
    device->retryingIoctl(fd, VIDIOC_QBUF, &buffer);
}

// May be called repeatedly or without a start. STREAMOFF comes first, so the driver is no longer
// filling the buffers when they are unmapped and freed.
void V4l2CaptureStream::stopStreaming()
{
    if (streaming) {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        device->retryingIoctl(fd, VIDIOC_STREAMOFF, &type);
        streaming = false;
    }
    releaseBuffers();
}

void V4l2CaptureStream::releaseBuffers()
{
    for (const Mapping &mapping : mappings)
        device->munmap(mapping.start, mapping.length);
    // Freed also when none got mapped: buffers left with the driver refuse every later S_FMT.
    if (buffersRequested) {
        // The zeroed count asks the driver to free its buffers. This follows the unmapping, since
        // a driver may refuse while buffers are still mapped.
        v4l2_requestbuffers request;
        std::memset(&request, 0, sizeof request);
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        device->retryingIoctl(fd, VIDIOC_REQBUFS, &request);
    }
    mappings.clear();
    buffersRequested = false;
}
