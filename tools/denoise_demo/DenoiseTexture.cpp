#include "DenoiseTexture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace DenoiseTexture {

namespace {

constexpr int lowest = 30;
constexpr int highest = 220;

// Octaves from cells a half of the reference side wide down to 4-pixel ones, each 0.6
// times the amplitude of the coarser one, all interpolated smoothly: the texture a
// thresholded transform keeps well.
cv::Mat fractalNoise(cv::Size size, double scale, cv::RNG &rng)
{
    cv::Mat sum(size, CV_32F, cv::Scalar(0));
    double amplitude = 1.0;
    double total = 0;
    for (int cell = int(64 * scale); cell >= 4; cell /= 2) {
        const cv::Size coarse(size.width / cell + 4, size.height / cell + 4);
        cv::Mat octave(coarse, CV_32F);
        rng.fill(octave, cv::RNG::UNIFORM, -1.0, 1.0);
        cv::Mat fine;
        cv::resize(octave, fine, cv::Size(coarse.width * cell, coarse.height * cell), 0, 0, cv::INTER_CUBIC);
        sum += fine(cv::Rect(cv::Point(cell, cell), size)) * amplitude;
        total += amplitude;
        amplitude *= 0.6;
    }
    cv::Mat texture;
    sum.convertTo(texture, CV_8U, 0.5 * (highest - lowest) / total, 0.5 * (highest + lowest));
    return texture;
}

} // namespace

cv::Mat grey(cv::Size size, unsigned seed)
{
    CV_Assert(size.width > 0 && size.height > 0);
    // Laid out on a 128-pixel reference side and scaled up with the frame, so that a large
    // frame shows the same scene at a finer sampling, as a camera of more pixels would.
    const double scale = std::max(1.0, std::min(size.width, size.height) / 128.0);
    const double area = double(size.width) * size.height / (scale * scale);
    cv::RNG rng(seed);
    cv::Mat texture = fractalNoise(size, scale, rng);
    for (int i = 0; i < std::max(1, int(area / 3000)); ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int radius = int(rng.uniform(4, 17) * scale);
        cv::circle(texture, centre, radius, cv::Scalar(rng.uniform(lowest, highest + 1)), cv::FILLED, cv::LINE_AA);
    }
    for (int i = 0; i < std::max(1, int(area / 6000)); ++i) {
        const cv::Point from(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point to = from + cv::Point(int(rng.uniform(-48, 49) * scale), int(rng.uniform(-48, 49) * scale));
        const int thickness = std::max(1, int(rng.uniform(1, 4) * scale));
        cv::line(texture, from, to, cv::Scalar(rng.uniform(lowest, highest + 1)), thickness, cv::LINE_AA);
    }
    cv::max(texture, lowest, texture);
    cv::min(texture, highest, texture);
    return texture;
}

cv::Mat colour(cv::Size size, unsigned seed)
{
    const std::vector<cv::Mat> channels = {grey(size, seed), grey(size, seed + 1), grey(size, seed + 2)};
    cv::Mat picture;
    cv::merge(channels, picture);
    return picture;
}

cv::Mat interior(const cv::Mat &image, int margin)
{
    CV_Assert(image.cols > 2 * margin && image.rows > 2 * margin);
    return image(cv::Rect(margin, margin, image.cols - 2 * margin, image.rows - 2 * margin));
}

} // namespace DenoiseTexture
