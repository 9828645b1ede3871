/*
 * Paints a numbered test picture as top-down RGB and converts it to the pixel layout a capture
 * device would deliver. The RGB goes into one scratch buffer that setFormat allocates, so
 * setFormat has to come before the calls that render or encode through that buffer. Each such call
 * refills the scratch picture, optionally shifts its brightness or flips it in place, and then
 * converts it according to the current fourcc. The frame number appears as a binary strip, as
 * decimal digits and as the position of a moving bar. The static functions use none of this state.
 */
#include "Platform/Capture/SyntheticFrameGenerator.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Fills the half-open rectangle from (x0, y0) up to but excluding (x1, y1). Clipping comes first,
// so callers may pass boxes that stick out of the picture, and a box that ends up empty or
// inverted draws nothing. The pointer arithmetic relies on the clipped x0 and y0 not being
// negative.
void fillRect(uint8_t *rgb, int width, int height, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b)
{
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(width, x1);
    y1 = std::min(height, y1);
    for (int y = y0; y < y1; ++y) {
        uint8_t *pixel = rgb + (size_t(y) * size_t(width) + size_t(x0)) * 3;
        for (int x = x0; x < x1; ++x) {
            *pixel++ = r;
            *pixel++ = g;
            *pixel++ = b;
        }
    }
}

// Digits 0-9 as 3 x 5 cells, one row of three bits per entry, top row first.
constexpr uint8_t digitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Draws n in white, with (x, y) as the top left corner of the first digit. Unlit cells are left
// untouched, so the digits need a freshly painted background or old ones would show through.
void drawNumber(uint8_t *rgb, int width, int height, uint32_t n, int x, int y, int cell)
{
    const std::string digits = std::to_string(n);
    for (char digit : digits) {
        const uint8_t *rows = digitRows[digit - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Bit 2 is the left column: a row value of 6 (binary 110) lights columns 0 and 1
                // and leaves column 2 dark.
                if (rows[row] & (4 >> column))
                    fillRect(rgb, width, height, x + column * cell, y + row * cell, x + (column + 1) * cell,
                             y + (row + 1) * cell, 255, 255, 255);
            }
        }
        // Three cells of digit and one of gap.
        x += 4 * cell;
    }
}

// The library knows only the base part, and leaveEncoder casts that pointer back to the whole
// struct. This works only while base stays the first member.
struct JpegErrors
{
    jpeg_error_mgr base;
    std::jmp_buf failure;
};

// Replaces libjpeg's default error_exit, which ends the process. The library requires that this
// handler does not return, so it jumps to the setjmp in encodeJpeg.
[[noreturn]] void leaveEncoder(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->failure, 1);
}

// An error inside the library jumps straight out of this function, past any destructors. Keep
// locals here to plain types, as row is now.
void compressRows(jpeg_compress_struct *info, const uint8_t *rgb, int width, int height, int quality)
{
    info->image_width = JDIMENSION(width);
    info->image_height = JDIMENSION(height);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before this call. They also set a
    // quality of their own, so jpeg_set_quality has to come after.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        // JSAMPROW is not const, though the compressor only reads the row. next_scanline is
        // advanced by jpeg_write_scanlines, which is what ends this loop.
        JSAMPROW row = const_cast<uint8_t *>(rgb) + size_t(info->next_scanline) * size_t(width) * 3;
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
}

// Limited-range BT.601, as the decoders of YUV capture formats expect.
inline uint8_t lumaOf(int r, int g, int b) { return uint8_t(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8)); }
// The weights sum to zero, so any grey gives exactly 128. Pure blue gives 128 + ((112 * 255 + 128)
// >> 8) = 240, the top of the range.
inline uint8_t blueDifference(int r, int g, int b) { return uint8_t(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8)); }
inline uint8_t redDifference(int r, int g, int b) { return uint8_t(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8)); }

