#include "Video/LiveFrameProcessing.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// value / divisor (divisor > 0) rounded to the nearest integer, halves to even.
int roundedQuotient(int value, int divisor)
{
    int quotient = value / divisor;
    int rest = value % divisor;
    if (rest < 0) {
        rest += divisor;
        --quotient;
    }
    if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

using LiveFrameProcessing::ValueMap;

// Bytes through the table: the settings no vector form reproduces, and the tails of rows.
void lookUp(const uchar *source, uchar *target, size_t bytes, const uchar *values)
{
    size_t i = 0;
    for (; i + 4 <= bytes; i += 4) {
        target[i] = values[source[i]];
        target[i + 1] = values[source[i + 1]];
        target[i + 2] = values[source[i + 2]];
        target[i + 3] = values[source[i + 3]];
    }
    for (; i < bytes; ++i)
        target[i] = values[source[i]];
}

// width pixels in reverse order, each value through the table.
void mirrorPixels(const uchar *source, uchar *target, int width, const uchar *values)
{
    const uchar *pixel = source + size_t(width - 1) * 3;
    for (int x = 0; x < width; ++x, pixel -= 3, target += 3) {
        target[0] = values[pixel[0]];
        target[1] = values[pixel[1]];
        target[2] = values[pixel[2]];
    }
}

// width pixels in reverse order, without a map. Those between the first and the last move
// as 4-byte words, each word's fourth byte written over by the next pixel; the two ends move
// alone, so no word reaches outside either row.
void mirrorWords(const uchar *source, uchar *target, int width)
{
    std::memcpy(target, source + size_t(width - 1) * 3, 3);
    const uchar *pixel = source + size_t(width - 2) * 3;
    for (int x = 1; x < width - 1; ++x, pixel -= 3)
        std::memcpy(target + size_t(x) * 3, pixel, 4);
    if (width > 1)
        std::memcpy(target + size_t(width - 1) * 3, source, 3);
}

#if CV_SIMD128
// The vector forms of a map, 16 values at a time.
struct Brighter {
    cv::v_uint8x16 amount;
    cv::v_uint8x16 operator()(const cv::v_uint8x16 &v) const { return v + amount; }  // saturating
};

struct Darker {
    cv::v_uint8x16 amount;
    cv::v_uint8x16 operator()(const cv::v_uint8x16 &v) const { return v - amount; }  // saturating
};

// saturate(v * alpha + offset): v_round converts to the nearest integer, halves to even (the
// default rounding mode, which nothing here changes), and the two packs saturate to 0..255.
struct Linear {
    cv::v_float32x4 alpha;
    cv::v_float32x4 offset;
    cv::v_uint8x16 operator()(const cv::v_uint8x16 &v) const
    {
        cv::v_uint16x8 low, high;
        cv::v_expand(v, low, high);
        cv::v_uint32x4 quarters[4];
        cv::v_expand(low, quarters[0], quarters[1]);
        cv::v_expand(high, quarters[2], quarters[3]);
        cv::v_int32x4 results[4];
        for (int i = 0; i < 4; ++i)
            results[i] = cv::v_round(cv::v_cvt_f32(cv::v_reinterpret_as_s32(quarters[i])) * alpha + offset);
        return cv::v_pack_u(cv::v_pack(results[0], results[1]), cv::v_pack(results[2], results[3]));
    }
};

// One row of mapRow with the vector form of a map whose table is values; the table maps the
// bytes after the last whole register.
template <typename Form>
void mapRowWith(const uchar *source, uchar *target, int width, bool mirror, const Form &form, const uchar *values)
{
    if (!mirror) {
        const size_t bytes = size_t(width) * 3;
        constexpr size_t lanes = cv::v_uint8x16::nlanes;
        size_t i = 0;
        for (; i + lanes <= bytes; i += lanes)
            cv::v_store(target + i, form(cv::v_load(source + i)));
        lookUp(source + i, target + i, bytes - i, values);
        return;
    }
    // The pixels are mirrored into a buffer that stays in the first-level cache and mapped
    // from there in order: the vector form wants whole registers of values in place.
    constexpr int chunkPixels = 512;
    uchar chunk[chunkPixels * 3];
    for (int x = 0; x < width; x += chunkPixels) {
        const int pixels = std::min(chunkPixels, width - x);
        mirrorWords(source + size_t(width - x - pixels) * 3, chunk, pixels);
        mapRowWith(chunk, target + size_t(x) * 3, pixels, false, form, values);
    }
}
#endif

} // namespace

