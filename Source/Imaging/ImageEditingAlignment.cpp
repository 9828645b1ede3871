/*
 * Finds how one picture lies over another, then warps or joins them. Alignment matches SIFT
 * features on reduced grey copies, fits a homography, rescales it to full resolution, checks that
 * it is plausible and warps the moving picture onto the reference's pixel grid. Stitching leaves
 * the joining to OpenCV's Stitcher and then shrinks a rectangle over the result until its edges
 * lie on picture content. A failed feature search throws cv::Exception, which the alignment method
 * turns into a null picture.
 */
#include "Imaging/ImageAlignment.h"
#include "Imaging/ImageEditing.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <algorithm>
#include <cmath>

namespace {

cv::Mat scaledGrey(const cv::Mat &picture, double scale)
{
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    cv::Mat scaled;
    cv::resize(grey, scaled, cv::Size(), scale, scale, cv::INTER_LINEAR);
    return scaled;
}

int zerosIn(const cv::Mat &line)
{
    return int(line.total()) - cv::countNonZero(line);
}

} // namespace

namespace ImageAlignment {

// The reference's width sets one factor for both pictures, because findAlignmentHomography undoes
// the same factor on both sides of the matrix. Width 1920 gives 0.75, 1921 gives 0.5.
double workingScale(int referenceWidth)
{
    return referenceWidth <= 1920 ? 0.75 : 0.5;
}

// The result takes full-resolution points of the moving picture to the reference. The moving
// picture is the query side of the matching and the source of the fit; swapping the roles would
// invert the transform.
cv::Mat findAlignmentHomography(const cv::Mat &reference, const cv::Mat &moving)
{
    const double scale = workingScale(reference.cols);
    const cv::Mat referenceGrey = scaledGrey(reference, scale);
    const cv::Mat movingGrey = scaledGrey(moving, scale);

    cv::Ptr<cv::SIFT> sift = cv::SIFT::create(0, 3, 0.04, 10, 1.6);
    std::vector<cv::KeyPoint> movingPoints, referencePoints;
    cv::Mat movingDescriptors, referenceDescriptors;
    sift->detectAndCompute(movingGrey, cv::noArray(), movingPoints, movingDescriptors);
    sift->detectAndCompute(referenceGrey, cv::noArray(), referencePoints, referenceDescriptors);
    if (movingDescriptors.empty() || referenceDescriptors.empty())
        CV_Error(cv::Error::StsError, "findAlignmentHomography: no features");
    if (movingDescriptors.type() != CV_32F)
        movingDescriptors.convertTo(movingDescriptors, CV_32F);
    if (referenceDescriptors.type() != CV_32F)
        referenceDescriptors.convertTo(referenceDescriptors, CV_32F);

    std::vector<std::vector<cv::DMatch>> neighbours;
    cv::FlannBasedMatcher matcher;
    matcher.knnMatch(movingDescriptors, referenceDescriptors, neighbours, 2);

    std::vector<cv::Point2f> source, destination;
    for (const std::vector<cv::DMatch> &pair : neighbours) {
        // A match counts when its nearest neighbour is clearly closer than the second: distances
        // 60 and 100 pass, as 60 < 75, while 80 and 100 do not. A reference with a single
        // descriptor has no second neighbour, hence the size test first.
        if (pair.size() < 2 || !(pair[0].distance < 0.75f * pair[1].distance))
            continue;
        source.push_back(movingPoints[size_t(pair[0].queryIdx)].pt);
        destination.push_back(referencePoints[size_t(pair[0].trainIdx)].pt);
    }
    if (source.size() < 4)
        CV_Error(cv::Error::StsError, "findAlignmentHomography: too few matches");

    // The tolerance of 3 pixels applies at the working scale: 4 full-resolution pixels at 0.75, 6
    // at 0.5.
    const cv::Mat homography = cv::findHomography(source, destination, cv::RANSAC, 3.0, cv::noArray(), 2000, 0.995);
    if (homography.empty())
        CV_Error(cv::Error::StsError, "findAlignmentHomography: no homography");

    // Found at the working scale; S H S^-1 maps full-resolution pixels.
    const cv::Mat toFull = (cv::Mat_<double>(3, 3) << 1.0 / scale, 0, 0, 0, 1.0 / scale, 0, 0, 0, 1);
    const cv::Mat toWorking = (cv::Mat_<double>(3, 3) << scale, 0, 0, 0, scale, 0, 0, 0, 1);
    // A shift of 10 pixels found at scale 0.5 becomes 20 here; the rotation and scale terms stay
    // as they are.
    return toFull * homography * toWorking;
}

// Judges the upper-left 2 x 2 part, not shift or perspective. A pure rotation or uniform scaling
// has shear 0. With h00 = h11 = 1, h10 = 0 and h01 = 0.6 the angle is about 31 degrees, but the
// shear of 0.6 refuses the transform.
bool isPlausibleHomography(const cv::Mat &homography)
{
    const cv::Mat_<double> h(homography);
    const float h00 = float(h(0, 0)), h01 = float(h(0, 1)), h10 = float(h(1, 0)), h11 = float(h(1, 1));
    const float angle = std::atan2(h01, h00) * 180.f / float(CV_PI);
    const float shear = (h11 * h01 + h10 * h00) / (h11 * h00 - h10 * h01);
    return !(std::abs(angle) > 50.f || std::abs(shear) > 0.5f);
}

bool lessByX(const cv::Point &a, const cv::Point &b)
{
    return a.x < b.x;
}

bool lessByY(const cv::Point &a, const cv::Point &b)
{
    return a.y < b.y;
}

// Counts empty pixels along the four edges and raises the flag of the worst one, so the caller
// moves one side per round. Flags are not cleared here and must come in as 0. In a tie, left or
// right wins over top or bottom: 5 top, 0 bottom, 5 left and 2 right move the left edge.
bool checkRectangleBorder(const cv::Mat &mask, const cv::Rect &rectangle, int &top, int &bottom, int &left,
                          int &right)
{
    const cv::Mat inside = mask(rectangle);
    const int topZeros = zerosIn(inside.row(0));
    const int bottomZeros = zerosIn(inside.row(inside.rows - 1));
    const int leftZeros = zerosIn(inside.col(0));
    const int rightZeros = zerosIn(inside.col(inside.cols - 1));

    if (topZeros > bottomZeros) {
        if (topZeros > leftZeros && topZeros > rightZeros)
            top = 1;
    } else if (bottomZeros > leftZeros && bottomZeros > rightZeros) {
        bottom = 1;
    }
    if (leftZeros >= rightZeros) {
        if (leftZeros >= bottomZeros && leftZeros >= topZeros)
            left = 1;
    } else if (rightZeros >= topZeros && rightZeros >= bottomZeros) {
        right = 1;
    }
    return topZeros == 0 && bottomZeros == 0 && leftZeros == 0 && rightZeros == 0;
}

void cropToInnerRectangle(cv::Mat &panorama)
{
    panorama.convertTo(panorama, CV_8U);
    cv::Mat grey;
    cv::cvtColor(panorama, grey, cv::COLOR_RGB2GRAY);
    const cv::Mat content = grey > 0;

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(content, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    if (contours.empty())
        return;
    // The contours keep all their boundary pixels, so this picks the longest outline, not the
    // greatest area.
    const auto largest = std::max_element(contours.begin(), contours.end(),
                                          [](const auto &a, const auto &b) { return a.size() < b.size(); });
    if (largest->size() < 2)
        return;

    // Filling the outline makes black pixels inside the picture count as content; otherwise they
    // could push the edges inward.
    cv::Mat region = cv::Mat::zeros(panorama.size(), CV_8UC1);
    cv::drawContours(region, contours, int(largest - contours.begin()), cv::Scalar(255), cv::FILLED, cv::LINE_8,
                     cv::noArray(), 0);

    std::vector<cv::Point> byX = *largest;
    std::vector<cv::Point> byY = *largest;
    std::sort(byX.begin(), byX.end(), lessByX);
    std::sort(byY.begin(), byY.end(), lessByY);

    // These index the sorted outline points, and a round moves one of them by one point. The size
    // check above keeps i1 and j1 from starting below 1.
    size_t i0 = 0, i1 = byX.size() - 1, j0 = 0, j1 = byY.size() - 1;
    cv::Rect rectangle;
    while (j0 < j1) {
        const cv::Rect candidate(byX[i0].x, byY[j0].y, byX[i1].x - byX[i0].x, byY[j1].y - byY[j0].y);
        // Extreme points in one column or row leave nothing to test, let alone to keep.
        if (candidate.width < 1 || candidate.height < 1)
            return;
        rectangle = candidate;
        int top = 0, bottom = 0, left = 0, right = 0;
        if (checkRectangleBorder(region, rectangle, top, bottom, left, right))
            break;
        i0 += size_t(left);
        i1 -= size_t(right);
        j0 += size_t(top);
        j1 -= size_t(bottom);
        if (i0 >= i1)
            break;
    }
    if (rectangle.empty())
        return;
    // The clone lets go of the full panorama's buffer, which a plain view would keep alive.
    panorama = panorama(rectangle).clone();
}

} // namespace ImageAlignment

QImage ImageEditing::automaticImageStitching(std::vector<cv::Mat> &pictures, bool &ok)
{
    qDebug() << "ImageEditing::automaticImageStitching";
    cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
    stitcher->setWaveCorrection(false);
    qDebug() << "set Features" << pictures.size();

    cv::Mat panorama;
    const cv::Stitcher::Status status = stitcher->stitch(pictures, panorama);
    if (status != cv::Stitcher::OK) {
        qDebug() << "STATUS" << int(status);
        ok = false;
        return QImage();
    }
    qDebug() << "stitched";
    ok = true;
    ImageAlignment::cropToInnerRectangle(panorama);
    return Mat2QImage(panorama);
}

QImage ImageEditing::automaticPictureAlignment(const QImage &reference, const QImage &moving, bool &ok)
{
    qDebug() << "ImageEditing::automaticPictureAlignment";
    try {
        // Converted copies: a view of an RGB888 picture holds R,G,B, which the warp and
        // Mat2QImage would take for B,G,R and so swap red and blue.
        const cv::Mat referenceMat = QImage2Mat(reference, true);
        const cv::Mat movingMat = QImage2Mat(moving, true);
        const cv::Mat homography = ImageAlignment::findAlignmentHomography(referenceMat, movingMat);
        qDebug() << "ImageEditing::automaticPictureAlignment" << "H End";

        // An implausible transform fails anyway: not worth its full-resolution warp.
        if (!ImageAlignment::isPlausibleHomography(homography)) {
            ok = false;
            return QImage();
        }
        cv::Mat warped;
        // With the reference's size as target, the result overlays it pixel for pixel.
        cv::warpPerspective(movingMat, warped, homography, referenceMat.size(), cv::INTER_LANCZOS4,
                            cv::BORDER_CONSTANT, cv::Scalar::all(0));
        return Mat2QImage(warped);
    } catch (...) {
        // Null pictures end here too, since their conversion to a matrix throws.
        ok = false;
        return QImage();
    }
}
