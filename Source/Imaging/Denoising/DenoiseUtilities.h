#pragma once

#include <opencv2/core/mat.hpp>

// Image utilities beside the live denoiser: interleaved three-channel images and their
// stacked planar form (plane k in rows k R .. (k + 1) R - 1 of one single-channel matrix),
// an orthonormal colour decorrelation, a redundant four-plane colour decomposition,
// synthetic Gaussian and impulse noise, a grey PSNR and a printer for float planes.

// Destination: 3R x C single-channel of the source's depth. A source without three
// channels prints "input image must have 3 channels\n" and leaves the destination; an
// 8-bit signed source leaves it too.
void interleavedToStackedPlanes(const cv::Mat &src, cv::Mat &dst);
// Destination: (rows / 3) x C with three channels. 8-bit signed: nothing.
void stackedPlanesToInterleaved(const cv::Mat &src, cv::Mat &dst);

// d0 = (c0 + c1 + c2) / sqrt 3, d1 = (c0 - c2) / sqrt 2, d2 = (c0 + c2) / sqrt 6 - 2 c1 / sqrt 6.
// Three-channel 32-bit float images to and from stacked 32-bit float planes.
void interleavedToDecorrelatedPlanes(const cv::Mat &src, cv::Mat &dst);
void decorrelatedPlanesToInterleaved(const cv::Mat &src, cv::Mat &dst);
// The same between two stacked planar buffers of width x height planes.
void planesToDecorrelatedPlanes(const float *src, float *dst, int width, int height);
void decorrelatedPlanesToPlanes(const float *src, float *dst, int width, int height);

// p0 = c0 + c1 + c2, p1 = c2 - c1, p2 = c1 - c0, p3 = c0 - c2 as a 4R x C float image, and back.
void toRedundantColorPlanes4(const cv::Mat &src, cv::Mat &dst);
void fromRedundantColorPlanes4(const cv::Mat &src, cv::Mat &dst);

// Gaussian noise of sigma on every channel (OpenCV's global generator), then impulse
// noise at the rate when it is not 0.
void addSyntheticNoise(const cv::Mat &src, cv::Mat &dst, double sigma, double impulseRate);
// One single-channel image; integer images get integer noise and saturate.
void addGaussianNoise(const cv::Mat &src, cv::Mat &dst, double sigma);
// About rate of the elements become 0 or the salt value (255); the pattern is the same
// on every call.
void addImpulseNoise(const cv::Mat &src, cv::Mat &dst, double rate);

// PSNR (peak 255) of the grey versions; a one-channel input is used as it is.
double grayPsnr(const cv::Mat &first, const cv::Mat &second);

// Prints a single-channel float matrix to standard output, "%5.2f " per element.
void printPlane(const cv::Mat &plane);
