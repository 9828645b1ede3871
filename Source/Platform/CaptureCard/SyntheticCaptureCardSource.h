#pragma once

#include "Platform/CaptureCard/CaptureCardSource.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"

#include <mutex>

// Capture-card channels from the synthetic devices of VERIDAN_SYNTHETIC_DEVICES that carry
// the key "card" (the keys are listed in SyntheticDeviceRegistry.h). Frames are the capture
// layer's test picture with the frame number, in the card's FOURCC.
class SyntheticCaptureCardSource : public CaptureCardSource
{
public:
    std::vector<CaptureCardChannelDescription> listChannels() override;
    bool renderFrame(const CaptureCardChannelDescription &channel, uint64_t n,
                     const CaptureCardFrameLayout &layout, uint8_t *destination) override;

    // The capture layer's code for a card FOURCC, 0 for codes the picture cannot be drawn in.
    static uint32_t layerFourcc(uint32_t cardFourcc);

private:
    std::mutex renderLock;  // channels of several threads share the generator
    SyntheticFrameGenerator generator;
    std::vector<uint8_t> encoded;
};
