/*
 * Folds pictures one by one into the running stack `stacked`. Files enter through loadImage and
 * frames through addImage; both are turned into float matrices with the 8-bit values divided by
 * 255. The first usable picture becomes the stack, and later ones go through focusMask and then
 * fuse, whose output replaces the stack. focusMeasure works in 8 bits, so it scales float input up
 * again. Working matrices come from LargeMatrixAllocator, whose cached blocks are released when
 * the engine is destroyed.
 */
#include "Imaging/FocusStackingEngine.h"

#include "Imaging/ImageEditing.h"
#include "Imaging/LargeMatrixAllocator.h"
#include "Imaging/PictureLimits.h"
#include "Imaging/PyramidBlender.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QString>

#include <opencv2/imgproc.hpp>

#include <stdexcept>

namespace {

const char *const notColourText =
    "Expected Color Image with 3-channels /Gray Scale Image with 1-channel for estimating Depth";
const char *const wrongDepthText =
    "Depth Estimation failed. 8-bit or 32-bit Color Image is expected for Depth estimation.";

bool isAcceptedFrame(const cv::Mat &frame)
{
    return !frame.empty() && frame.depth() == CV_8U && (frame.channels() == 3 || frame.channels() == 4);
}

} // namespace

FocusStackingEngine::FocusStackingEngine() = default;

FocusStackingEngine::~FocusStackingEngine()
{
    // Members are destroyed only after this body, so without the explicit release the stack would
    // still hold its memory while the cached blocks are released.
    stacked.release();
    LargeMatrixAllocator::releaseCachedBlocks();
}

void FocusStackingEngine::focusMeasure(cv::Mat &picture)
{
    if (picture.channels() > 1 && picture.channels() != 3)
        throw std::invalid_argument(notColourText);
    if (picture.channels() != 3 || (picture.depth() != CV_8U && picture.depth() != CV_32F))
        throw std::invalid_argument(wrongDepthText);

    cv::Mat grey = LargeMatrixAllocator::matrix();
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    // A float grey of 0.2 becomes 51; values outside 0 to 1 saturate to 0 or 255.
    if (grey.depth() == CV_32F)
        grey.convertTo(grey, CV_8U, 255.0);
    cv::Mat median = LargeMatrixAllocator::matrix();
    cv::medianBlur(grey, median, 3);
    cv::Mat laplacian = LargeMatrixAllocator::matrix();
    // Float output keeps the negative side of an edge. convertScaleAbs then takes the magnitude,
    // so -40 counts as 40 and -300 saturates to 255.
    cv::Laplacian(median, laplacian, CV_32F, 3, 1.0, 0.0);
    cv::Mat edges = LargeMatrixAllocator::matrix();
    cv::convertScaleAbs(laplacian, edges, 1.0, 0.0);
    // A new matrix: the caller's pixels behind `picture` stay as they were.
    cv::Mat map = LargeMatrixAllocator::matrix();
    // The window reaches 30 pixels to each side, so flat areas near an edge share its sharpness
    // and the mask varies less from pixel to pixel.
    cv::GaussianBlur(edges, map, cv::Size(61, 61), 35.0, 35.0);
    picture = map;
}

// Both parameters are header copies that focusMeasure rebinds to new maps, so the caller's
// pictures stay intact. A tie goes to the first picture.
cv::Mat FocusStackingEngine::focusMask(cv::Mat first, cv::Mat second) const
{
    focusMeasure(first);
    focusMeasure(second);
    cv::Mat decision = LargeMatrixAllocator::matrix();
    cv::compare(first, second, decision, cv::CMP_GE);
    cv::Mat mask = LargeMatrixAllocator::matrix();
    decision.convertTo(mask, CV_32F, 1.0 / 255.0);
    return mask;
}

cv::Mat FocusStackingEngine::fuse(const cv::Mat &left, const cv::Mat &right, const cv::Mat &mask) const
{
    PyramidBlender blender(left, right, mask);
    return blender.blend();
}

cv::Mat FocusStackingEngine::loadImage(const std::string &path)
{
    if (!PictureLimits::boundedSize(QString::fromStdString(path)).isValid())
        return cv::Mat();
    const cv::Mat picture = ImageEditing::readPicture(QString::fromStdString(path));
    cv::Mat converted = LargeMatrixAllocator::matrix();
    if (!picture.empty())
        picture.convertTo(converted, CV_32F, 1.0 / 255.0);
    return converted;
}

void FocusStackingEngine::unsharpMask(cv::Mat &picture)
{
    cv::Mat blurred = LargeMatrixAllocator::matrix();
    cv::GaussianBlur(picture, blurred, cv::Size(5, 5), 30.0, 30.0);
    cv::Mat sharpened = LargeMatrixAllocator::matrix();
    // This equals picture + (picture - blurred): 0.6 over a blurred 0.5 gives 0.7. Results may
    // leave the range 0 to 1, as nothing clips float values here.
    cv::addWeighted(picture, 2.0, blurred, -1.0, 0.0, sharpened);
    picture = sharpened;
}

void FocusStackingEngine::stackImages(const std::vector<std::string> &paths, QProgressBar *progressBar)
{
    stacked.release();
    unsigned progress = 0;
    const auto count = unsigned(paths.size());
    for (const std::string &path : paths) {
        cv::Mat picture = loadImage(path);
        if (stacked.empty()) {
            stacked = picture;
            continue;
        }
        const cv::Mat mask = focusMask(stacked, picture);
        stacked = fuse(stacked, picture, mask);
        // With four files the first fusion shows 100 / 4 = 25. An empty list never reaches the
        // division.
        progress += 100;
        if (progressBar)
            progressBar->setValue(int(progress / count));
        QCoreApplication::processEvents();
    }
}

void FocusStackingEngine::addImage(cv::Mat frame)
{
    // Frames of another kind would only fail inside the fusion.
    if (!isAcceptedFrame(frame))
        return;
    cv::Mat picture = LargeMatrixAllocator::matrix();
    try {
        cv::Mat colour = frame;
        if (frame.channels() == 4) {
            colour = LargeMatrixAllocator::matrix();
            cv::cvtColor(frame, colour, cv::COLOR_BGRA2BGR);
        }
        // The conversion writes into a matrix of its own, so the stack never shares pixels with
        // the caller's frame.
        colour.convertTo(picture, CV_32F, 1.0 / 255.0);
    } catch (const std::exception &) {
        return;
    }

    if (stacked.empty()) {
        stacked = picture;
        return;
    }
    if (picture.size() != stacked.size())
        return;
    const cv::Mat mask = focusMask(stacked, picture);
    stacked = fuse(stacked, picture, mask);
    ++fusedCount;
}

cv::Mat FocusStackingEngine::result()
{
    cv::Mat picture = LargeMatrixAllocator::matrix();
    if (stacked.empty())
        return picture;
    if (sharpen)
        unsharpMask(stacked);
    stacked.convertTo(picture, CV_8U, 255.0);
    return picture;
}
