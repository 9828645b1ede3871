#pragma once

#include <QImage>
#include <QPainterPath>

#include <opencv2/core.hpp>

#include <vector>

// Traces the outlines of the objects in a picture: a grey copy is blurred, the Canny
// detector finds its edges, and every contour of the edge map becomes one open path
// (pixel column as x, row as y). Any picture format is taken; a run that fails gives
// no path.
class EdgeOutlineExtractor
{
public:
    struct Thresholds
    {
        int lower = 0;
        int higher = 0;
    };

    static constexpr int automaticKernel = 7;
    static constexpr int automaticFilterValue = 5; // stored as the filter of an automatic run

    // Manual: a (2 filter + 1)² Gaussian, then Canny with lower and higher.
    void extractOutlines(const QImage &picture, int filter, int lower, int higher);
    // Automatic: the thresholds follow the median grey value; returns them.
    Thresholds extractOutlinesAutomatically(const QImage &picture);

    // The outlines of the last run, in the order the contours were found.
    const std::vector<QPainterPath> &paths() const { return outlinePaths; }

    static cv::Mat greyOf(const QImage &picture);
    static cv::Mat manualEdgeMap(const cv::Mat &grey, int filter, int lower, int higher);
    static cv::Mat automaticEdgeMap(const cv::Mat &grey, Thresholds *chosen);
    static double medianValue(const cv::Mat &grey);
    static Thresholds automaticThresholds(double median);
    static QPainterPath contourToPath(const std::vector<cv::Point> &contour);

private:
    std::vector<QPainterPath> outlinePaths;

    void traceContours(const cv::Mat &edges);
};
