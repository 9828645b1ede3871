#include "Video/LiveFrameProcessing.h"

#include <opencv2/imgproc.hpp>

namespace LiveFrameProcessing {

double contrastAlpha(int contrast)
{
    if (contrast <= 100)
        return contrast / 100.0;
    return (contrast + 30) / 130.0;
}

void applyContrastBrightness(cv::Mat &frame, int contrast, int offset)
{
    const double alpha = contrastAlpha(contrast);
    if (alpha == 1.0 && offset == 0)
        return;
    // A table of 256 values gives exactly convertTo's saturate-and-round at a fraction of its cost.
    cv::Mat table(1, 256, CV_8U);
    for (int v = 0; v < 256; ++v)
        table.at<uchar>(v) = cv::saturate_cast<uchar>(v * alpha + offset);
    cv::LUT(frame, table, frame);
}

void mirrorHorizontally(cv::Mat &frame)
{
    cv::flip(frame, frame, 1);
}

void undistort(const cv::Mat &source, cv::Mat &target, const UndistortMaps &maps)
{
    cv::remap(source, target, maps.map1, maps.map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
              cv::Scalar::all(0));
}

void processCaptureLayerFrame(cv::Mat &work, cv::Mat &output, int contrast, int offset,
                              bool mirror, const UndistortMaps *maps)
{
    applyContrastBrightness(work, contrast, offset);
    if (mirror)
        mirrorHorizontally(work);
    if (maps)
        undistort(work, output, *maps);
    else
        work.copyTo(output);
}

} // namespace LiveFrameProcessing
