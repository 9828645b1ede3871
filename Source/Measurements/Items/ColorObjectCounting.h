#pragma once

#include "View/SegmentationValues.h"

#include <QList>
#include <QRectF>

#include <opencv2/core.hpp>

#include <vector>

class QImage;

// Colour-based object counting: the objects of one colour range in a still picture, one
// box around each. Hue, saturation and value follow OpenCV's 8-bit HSV convention (hue
// 0 to 179, half the angle in degrees; saturation and value 0 to 255); bounds are
// inclusive. Nothing here keeps state or touches a widget.
namespace ColorObjectCounting {

// Mode value that derives the six colour bounds from the picture itself.
constexpr int automaticMode = 1;
// The boxes the overlap suppression of a count drops above.
constexpr double overlapThreshold = 0.5;

// The boxes of the objects within values' ranges, in picture pixels and in the order the
// contour search found them. Blob radius (values 6) and minimum area (values 7) apply in
// every mode. Any picture format is accepted; the picture itself is never changed.
QList<QRectF> countObjectsByColor(const QImage &picture, const SegmentationValues &values, int mode);

// A new 3-channel matrix in blue, green, red order; empty for a null picture.
cv::Mat imageToMat(const QImage &picture);

// Speck removal: an opening with a (2 × radius + 1)² square; radius 0 leaves the mask.
cv::Mat openMask(const cv::Mat &mask, int radius);

// Upright boxes of the outer contours whose area is above minimumArea, in contour order.
std::vector<cv::Rect> findObjectRects(const cv::Mat &mask, double minimumArea);

// Drops every box that a larger kept box overlaps by more than threshold of the smaller
// box's area; the kept boxes stay in their given order.
std::vector<cv::Rect> suppressOverlaps(const std::vector<cv::Rect> &boxes, double threshold);

} // namespace ColorObjectCounting
