#pragma once

#include "Platform/CameraLibrary/FrameFilter.h"

// The device frame filter of the camera-library cameras: stretches or compresses every byte of
// the frame around 127 by a factor in percent, out = factor x (in - 127) / 100 + 127 clamped
// to 0..255, or copies the frame when switched off. Set its parameters only between
// beginParamTransfer() and endParamTransfer().
class DEZContrast : public CameraLib::FrameFilter
{
public:
    static constexpr const char *filterName = "Contrast";
    static constexpr int filterClass = 2;

    void setFactor(int percent) { factor = percent; }
    void setEnabled(bool on) { enabled = on; }

    bool transform(const CameraLib::FrameData &source, CameraLib::FrameData &destination) override;

    // The byte rule alone, for any byte range.
    static void stretch(const uint8_t *in, uint8_t *out, size_t count, int factor);

private:
    int factor = 100;
    bool enabled = true;
};
