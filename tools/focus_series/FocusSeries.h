#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// A synthetic focus series for tests, benchmarks and demonstrations: one seeded texture
// (fractal colour noise, discs, lines) over a depth map (a tilted plane with two steps),
// seen at focus positions 0, 1, ... count - 1. Frame k takes each pixel from the texture
// blurred with sigma 0.6 * |depth - k|, so each frame is sharp only in a band.
class FocusSeries
{
public:
    FocusSeries(cv::Size size, int count, unsigned seed = 7);

    const cv::Mat &texture() const { return sharpTexture; }
    // Focus position at which each pixel is sharp (32-bit float).
    const cv::Mat &depth() const { return depthMap; }
    const std::vector<cv::Mat> &frames() const { return series; }

    // Writes the frames as frame_<k>.<suffix> into the folder; the paths in order, or an
    // empty list when a file could not be written.
    std::vector<std::string> write(const std::string &folder, const std::string &suffix) const;

    static cv::Mat makeTexture(cv::Size size, unsigned seed);

private:
    static cv::Mat makeDepth(cv::Size size, int count);
    cv::Mat makeFrame(const std::vector<cv::Mat> &blurred, double focus) const;

    cv::Mat sharpTexture;
    cv::Mat depthMap;
    std::vector<cv::Mat> series;
};
