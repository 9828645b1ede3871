#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// Scale detection from a picture of a ruler with evenly spaced vertical marks, and the
// picture analysis it is built from. No state: every operation works on its arguments
// alone, so a temporary object or a plain static call both serve.
class CameraCalibration
{
public:
    enum Result { ScaleFound = 0, NotThreeChannels = 1, TooFewMarks = 2 };

    // The marks kept after filtering and the intervals the scale is measured from.
    struct MarkSelection
    {
        std::vector<cv::Point2f> kept;
        std::vector<float> goodIntervals;
    };

    // Finds the marks along `row` of a 3- or 4-channel picture (4 are reduced to 3 in
    // place), draws the marks used and a caption into the picture and, on ScaleFound,
    // writes the size of one pixel in the unit of `spacing` and the spread of the mark
    // intervals in pixels.
    static int applyCorrection(cv::Mat &picture, float spacing, float row, const std::string &unit,
                               float *scale, float *deviation);

    // Steps of the detection.
    static void extractVerticalLines(const cv::Mat &source, cv::Mat &result);
    static void stretchContrast(const cv::Mat &source, cv::Mat &result, int percent, int inLow,
                                int inHigh, int outLow, int outHigh);
    static bool binarizeWolfJolion(const cv::Mat &grey, cv::Mat &result);
    static double localMeanAndDeviation(const cv::Mat &grey, cv::Mat &means, cv::Mat &deviations,
                                        int windowWidth, int windowHeight);
    static void keepRowBand(cv::Mat &blackWhite, float row);
    static std::vector<cv::Point2f> contourCentroids(const cv::Mat &blackWhite);
    static void meanAndDeviation(const std::vector<float> &values, double &mean, double &deviation);

    // Filtering of the mark centres, in the detection's order of use.
    static void trimMargins(std::vector<cv::Point2f> &centres, int width);
    static std::vector<float> intervalsBetween(const std::vector<cv::Point2f> &centres);
    static bool isGoodInterval(float interval, float median);
    static MarkSelection selectMarks(const std::vector<cv::Point2f> &centres);
    static std::string captionText(float spacing, const std::string &unit);

    // Further analysis operations.
    static double rotationAngleBySpectrum(const cv::Mat &grey);
    static void removeSmallBlobs(cv::Mat &blackWhite);
    static cv::Mat claheOnValueChannel(const cv::Mat &colour);
    static void erodeBlocks(cv::Mat &picture);
    static void drawMarkLines(cv::Mat &picture, const std::vector<cv::Point2f> &centres);
    static cv::Point2f firstContourCentroid(const cv::Mat &blackWhite);
    static float pointDistance(const cv::Point2f &a, const cv::Point2f &b);
    static float medianOf(std::vector<float> values);
    static double medianGreyLevel(const cv::Mat &grey);
    static bool containsPoint(const std::vector<cv::Point2f> &points, const cv::Point2f &point);
};
