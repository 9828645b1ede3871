#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The controls of one capture device (brightness, exposure, focus...) and its analog
// TV standard, in V4L2 terms: V4L2_CID_* identifiers, V4L2_CTRL_TYPE_* kinds and
// v4l2_std_id masks. Real nodes and synthetic devices both offer them.
class CaptureControls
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
        bool readOnly = false;
    };

    virtual ~CaptureControls() = default;

    // A control the device offers and has not disabled.
    virtual std::optional<Control> query(uint32_t id) const = 0;
    // Every such control, in the driver's order.
    virtual std::vector<Control> list() const = 0;
    // 0, or the errno of the call.
    virtual int get(uint32_t id, int32_t &value) const = 0;
    virtual int set(uint32_t id, int32_t value) = 0;

    // The standards the current input offers (ENUMINPUT std); 0 when it has none.
    virtual uint64_t offeredStandards() const = 0;
    // 0, or the errno of S_STD.
    virtual int setStandard(uint64_t standard) = 0;
};
