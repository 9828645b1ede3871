/*
 * Emulates V4L2 capture nodes and their still-button event nodes in memory, behind the same calls
 * a capture layer would make to the kernel. A descriptor from open leads to a shared device, and
 * ioctl, mmap, poll and read act on that device's state under one mutex. No thread produces
 * frames: poll and DQBUF work out which ones have fallen due and fill queued buffers then. Tests
 * steer it from the side by queueing faults, unplugging, replugging and pressing the button, and
 * changes that can matter to a waiting poll wake it through one condition variable.
 */
#include "EmulatedV4l2Device.h"

#include "Platform/Capture/SyntheticFrameGenerator.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <linux/input.h>
#include <linux/videodev2.h>
#include <sys/mman.h>

#include <jpeglib.h>

namespace {

// Spacing of the offsets QUERYBUF hands out and mmap divides back into an index: buffer 3 has
// offset 3145728. Offsets are only keys, so a buffer may be longer than the step.
constexpr off_t bufferOffsetStep = 1 << 20;

// Copies at most size - 1 bytes into the zeroed field, so the text always ends in a NUL: a 32-byte
// field takes 31 characters. The size must be at least 1.
void copyText(uint8_t *field, size_t size, const std::string &value)
{
    std::memset(field, 0, size);
    std::memcpy(field, value.data(), std::min(size - 1, value.size()));
}

// Expects tightly packed rows of three bytes per pixel, width * height * 3 in all, and replaces
// what out held.
bool encodeJpeg(const std::vector<uint8_t> &rgb, int width, int height, std::vector<uint8_t> &out)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *memory = nullptr;
    unsigned long size = 0;
    // With a null pointer and size 0 libjpeg allocates the output itself and grows it as needed.
    // Pointer and size are only final after jpeg_finish_compress.
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t *>(rgb.data()) + size_t(info.next_scanline) * size_t(width) * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    out.assign(memory, memory + size);
    // libjpeg leaves the memory destination's buffer to the caller; out has its own copy by now.
    std::free(memory);
    jpeg_destroy_compress(&info);
    return true;
}

uint8_t clampByte(int value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

// BT.601 studio range, two pixels sharing one chroma pair.
void rgbToYuyv(const std::vector<uint8_t> &rgb, int width, int height, std::vector<uint8_t> &out)
{
    out.resize(size_t(width) * size_t(height) * 2);
    for (int y = 0; y < height; ++y) {
        // Steps by pairs, and x + 1 < width keeps the second pixel of a pair inside its row.
        for (int x = 0; x + 1 < width; x += 2) {
            const uint8_t *p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
            int luma[2];
            int u = 0;
            int v = 0;
            for (int i = 0; i < 2; ++i) {
                const int r = p[3 * i];
                const int g = p[3 * i + 1];
                const int b = p[3 * i + 2];
                // Fixed-point weights over 256, with 128 added to round. White gives (220 * 255 +
                // 128) >> 8 = 219, plus 16 is 235; black gives 16.
                luma[i] = ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16;
                u += ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128;
                v += ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
            }
            uint8_t *q = out.data() + (size_t(y) * size_t(width) + size_t(x)) * 2;
            q[0] = clampByte(luma[0]);
            // u and v hold the sum over both pixels, so half of it is the pair's average. The
            // bytes go out in the order Y0 U Y1 V.
            q[1] = clampByte(u / 2);
            q[2] = clampByte(luma[1]);
            q[3] = clampByte(v / 2);
        }
    }
}

} // namespace

// Describes a typical webcam without registering it; the caller may change the node before passing
// it to addNode. MJPEG comes first, which makes it the format the device starts in and the one
// unknown formats fall back to.
EmulatedV4l2Device::Node EmulatedV4l2Device::uvcCamera(const std::string &path,
                                                      const std::vector<std::pair<int, int>> &sizes)
{
    Node node;
    node.path = path;
    node.formats.push_back({V4L2_PIX_FMT_MJPEG, sizes, {30, 15}});
    node.formats.push_back({V4L2_PIX_FMT_YUYV, sizes, {30, 15}});
    Control userClass;
    userClass.id = V4L2_CID_USER_CLASS;
    userClass.type = V4L2_CTRL_TYPE_CTRL_CLASS;
    userClass.name = "User Controls";
    // A class entry is only a heading in the control list: QUERYCTRL returns it, while G_CTRL and
    // S_CTRL pass over it and end in EINVAL.
    userClass.flags = V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_WRITE_ONLY;
    node.controls.push_back(userClass);
    node.controls.push_back({V4L2_CID_BRIGHTNESS, V4L2_CTRL_TYPE_INTEGER, "Brightness", -64, 64, 1, 0, 0, {}, 0});
    node.controls.push_back({V4L2_CID_CONTRAST, V4L2_CTRL_TYPE_INTEGER, "Contrast", 0, 100, 1, 32, 0, {}, 0});
    // Step 0 is reported as it stands by QUERYCTRL; S_CTRL treats it as 1 so that rounding never
    // divides by zero.
    node.controls.push_back({V4L2_CID_SATURATION, V4L2_CTRL_TYPE_INTEGER, "Saturation", 0, 100, 0, 64, 0, {}, 0});
    node.controls.push_back({V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CTRL_TYPE_MENU, "Power Line Frequency", 0, 2,
                             1, 1, 0, {{0, "Disabled"}, {1, "50 Hz"}, {2, "60 Hz"}}, 0});
    // A disabled control still turns up in the enumeration, but reading or setting it fails with
    // EINVAL.
    node.controls.push_back({V4L2_CID_HUE, V4L2_CTRL_TYPE_INTEGER, "Hue", -40, 40, 1, 0,
                             V4L2_CTRL_FLAG_DISABLED, {}, 0});
    node.controls.push_back({V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Exposure Time, Absolute", 3,
                             2047, 1, 250, 0, {}, 0});
    node.controls.push_back({V4L2_CID_FOCUS_AUTO, V4L2_CTRL_TYPE_BOOLEAN, "Focus, Auto", 0, 1, 1, 1, 0, {}, 0});
    return node;
}

