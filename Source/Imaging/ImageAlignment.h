#pragma once

#include <opencv2/core.hpp>

// Helpers of the feature alignment and the panorama crop behind
// ImageEditing::automaticPictureAlignment and ImageEditing::automaticImageStitching.
// Not for the program's windows; the picture comparison shares the homography, and
// tests reach the rest here.
namespace ImageAlignment {

// 0.75 up to a reference 1920 pixels wide, 0.5 above: bounds the SIFT and matching cost.
double workingScale(int referenceWidth);

// Full-resolution homography mapping the moving picture (3 or 4 channels B,G,R[,A]) onto
// the reference, from SIFT features matched at the working scale. Throws cv::Exception
// when none can be found.
cv::Mat findAlignmentHomography(const cv::Mat &reference, const cv::Mat &moving);

// Rotation below 50 degrees and shear below 0.5 in magnitude, the limits included.
bool isPlausibleHomography(const cv::Mat &homography);

// Replaces the panorama (made 8-bit) by the largest rectangle inside its non-black region;
// a panorama with nothing to crop to stays uncropped.
void cropToInnerRectangle(cv::Mat &panorama);

// True when no border line of the rectangle holds a zero pixel of the mask; otherwise
// sets (to 1) the flags of the sides to move in. The caller zeroes the flags first.
bool checkRectangleBorder(const cv::Mat &mask, const cv::Rect &rectangle, int &top, int &bottom,
                          int &left, int &right);

bool lessByX(const cv::Point &a, const cv::Point &b);
bool lessByY(const cv::Point &a, const cv::Point &b);

} // namespace ImageAlignment
