/*
 * Turns a picture into painter paths that follow its edges. Both extract methods drop the outlines
 * of the previous run, make a grey copy, build an edge map and hand it to traceContours, which
 * stores the new paths; they differ in where the blur size and the Canny thresholds come from. The
 * static steps share no state and can be called on their own. An empty matrix means there is
 * nothing to work on and ends a run without outlines, and a standard exception is logged and ends
 * it the same way.
 */
#include "Compare/Dxf/EdgeOutlineExtractor.h"

#include "Imaging/ImageEditing.h"

#include <QDebug>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Half-width of the threshold band as a share of the median: 0.9 puts the thresholds at 0.1 and
// 1.9 times the median.
constexpr float sigma = 0.9f;
constexpr size_t parallelPoints = 50000; // contour points worth the workers

} // namespace

cv::Mat EdgeOutlineExtractor::greyOf(const QImage &picture)
{
    if (picture.isNull())
        return cv::Mat();
    // One format for all: pictures with alpha, grey and indexed pictures included.
    const QImage rgb = picture.format() == QImage::Format_RGB888
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB888);
    const cv::Mat colour = ImageEditing::QImage2Mat(rgb, true);
    // The grey conversion below expects three channels; anything else is answered like a null
    // picture, with an empty matrix.
    if (colour.channels() != 3)
        return cv::Mat();
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

cv::Mat EdgeOutlineExtractor::manualEdgeMap(const cv::Mat &grey, int filter, int lower,
                                            int higher)
{
    cv::Mat blurred;
    // GaussianBlur needs an odd kernel. The clamp keeps it between 3 and 21 whatever the caller
    // passes, so filter 5 gives 11 and filter 0 gives 3.
    const int kernel = 2 * std::clamp(filter, 1, 10) + 1;
    cv::GaussianBlur(grey, blurred, cv::Size(kernel, kernel), 0);
    cv::Mat edges;
    cv::Canny(blurred, edges, lower, higher, 3, true);
    return edges;
}

// Needs a single-channel byte matrix, since each value is used directly as a histogram index.
double EdgeOutlineExtractor::medianValue(const cv::Mat &grey)
{
    if (grey.empty())
        return 0;
    // Grey values are bytes: a histogram finds the element at count / 2 of the sorted
    // values without sorting them.
    int histogram[256] = {};
    for (int row = 0; row < grey.rows; ++row) {
        const uchar *line = grey.ptr<uchar>(row);
        for (int column = 0; column < grey.cols; ++column)
            ++histogram[line[column]];
    }
    const qint64 middle = qint64(grey.total()) / 2;
    qint64 seen = 0;
    for (int value = 0; value < 256; ++value) {
        seen += histogram[value];
        // Strictly greater, so an even count gives the upper of the two middle values: for 10, 20,
        // 30, 40 middle is 2, and the count first passes it at 30.
        if (seen > middle)
            return value;
    }
    return 255;
}

EdgeOutlineExtractor::Thresholds EdgeOutlineExtractor::automaticThresholds(double median)
{
    // In single precision: grey 100 gives 190, where double arithmetic would give 189.
    const float m = float(median);
    const float lower = std::max(0.0f, (1.0f - sigma) * m);
    // The cap matters for bright pictures: median 140 would give 266 and becomes 255, while the
    // lower threshold is 14.
    const float higher = std::min(255.0f, (1.0f + sigma) * m);
    return Thresholds{int(lower), int(higher)};
}

cv::Mat EdgeOutlineExtractor::automaticEdgeMap(const cv::Mat &grey, Thresholds *chosen)
{
    cv::Mat blurred;
    cv::GaussianBlur(grey, blurred, cv::Size(automaticKernel, automaticKernel), 0);
    // The median is taken after the blur, from the same pixels Canny is about to see.
    const Thresholds thresholds = automaticThresholds(medianValue(blurred));
    // Handed over before Canny runs, so the caller still has the thresholds if a later step
    // throws.
    if (chosen)
        *chosen = thresholds;
    cv::Mat edges;
    cv::Canny(blurred, edges, thresholds.lower, thresholds.higher, 3, true);
    return edges;
}

QPainterPath EdgeOutlineExtractor::contourToPath(const std::vector<cv::Point> &contour)
{
    QPainterPath path;
    if (contour.empty())
        return path;
    path.reserve(int(contour.size()));
    path.moveTo(contour.front().x, contour.front().y);
    for (size_t i = 1; i < contour.size(); ++i)
        path.lineTo(contour[i].x, contour[i].y);
    return path;
}

void EdgeOutlineExtractor::traceContours(const cv::Mat &edges)
{
    if (edges.empty() || cv::countNonZero(edges) == 0)
        return;
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    // Nested contours are kept along with outer ones, and every contour pixel becomes a point. The
    // hierarchy is not read afterwards, so the paths form a flat list.
    cv::findContours(edges, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_NONE);
    std::vector<QPainterPath> converted(contours.size());
    const auto convert = [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i)
            converted[size_t(i)] = contourToPath(contours[size_t(i)]);
    };
    size_t points = 0;
    for (const std::vector<cv::Point> &contour : contours)
        points += contour.size();
    // Many contours go to OpenCV's own pool, each to its own slot, so the order is the
    // order found, whatever the number of workers; a few convert here in less time than
    // waking the pool takes.
    const cv::Range all(0, int(contours.size()));
    if (points < parallelPoints)
        convert(all);
    else
        cv::parallel_for_(all, convert);
    // Reached once all slots are filled; an exception before this leaves outlinePaths as the
    // caller cleared it.
    outlinePaths = std::move(converted);
}

void EdgeOutlineExtractor::extractOutlines(const QImage &picture, int filter, int lower,
                                           int higher)
{
    outlinePaths.clear();
    try {
        const cv::Mat grey = greyOf(picture);
        if (!grey.empty())
            traceContours(manualEdgeMap(grey, filter, lower, higher));
    } catch (const std::exception &e) {
        qWarning() << "Edge detection failed:" << e.what();
        outlinePaths.clear();
    }
}

EdgeOutlineExtractor::Thresholds EdgeOutlineExtractor::extractOutlinesAutomatically(
    const QImage &picture)
{
    outlinePaths.clear();
    // Both thresholds stay 0 when the picture gives no grey copy.
    Thresholds chosen;
    try {
        const cv::Mat grey = greyOf(picture);
        if (!grey.empty())
            traceContours(automaticEdgeMap(grey, &chosen));
    } catch (const std::exception &e) {
        qWarning() << "Edge detection failed:" << e.what();
        outlinePaths.clear();
    }
    return chosen;
}
