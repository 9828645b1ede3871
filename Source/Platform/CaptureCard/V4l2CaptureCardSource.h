#pragma once

#include "Platform/CaptureCard/CaptureCardSource.h"
#include "Platform/CaptureCard/SyntheticCaptureCardSource.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Capture cards that are V4L2 nodes (the Pro, Eco and USB Capture families name themselves
// so): each input of the node (ENUMINPUT) is a channel, its signal comes from the input's
// status, its size and rate from the node's format. While a handle of a channel is open and
// frames are asked for, the node streams that input on a thread of its own; each frame the
// layer asks for is the newest one, scaled to the capture size and in the card's format.
class V4l2CaptureCardSource : public CaptureCardSource
{
public:
    V4l2CaptureCardSource();
    ~V4l2CaptureCardSource() override;

    // The card family a node's name stands for; none for other devices.
    static std::optional<uint16_t> familyOf(const std::string &friendlyName);
    // MWCAP_VIDEO_SIGNAL_STATE of a V4L2 input status (V4L2_IN_ST_*).
    static int signalStateOf(uint32_t inputStatus);

    std::vector<CaptureCardChannelDescription> listChannels() override;
    bool renderFrame(const CaptureCardChannelDescription &channel, uint64_t n,
                     const CaptureCardFrameLayout &layout, uint8_t *destination) override;
    void channelOpened(const CaptureCardChannelDescription &channel) override;
    void channelClosed(const CaptureCardChannelDescription &channel) override;

private:
    class InputStream;
    struct Open
    {
        int handles = 0;
        std::shared_ptr<InputStream> stream;
    };
    static std::string keyOf(const CaptureCardChannelDescription &channel);

    std::mutex lock;
    std::map<std::string, Open> open;
    // The conversion into the card's format, one frame at a time.
    std::mutex renderLock;
    SyntheticFrameGenerator generator;
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> scaled;
};
