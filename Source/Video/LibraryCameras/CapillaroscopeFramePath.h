#pragma once

#include <opencv2/core.hpp>

class RandomizedRedundantDXTDenoise;

// The corrections of the camera-library frame path after the resize: flip, denoise or the
// blue-green-red to red-green-blue swap, brightness offset, into the output frame.
namespace CapillaroscopeFramePath {

struct Settings
{
    bool flipVertical = false;
    bool flipHorizontal = false;
    int denoiseStrength = 0;  // 0 or less: no denoising
    int brightness = 0;       // added to every colour value, saturating
};

// False when no flip is asked for; else the flip code (0 around the horizontal axis, 1 around
// the vertical axis, -1 around both): vertical alone 0, horizontal alone -1, both 1.
bool flipCode(bool vertical, bool horizontal, int &code);

// frame: blue, green, red, rows top-down; it may be changed. output: the frame's size in red,
// green, blue. denoiser may be null (no denoising).
void finish(cv::Mat &frame, const Settings &settings, RandomizedRedundantDXTDenoise *denoiser, uchar *output);

} // namespace CapillaroscopeFramePath
