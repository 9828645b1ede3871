#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The controls of a V4L2 node (QUERYCTRL, G_CTRL, S_CTRL, QUERYMENU) through a file
// descriptor of its own, so they stay usable whatever the streaming side does.
class V4l2Controls
{
public:
    struct Control
    {
        uint32_t id = 0;
        uint32_t type = 0;  // V4L2_CTRL_TYPE_*
        std::string name;
        int32_t minimum = 0;
        int32_t maximum = 0;
        int32_t step = 1;
        int32_t defaultValue = 0;
        std::vector<std::pair<int32_t, std::string>> menu;  // menu controls: index and text
    };

    // Null when the node cannot be opened.
    static std::unique_ptr<V4l2Controls> open(const std::string &path);
    ~V4l2Controls();
    V4l2Controls(const V4l2Controls &) = delete;
    V4l2Controls &operator=(const V4l2Controls &) = delete;

    // A control the device offers and has not disabled.
    std::optional<Control> query(uint32_t id) const;
    // Every such control, in the driver's order.
    std::vector<Control> list() const;
    // 0, or the errno of the call.
    int get(uint32_t id, int32_t &value) const;
    int set(uint32_t id, int32_t value);

private:
    explicit V4l2Controls(int fd) : fd(fd) {}
    void readMenu(Control &control) const;

    int fd = -1;
};
