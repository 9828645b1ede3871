#pragma once

#include <opencv2/core.hpp>

// Live-video denoiser of the camera-library frame path. For now it keeps only the colour
// contract of the real filter: a blue-green-red frame comes out in red-green-blue order.
class RandomizedRedundantDXTDenoise
{
public:
    RandomizedRedundantDXTDenoise() = default;

    void init(int width, int height);
    // Changes an 8-bit 3-channel picture in place; any other picture is left alone.
    void colorDenoise(cv::Mat &picture, float threshold);

    int width() const { return frameWidth; }
    int height() const { return frameHeight; }

private:
    int frameWidth = 0;
    int frameHeight = 0;
};