// Writes 4:2:2 data: each pixel keeps its own luma and each horizontal pair shares one U and one
// V. Fourccs other than YVYU and UYVY get the YUYV order. Padding at the end of a row is not
// written.
void encodePacked422(const uint8_t *rgb, const CapturePixelFormat &format, uint8_t *out)
{
    // Byte positions of Y0, U, Y1, V in each pixel pair.
    int y0 = 0, u = 1, y1 = 2, v = 3;
    if (format.fourcc == V4L2_PIX_FMT_YVYU) {
        u = 3;
        v = 1;
    } else if (format.fourcc == V4L2_PIX_FMT_UYVY) {
        u = 0;
        y0 = 1;
        v = 2;
        y1 = 3;
    }
    const size_t sourceLine = size_t(format.width) * 3;
    // Counts whole pairs only, matching the loop below: a width of 5 gives 2 pairs, or 8 bytes.
    const size_t encodedLine = size_t(format.width / 2) * 4;
    for (int y = 0; y < format.height; ++y) {
        const uint8_t *source = rgb + size_t(y) * sourceLine;
        uint8_t *row = out + size_t(y) * size_t(format.bytesPerLine);
        // Most rows of the test picture repeat the one above: a camera that costs the
        // machine next to nothing should not cost it a conversion per pixel.
        if (y > 0 && std::memcmp(source, source - sourceLine, sourceLine) == 0) {
            // Rows are encoded top-down, so the one above is already complete in out.
            std::memcpy(row, row - format.bytesPerLine, encodedLine);
            continue;
        }
        for (int x = 0; x + 1 < format.width; x += 2, source += 6, row += 4) {
            // Chroma comes from the pair's average, rounded half up: 10 and 13 give 12.
            const int r = (source[0] + source[3] + 1) / 2;
            const int g = (source[1] + source[4] + 1) / 2;
            const int b = (source[2] + source[5] + 1) / 2;
            row[y0] = lumaOf(source[0], source[1], source[2]);
            row[y1] = lumaOf(source[3], source[4], source[5]);
            row[u] = blueDifference(r, g, b);
            row[v] = redDifference(r, g, b);
        }
    }
}

} // namespace

CapturePixelFormat SyntheticFrameGenerator::describe(uint32_t fourcc, int width, int height, int rowPadding)
{
    CapturePixelFormat format;
    format.fourcc = fourcc;
    format.width = width;
    format.height = height;
    const size_t pixels = size_t(width) * size_t(height);
    switch (fourcc) {
    case V4L2_PIX_FMT_MJPEG:
    case V4L2_PIX_FMT_JPEG:
        format.bytesPerLine = 0;
        // Three bytes a pixel plus a fixed reserve: 640 x 480 gives 921600 + 65536 = 987136.
        format.sizeImage = uint32_t(pixels * 3 + 65536);
        break;
    case V4L2_PIX_FMT_NV12:
    case V4L2_PIX_FMT_YUV420:
    case V4L2_PIX_FMT_YVU420:
        format.bytesPerLine = width;
        // Full-size luma plus two quarter-size chroma planes: 640 x 480 gives 307200 + 153600 =
        // 460800. rowPadding is ignored here, because encode writes these planes without gaps.
        format.sizeImage = uint32_t(pixels + pixels / 2);
        break;
    case V4L2_PIX_FMT_BGR24:
    case V4L2_PIX_FMT_RGB24:
        format.bytesPerLine = width * 3 + rowPadding;
        break;
    case V4L2_PIX_FMT_BGR32:
    case V4L2_PIX_FMT_XBGR32:
        format.bytesPerLine = width * 4 + rowPadding;
        break;
    case V4L2_PIX_FMT_GREY:
        format.bytesPerLine = width + rowPadding;
        break;
    default:  // YUYV and its kin, and codes drawn as 16 bits a pixel
        format.bytesPerLine = width * 2 + rowPadding;
        break;
    }
    // The packed cases set only bytesPerLine, and their size follows from it: YUYV at 640 x 480
    // without padding gives 1280 * 480 = 614400.
    if (format.sizeImage == 0)
        format.sizeImage = uint32_t(size_t(format.bytesPerLine) * size_t(height));
    return format;
}

