#pragma once

#include <opencv2/core.hpp>

// The two lens-undistortion maps together with the frame size they were built for.
// Built aside and published whole, so a frame path always sees a matching pair.
struct UndistortMaps
{
    cv::Mat map1; // CV_16SC2
    cv::Mat map2;
    int width = 0;
    int height = 0;

    bool fits(int frameWidth, int frameHeight) const
    {
        return !map1.empty() && width == frameWidth && height == frameHeight;
    }
};