// Builds a fresh device from a copy of the description and puts it in the map, replacing one at
// the same path. Descriptors opened on the replaced device keep it alive and go on seeing it, not
// the new one. It takes the lock itself, so it must not be called with the lock held.
void EmulatedV4l2Device::addNode(const Node &node)
{
    auto device = std::make_shared<Device>();
    device->node = node;
    for (Control &control : device->node.controls)
        control.defaultValue = std::clamp(control.defaultValue, control.minimum, control.maximum);
    // The device starts in the first format with its first size and rate. For a stepwise format
    // the first size is the minimum.
    if (!node.formats.empty() && !node.formats.front().sizes.empty()) {
        device->fourcc = node.formats.front().fourcc;
        device->width = node.formats.front().sizes.front().first;
        device->height = node.formats.front().sizes.front().second;
        if (!node.formats.front().rates.empty())
            device->rate = node.formats.front().rates.front();
        if (node.initialWidth > 0 && node.initialHeight > 0) {
            device->width = node.initialWidth;
            device->height = node.initialHeight;
            // The initial size is snapped to one the format offers, as S_FMT would do, so G_FMT
            // never reports a size the node does not list.
            nearest(node, device->fourcc, device->width, device->height);
        }
    }
    std::lock_guard<std::mutex> guard(lock);
    devices[node.path] = device;
}

// Returns a copy, so later changes to the device do not show in it. Control values set through
// S_CTRL are included; an unknown path gives a default Node.
EmulatedV4l2Device::Node EmulatedV4l2Device::node(const std::string &path) const
{
    std::lock_guard<std::mutex> guard(lock);
    const std::shared_ptr<Device> device = find(path);
    return device ? device->node : Node();
}

// Adds to a first-in, first-out queue of which only the front entry is ever looked at. Frame
// faults are taken when a buffer is filled, Unplug, Eagain and Eintr at DQBUF, MmapRefused at
// mmap. A fault at the front therefore holds back those behind it until its own kind of call comes
// along.
void EmulatedV4l2Device::scheduleFault(const std::string &path, Fault fault, int count)
{
    std::lock_guard<std::mutex> guard(lock);
    if (const std::shared_ptr<Device> device = find(path)) {
        for (int i = 0; i < count; ++i)
            device->faults.push_back(fault);
    }
}

// Two flags do different jobs: clearing present hides the path from listing and opening, while
// gone makes calls on descriptors already open fail. The device stays in the map so that replug
// can find its description.
void EmulatedV4l2Device::unplug(const std::string &path)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        if (const std::shared_ptr<Device> device = find(path)) {
            device->present = false;
            device->gone = true;
        }
    }
    // Notified after the lock is released, so a woken poll does not run straight into a held
    // mutex. It then reports POLLERR and POLLHUP.
    changed.notify_all();
}

// Does nothing for an unknown path or a device still present. Otherwise a new device takes the
// path, while old descriptors stay tied to the gone one, so a client has to close and open again.
// Control values survive because they live in the description; pending faults, buffers and the
// delivered count do not carry over.
void EmulatedV4l2Device::replug(const std::string &path)
{
    Node description;
    {
        std::lock_guard<std::mutex> guard(lock);
        const std::shared_ptr<Device> device = find(path);
        if (!device || device->present)
            return;
        description = device->node;
    }
    // Outside the block above because addNode locks the same non-recursive mutex; calling it
    // inside would deadlock.
    addNode(description);
    changed.notify_all();
}

// The new status is seen at the next ENUMINPUT. Unknown paths and input numbers out of range are
// ignored.
void EmulatedV4l2Device::setInputStatus(const std::string &path, int input, uint32_t status)
{
    std::lock_guard<std::mutex> guard(lock);
    const std::shared_ptr<Device> device = find(path);
    if (device && input >= 0 && size_t(input) < device->node.inputs.size())
        device->node.inputs[size_t(input)].status = status;
}

// Presses add up until read collects them, so none is lost when several come before the client
// polls.
void EmulatedV4l2Device::pressStillButton(const std::string &path)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        if (const std::shared_ptr<Device> device = find(path))
            ++device->buttonPresses;
    }
    changed.notify_all();
}

int EmulatedV4l2Device::openDescriptors() const
{
    std::lock_guard<std::mutex> guard(lock);
    return int(files.size());
}

// Counts mappings still held, which lets a test check that the client unmapped everything. Devices
// come from the map and from open descriptors, because one replaced by replug can be reached only
// through the latter.
int EmulatedV4l2Device::mappedBuffers() const
{
    std::lock_guard<std::mutex> guard(lock);
    std::vector<const Device *> seen;
    int mapped = 0;
    auto count = [&](const Device &device) {
        // Several descriptors can share a device that is also in the map; remembering its address
        // keeps its buffers from being counted twice.
        if (std::find(seen.begin(), seen.end(), &device) != seen.end())
            return;
        seen.push_back(&device);
        for (const Buffer &buffer : device.buffers)
            mapped += buffer.mapped ? 1 : 0;
    };
    for (const auto &entry : devices)
        count(*entry.second);
    for (const auto &entry : files)
        count(*entry.second.device);
    return mapped;
}

// Counts successful DQBUF calls, not frames produced: a frame filled but never dequeued is left
// out. After a replug the count is that of the new device.
int EmulatedV4l2Device::framesDelivered(const std::string &path) const
{
    std::lock_guard<std::mutex> guard(lock);
    const std::shared_ptr<Device> device = find(path);
    return device ? device->delivered : 0;
}