// Repaints every pixel, so nothing of an earlier frame survives in rgb, which must hold width *
// height * 3 bytes. The corners are red, green, blue and white, which makes a flipped or
// channel-swapped picture easy to tell.
void SyntheticFrameGenerator::drawPicture(uint32_t n, int width, int height, uint8_t *rgb)
{
    std::memset(rgb, 128, size_t(width) * size_t(height) * 3);
    const int blockWidth = width / 8;
    const int blockHeight = height / 8;
    fillRect(rgb, width, height, 0, 0, blockWidth, blockHeight, 255, 0, 0);
    fillRect(rgb, width, height, width - blockWidth, 0, width, blockHeight, 0, 255, 0);
    fillRect(rgb, width, height, 0, height - blockHeight, blockWidth, height, 0, 0, 255);
    fillRect(rgb, width, height, width - blockWidth, height - blockHeight, width, height, 255, 255, 255);

    const int stripTop = height / 2 - 8;
    for (int bit = 0; bit < 32; ++bit) {
        // Most significant bit at the left: frame 5 shows 29 black cells, then white, black,
        // white.
        const uint8_t value = ((n >> (31 - bit)) & 1u) ? 255 : 0;
        // Each cell ends where the next begins, even if 32 does not divide the width: at width 100
        // the first cells span 0 to 3 and 3 to 6, and the last ends at 100.
        fillRect(rgb, width, height, bit * width / 32, stripTop, (bit + 1) * width / 32, stripTop + 16, value, value,
                 value);
    }

    // The moving bar keeps to the band between the top blocks and the strip.
    const int barX = width > 0 ? int((uint64_t(n) * 8) % uint64_t(width)) : 0;
    fillRect(rgb, width, height, barX, blockHeight, barX + 8, stripTop, 255, 255, 255);

    // Heights below 60 would give cells of size zero, and so no digits, without the lower bound.
    const int cell = std::max(1, height / 60);
    drawNumber(rgb, width, height, n, blockWidth + cell, stripTop + 16 + 2 * cell, cell);
}

// Replaces the scratch picture, whose contents are undefined until the next draw or copy.
void SyntheticFrameGenerator::setFormat(const CapturePixelFormat &format)
{
    currentFormat = format;
    picture.reset(new uint8_t[size_t(format.width) * size_t(format.height) * 3]);
}

void SyntheticFrameGenerator::render(uint32_t n, std::vector<uint8_t> &out, int brightnessShift)
{
    drawPicture(n, currentFormat.width, currentFormat.height, picture.get());
    if (brightnessShift != 0) {
        // Wraps the scratch picture without copying, so the shift lands in the pixels encode
        // reads. It does not add up over frames, because drawPicture repaints first. A shift of
        // 100 turns the grey 128 into 228 and leaves 255 as it is.
        cv::Mat rgb(currentFormat.height, currentFormat.width, CV_8UC3, picture.get());
        rgb += cv::Scalar::all(brightnessShift);  // saturates both ways
    }
    encode(out);
}

void SyntheticFrameGenerator::encodePicture(const uint8_t *rgb, bool mirror, bool bottomUp, std::vector<uint8_t> &out)
{
    // Works on a copy, so flipping does not touch the caller's pixels. rgb must hold a picture of
    // exactly the current format's size.
    std::memcpy(picture.get(), rgb, size_t(currentFormat.width) * size_t(currentFormat.height) * 3);
    orientAndEncode(mirror, bottomUp, out);
}

void SyntheticFrameGenerator::renderOriented(uint32_t n, bool mirror, bool bottomUp, std::vector<uint8_t> &out)
{
    drawPicture(n, currentFormat.width, currentFormat.height, picture.get());
    orientAndEncode(mirror, bottomUp, out);
}

void SyntheticFrameGenerator::orientAndEncode(bool mirror, bool bottomUp, std::vector<uint8_t> &out)
{
    if (mirror || bottomUp) {
        cv::Mat upright(currentFormat.height, currentFormat.width, CV_8UC3, picture.get());
        // OpenCV's flip codes: 1 mirrors left to right, 0 reverses the row order, -1 does both.
        cv::flip(upright, upright, mirror && bottomUp ? -1 : (mirror ? 1 : 0));
    }
    encode(out);
}

