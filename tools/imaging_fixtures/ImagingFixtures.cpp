/*
 * Builds test pictures with known geometry, so that what an algorithm finds can be compared with
 * what was put in. A textured scene is the base: it is warped by a given matrix, seen through a
 * turned pinhole camera, cut into overlapping tiles, or copied with one patch altered. The ruler
 * is drawn separately, from bars to blur to noise. Random draws made here come from a local
 * generator seeded by the caller, and no state is kept between calls.
 */
#include "ImagingFixtures.h"

#include "FocusSeries.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ImagingFixtures {

cv::Mat alignmentTexture(cv::Size size, unsigned seed)
{
    cv::Mat texture = FocusSeries::makeTexture(size, seed);
    cv::RNG rng(seed + 1000);
    // Rectangle sides follow the shorter picture side: 800 x 600 gives unit 7, so sides of 7 to 34
    // px (the upper bound is exclusive), and 24 rectangles.
    const int unit = std::max(2, std::min(size.width, size.height) / 80);
    for (int i = 0; i < size.area() / 20000; ++i) {
        const cv::Point corner(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Size extent(rng.uniform(unit, 5 * unit), rng.uniform(unit, 5 * unit));
        const cv::Scalar colour(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256));
        cv::rectangle(texture, cv::Rect(corner, extent), colour, cv::FILLED, cv::LINE_8);
    }
    return texture;
}

cv::Mat similarityAboutCentre(cv::Size size, double degrees, double scale, cv::Point2d shift)
{
    const cv::Point2f centre(float(size.width) / 2.f, float(size.height) / 2.f);
    cv::Mat affine = cv::getRotationMatrix2D(centre, degrees, scale);
    // Added after the rotation matrix is built, so the shift is in result pixels and is neither
    // turned nor scaled.
    affine.at<double>(0, 2) += shift.x;
    affine.at<double>(1, 2) += shift.y;
    cv::Mat homography = cv::Mat::eye(3, 3, CV_64F);
    affine.copyTo(homography.rowRange(0, 2));
    return homography;
}

cv::Mat warped(const cv::Mat &picture, const cv::Mat &homography)
{
    cv::Mat result;
    // Without WARP_INVERSE_MAP the homography maps picture points to result points; what lands
    // outside the original size is lost.
    cv::warpPerspective(picture, result, homography, picture.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar::all(0));
    return result;
}

std::vector<cv::Mat> turnedViews(const cv::Mat &scene, cv::Size viewSize, double focal,
                                 const std::vector<double> &degrees)
{
    const cv::Mat camera = (cv::Mat_<double>(3, 3) << focal, 0, viewSize.width / 2.0, 0, focal,
                            viewSize.height / 2.0, 0, 0, 1);
    // The scene is the image plane of the unturned camera, centred on the scene.
    const cv::Mat toScene = (cv::Mat_<double>(3, 3) << 1, 0, (scene.cols - viewSize.width) / 2.0, 0, 1,
                             (scene.rows - viewSize.height) / 2.0, 0, 0, 1);
    std::vector<cv::Mat> views;
    for (double angle : degrees) {
        const double a = angle * CV_PI / 180.0;
        const cv::Mat turn = (cv::Mat_<double>(3, 3) << std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0,
                              std::cos(a));
        // View pixel -> its ray in the unturned camera -> the scene pixel it sees.
        const cv::Mat viewToScene = toScene * camera * turn * camera.inv();
        cv::Mat view;
        // The matrix already leads from view to scene, hence WARP_INVERSE_MAP; without it OpenCV
        // would invert it and turn the view the other way.
        cv::warpPerspective(scene, view, viewToScene, viewSize, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                            cv::BORDER_CONSTANT, cv::Scalar::all(0));
        views.push_back(view);
    }
    return views;
}

std::vector<cv::Mat> standardTurnedViews()
{
    // The scene is wide enough to leave no black border: at 15 degrees the outermost view edge
    // reaches about 1088 px from the centre, within the 1500 available.
    return turnedViews(alignmentTexture(cv::Size(3000, 1200)), cv::Size(1280, 720), 900.0, {-15.0, 0.0, 15.0});
}

std::vector<cv::Mat> shiftedTiles(const cv::Mat &scene, cv::Size tileSize, int rows, int columns)
{
    const int stepX = tileSize.width * 2 / 3;
    const int stepY = tileSize.height * 2 / 3;
    std::vector<cv::Mat> tiles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const cv::Rect area(column * stepX, row * stepY, tileSize.width, tileSize.height);
            // Tiles reaching past the scene are clipped and come out smaller; clone gives each its
            // own pixels.
            tiles.push_back(scene(area & cv::Rect(0, 0, scene.cols, scene.rows)).clone());
        }
    return tiles;
}

cv::Mat rulerPicture(const RulerOptions &options)
{
    const int factor = 4;
    cv::Mat large(options.size * factor, CV_8UC3, cv::Scalar::all(255));
    cv::RNG rng(options.seed);

    const auto drawBar = [&](double centre, int top) {
        const double jitter = rng.uniform(-0.3, 0.3);
        // Rounded on the enlarged picture, so a bar can sit at quarter-pixel positions that the
        // area reduction turns into grey edges.
        const double left = (centre + jitter - options.barWidth / 2.0) * factor;
        const cv::Rect bar(int(std::lround(left)), top * factor, int(options.barWidth * factor),
                           (options.size.height - top) * factor);
        cv::rectangle(large, bar, cv::Scalar::all(0), cv::FILLED);
    };
    for (int index = 0;; ++index) {
        const double centre = options.firstBar + index * options.pitch;
        // With the defaults bar 47 at x = 1900 is the last, as 1940 lies outside; a barCount of -1
        // never equals index.
        if (centre + options.barWidth / 2.0 >= options.size.width || index == options.barCount)
            break;
        // A missing bar still uses up its index, so later bars keep their nominal places and
        // barCount includes it.
        if (std::find(options.missing.begin(), options.missing.end(), index) != options.missing.end())
            continue;
        drawBar(centre, index == options.brokenBar ? options.brokenTop : 0);
    }
    for (double centre : options.extraBars)
        drawBar(centre, 0);

    cv::Mat picture;
    cv::resize(large, picture, options.size, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(picture, picture, cv::Size(), 1.5);
    // Signed 16-bit values keep negative noise; the conversion back clamps sums to 0..255.
    cv::Mat noise(picture.size(), CV_16SC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, 5);
    cv::Mat noisy;
    picture.convertTo(noisy, CV_16SC3);
    noisy += noise;
    noisy.convertTo(picture, CV_8UC3);
    return picture;
}

DifferencePair differencePair(cv::Size size, int shift, unsigned seed)
{
    DifferencePair pair;
    pair.first = alignmentTexture(size, seed);
    const int side = size.width / 20;
    pair.patch = cv::Rect(size.width * 5 / 8, size.height / 2, side, side);
    pair.second = pair.first.clone();
    // Read from first, so overlapping areas do not matter. At 800 x 600 the patch at x = 500
    // receives the 40 columns from 503; both areas must lie inside the picture.
    pair.first(pair.patch + cv::Point(shift, 0)).copyTo(pair.second(pair.patch));
    return pair;
}

} // namespace ImagingFixtures
