/*
 * Swaps the first and third channels of an 8-bit three-channel picture in place, whatever the
 * threshold or stored frame size.
 */
#include "Video/Denoising/RandomizedRedundantDXTDenoise.h"

#include <opencv2/imgproc.hpp>

void RandomizedRedundantDXTDenoise::init(int width, int height)
{
    frameWidth = width;
    frameHeight = height;
}

void RandomizedRedundantDXTDenoise::colorDenoise(cv::Mat &picture, float threshold)
{
    Q_UNUSED(threshold)
    if (picture.type() != CV_8UC3)
        return;
    cv::cvtColor(picture, picture, cv::COLOR_BGR2RGB);
}
