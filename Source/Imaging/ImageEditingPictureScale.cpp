/*
 * Estimates the scale between two pictures from matched features. Both become grey and are gamma
 * corrected by their own brightness, which brings differently exposed pictures closer together
 * before ORB looks for features. The best matches give a homography from the second picture to the
 * first, and the scale is read from its first row. Too few features or matches end in 0, which
 * callers must not use as a factor.
 */
#include "Imaging/ImageEditing.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

cv::Mat threeChannelCopy(const cv::Mat &picture)
{
    cv::Mat copy;
    if (picture.channels() == 4)
        cv::cvtColor(picture, copy, cv::COLOR_BGRA2BGR);
    else
        copy = picture.clone();
    return copy;
}

// 2 x the mean luma in 0 ... 1: above 1 for a bright picture, which the gamma then darkens.
double meanBrightnessExponent(const cv::Mat &picture)
{
    const cv::Mat copy = threeChannelCopy(picture);
    if (copy.channels() < 3 || copy.empty())
        return 0.0;
    std::vector<cv::Mat> planes;
    cv::split(copy, planes);
    const double weights[] = {0.299, 0.587, 0.114};
    cv::Mat grey = cv::Mat::zeros(copy.size(), CV_8UC1);
    for (int i = 0; i < 3; ++i) {
        cv::Mat weighted;
        // The rounded shares of a white pixel are 76, 150 and 29, which add up to 255, so the
        // 8-bit sum cannot overflow.
        planes[size_t(i)].convertTo(weighted, CV_8U, weights[i]);
        cv::add(grey, weighted, grey);
    }
    return 2.0 * cv::sum(grey)[0] / (double(copy.cols) * copy.rows * 255.0);
}

cv::Mat greyOf(const cv::Mat &picture)
{
    if (picture.channels() == 1)
        return picture.clone();
    cv::Mat grey;
    cv::cvtColor(picture, grey, picture.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

// Maps values through a table in place. Exponent 1.5 turns 128 into 91, exponent 0.5 turns it into
// 181; 0 and 255 stay put for any positive exponent.
void gammaCorrection(cv::Mat &picture, double exponent)
{
    if (picture.channels() != 1 && picture.channels() != 3)
        return;
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i)
        table.at<uchar>(i) = cv::saturate_cast<uchar>(std::pow(i / 255.0, exponent) * 255.0);
    cv::LUT(picture, table, picture);
}

} // namespace

double ImageEditing::getPictureScale(const cv::Mat &first, const cv::Mat &second)
{
    qDebug() << "ImageEditing::getPictureScale";
    cv::Mat firstGrey = greyOf(first);
    cv::Mat secondGrey = greyOf(second);
    gammaCorrection(firstGrey, meanBrightnessExponent(first));
    gammaCorrection(secondGrey, meanBrightnessExponent(second));

    cv::Ptr<cv::ORB> orb = cv::ORB::create(500, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 20);
    std::vector<cv::KeyPoint> firstPoints, secondPoints;
    cv::Mat firstDescriptors, secondDescriptors;
    orb->detectAndCompute(secondGrey, cv::noArray(), secondPoints, secondDescriptors);
    orb->detectAndCompute(firstGrey, cv::noArray(), firstPoints, firstDescriptors);
    if (firstDescriptors.empty() || secondDescriptors.empty())
        return 0.0;

    std::vector<cv::DMatch> matches;
    cv::BFMatcher(cv::NORM_HAMMING).match(secondDescriptors, firstDescriptors, matches);
    std::sort(matches.begin(), matches.end());
    // After sorting by distance this keeps the best 15 percent, rounded down. The four pairs a
    // homography needs therefore take at least 27 matches: 26 leave 3.
    matches.resize(size_t(float(matches.size()) * 0.15f));
    if (matches.size() < 4)
        return 0.0;

    std::vector<cv::Point2f> secondPositions, firstPositions;
    for (const cv::DMatch &match : matches) {
        secondPositions.push_back(secondPoints[size_t(match.queryIdx)].pt);
        firstPositions.push_back(firstPoints[size_t(match.trainIdx)].pt);
    }
    const cv::Mat homography =
        cv::findHomography(secondPositions, firstPositions, cv::RANSAC, 3.0, cv::noArray(), 2000, 0.995);
    if (homography.empty())
        return 0.0;
    const double h00 = homography.at<double>(0, 0);
    const double h01 = homography.at<double>(0, 1);
    // For a rotation with uniform scale s the row holds s cos and s sin up to sign, so its length
    // is s whatever the angle. 1.2 and 0.5 give 1.3.
    return double(std::sqrt(float(h00 * h00 + h01 * h01)));
}
