#pragma once

#include <opencv2/core.hpp>

#include <vector>

// Synthetic, seeded pictures for the feature alignment, the stitching and the ruler scale.
namespace ImagingFixtures {

// Fractal colour noise with discs and lines (the focus series' texture) and filled
// rectangles: rich in corners for feature finders. 8-bit B,G,R.
cv::Mat alignmentTexture(cv::Size size, unsigned seed = 11);

// Rotation by `degrees` and scaling about the picture's centre, then a shift.
cv::Mat similarityAboutCentre(cv::Size size, double degrees, double scale, cv::Point2d shift);

// The picture warped by `homography` (linear interpolation, black outside).
cv::Mat warped(const cv::Mat &picture, const cv::Mat &homography);

// Views of a flat scene seen by a pinhole camera of focal length `focal` pixels turned
// about its vertical axis by each angle (degrees) from the scene's centre.
std::vector<cv::Mat> turnedViews(const cv::Mat &scene, cv::Size viewSize, double focal,
                                 const std::vector<double> &degrees);

// The usual three: a 3000 x 1200 scene, f = 900 px, turned -15, 0 and +15 degrees, 1280 x 720.
std::vector<cv::Mat> standardTurnedViews();

// A rows x columns grid of tiles shifted over the scene, each overlapping its neighbours
// by a third, as a microscope stage moves under the camera.
std::vector<cv::Mat> shiftedTiles(const cv::Mat &scene, cv::Size tileSize, int rows, int columns);

// A ruler: white picture with black vertical bars, drawn at 4x size and reduced, each bar
// moved by up to +-0.3 px, blurred (sigma 1.5) and given noise (sigma 5).
struct RulerOptions
{
    cv::Size size{1920, 1080};
    double pitch = 40.0;          // pixels between bars
    double firstBar = 20.0;       // x of the first bar's centre
    double barWidth = 4.0;
    int barCount = -1;            // bars from firstBar on; -1: as many as fit
    std::vector<int> missing;     // indices of bars left out
    std::vector<double> extraBars; // x centres of further bars
    int brokenBar = -1;           // index of a bar that starts only at row brokenTop
    int brokenTop = 0;
    unsigned seed = 5;
};
cv::Mat rulerPicture(const RulerOptions &options = {});

// A seeded texture and a copy into which a patch of the texture itself (a twentieth of the
// width square: 40 x 40 at 800 x 600) is pasted `shift` pixels off its place: the same
// picture but for that patch.
struct DifferencePair
{
    cv::Mat first, second;
    cv::Rect patch;
};
DifferencePair differencePair(cv::Size size = {800, 600}, int shift = 3, unsigned seed = 23);

} // namespace ImagingFixtures
