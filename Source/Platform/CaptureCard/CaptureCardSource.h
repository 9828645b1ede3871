#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One channel as a source of capture-card channels reports it.
struct CaptureCardChannelDescription
{
    std::string deviceName;   // the name in the capture layer's device list
    std::string productName;  // the name in the channel information
    uint16_t family = 0;      // 0 Pro, 1 Eco, 2 USB, other values unknown families
    std::vector<uint32_t> colorFormats;  // the card's FOURCCs, in the order offered
    int signalState = 3;      // MWCAP_VIDEO_SIGNAL_STATE
    int width = 0;            // the input's size and rate while locked
    int height = 0;
    int fps = 30;
    // A channel of a V4L2 node: the node and the input the channel is; empty and -1 otherwise.
    std::string nodePath;
    int input = -1;
};

// How one frame is to be laid out in the caller's buffer.
struct CaptureCardFrameLayout
{
    uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool bottomUp = false;
    bool mirror = false;
};

// Where the layer's channels come from: the synthetic channels and the cards that are V4L2
// nodes (CaptureCardSources holds both).
class CaptureCardSource
{
public:
    virtual ~CaptureCardSource() = default;

    virtual std::vector<CaptureCardChannelDescription> listChannels() = 0;
    // Writes frame n of the channel's input (n from 1) into destination, which holds
    // layout.stride x height bytes (x 3/2 for the planar formats). False when the format
    // cannot be produced; destination is then left as it was.
    virtual bool renderFrame(const CaptureCardChannelDescription &channel, uint64_t n,
                             const CaptureCardFrameLayout &layout, uint8_t *destination) = 0;
    // A handle of the channel was opened or closed (one channel may have several open).
    virtual void channelOpened(const CaptureCardChannelDescription &) {}
    virtual void channelClosed(const CaptureCardChannelDescription &) {}
};
