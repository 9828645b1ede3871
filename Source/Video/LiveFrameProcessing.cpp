#include "Video/LiveFrameProcessing.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>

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

bool isIdentity(int contrast, int offset)
{
    return contrast == 100 && offset == 0;
}

ValueTable contrastTable(int contrast, int offset)
{
    // alpha is the fraction numerator / denominator; rounding it exactly (half to even) keeps
    // ties such as 250 x 0.15 - 37 = 0.5 from going either way with floating-point error.
    const int numerator = contrast <= 100 ? contrast : contrast + 30;
    const int denominator = contrast <= 100 ? 100 : 130;
    ValueTable table;
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = cv::saturate_cast<uchar>(
            roundedQuotient(v * numerator + offset * denominator, denominator));
    return table;
}

// One row of 3-byte pixels; source and target are the same row only without the mirror.
void mapRow(const uchar *source, uchar *target, int width, const ValueTable *table, bool mirror)
{
    const size_t bytes = size_t(width) * 3;
    if (!mirror) {
        if (!table) {
            if (source != target)
                std::memcpy(target, source, bytes);
            return;
        }
        const uchar *values = table->data();
        size_t i = 0;
        for (; i + 4 <= bytes; i += 4) {
            target[i] = values[source[i]];
            target[i + 1] = values[source[i + 1]];
            target[i + 2] = values[source[i + 2]];
            target[i + 3] = values[source[i + 3]];
        }
        for (; i < bytes; ++i)
            target[i] = values[source[i]];
        return;
    }
    const uchar *pixel = source + bytes - 3;
    if (!table) {
        for (int x = 0; x < width; ++x, pixel -= 3, target += 3) {
            target[0] = pixel[0];
            target[1] = pixel[1];
            target[2] = pixel[2];
        }
        return;
    }
    const uchar *values = table->data();
    for (int x = 0; x < width; ++x, pixel -= 3, target += 3) {
        target[0] = values[pixel[0]];
        target[1] = values[pixel[1]];
        target[2] = values[pixel[2]];
    }
}

void applyContrastBrightness(cv::Mat &frame, int contrast, int offset)
{
    if (isIdentity(contrast, offset))
        return;
    const ValueTable table = contrastTable(contrast, offset);
    mapAndMirror(frame, frame, &table, false);
}

void mapAndMirror(const cv::Mat &source, cv::Mat &target, const ValueTable *table, bool mirror)
{
    CV_Assert(source.type() == CV_8UC3 && target.type() == CV_8UC3 && source.size() == target.size());
    CV_Assert(!mirror || source.data != target.data);
    const int width = source.cols;
    constexpr int rowsPerBlock = 32;
    const int blocks = (source.rows + rowsPerBlock - 1) / rowsPerBlock;
    cv::parallel_for_(cv::Range(0, blocks), [&](const cv::Range &range) {
        const int end = std::min(source.rows, range.end * rowsPerBlock);
        for (int y = range.start * rowsPerBlock; y < end; ++y)
            mapRow(source.ptr<uchar>(y), target.ptr<uchar>(y), width, table, mirror);
    });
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

void adjustFrame(const cv::Mat &source, cv::Mat &target, int contrast, int offset, bool mirror)
{
    ValueTable table;
    const bool adjust = !isIdentity(contrast, offset);
    if (adjust)
        table = contrastTable(contrast, offset);
    mapAndMirror(source, target, adjust ? &table : nullptr, mirror);
}

void processCaptureLayerFrame(const cv::Mat &source, cv::Mat &work, cv::Mat &output,
                              int contrast, int offset, bool mirror, const UndistortMaps *maps)
{
    adjustFrame(source, maps ? work : output, contrast, offset, mirror);
    if (maps)
        undistort(work, output, *maps);
}

} // namespace LiveFrameProcessing
