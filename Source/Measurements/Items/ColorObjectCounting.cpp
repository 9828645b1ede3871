#include "Measurements/Items/ColorObjectCounting.h"

#include "Imaging/ImageEditing.h"

#include <QDebug>
#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <numeric>

namespace ColorObjectCounting {

namespace {

// The largest blob radius the dialog offers; a bigger stored value would only make the
// opening slower without removing anything an object of the picture could keep.
constexpr int largestRadius = 100;

// The picture in one of the layouts that can be read in place: 24-bit RGB or 32-bit
// B,G,R,A memory. Other formats (indexed, grey, RGBA byte order ...) are converted.
QImage readablePicture(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB888:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return picture;
    default:
        return picture.convertToFormat(QImage::Format_RGB888);
    }
}

bool isRgbOrder(const QImage &picture)
{
    return picture.format() == QImage::Format_RGB888;
}

// HSV straight from the picture's memory: one conversion into a new matrix, none in place.
cv::Mat hsvOf(const QImage &readable)
{
    const cv::Mat view = ImageEditing::QImage2Mat(readable, false);
    cv::Mat hsv;
    cv::cvtColor(view, hsv, isRgbOrder(readable) ? cv::COLOR_RGB2HSV : cv::COLOR_BGR2HSV);
    return hsv;
}

struct Bounds
{
    cv::Scalar lower;
    cv::Scalar upper;
};

Bounds boundsOf(const SegmentationValues &values)
{
    return {cv::Scalar(std::get<0>(values), std::get<2>(values), std::get<4>(values)),
            cv::Scalar(std::get<1>(values), std::get<3>(values), std::get<5>(values))};
}

// The value below which fraction of the counted pixels lie.
int percentile(const std::array<int, 256> &histogram, int total, double fraction)
{
    const double wanted = std::max(1.0, fraction * total);
    int cumulative = 0;
    for (int value = 0; value < 256; ++value) {
        cumulative += histogram[size_t(value)];
        if (cumulative >= wanted)
            return value;
    }
    return 255;
}

// Per channel the 5th and 95th percentile of the coloured pixels (saturation and value
// at least 64), or of all pixels when there are none, widened by fixed margins.
Bounds automaticBounds(const cv::Mat &hsv)
{
    std::array<std::array<int, 256>, 3> coloured{};
    std::array<std::array<int, 256>, 3> all{};
    int colouredCount = 0;
    for (int y = 0; y < hsv.rows; ++y) {
        const auto *pixel = hsv.ptr<cv::Vec3b>(y);
        for (int x = 0; x < hsv.cols; ++x) {
            const cv::Vec3b &p = pixel[x];
            const bool isColoured = p[1] >= 64 && p[2] >= 64;
            colouredCount += isColoured ? 1 : 0;
            for (int c = 0; c < 3; ++c) {
                ++all[size_t(c)][p[c]];
                if (isColoured)
                    ++coloured[size_t(c)][p[c]];
            }
        }
    }
    const auto &histograms = colouredCount > 0 ? coloured : all;
    const int total = colouredCount > 0 ? colouredCount : int(hsv.total());
    std::array<int, 3> low{};
    std::array<int, 3> high{};
    for (size_t c = 0; c < 3; ++c) {
        low[c] = percentile(histograms[c], total, 0.05);
        high[c] = percentile(histograms[c], total, 0.95);
    }
    return {cv::Scalar(std::max(0, low[0] - 10), std::max(0, low[1] - 30), std::max(0, low[2] - 30)),
            cv::Scalar(std::min(180, high[0] + 10), std::min(255, high[1] + 30),
                       std::min(255, high[2] + 30))};
}

long long areaOf(const cv::Rect &box)
{
    return static_cast<long long>(box.width) * box.height;
}

long long intersectionArea(const cv::Rect &a, const cv::Rect &b)
{
    const long long width = std::min<long long>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min<long long>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    if (width < 1 || height < 1)
        return 0;
    return width * height;
}

} // namespace

cv::Mat imageToMat(const QImage &picture)
{
    if (picture.isNull())
        return cv::Mat();
    const QImage readable = readablePicture(picture);
    const cv::Mat view = ImageEditing::QImage2Mat(readable, false);
    cv::Mat bgr;
    cv::cvtColor(view, bgr, isRgbOrder(readable) ? cv::COLOR_RGB2BGR : cv::COLOR_BGRA2BGR);
    return bgr;
}

