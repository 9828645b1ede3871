#pragma once

#include <opencv2/core.hpp>

// Seeded pictures for judging the denoiser: smooth fractal noise with filled discs and
// lines over it, all levels within 30 ... 220 so that noise of sigma 20 rarely clips.
namespace DenoiseTexture {

// 8-bit, one channel.
cv::Mat grey(cv::Size size, unsigned seed);
// 8-bit, three channels; channel k is grey(size, seed + k).
cv::Mat colour(cv::Size size, unsigned seed);
// The central part without a margin on every side: where PSNR is measured.
cv::Mat interior(const cv::Mat &image, int margin = 16);

} // namespace DenoiseTexture
