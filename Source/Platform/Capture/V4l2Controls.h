#pragma once

#include "Platform/Capture/CaptureControls.h"

#include <memory>
#include <string>

class V4l2Device;

// The controls of a V4L2 node (QUERYCTRL, G_CTRL, S_CTRL, QUERYMENU, ENUMINPUT, S_STD)
// through a file descriptor of its own, so they stay usable whatever the streaming side does.
class V4l2Controls : public CaptureControls
{
public:
    // Null when the node cannot be opened.
    static std::unique_ptr<V4l2Controls> open(const std::string &path);
    ~V4l2Controls() override;
    V4l2Controls(const V4l2Controls &) = delete;
    V4l2Controls &operator=(const V4l2Controls &) = delete;

    std::optional<Control> query(uint32_t id) const override;
    std::vector<Control> list() const override;
    int get(uint32_t id, int32_t &value) const override;
    int set(uint32_t id, int32_t value) override;
    uint64_t offeredStandards() const override;
    int setStandard(uint64_t standard) override;

private:
    V4l2Controls(std::shared_ptr<V4l2Device> device, int fd) : device(std::move(device)), fd(fd) {}
    void readMenu(Control &control) const;

    std::shared_ptr<V4l2Device> device;
    int fd = -1;
};