// Converts the scratch picture into out. The OpenCV targets below are headers over out's memory:
// they must match the size and type of the result, or OpenCV would allocate its own memory and out
// would miss the picture.
void SyntheticFrameGenerator::encode(std::vector<uint8_t> &out)
{
    const CapturePixelFormat &format = currentFormat;
    const int width = format.width;
    const int height = format.height;
    const uint8_t *rgb = picture.get();
    cv::Mat upright(height, width, CV_8UC3, picture.get());
    switch (format.fourcc) {
    case V4L2_PIX_FMT_MJPEG:
    case V4L2_PIX_FMT_JPEG:
        if (!encodeJpeg(rgb, width, height, 85, out))
            out.clear();
        return;
    case V4L2_PIX_FMT_NV12:
    case V4L2_PIX_FMT_YUV420:
    case V4L2_PIX_FMT_YVU420: {
        out.resize(format.sizeImage);
        cv::Mat planes(height * 3 / 2, width, CV_8UC1, out.data());
        cv::cvtColor(upright, planes, format.fourcc == V4L2_PIX_FMT_YVU420 ? cv::COLOR_RGB2YUV_YV12
                                                                          : cv::COLOR_RGB2YUV_I420);
        if (format.fourcc == V4L2_PIX_FMT_NV12) {
            // I420 to NV12: interleave the two quarter planes behind the luma.
            const size_t quarter = size_t(width / 2) * size_t(height / 2);
            uint8_t *chroma = out.data() + size_t(width) * size_t(height);
            // The copy is needed because interleaving in place would overwrite samples not yet
            // read. With two samples a plane, U0 U1 V0 V1 becomes U0 V0 U1 V1.
            std::vector<uint8_t> planar(chroma, chroma + 2 * quarter);
            for (size_t i = 0; i < quarter; ++i) {
                chroma[2 * i] = planar[i];
                chroma[2 * i + 1] = planar[quarter + i];
            }
        }
        return;
    }
    default:
        break;
    }

    // Zeroing gives row padding a defined value, since the conversions below write only the pixels
    // of each row.
    out.assign(format.sizeImage, 0);
    const size_t line = size_t(format.bytesPerLine);
    switch (format.fourcc) {
    case V4L2_PIX_FMT_BGR24:
        cv::cvtColor(upright, cv::Mat(height, width, CV_8UC3, out.data(), line), cv::COLOR_RGB2BGR);
        break;
    case V4L2_PIX_FMT_RGB24:
        upright.copyTo(cv::Mat(height, width, CV_8UC3, out.data(), line));
        break;
    case V4L2_PIX_FMT_BGR32:
    case V4L2_PIX_FMT_XBGR32:
        // The fourth byte of each pixel is set to 255.
        cv::cvtColor(upright, cv::Mat(height, width, CV_8UC4, out.data(), line), cv::COLOR_RGB2BGRA);
        break;
    case V4L2_PIX_FMT_GREY:
        cv::cvtColor(upright, cv::Mat(height, width, CV_8UC1, out.data(), line), cv::COLOR_RGB2GRAY);
        break;
    case V4L2_PIX_FMT_YUYV:
    case V4L2_PIX_FMT_YVYU:
    case V4L2_PIX_FMT_UYVY:
        encodePacked422(rgb, format, out.data());
        break;
    default:
        break;  // a code nothing here can draw arrives as zeros
    }
}

// Compresses into memory that libjpeg allocates, then copies the result to out. Returns false if
// the library reports an error during compression.
bool SyntheticFrameGenerator::encodeJpeg(const uint8_t *rgb, int width, int height, int quality,
                                         std::vector<uint8_t> &out)
{
    jpeg_compress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveEncoder;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_compress(&info);
    if (setjmp(errors.failure)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_mem_dest(&info, &buffer, &size);
    compressRows(&info, rgb, width, height, quality);
    // buffer and size describe the finished image only once jpeg_finish_compress, the last step of
    // compressRows, has run. The copy must also come before the free below.
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}