cv::Mat openMask(const cv::Mat &mask, int radius)
{
    if (radius <= 0 || mask.empty())
        return mask;
    const int side = 2 * radius + 1;
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(side, side));
    cv::Mat eroded;
    cv::erode(mask, eroded, element);
    cv::Mat opened;
    cv::dilate(eroded, opened, element);
    return opened;
}

std::vector<cv::Rect> findObjectRects(const cv::Mat &mask, double minimumArea)
{
    std::vector<cv::Rect> boxes;
    if (mask.empty())
        return boxes;
    // The contour search of OpenCV 4 leaves its input alone; no copy is needed.
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    boxes.reserve(contours.size());
    for (const std::vector<cv::Point> &contour : contours) {
        if (cv::contourArea(contour) > minimumArea)
            boxes.push_back(cv::boundingRect(contour));
    }
    return boxes;
}

std::vector<cv::Rect> suppressOverlaps(const std::vector<cv::Rect> &boxes, double threshold)
{
    const size_t count = boxes.size();
    std::vector<size_t> byArea(count);
    std::iota(byArea.begin(), byArea.end(), size_t(0));
    std::stable_sort(byArea.begin(), byArea.end(), [&boxes](size_t a, size_t b) {
        return areaOf(boxes[a]) > areaOf(boxes[b]);
    });
    std::vector<size_t> rank(count);
    for (size_t k = 0; k < count; ++k)
        rank[byArea[k]] = k;

    // Only boxes whose columns overlap can overlap; a sweep from left to right finds those
    // pairs without comparing every box with every other. Each pair above the threshold
    // remembers the later box in the area order as the one the earlier drops.
    std::vector<size_t> byLeft(count);
    std::iota(byLeft.begin(), byLeft.end(), size_t(0));
    std::sort(byLeft.begin(), byLeft.end(), [&boxes](size_t a, size_t b) { return boxes[a].x < boxes[b].x; });
    std::vector<std::vector<size_t>> drops(count);
    for (size_t a = 0; a < count; ++a) {
        const size_t i = byLeft[a];
        const long long right = static_cast<long long>(boxes[i].x) + boxes[i].width;
        for (size_t b = a + 1; b < count && boxes[byLeft[b]].x < right; ++b) {
            const size_t j = byLeft[b];
            const long long smallerArea = std::min(areaOf(boxes[i]), areaOf(boxes[j]));
            if (smallerArea <= 0)
                continue;
            if (double(intersectionArea(boxes[i], boxes[j])) / double(smallerArea) <= threshold)
                continue;
            if (rank[i] < rank[j])
                drops[i].push_back(j);
            else
                drops[j].push_back(i);
        }
    }

    // Largest first: a kept box drops its later partners, whether they are kept or not.
    std::vector<char> kept(count, 1);
    for (size_t k = 0; k < count; ++k) {
        const size_t i = byArea[k];
        if (!kept[i])
            continue;
        for (size_t j : drops[i])
            kept[j] = 0;
    }

    std::vector<cv::Rect> result;
    for (size_t i = 0; i < count; ++i) {
        if (kept[i])
            result.push_back(boxes[i]);
    }
    return result;
}

QList<QRectF> countObjectsByColor(const QImage &picture, const SegmentationValues &values, int mode)
{
    if (picture.isNull())
        return {};
    const cv::Mat hsv = hsvOf(readablePicture(picture));
    if (hsv.empty())
        return {};

    Bounds bounds = boundsOf(values);
    if (mode == automaticMode) {
        qDebug() << "Automatic color picker is enabled.";
        bounds = automaticBounds(hsv);
    }
    cv::Mat mask;
    cv::inRange(hsv, bounds.lower, bounds.upper, mask);

    const int radius = std::clamp(std::get<6>(values), 0, largestRadius);
    const cv::Mat opened = openMask(mask, radius);
    const std::vector<cv::Rect> boxes =
        suppressOverlaps(findObjectRects(opened, std::get<7>(values)), overlapThreshold);

    QList<QRectF> result;
    result.reserve(int(boxes.size()));
    for (const cv::Rect &box : boxes)
        result.append(QRectF(box.x, box.y, box.width, box.height));
    return result;
}

} // namespace ColorObjectCounting