// An unknown path gives -1, which cannot be mistaken for input 0.
int EmulatedV4l2Device::currentInput(const std::string &path) const
{
    std::lock_guard<std::mutex> guard(lock);
    const std::shared_ptr<Device> device = find(path);
    return device ? device->input : -1;
}

uint64_t EmulatedV4l2Device::currentStandard(const std::string &path) const
{
    std::lock_guard<std::mutex> guard(lock);
    const std::shared_ptr<Device> device = find(path);
    return device ? device->standard : 0;
}

// The caller must hold the lock. Unplugged devices are found as well, so callers that care have to
// check present or gone.
std::shared_ptr<EmulatedV4l2Device::Device> EmulatedV4l2Device::find(const std::string &path) const
{
    const auto found = devices.find(path);
    return found == devices.end() ? nullptr : found->second;
}

// The caller must hold the lock, and the pointer is good only until the descriptor's entry is
// erased.
EmulatedV4l2Device::OpenFile *EmulatedV4l2Device::file(int fd)
{
    const auto found = files.find(fd);
    return found == files.end() ? nullptr : &found->second;
}

// Sets errno and returns -1 like a failing system call, so callers can report an error in one
// statement.
int EmulatedV4l2Device::fail(int error) const
{
    errno = error;
    return -1;
}

std::vector<std::string> EmulatedV4l2Device::videoNodes()
{
    std::lock_guard<std::mutex> guard(lock);
    std::vector<std::string> paths;
    for (const auto &entry : devices) {
        if (entry.second->present)
            paths.push_back(entry.first);
    }
    return paths;
}

std::string EmulatedV4l2Device::stillButtonNode(const std::string &videoPath)
{
    std::lock_guard<std::mutex> guard(lock);
    const std::shared_ptr<Device> device = find(videoPath);
    return device && device->present ? device->node.buttonPath : std::string();
}

// Walks all devices instead of looking the path up, because a button node's path is not a key of
// the map but a field of its video device. Unplugged devices are passed over, so their paths give
// ENOENT.
int EmulatedV4l2Device::open(const std::string &path, int flags)
{
    std::lock_guard<std::mutex> guard(lock);
    for (const auto &entry : devices) {
        const std::shared_ptr<Device> &device = entry.second;
        if (!device->present)
            continue;
        if (entry.first == path || (!device->node.buttonPath.empty() && device->node.buttonPath == path)) {
            if (!(flags & O_NONBLOCK))
                return fail(EINVAL);  // the layer must never block in DQBUF
            OpenFile opened;
            opened.device = device;
            // The match came through buttonPath if the key differs. The flag decides which calls
            // the descriptor accepts: ioctl and mmap refuse a button, read refuses anything else.
            opened.button = entry.first != path;
            // Numbers only count up and are not handed out again on close, so using a closed
            // descriptor gives EBADF instead of reaching another file.
            const int fd = nextFd++;
            files[fd] = opened;
            return fd;
        }
    }
    return fail(ENOENT);
}

int EmulatedV4l2Device::close(int fd)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        OpenFile *opened = file(fd);
        if (!opened)
            return fail(EBADF);
        Device &device = *opened->device;
        if (opened->owner) {
            // As vb2 does on the last close of the owner: streaming stops, buffers that are
            // still mapped stay until unmapped.
            device.streaming = false;
            // The entries are indices into the buffer list, so they must go before buffers are
            // removed from it.
            device.doneOrder.clear();
            device.buffers.erase(std::remove_if(device.buffers.begin(), device.buffers.end(),
                                                [](const Buffer &buffer) { return !buffer.mapped; }),
                                 device.buffers.end());
        }
        // Has to be the last step: it drops a reference that may be the last one to a replaced
        // device, and opened points into the erased entry.
        files.erase(fd);
    }
    // A poll waiting on this descriptor wakes and reports POLLNVAL.
    changed.notify_all();
    return 0;
}

// Used for both the size S_FMT reports and the length REQBUFS allocates, so the two agree. 640x480
// gives 614400 bytes for YUYV and 618496 for MJPEG.
uint32_t EmulatedV4l2Device::sizeImage(uint32_t fourcc, int width, int height)
{
    if (fourcc == V4L2_PIX_FMT_MJPEG)
        return uint32_t(width) * uint32_t(height) * 2 + 4096;  // room for a worst-case frame
    return uint32_t(width) * uint32_t(height) * 2;
}

// Changes its arguments in place to the closest thing the node offers, and leaves them alone if
// the node has no formats or the format has no sizes. addNode, the format calls and the interval
// enumeration all go through it, so they agree on what is valid.
void EmulatedV4l2Device::nearest(const Node &node, uint32_t &fourcc, int &width, int &height)
{
    const Format *format = nullptr;
    for (const Format &offered : node.formats) {
        if (offered.fourcc == fourcc)
            format = &offered;
    }
    if (!format && !node.formats.empty())
        format = &node.formats.front();  // as uvcvideo does: an unknown format becomes the first
    if (!format || format->sizes.empty())
        return;
    fourcc = format->fourcc;
    // For a stepwise format the two sizes are the minimum and the maximum, not a list of choices.
    if (format->stepwise && format->sizes.size() == 2) {
        auto snap = [](int value, int low, int high, int step) {
            value = std::clamp(value, low, high);
            // Rounds to the nearest step counted from low: with low 48 and step 16, 100 becomes 48
            // + (52 + 8) / 16 * 16 = 96. max(1, step) avoids dividing by zero.
            return low + (value - low + step / 2) / std::max(1, step) * std::max(1, step);
        };
        // Rounding up can pass the maximum when the range is not a whole number of steps: 0 to 110
        // by 40 turns 110 into 120, which is cut back to 110.
        width = std::min(snap(width, format->sizes[0].first, format->sizes[1].first, format->stepWidth),
                         format->sizes[1].first);
        height = std::min(snap(height, format->sizes[0].second, format->sizes[1].second, format->stepHeight),
                          format->sizes[1].second);
        return;
    }
    long best = -1;
    std::pair<int, int> chosen = format->sizes.front();
    for (const auto &size : format->sizes) {
        // Distance is the sum of the width and height differences. For 700x500, 640x480 is 80 away
        // and 1280x720 is 800, so the first wins; on a tie the earlier size stays.
        const long distance = std::labs(long(size.first) - width) + std::labs(long(size.second) - height);
        if (best < 0 || distance < best) {
            best = distance;
            chosen = size;
        }
    }
    width = chosen.first;
    height = chosen.second;
}

