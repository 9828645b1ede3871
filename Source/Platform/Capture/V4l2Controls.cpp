/*
 * Reads and changes the settings of a video node through ioctls on one descriptor, opened in
 * open() and closed in the destructor. The V4l2Device that was current at opening is kept with the
 * descriptor, so a later install() cannot send the close to a different device. list() walks the
 * driver's enumeration and passes the usable ids to query(), which builds the full record and
 * calls readMenu() for menus. Failures come back as an empty result, a zero or an errno value.
 */
#include "Platform/Capture/V4l2Controls.h"

#include "Platform/Capture/V4l2Device.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/videodev2.h>

namespace {

std::string nameOf(const v4l2_queryctrl &query)
{
    const char *text = reinterpret_cast<const char *>(query.name);
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // not read past its end.
    return std::string(text, strnlen(text, sizeof query.name));
}

} // namespace

std::unique_ptr<V4l2Controls> V4l2Controls::open(const std::string &path)
{
    std::shared_ptr<V4l2Device> device = V4l2Device::current();
    const int fd = device->open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<V4l2Controls>(new V4l2Controls(std::move(device), fd));
}

V4l2Controls::~V4l2Controls()
{
    if (fd >= 0)
        device->close(fd);
}

std::optional<V4l2Controls::Control> V4l2Controls::query(uint32_t id) const
{
    v4l2_queryctrl query;
    std::memset(&query, 0, sizeof query);
    query.id = id;
    if (device->retryingIoctl(fd, VIDIOC_QUERYCTRL, &query) != 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return std::nullopt;
    Control control;
    control.id = query.id;
    control.type = query.type;
    control.name = nameOf(query);
    control.minimum = query.minimum;
    control.maximum = query.maximum;
    // A step of 0 or less becomes 1, so the step of a returned Control is always positive.
    control.step = query.step > 0 ? query.step : 1;
    control.defaultValue = query.default_value;
    control.readOnly = (query.flags & V4L2_CTRL_FLAG_READ_ONLY) != 0;
    if (query.type == V4L2_CTRL_TYPE_MENU)
        readMenu(control);
    return control;
}

std::vector<V4l2Controls::Control> V4l2Controls::list() const
{
    std::vector<Control> controls;
    v4l2_queryctrl query;
    std::memset(&query, 0, sizeof query);
    query.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    // A driver lists a few dozen controls; the cap only guards against a looping one.
    for (int guard = 0; guard < 1024 && device->retryingIoctl(fd, VIDIOC_QUERYCTRL, &query) == 0; ++guard) {
        if (query.type != V4L2_CTRL_TYPE_CTRL_CLASS && !(query.flags & V4L2_CTRL_FLAG_DISABLED)) {
            if (std::optional<Control> control = this->query(query.id))
                controls.push_back(*control);
        }
        // The driver wrote the id of the control it found over the request; with the flag set
        // again, the next call moves on to the first control above that id.
        query.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
    }
    return controls;
}

void V4l2Controls::readMenu(Control &control) const
{
    for (int32_t index = control.minimum; index <= control.maximum && index - control.minimum < 256; ++index) {
        v4l2_querymenu item;
        std::memset(&item, 0, sizeof item);
        item.id = control.id;
        item.index = uint32_t(index);
        // A driver may refuse indexes inside the range. They are skipped and the others keep their
        // own index: a range of 0 to 3 with 2 refused gives 0, 1 and 3.
        if (device->retryingIoctl(fd, VIDIOC_QUERYMENU, &item) == 0) {
            const char *text = reinterpret_cast<const char *>(item.name);
            control.menu.emplace_back(index, std::string(text, strnlen(text, sizeof item.name)));
        }
    }
}

// Returns 0 or the errno of the failed call; value is written only on success.
int V4l2Controls::get(uint32_t id, int32_t &value) const
{
    v4l2_control control;
    std::memset(&control, 0, sizeof control);
    control.id = id;
    if (device->retryingIoctl(fd, VIDIOC_G_CTRL, &control) != 0)
        return errno;
    value = control.value;
    return 0;
}

int V4l2Controls::set(uint32_t id, int32_t value)
{
    v4l2_control control;
    std::memset(&control, 0, sizeof control);
    control.id = id;
    control.value = value;
    return device->retryingIoctl(fd, VIDIOC_S_CTRL, &control) == 0 ? 0 : errno;
}

// Standards belong to an input, so the selected input is looked up first. A failure of either call
// gives 0, the same as an input that reports no standards.
uint64_t V4l2Controls::offeredStandards() const
{
    int current = 0;
    if (device->retryingIoctl(fd, VIDIOC_G_INPUT, &current) != 0)
        return 0;
    v4l2_input input;
    std::memset(&input, 0, sizeof input);
    input.index = uint32_t(current);
    if (device->retryingIoctl(fd, VIDIOC_ENUMINPUT, &input) != 0)
        return 0;
    return input.std;
}

int V4l2Controls::setStandard(uint64_t standard)
{
    v4l2_std_id id = standard;
    return device->retryingIoctl(fd, VIDIOC_S_STD, &id) == 0 ? 0 : errno;
}
