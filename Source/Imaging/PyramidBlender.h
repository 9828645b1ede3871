#pragma once

#include <opencv2/core.hpp>

#include <vector>

// One fusion of two 3-channel float pictures under a 1-channel float mask: both are
// split into Laplacian pyramids, blended level by level under a Gaussian pyramid of
// the mask, and put together again. Built and dropped inside one fusion.
class PyramidBlender
{
public:
    PyramidBlender(const cv::Mat &left, const cv::Mat &right, const cv::Mat &mask);

    void buildLaplacianPyramid();
    void buildMaskPyramid();
    void blendPyramids();
    cv::Mat reconstruct() const;

    // Does all four steps.
    cv::Mat blend();

private:
    static void buildLaplacianPyramid(const cv::Mat &picture, std::vector<cv::Mat> &pyramid,
                                      cv::Mat &smallest, int levels);

    cv::Mat left;
    cv::Mat right;
    cv::Mat mask;
    std::vector<cv::Mat> leftPyramid;
    std::vector<cv::Mat> rightPyramid;
    std::vector<cv::Mat> resultPyramid;
    cv::Mat leftSmallest;
    cv::Mat rightSmallest;
    cv::Mat resultSmallest;
    std::vector<cv::Mat> maskPyramid;
    int levels = 4;
};