// Checks the descriptor before the request: unknown gives EBADF, an unplugged device ENODEV, a
// button node ENOTTY. The rest is done by handle, under the lock taken here.
int EmulatedV4l2Device::ioctl(int fd, unsigned long request, void *argument)
{
    int result;
    {
        std::unique_lock<std::mutex> guard(lock);
        OpenFile *opened = file(fd);
        if (!opened)
            return fail(EBADF);
        if (opened->device->gone)
            return fail(ENODEV);
        if (opened->button)
            return fail(ENOTTY);
        result = handle(*opened->device, *opened, request, argument);
    }
    // Any request may have changed what poll waits for, such as STREAMON, QBUF or an unplug fault
    // during DQBUF, so waiters are always made to look again.
    changed.notify_all();
    return result;
}

// Runs with the lock held and returns 0, or -1 with errno set. The argument is cast by request
// alone, so it must point to the struct that request takes. Enumerations end with EINVAL at the
// first index past the list, which is the caller's signal to stop.
int EmulatedV4l2Device::handle(Device &device, OpenFile &opened, unsigned long request, void *argument)
{
    const Node &node = device.node;
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto *caps = static_cast<v4l2_capability *>(argument);
        std::memset(caps, 0, sizeof *caps);
        copyText(caps->driver, sizeof caps->driver, node.driver);
        copyText(caps->card, sizeof caps->card, node.card);
        copyText(caps->bus_info, sizeof caps->bus_info, "usb-0000:00:14.0-1");
        caps->version = 0x00060100;
        // A node without streaming capture shows up as a metadata node, so a client that goes by
        // device_caps can tell it from a camera.
        caps->device_caps = node.streamingCapture ? (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING) : V4L2_CAP_META_CAPTURE;
        // device_caps only counts when the DEVICE_CAPS bit is set in capabilities.
        caps->capabilities = caps->device_caps | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_ENUM_FMT: {
        auto *description = static_cast<v4l2_fmtdesc *>(argument);
        if (description->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || description->index >= node.formats.size())
            return fail(EINVAL);
        // Saved first because the memset wipes the caller's index along with the rest.
        const uint32_t index = description->index;
        std::memset(description, 0, sizeof *description);
        description->index = index;
        description->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        description->pixelformat = node.formats[index].fourcc;
        description->flags = node.formats[index].fourcc == V4L2_PIX_FMT_MJPEG ? V4L2_FMT_FLAG_COMPRESSED : 0;
        copyText(description->description, sizeof description->description,
                 description->flags ? "Motion-JPEG" : "YUYV 4:2:2");
        return 0;
    }
    case VIDIOC_ENUM_FRAMESIZES: {
        auto *frameSize = static_cast<v4l2_frmsizeenum *>(argument);
        for (const Format &format : node.formats) {
            if (format.fourcc != frameSize->pixel_format)
                continue;
            if (format.stepwise) {
                // A stepwise format has a single entry that describes the whole range, so any
                // index above 0 ends the enumeration.
                if (frameSize->index > 0 || format.sizes.size() != 2)
                    return fail(EINVAL);
                frameSize->type = V4L2_FRMSIZE_TYPE_STEPWISE;
                frameSize->stepwise.min_width = uint32_t(format.sizes[0].first);
                frameSize->stepwise.min_height = uint32_t(format.sizes[0].second);
                frameSize->stepwise.max_width = uint32_t(format.sizes[1].first);
                frameSize->stepwise.max_height = uint32_t(format.sizes[1].second);
                frameSize->stepwise.step_width = uint32_t(format.stepWidth);
                frameSize->stepwise.step_height = uint32_t(format.stepHeight);
                return 0;
            }
            if (frameSize->index >= format.sizes.size())
                return fail(EINVAL);
            frameSize->type = V4L2_FRMSIZE_TYPE_DISCRETE;
            frameSize->discrete.width = uint32_t(format.sizes[frameSize->index].first);
            frameSize->discrete.height = uint32_t(format.sizes[frameSize->index].second);
            return 0;
        }
        return fail(EINVAL);
    }
    case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto *interval = static_cast<v4l2_frmivalenum *>(argument);
        for (const Format &format : node.formats) {
            if (format.fourcc != interval->pixel_format)
                continue;
            int width = int(interval->width);
            int height = int(interval->height);
            uint32_t fourcc = format.fourcc;
            // Serves as a test for an exact match: if snapping changes the size, the format does
            // not offer it and there are no intervals to list.
            nearest(node, fourcc, width, height);
            const bool sized = uint32_t(width) == interval->width && uint32_t(height) == interval->height;
            if (!sized || interval->index >= format.rates.size())
                return fail(EINVAL);
            interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            // Intervals are the inverse of the rate: 30 frames per second is reported as 1/30.
            interval->discrete.numerator = 1;
            interval->discrete.denominator = uint32_t(format.rates[interval->index]);
            return 0;
        }
        return fail(EINVAL);
    }
    case VIDIOC_G_FMT:
    case VIDIOC_S_FMT:
    case VIDIOC_TRY_FMT: {
        auto *format = static_cast<v4l2_format *>(argument);
        if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        uint32_t fourcc = device.fourcc;
        int width = device.width;
        int height = device.height;
        if (request != VIDIOC_G_FMT) {
            // Existing buffers were sized for the current format, so it cannot change under them.
            // TRY_FMT only calculates and is allowed at any time.
            if (request == VIDIOC_S_FMT && !device.buffers.empty())
                return fail(EBUSY);
            fourcc = format->fmt.pix.pixelformat;
            width = int(format->fmt.pix.width);
            height = int(format->fmt.pix.height);
            nearest(node, fourcc, width, height);
        }
        // The wanted values were read out above, since this clears them. All three requests then
        // fill in the same answer, which may differ from what was asked for.
        std::memset(&format->fmt, 0, sizeof format->fmt);
        v4l2_pix_format &pix = format->fmt.pix;
        pix.pixelformat = fourcc;
        pix.width = uint32_t(width);
        pix.height = uint32_t(height);
        pix.field = V4L2_FIELD_NONE;
        // Compressed data has no fixed row length, hence 0; YUYV takes two bytes per pixel.
        pix.bytesperline = fourcc == V4L2_PIX_FMT_MJPEG ? 0 : uint32_t(width) * 2;
        pix.sizeimage = sizeImage(fourcc, width, height);
        pix.colorspace = V4L2_COLORSPACE_SRGB;
        // Only S_FMT stores the result; TRY_FMT leaves the device as it was.
        if (request == VIDIOC_S_FMT) {
            device.fourcc = fourcc;
            device.width = width;
            device.height = height;
        }
        return 0;
    }
    case VIDIOC_G_PARM:
    case VIDIOC_S_PARM: {
        auto *parameters = static_cast<v4l2_streamparm *>(argument);
        if (parameters->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        if (request == VIDIOC_S_PARM) {
            if (!node.timePerFrame)
                return fail(ENOTTY);
            const v4l2_fract wanted = parameters->parm.capture.timeperframe;
            if (wanted.numerator == 0 || wanted.denominator == 0)
                return fail(EINVAL);
            // The caller gives an interval, the node lists rates. 1/20 becomes 20; with rates 30
            // and 15 the differences are 10 and 5, so 15 is chosen. On a tie the earlier rate
            // stays.
            const double wantedRate = double(wanted.denominator) / wanted.numerator;
            for (const Format &format : node.formats) {
                if (format.fourcc != device.fourcc || format.rates.empty())
                    continue;
                int chosen = format.rates.front();
                for (int rate : format.rates) {
                    if (std::abs(rate - wantedRate) < std::abs(chosen - wantedRate))
                        chosen = rate;
                }
                device.rate = chosen;
            }
        }
        // S_PARM answers like G_PARM, with the rate now in force, so the caller learns what it
        // really got.
        std::memset(&parameters->parm, 0, sizeof parameters->parm);
        parameters->parm.capture.capability = node.timePerFrame ? V4L2_CAP_TIMEPERFRAME : 0;
        parameters->parm.capture.timeperframe.numerator = 1;
        parameters->parm.capture.timeperframe.denominator = uint32_t(device.rate);
        parameters->parm.capture.readbuffers = 0;
        return 0;
    }
    case VIDIOC_REQBUFS: {
        // Inside this case request names the caller's struct and hides the ioctl number.
        auto *request = static_cast<v4l2_requestbuffers *>(argument);
        if (request->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || request->memory != V4L2_MEMORY_MMAP)
            return fail(EINVAL);
        // While buffers exist, only the descriptor that allocated them may replace or free them.
        if (!device.buffers.empty() && !opened.owner)
            return fail(EBUSY);
        if (device.streaming)
            return fail(EBUSY);
        if (std::any_of(device.buffers.begin(), device.buffers.end(), [](const Buffer &b) { return b.mapped; }))
            return fail(EBUSY);  // vb2 refuses to free buffers still mapped
        device.buffers.clear();
        device.doneOrder.clear();
        // Ownership ends with the old buffers, so a count of 0 is the way to free them and let
        // another descriptor allocate or the format change.
        opened.owner = false;
        if (request->count == 0)
            return 0;
        // The count is a wish: 1 becomes 2 and 32 becomes 8. The caller has to use the number
        // written back below.
        const uint32_t count = std::clamp<uint32_t>(request->count, 2, 8);
        const size_t length = sizeImage(device.fourcc, device.width, device.height);
        for (uint32_t i = 0; i < count; ++i) {
            Buffer buffer;
            buffer.memory.reset(new uint8_t[length]);
            buffer.length = length;
            device.buffers.push_back(std::move(buffer));
        }
        request->count = count;
        opened.owner = true;
        return 0;
    }
    case VIDIOC_QUERYBUF:
    case VIDIOC_QBUF:
    case VIDIOC_DQBUF: {
        auto *buffer = static_cast<v4l2_buffer *>(argument);
        // Only the descriptor that called REQBUFS may handle the buffers; others get EINVAL.
        if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP || !opened.owner)
            return fail(EINVAL);
        if (request == VIDIOC_DQBUF) {
            if (!device.streaming)
                return fail(EINVAL);
            // Brings the device up to the present first, so a frame that fell due since the last
            // poll can be dequeued at once.
            produceDue(device);
            // Call faults wait until a frame is ready, so they strike a dequeue that would
            // otherwise have succeeded.
            if (!device.faults.empty() && !device.doneOrder.empty()) {
                const Fault fault = device.faults.front();
                if (fault == Unplug) {
                    // Gone between the poll and the dequeue.
                    device.faults.pop_front();
                    device.present = false;
                    device.gone = true;
                    return fail(ENODEV);
                }
                // The frame stays in doneOrder, so a client that simply tries again gets it and
                // loses nothing.
                if (fault == Eagain || fault == Eintr) {
                    device.faults.pop_front();
                    return fail(fault == Eagain ? EAGAIN : EINTR);
                }
            }
            if (device.doneOrder.empty())
                return fail(EAGAIN);
            const int index = device.doneOrder.front();
            device.doneOrder.pop_front();
            Buffer &done = device.buffers[size_t(index)];
            // The buffer is now neither queued nor done: it belongs to the client and is not
            // filled again until QBUF returns it.
            done.done = false;
            std::memset(buffer, 0, sizeof *buffer);
            buffer->index = uint32_t(index);
            buffer->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer->memory = V4L2_MEMORY_MMAP;
            buffer->bytesused = done.bytesUsed;
            buffer->flags = done.flags | V4L2_BUF_FLAG_MAPPED | V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
            buffer->sequence = done.sequence;
            buffer->field = V4L2_FIELD_NONE;
            buffer->length = uint32_t(done.length);
            buffer->m.offset = uint32_t(index) * uint32_t(bufferOffsetStep);
            ++device.delivered;
            return 0;
        }
        if (buffer->index >= device.buffers.size())
            return fail(EINVAL);
        Buffer &target = device.buffers[buffer->index];
        if (request == VIDIOC_QBUF) {
            // A buffer the driver still holds cannot be queued again. Queueing before STREAMON is
            // allowed, which is how a client primes the stream.
            if (target.queued || target.done)
                return fail(EINVAL);
            target.queued = true;
            return 0;
        }
        const uint32_t index = buffer->index;
        std::memset(buffer, 0, sizeof *buffer);
        buffer->index = index;
        buffer->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer->memory = V4L2_MEMORY_MMAP;
        buffer->length = uint32_t(target.length);
        buffer->m.offset = index * uint32_t(bufferOffsetStep);
        buffer->flags = (target.mapped ? V4L2_BUF_FLAG_MAPPED : 0) | (target.queued ? V4L2_BUF_FLAG_QUEUED : 0);
        return 0;
    }
    case VIDIOC_STREAMON:
    case VIDIOC_STREAMOFF: {
        const int type = *static_cast<int *>(argument);
        if (type != V4L2_BUF_TYPE_VIDEO_CAPTURE || !opened.owner)
            return fail(EINVAL);
        if (request == VIDIOC_STREAMON) {
            // Starting twice succeeds without moving the time of the next frame.
            if (device.streaming)
                return 0;
            device.streaming = true;
            // The first frame comes one full period after the start, 33333 microseconds at a rate
            // of 30.
            device.nextDue = Clock::now() + std::chrono::microseconds(1000000 / std::max(1, device.rate));
            return 0;
        }
        // STREAMOFF takes back every buffer, queued or filled.
        device.streaming = false;
        device.doneOrder.clear();
        for (Buffer &buffer : device.buffers)
            buffer.queued = buffer.done = false;
        return 0;
    }
    case VIDIOC_QUERYCTRL: {
        auto *query = static_cast<v4l2_queryctrl *>(argument);
        const Control *found = nullptr;
        // Finds the smallest id above the given one, whatever the order of the list: Hue is listed
        // after Power Line Frequency in uvcCamera but is returned before it, as its id is lower.
        // Starting from 0 and feeding each id back visits them all.
        if (query->id & V4L2_CTRL_FLAG_NEXT_CTRL) {
            const uint32_t after = query->id & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
            for (const Control &control : node.controls) {
                if (control.id > after && (!found || control.id < found->id))
                    found = &control;
            }
        } else {
            for (const Control &control : node.controls) {
                if (control.id == query->id)
                    found = &control;
            }
        }
        if (!found)
            return fail(EINVAL);
        std::memset(query, 0, sizeof *query);
        query->id = found->id;
        query->type = found->type;
        copyText(query->name, sizeof query->name, found->name);
        query->minimum = found->minimum;
        query->maximum = found->maximum;
        query->step = found->step;
        query->default_value = found->defaultValue;
        query->flags = found->flags;
        return 0;
    }
    case VIDIOC_QUERYMENU: {
        auto *item = static_cast<v4l2_querymenu *>(argument);
        for (const Control &control : node.controls) {
            if (control.id != item->id || control.type != V4L2_CTRL_TYPE_MENU)
                continue;
            // The menu is a map and may have gaps. A missing index gives EINVAL, so callers should
            // try every index from minimum to maximum and not stop at the first failure.
            const auto entry = control.menu.find(int32_t(item->index));
            if (entry == control.menu.end())
                return fail(EINVAL);
            copyText(item->name, sizeof item->name, entry->second);
            return 0;
        }
        return fail(EINVAL);
    }
    case VIDIOC_G_CTRL:
    case VIDIOC_S_CTRL: {
        auto *value = static_cast<v4l2_control *>(argument);
        // Goes through device.node because S_CTRL writes to the control; node is a const view of
        // the same object.
        for (Control &control : device.node.controls) {
            if (control.id != value->id || control.type == V4L2_CTRL_TYPE_CTRL_CLASS)
                continue;
            if (control.flags & V4L2_CTRL_FLAG_DISABLED)
                return fail(EINVAL);
            // An errno chosen by the test for this control; it hits reads and writes alike.
            if (control.failure != 0)
                return fail(control.failure);
            if (request == VIDIOC_G_CTRL) {
                value->value = control.defaultValue;
                return 0;
            }
            if (control.flags & V4L2_CTRL_FLAG_READ_ONLY)
                return fail(EACCES);
            if (value->value < control.minimum || value->value > control.maximum)
                return fail(ERANGE);
            if (control.type == V4L2_CTRL_TYPE_MENU && !control.menu.count(value->value))
                return fail(EINVAL);
            // The core rounds to the step, as v4l2-ctrls does.
            const int32_t step = std::max(1, control.step);
            const int32_t offset = value->value - control.minimum;
            // Steps count from the minimum: with minimum 0 and step 10, 47 becomes (47 + 5) / 10 *
            // 10 = 50. The next line cuts back a result that rounds past the maximum, and the
            // caller sees the value actually stored.
            value->value = control.minimum + (offset + step / 2) / step * step;
            value->value = std::min(value->value, control.maximum);
            control.defaultValue = value->value;  // the current value lives here
            return 0;
        }
        return fail(EINVAL);
    }
    case VIDIOC_ENUMINPUT: {
        auto *input = static_cast<v4l2_input *>(argument);
        if (input->index >= node.inputs.size())
            return fail(EINVAL);
        const Input &offered = node.inputs[input->index];
        const uint32_t index = input->index;
        std::memset(input, 0, sizeof *input);
        input->index = index;
        copyText(input->name, sizeof input->name, offered.name);
        input->type = offered.type;
        input->status = offered.status;
        input->std = offered.standards;
        return 0;
    }
    case VIDIOC_G_INPUT:
        *static_cast<int *>(argument) = device.input;
        return 0;
    case VIDIOC_S_INPUT: {
        const int wanted = *static_cast<int *>(argument);
        if (wanted < 0 || size_t(wanted) >= node.inputs.size())
            return fail(EINVAL);
        // The input can only be switched while the stream is stopped.
        if (device.streaming)
            return fail(EBUSY);
        device.input = wanted;
        return 0;
    }
    case VIDIOC_S_STD: {
        const v4l2_std_id wanted = *static_cast<v4l2_std_id *>(argument);
        const uint64_t offered = node.inputs[size_t(device.input)].standards;
        if (offered == 0)
            return fail(ENODATA);
        if ((wanted & offered) == 0)
            return fail(EINVAL);
        // The caller may name several standards; those the input also offers are kept, and the
        // request fails only when there is no overlap.
        device.standard = wanted & offered;
        return 0;
    }
    default:
        return fail(ENOTTY);
    }
}

