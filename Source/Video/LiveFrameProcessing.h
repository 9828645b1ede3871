#pragma once

#include "Video/UndistortMaps.h"

#include <opencv2/core.hpp>

// Software processing of live frames (3 bytes a pixel, rows top-down), kept free of any
// device or thread so tests and the benchmark reach it directly.
namespace LiveFrameProcessing {

// Contrast factor: contrast / 100 up to 100, above it (contrast + 30) / 130.
double contrastAlpha(int contrast);

// Every value v becomes saturate(v * alpha + offset), rounded half to even.
void applyContrastBrightness(cv::Mat &frame, int contrast, int offset);

// Left-right mirror in place.
void mirrorHorizontally(cv::Mat &frame);

// Bilinear remap through the maps with a black border into target (same size as source).
void undistort(const cv::Mat &source, cv::Mat &target, const UndistortMaps &maps);

// The capture-layer frame path after the hand-over copy: contrast and brightness and the
// mirror in place on work, then undistortion (maps may be null) or a plain copy into output.
void processCaptureLayerFrame(cv::Mat &work, cv::Mat &output, int contrast, int offset,
                              bool mirror, const UndistortMaps *maps);

} // namespace LiveFrameProcessing
