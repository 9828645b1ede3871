/*
 * Joins the synthetic and the V4L2 channels into one list and sends each later call about a
 * channel back to the source that listed it.
 */
#include "Platform/CaptureCard/CaptureCardSources.h"

std::vector<CaptureCardChannelDescription> CaptureCardSources::listChannels()
{
    std::vector<CaptureCardChannelDescription> channels = synthetic.listChannels();
    for (CaptureCardChannelDescription &channel : v4l2.listChannels())
        channels.push_back(std::move(channel));
    return channels;
}

CaptureCardSource &CaptureCardSources::sourceOf(const CaptureCardChannelDescription &channel)
{
    // The node path is the only mark of origin: V4L2 channels carry one, and a description without
    // it is treated as synthetic, whatever its other fields say.
    if (channel.nodePath.empty())
        return synthetic;
    return v4l2;
}

bool CaptureCardSources::renderFrame(const CaptureCardChannelDescription &channel, uint64_t n,
                                     const CaptureCardFrameLayout &layout, uint8_t *destination)
{
    return sourceOf(channel).renderFrame(channel, n, layout, destination);
}

void CaptureCardSources::channelOpened(const CaptureCardChannelDescription &channel)
{
    sourceOf(channel).channelOpened(channel);
}

void CaptureCardSources::channelClosed(const CaptureCardChannelDescription &channel)
{
    sourceOf(channel).channelClosed(channel);
}