// Draws and encodes the picture only when format or size differ from the last call, and otherwise
// returns the stored bytes, so a frame costs just a copy. The reference stays valid only until the
// next rebuild.
const std::vector<uint8_t> &EmulatedV4l2Device::payloadOf(Device &device)
{
    if (device.payloadFourcc != device.fourcc || device.payloadWidth != device.width
        || device.payloadHeight != device.height) {
        std::vector<uint8_t> rgb(size_t(device.width) * size_t(device.height) * 3);
        // The picture number is fixed, so all frames of one format and size have the same content.
        SyntheticFrameGenerator::drawPicture(1, device.width, device.height, rgb.data());
        if (device.fourcc == V4L2_PIX_FMT_MJPEG)
            encodeJpeg(rgb, device.width, device.height, device.payload);
        else
            rgbToYuyv(rgb, device.width, device.height, device.payload);
        device.payloadFourcc = device.fourcc;
        device.payloadWidth = device.width;
        device.payloadHeight = device.height;
    }
    return device.payload;
}

// Writes a good frame first and then spoils it if a data fault is at the front of the queue. Each
// data fault is used up by one frame.
void EmulatedV4l2Device::fill(Device &device, Buffer &buffer)
{
    const std::vector<uint8_t> &payload = payloadOf(device);
    const size_t bytes = std::min(payload.size(), buffer.length);
    std::memcpy(buffer.memory.get(), payload.data(), bytes);
    buffer.bytesUsed = uint32_t(bytes);
    buffer.flags = 0;
    // Only frames that reach a buffer are numbered, so dropped frames leave no gap in the
    // sequence.
    buffer.sequence = device.sequence++;
    if (device.faults.empty())
        return;
    switch (device.faults.front()) {
    case ShortMjpeg:
        // Only the reported length is halved; a client that respects bytesused sees a picture that
        // breaks off.
        buffer.bytesUsed = uint32_t(bytes / 2);
        break;
    case CorruptJpeg:
        // Overwrites the start of the picture, its header included, with a fixed pattern, while
        // length and flags still look normal. Only decoding reveals the damage.
        for (size_t i = 0; i < std::min<size_t>(bytes, 600); ++i)
            buffer.memory[i] = uint8_t((i * 7919u + 13u) >> 3);
        break;
    case ErrorFlag:
        buffer.flags = V4L2_BUF_FLAG_ERROR;
        buffer.bytesUsed = uint32_t(bytes / 3);
        break;
    default:
        // Returns before the pop, so the fault stays in the queue for DQBUF or mmap to find.
        return;  // faults of the calls, not of the data
    }
    device.faults.pop_front();
}

