#pragma once

#include "Video/UndistortMaps.h"

#include <opencv2/core.hpp>

#include <array>

// Software processing of live frames (3 bytes a pixel, rows top-down), kept free of any
// device or thread so tests and the benchmark reach it directly.
namespace LiveFrameProcessing {

// Contrast factor: contrast / 100 up to 100, above it (contrast + 30) / 130.
double contrastAlpha(int contrast);

using ValueTable = std::array<uchar, 256>;

// The table of saturate(v * alpha + offset) for every value v, rounded half to even.
ValueTable contrastTable(int contrast, int offset);
bool isIdentity(int contrast, int offset);

// Contrast and brightness as the row passes apply them: the table, and where a vector form
// gives every entry of it, that form, which the rows then use instead of looking values up.
struct ValueMap {
    enum class Form { Table, Add, Linear };
    Form form = Form::Table;
    ValueTable table{};  // always filled: it also maps the ends of rows shorter than a register
    int offset = 0;      // the brightness
    float alpha = 1.f;   // Linear: v * alpha + offset in floats, rounded to even and saturated;
                         // Add (contrast 100): v + offset, saturated
};

// The map of one setting. The vector form is tried here, once, and kept only when it
// reproduces the table for all 256 values.
ValueMap valueMap(int contrast, int offset);

// Every value v becomes saturate(v * alpha + offset), rounded half to even.
void applyContrastBrightness(cv::Mat &frame, int contrast, int offset);

// One pass from source into target (same size, not the same memory when mirroring): every
// value through map (null: unchanged), mirrored left-right when asked. Row blocks are spread
// over OpenCV's threads.
void mapAndMirror(const cv::Mat &source, cv::Mat &target, const ValueMap *map, bool mirror);

// One row of mapAndMirror on the caller's thread, for callers that split the frame themselves.
// Where the processor shuffles bytes (AVX-512 VBMI) the row goes through the table itself,
// 64 values a shuffle; elsewhere through mapRowByForm.
void mapRow(const uchar *source, uchar *target, int width, const ValueMap *map, bool mirror);

// One row with the first and third byte of every pixel swapped (BGR to RGB and back);
// target may be source.
void swapRedBlueRow(const uchar *source, uchar *target, int width);

// The same row through the map's vector form where it has one, else through its table.
void mapRowByForm(const uchar *source, uchar *target, int width, const ValueMap *map, bool mirror);

// Left-right mirror in place.
void mirrorHorizontally(cv::Mat &frame);

// Bilinear remap through the maps with a black border into target (same size as source), the
// same bytes as cv::remap. Fixed-point maps (CV_16SC2 with their fractions) of a 3-byte source
// go through our own row kernel where the processor has AVX2, others through cv::remap.
void undistort(const cv::Mat &source, cv::Mat &target, const UndistortMaps &maps);

// Contrast and brightness, then the mirror, in one pass from source into target.
void adjustFrame(const cv::Mat &source, cv::Mat &target, int contrast, int offset, bool mirror);

// The capture-layer frame path from the layer's frame: contrast and brightness, then the
// mirror, then undistortion (maps may be null). Without maps it is one pass from source into
// output; with maps the first two go into work (same size) and the remap into output.
void processCaptureLayerFrame(const cv::Mat &source, cv::Mat &work, cv::Mat &output,
                              int contrast, int offset, bool mirror, const UndistortMaps *maps);

} // namespace LiveFrameProcessing
