#pragma once

#include "Platform/CaptureCard/SyntheticCaptureCardSource.h"
#include "Platform/CaptureCard/V4l2CaptureCardSource.h"

// Every source of capture-card channels: the synthetic ones first, then the cards that are
// V4L2 nodes. Each call goes to the source its channel came from.
class CaptureCardSources : public CaptureCardSource
{
public:
    std::vector<CaptureCardChannelDescription> listChannels() override;
    bool renderFrame(const CaptureCardChannelDescription &channel, uint64_t n,
                     const CaptureCardFrameLayout &layout, uint8_t *destination) override;
    void channelOpened(const CaptureCardChannelDescription &channel) override;
    void channelClosed(const CaptureCardChannelDescription &channel) override;

private:
    CaptureCardSource &sourceOf(const CaptureCardChannelDescription &channel);

    SyntheticCaptureCardSource synthetic;
    V4l2CaptureCardSource v4l2;
};