// Catches up with the clock: each period that has passed fills one queued buffer. Called by poll
// and DQBUF with the lock held; between those calls nothing is produced.
void EmulatedV4l2Device::produceDue(Device &device)
{
    if (!device.streaming || device.gone)
        return;
    const auto period = std::chrono::microseconds(1000000 / std::max(1, device.rate));
    const Clock::time_point now = Clock::now();
    while (device.nextDue <= now) {
        // A frame with no queued buffer is dropped, as the hardware's would be.
        for (size_t i = 0; i < device.buffers.size(); ++i) {
            Buffer &buffer = device.buffers[i];
            // The lowest-numbered queued buffer is filled, whatever the order of the QBUF calls.
            // doneOrder keeps the order of filling, which is the order of delivery.
            if (buffer.queued) {
                buffer.queued = false;
                buffer.done = true;
                fill(device, buffer);
                device.doneOrder.push_back(int(i));
                break;
            }
        }
        device.nextDue += period;
        // At a rate of 30, a call 50 ms after the due time makes two frames, while one a full
        // second late makes a single frame and restarts the schedule from now.
        if (device.nextDue + period < now)
            device.nextDue = now + period;  // after a long wait frames do not pile up
    }
}

// Hands out the buffer's own memory instead of a real mapping, so what fill writes is visible to
// the client directly. Errors come back as MAP_FAILED with errno set, not as null.
void *EmulatedV4l2Device::mmap(size_t length, int protection, int flags, int fd, off_t offset)
{
    std::lock_guard<std::mutex> guard(lock);
    OpenFile *opened = file(fd);
    if (!opened || opened->button) {
        errno = EBADF;
        return MAP_FAILED;
    }
    Device &device = *opened->device;
    if (device.gone) {
        errno = ENODEV;
        return MAP_FAILED;
    }
    if (!device.faults.empty() && device.faults.front() == MmapRefused) {
        // The refusal is used up by this call, so the next attempt goes through unless another one
        // is queued.
        device.faults.pop_front();
        errno = ENOMEM;
        return MAP_FAILED;
    }
    const size_t index = size_t(offset / bufferOffsetStep);
    // The offset must be exactly one that QUERYBUF gave out. The index is checked before it is
    // used to look up the length.
    if (!(flags & MAP_SHARED) || !(protection & PROT_READ) || offset % bufferOffsetStep != 0
        || index >= device.buffers.size() || length > device.buffers[index].length) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    // From here on REQBUFS refuses to free the buffers until munmap clears the mark, which keeps
    // the client's pointer valid.
    device.buffers[index].mapped = true;
    return device.buffers[index].memory.get();
}

