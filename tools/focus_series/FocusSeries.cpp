/*
 * Builds a stack of pictures in which the blur of each pixel grows with its distance from the
 * focus position. The constructor first makes the texture and the depth map, then blurs the whole
 * texture once per sigma level, and finally assembles every frame by picking each pixel from the
 * level that fits. Frames therefore cost only lookups, however many there are. The texture's
 * random draws come from one seeded generator in sequence, so adding or moving a draw changes
 * everything drawn after it.
 */
#include "FocusSeries.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// One focus step spans four blur levels (0.6 / 0.15).
constexpr double sigmaPerStep = 0.6;
constexpr double sigmaResolution = 0.15;

// Colour noise of octaves from 64-pixel cells down to 2-pixel ones, each of 0.7 times the
// amplitude of the coarser one. The finest octaves are blocks with hard edges: detail that
// survives a 3 x 3 median yet fades under a blur of a pixel, as real focus detail does.
cv::Mat fractalNoise(cv::Size size, cv::RNG &rng)
{
    cv::Mat sum(size, CV_32FC3, cv::Scalar::all(0));
    double amplitude = 1.0;
    double total = 0;
    for (int cell = 64; cell >= 2; cell /= 2) {
        // The spare cells make the enlarged noise cover the picture, or the crop below would reach
        // outside it: a width of 100 with 64-pixel cells gives 3 cells, 192 pixels.
        const cv::Size coarse(std::max(2, size.width / cell + 2), std::max(2, size.height / cell + 2));
        cv::Mat octave(coarse, CV_32FC3);
        rng.fill(octave, cv::RNG::UNIFORM, cv::Scalar::all(-1), cv::Scalar::all(1));
        cv::Mat fine;
        cv::resize(octave, fine, cv::Size(coarse.width * cell, coarse.height * cell), 0, 0,
                   cell <= 4 ? cv::INTER_NEAREST : cv::INTER_CUBIC);
        sum += fine(cv::Rect(cv::Point(0, 0), size)) * amplitude;
        // The sum of amplitudes, about 2.94 over the six octaves, normalises the contrast in the
        // conversion below; values beyond 0 ... 255 saturate there.
        total += amplitude;
        amplitude *= 0.7;
    }
    cv::Mat texture;
    // Strong contrast: the sharpness measure works on 8-bit averages, which a faint
    // texture would leave tied.
    sum.convertTo(texture, CV_8UC3, 250.0 / total, 128.0);
    return texture;
}

cv::Scalar randomColour(cv::RNG &rng)
{
    // The upper bound of uniform is exclusive, so each channel lies in 0 ... 255.
    return cv::Scalar(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256));
}

} // namespace

FocusSeries::FocusSeries(cv::Size size, int count, unsigned seed)
    : sharpTexture(makeTexture(size, seed)), depthMap(makeDepth(size, count))
{
    // Depth is clipped to 0 ... count - 1, so no pixel is further than count - 1 steps from a
    // focus position. For 5 frames this is 2.4, giving levels 0 to 16.
    const double maxSigma = sigmaPerStep * (count - 1);
    std::vector<cv::Mat> blurred;
    // The small tolerance keeps the last level when rounding puts its sigma just above the
    // maximum.
    for (int level = 0; level * sigmaResolution <= maxSigma + 1e-9; ++level) {
        // A sigma of 0 gives GaussianBlur no kernel to derive, so level 0 is the texture itself,
        // sharing its pixels.
        if (level == 0) {
            blurred.push_back(sharpTexture);
            continue;
        }
        cv::Mat picture;
        cv::GaussianBlur(sharpTexture, picture, cv::Size(), level * sigmaResolution);
        blurred.push_back(picture);
    }
    for (int k = 0; k < count; ++k)
        series.push_back(makeFrame(blurred, k));
}

cv::Mat FocusSeries::makeTexture(cv::Size size, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat texture = fractalNoise(size, rng);
    // Shapes grow with the shorter side: at 640 x 480 the scale is 4 and radii run from 4 to 23.
    const int scale = std::max(1, std::min(size.width, size.height) / 100);
    const int area = size.width * size.height;
    // The number of shapes follows the area: 640 x 480 gets 51 discs here and 25 lines below.
    for (int i = 0; i < area / 6000; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        cv::circle(texture, centre, rng.uniform(scale, 6 * scale), randomColour(rng),
                   rng.uniform(0, 2) == 0 ? cv::FILLED : 2, cv::LINE_8);
    }
    for (int i = 0; i < area / 12000; ++i) {
        const cv::Point from(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point to = from + cv::Point(rng.uniform(-20, 21) * scale, rng.uniform(-20, 21) * scale);
        cv::line(texture, from, to, randomColour(rng), rng.uniform(1, 3), cv::LINE_8);
    }
    return texture;
}

cv::Mat FocusSeries::makeDepth(cv::Size size, int count)
{
    const float last = float(count - 1);
    cv::Mat depth(size, CV_32F);
    for (int y = 0; y < size.height; ++y) {
        float *row = depth.ptr<float>(y);
        for (int x = 0; x < size.width; ++x)
            row[x] = last * (0.05f + 0.8f * float(x) / float(size.width) + 0.1f * float(y) / float(size.height));
    }
    // Two steps: a raised band across the upper part, a sunk band across the lower part.
    const cv::Rect raised(0, size.height / 8, size.width, size.height / 4);
    // The region is a view, so the addition changes depth itself.
    depth(raised) += 0.15 * last;
    const cv::Rect sunk(0, size.height * 5 / 8, size.width, size.height / 4);
    depth(sunk) -= 0.15 * last;
    // The bands can leave the focus range, so clip: the raised one reaches nearly 1.04 * last at
    // the right, the sunk one starts near -0.04 * last at the left.
    cv::min(depth, last, depth);
    cv::max(depth, 0.0, depth);
    return depth;
}

cv::Mat FocusSeries::makeFrame(const std::vector<cv::Mat> &blurred, double focus) const
{
    cv::Mat frame(sharpTexture.size(), CV_8UC3);
    const int top = int(blurred.size()) - 1;
    for (int y = 0; y < frame.rows; ++y) {
        const float *depthRow = depthMap.ptr<float>(y);
        auto *out = frame.ptr<cv::Vec3b>(y);
        for (int x = 0; x < frame.cols; ++x) {
            const double sigma = sigmaPerStep * std::abs(depthRow[x] - focus);
            // Rounds to the nearest prepared level: depth 3.3 at focus 2 gives sigma 0.78, which
            // is 5.2 levels, so level 5. The minimum keeps the index inside the list.
            const int level = std::min(top, int(std::lround(sigma / sigmaResolution)));
            out[x] = blurred[size_t(level)].at<cv::Vec3b>(y, x);
        }
    }
    return frame;
}

std::vector<std::string> FocusSeries::write(const std::string &folder, const std::string &suffix) const
{
    std::vector<std::string> paths;
    for (size_t k = 0; k < series.size(); ++k) {
        const std::string path = folder + "/frame_" + std::to_string(k) + "." + suffix;
        // The first failure ends the writing; frames already written stay in the folder although
        // the returned list is empty.
        if (!cv::imwrite(path, series[k]))
            return {};
        paths.push_back(path);
    }
    return paths;
}
