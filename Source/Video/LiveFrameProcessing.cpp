#include "Video/LiveFrameProcessing.h"

#include <opencv2/imgproc.hpp>

namespace {

// value / divisor (divisor > 0) rounded to the nearest integer, halves to even.
int roundedQuotient(int value, int divisor)
{
    int quotient = value / divisor;
    int rest = value % divisor;
    if (rest < 0) {
        rest += divisor;
        --quotient;
    }
    if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

} // namespace

namespace LiveFrameProcessing {

double contrastAlpha(int contrast)
{
    if (contrast <= 100)
        return contrast / 100.0;
    return (contrast + 30) / 130.0;
}

void applyContrastBrightness(cv::Mat &frame, int contrast, int offset)
{
    if (contrast == 100 && offset == 0)
        return; // the identity
    // alpha is the fraction numerator / denominator; rounding it exactly (half to even) keeps
    // ties such as 250 x 0.15 - 37 = 0.5 from going either way with floating-point error.
    const int numerator = contrast <= 100 ? contrast : contrast + 30;
    const int denominator = contrast <= 100 ? 100 : 130;
    cv::Mat table(1, 256, CV_8U);
    for (int v = 0; v < 256; ++v)
        table.at<uchar>(v) =
            cv::saturate_cast<uchar>(roundedQuotient(v * numerator + offset * denominator, denominator));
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