// There is no descriptor to go by, so the buffer is looked up by its start address among all
// devices. Unmapping works on an unplugged device too; an address that is not mapped, or is
// unmapped a second time, gives EINVAL.
int EmulatedV4l2Device::munmap(void *start, size_t length)
{
    std::lock_guard<std::mutex> guard(lock);
    auto release = [&](Device &device) {
        for (auto buffer = device.buffers.begin(); buffer != device.buffers.end(); ++buffer) {
            if (buffer->memory.get() == start && buffer->mapped && length <= buffer->length) {
                buffer->mapped = false;
                return true;
            }
        }
        return false;
    };
    for (auto &entry : devices) {
        if (release(*entry.second))
            return 0;
    }
    // A device replaced by replug has left the map and is reachable only through descriptors still
    // open on it.
    for (auto &entry : files) {
        if (release(*entry.second.device))
            return 0;
    }
    return fail(EINVAL);
}

// Checks all descriptors, then sleeps until something changes, a frame falls due or the time is
// up, and checks again. A negative timeout counts as 0 here, so the call does not wait without
// end.
int EmulatedV4l2Device::poll(pollfd *fds, nfds_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> guard(lock);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    while (true) {
        int ready = 0;
        // Starts at the deadline and is pulled forward to the earliest due frame, so the sleep
        // ends in time to produce it.
        Clock::time_point wakeAt = deadline;
        for (nfds_t i = 0; i < count; ++i) {
            fds[i].revents = 0;
            // Looked up again in each round, because the wait releases the lock and the descriptor
            // may be closed meanwhile.
            OpenFile *opened = file(fds[i].fd);
            if (!opened) {
                fds[i].revents = POLLNVAL;
            } else if (opened->device->gone) {
                fds[i].revents = POLLERR | POLLHUP;
            } else if (opened->button) {
                if (opened->device->buttonPresses > 0)
                    fds[i].revents = POLLIN;
            } else {
                Device &device = *opened->device;
                produceDue(device);
                if (device.gone)
                    fds[i].revents = POLLERR | POLLHUP;
                else if (!device.streaming)
                    fds[i].revents = POLLERR;  // vb2: nothing can ever come
                else if (!device.doneOrder.empty())
                    fds[i].revents = POLLIN | POLLRDNORM;
                else
                    wakeAt = std::min(wakeAt, device.nextDue);
            }
            // Data is reported only if the caller asked for it; error conditions are reported
            // regardless, as the real poll does.
            fds[i].revents &= short(fds[i].events | POLLERR | POLLHUP | POLLNVAL);
            if (fds[i].revents)
                ++ready;
        }
        if (ready > 0 || Clock::now() >= deadline)
            return ready;
        // Gives up the lock while waiting, so other threads can unplug, press or queue. An early
        // wake-up does no harm, since the loop works everything out afresh.
        changed.wait_until(guard, wakeAt);
    }
}