namespace LiveFrameProcessing {

double contrastAlpha(int contrast)
{
    if (contrast <= 100)
        return contrast / 100.0;
    return (contrast + 30) / 130.0;
}

bool isIdentity(int contrast, int offset)
{
    return contrast == 100 && offset == 0;
}

ValueTable contrastTable(int contrast, int offset)
{
    // alpha is the fraction numerator / denominator; rounding it exactly (half to even) keeps
    // ties such as 250 x 0.15 - 37 = 0.5 from going either way with floating-point error.
    const int numerator = contrast <= 100 ? contrast : contrast + 30;
    const int denominator = contrast <= 100 ? 100 : 130;
    ValueTable table;
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = cv::saturate_cast<uchar>(
            roundedQuotient(v * numerator + offset * denominator, denominator));
    return table;
}

// One row of 3-byte pixels; source and target are the same row only without the mirror.
void mapRow(const uchar *source, uchar *target, int width, const ValueMap *map, bool mirror)
{
    if (width <= 0)
        return;
    if (!map) {
        if (mirror)
            mirrorWords(source, target, width);
        else if (source != target)
            std::memcpy(target, source, size_t(width) * 3);
        return;
    }
    const uchar *values = map->table.data();
#if CV_SIMD128
    switch (map->form) {
    case ValueMap::Form::Add: {
        const int offset = std::clamp(map->offset, -255, 255);  // beyond, every value saturates alike
        const cv::v_uint8x16 amount = cv::v_setall_u8(uchar(std::abs(offset)));
        if (offset >= 0)
            mapRowWith(source, target, width, mirror, Brighter{amount}, values);
        else
            mapRowWith(source, target, width, mirror, Darker{amount}, values);
        return;
    }
    case ValueMap::Form::Linear:
        mapRowWith(source, target, width, mirror,
                   Linear{cv::v_setall_f32(map->alpha), cv::v_setall_f32(float(map->offset))}, values);
        return;
    case ValueMap::Form::Table:
        break;
    }
#endif
    if (mirror)
        mirrorPixels(source, target, width, values);
    else
        lookUp(source, target, size_t(width) * 3, values);
}

ValueMap valueMap(int contrast, int offset)
{
    ValueMap map;
    map.table = contrastTable(contrast, offset);
    map.offset = offset;
#if CV_SIMD128
    // The vector code does the same operations on every byte whatever its place in the row
    // (lane-wise float multiply and add, round to nearest even, saturating packs), so it maps a
    // value the same in any row. Two rows holding all 256 values, one through each row path,
    // that come out as the table therefore prove the form for this setting. Where they do not
    // (a tie such as 5 x 0.1 = 0.5 that the float alpha puts above or below the half), the
    // rows keep the lookup.
    map.form = contrast == 100 ? ValueMap::Form::Add : ValueMap::Form::Linear;
    map.alpha = float(contrastAlpha(contrast));
    std::array<uchar, 256 * 3> row;
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = uchar(i);
    std::array<uchar, 256 * 3> mapped;
    std::array<uchar, 256 * 3> mirrored;
    mapRow(row.data(), mapped.data(), 256, &map, false);
    mapRow(row.data(), mirrored.data(), 256, &map, true);
    for (size_t i = 0; i < row.size(); ++i) {
        const size_t mirroredFrom = (255 - i / 3) * 3 + i % 3;
        if (mapped[i] != map.table[row[i]] || mirrored[i] != map.table[row[mirroredFrom]]) {
            map.form = ValueMap::Form::Table;
            break;
        }
    }
#endif
    return map;
}

void applyContrastBrightness(cv::Mat &frame, int contrast, int offset)
{
    if (isIdentity(contrast, offset))
        return;
    const ValueMap map = valueMap(contrast, offset);
    mapAndMirror(frame, frame, &map, false);
}

void mapAndMirror(const cv::Mat &source, cv::Mat &target, const ValueMap *map, bool mirror)
{
    CV_Assert(source.type() == CV_8UC3 && target.type() == CV_8UC3 && source.size() == target.size());
    CV_Assert(!mirror || source.data != target.data);
    const int width = source.cols;
    constexpr int rowsPerBlock = 32;
    const int blocks = (source.rows + rowsPerBlock - 1) / rowsPerBlock;
    cv::parallel_for_(cv::Range(0, blocks), [&](const cv::Range &range) {
        const int end = std::min(source.rows, range.end * rowsPerBlock);
        for (int y = range.start * rowsPerBlock; y < end; ++y)
            mapRow(source.ptr<uchar>(y), target.ptr<uchar>(y), width, map, mirror);
    });
}

void mirrorHorizontally(cv::Mat &frame)
{
    cv::flip(frame, frame, 1);
}

void undistort(const cv::Mat &source, cv::Mat &target, const UndistortMaps &maps)
{
    cv::remap(source, target, maps.map1, maps.map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
              cv::Scalar::all(0));
}

void adjustFrame(const cv::Mat &source, cv::Mat &target, int contrast, int offset, bool mirror)
{
    const bool adjust = !isIdentity(contrast, offset);
    const ValueMap map = adjust ? valueMap(contrast, offset) : ValueMap();
    mapAndMirror(source, target, adjust ? &map : nullptr, mirror);
}

void processCaptureLayerFrame(const cv::Mat &source, cv::Mat &work, cv::Mat &output,
                              int contrast, int offset, bool mirror, const UndistortMaps *maps)
{
    adjustFrame(source, maps ? work : output, contrast, offset, mirror);
    if (maps)
        undistort(work, output, *maps);
}

} // namespace LiveFrameProcessing