// Delivers button presses as input events and works on button nodes only. It never waits: no
// pending press gives EAGAIN.
ssize_t EmulatedV4l2Device::read(int fd, void *buffer, size_t size)
{
    std::lock_guard<std::mutex> guard(lock);
    OpenFile *opened = file(fd);
    if (!opened)
        return fail(EBADF);
    Device &device = *opened->device;
    if (device.gone)
        return fail(ENODEV);
    if (!opened->button)
        return fail(EINVAL);  // the capture nodes stream through mmap only
    // Each press takes two events, the key going down and the sync that closes the report; no
    // release is sent.
    const size_t pressBytes = 2 * sizeof(input_event);
    if (device.buttonPresses == 0)
        return fail(EAGAIN);
    size_t written = 0;
    auto *events = static_cast<input_event *>(buffer);
    // Only whole presses are written: room for three events takes one press, and the rest stay
    // pending for the next read.
    while (device.buttonPresses > 0 && written + pressBytes <= size) {
        input_event down{};
        down.type = EV_KEY;
        down.code = KEY_CAMERA;
        down.value = 1;
        input_event sync{};
        sync.type = EV_SYN;
        // Bytes written so far divided by the event size give the slot: 0 for the first press, 2
        // for the second.
        events[written / sizeof(input_event)] = down;
        events[written / sizeof(input_event) + 1] = sync;
        written += pressBytes;
        --device.buttonPresses;
    }
    return ssize_t(written);
}
