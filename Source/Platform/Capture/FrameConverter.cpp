/*
 * Checks a driver buffer against its format and rewrites it as gapless bottom-up BGR. JPEG goes to
 * the decoder, BGR24 is only flipped, 4:2:0 formats are converted upright and then flipped, and
 * the other packed formats are converted in parallel bands. toBottomUpBgr() makes the checks that
 * convertUncompressed() and convertPackedInBands() rely on, so these two must not be reached
 * another way. The scratch vectors are members and keep their memory from frame to frame.
 */
#include "Platform/Capture/FrameConverter.h"

#include <algorithm>
#include <cstring>

#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

bool isJpeg(uint32_t fourcc)
{
    return fourcc == V4L2_PIX_FMT_MJPEG || fourcc == V4L2_PIX_FMT_JPEG;
}

bool isPlanar420(uint32_t fourcc)
{
    return fourcc == V4L2_PIX_FMT_NV12 || fourcc == V4L2_PIX_FMT_YUV420 || fourcc == V4L2_PIX_FMT_YVU420;
}

// Bytes of one pixel in the first plane.
int packedPixelBytes(uint32_t fourcc)
{
    switch (fourcc) {
    case V4L2_PIX_FMT_YUYV:
    case V4L2_PIX_FMT_YVYU:
    case V4L2_PIX_FMT_UYVY:
        return 2;
    case V4L2_PIX_FMT_BGR24:
        return 3;
    case V4L2_PIX_FMT_BGR32:
    case V4L2_PIX_FMT_XBGR32:
        return 4;
    default:
        return 1;  // GREY and the luma plane of the 4:2:0 formats
    }
}

// Gives -1 for a format without an OpenCV conversion. BGR24 is among those because it needs none,
// which is why supports() names it separately.
int colourCode(uint32_t fourcc)
{
    switch (fourcc) {
    case V4L2_PIX_FMT_YUYV: return cv::COLOR_YUV2BGR_YUYV;
    case V4L2_PIX_FMT_YVYU: return cv::COLOR_YUV2BGR_YVYU;
    case V4L2_PIX_FMT_UYVY: return cv::COLOR_YUV2BGR_UYVY;
    case V4L2_PIX_FMT_NV12: return cv::COLOR_YUV2BGR_NV12;
    case V4L2_PIX_FMT_YUV420: return cv::COLOR_YUV2BGR_I420;
    case V4L2_PIX_FMT_YVU420: return cv::COLOR_YUV2BGR_YV12;
    case V4L2_PIX_FMT_GREY: return cv::COLOR_GRAY2BGR;
    case V4L2_PIX_FMT_BGR32:
    case V4L2_PIX_FMT_XBGR32: return cv::COLOR_BGRA2BGR;
    default: return -1;
    }
}

} // namespace

bool FrameConverter::supports(uint32_t fourcc)
{
    return isJpeg(fourcc) || fourcc == V4L2_PIX_FMT_BGR24 || colourCode(fourcc) >= 0;
}

// Counts whole driver lines, padding included. NV12 at 640x480 with 640 bytes per line needs 640 *
// 480 + 640 * 240 = 460800 bytes; YUYV at the same size with 1280 bytes per line needs 614400.
size_t FrameConverter::minimumBytes(const CapturePixelFormat &format)
{
    if (isJpeg(format.fourcc) || format.height <= 0)
        return 0;
    const size_t rows = size_t(format.height);
    const size_t line = size_t(format.bytesPerLine);
    return isPlanar420(format.fourcc) ? line * rows + line * (rows / 2) : line * rows;
}

bool FrameConverter::toBottomUpBgr(const CaptureRawFrame &frame, uint8_t *destination)
{
    const CapturePixelFormat &format = frame.format;
    if (frame.data == nullptr || destination == nullptr || format.width <= 0 || format.height <= 0)
        return false;
    // Compressed formats must branch off here: their bytes per line are 0 and would fail the row
    // check below.
    if (isJpeg(format.fourcc))
        return jpeg.decodeBottomUpBgr(frame.data, frame.bytesUsed, destination, format.width, format.height);
    // This has to come before packedPixelBytes(), which answers 1 for a format it does not know.
    if (!supports(format.fourcc))
        return false;
    // A line shorter than the picture row would make the conversion read into the next row, and
    // past the buffer on the last one.
    if (format.bytesPerLine < format.width * packedPixelBytes(format.fourcc))
        return false;
    if (frame.bytesUsed < minimumBytes(format))
        return false;
    return convertUncompressed(frame, destination);
}

bool FrameConverter::convertUncompressed(const CaptureRawFrame &frame, uint8_t *destination)
{
    const CapturePixelFormat &format = frame.format;
    const int width = format.width;
    const int height = format.height;
    const size_t line = size_t(format.bytesPerLine);
    // cv::Mat takes no const pointer; the source is only read.
    uint8_t *source = const_cast<uint8_t *>(frame.data);
    cv::Mat bottomUp(height, width, CV_8UC3, destination);

    // The flip writes straight into the destination, so no scratch is needed.
    if (format.fourcc == V4L2_PIX_FMT_BGR24) {
        cv::flip(cv::Mat(height, width, CV_8UC3, source, line), bottomUp, 0);
        return true;
    }

    topDown.resize(size_t(width) * size_t(height) * 3);
    cv::Mat upright(height, width, CV_8UC3, topDown.data());
    // The luma plane and the half-height chroma are handed over as one single-channel picture of
    // height * 3 / 2 rows, the layout cvtColor expects for these codes. For 640x480 that is 720
    // rows of 640 bytes.
    if (isPlanar420(format.fourcc)) {
        // OpenCV wants the planes without row padding.
        const int chromaRows = height / 2;
        cv::Mat planes;
        // Without padding the driver's buffer already has that layout and is wrapped without a
        // copy.
        if (line == size_t(width)) {
            planes = cv::Mat(height + chromaRows, width, CV_8UC1, source);
        } else {
            packedPlanes.resize(size_t(width) * size_t(height + chromaRows));
            planes = cv::Mat(height + chromaRows, width, CV_8UC1, packedPlanes.data());
            cv::Mat(height, width, CV_8UC1, source, line).copyTo(planes.rowRange(0, height));
            // NV12 interleaves both chroma components in rows as wide as the luma rows, so one
            // copy moves them all.
            if (format.fourcc == V4L2_PIX_FMT_NV12) {
                cv::Mat(chromaRows, width, CV_8UC1, source + line * size_t(height), line)
                    .copyTo(planes.rowRange(height, height + chromaRows));
            } else {
                // Two chroma planes of half width, each with half the luma line.
                const size_t chromaLine = line / 2;
                const uint8_t *chroma = source + line * size_t(height);
                uint8_t *packed = packedPlanes.data() + size_t(width) * size_t(height);
                const size_t chromaWidth = size_t(width) / 2;
                // Both planes are packed one behind the other in the order they arrive; the
                // conversion code tells YUV420 from YVU420. With a width of 640 and 704 bytes per
                // line, each row takes 320 bytes and steps 352 in the source.
                for (int plane = 0; plane < 2; ++plane) {
                    for (int row = 0; row < chromaRows; ++row) {
                        std::memcpy(packed, chroma + size_t(row) * chromaLine, chromaWidth);
                        packed += chromaWidth;
                    }
                    chroma += chromaLine * size_t(chromaRows);
                }
            }
        }
        cv::cvtColor(planes, upright, colourCode(format.fourcc));
        cv::flip(upright, bottomUp, 0);
        return true;
    }
    convertPackedInBands(frame, destination);
    return true;
}

// Packed formats convert band by band into a small scratch that stays in the cache, and
// its rows land in reverse order in the frame: no second pass over the whole frame.
void FrameConverter::convertPackedInBands(const CaptureRawFrame &frame, uint8_t *destination)
{
    const CapturePixelFormat &format = frame.format;
    const int width = format.width;
    const int height = format.height;
    const size_t line = size_t(format.bytesPerLine);
    const size_t rowBytes = size_t(width) * 3;
    // The channel count has to suit the conversion code: one for grey, four for the 32-bit
    // formats, two for the YUV 4:2:2 formats, where a pixel takes two bytes.
    const int type = format.fourcc == V4L2_PIX_FMT_GREY ? CV_8UC1
                     : packedPixelBytes(format.fourcc) == 4 ? CV_8UC4 : CV_8UC2;
    const int code = colourCode(format.fourcc);
    const cv::Mat source(height, width, type, const_cast<uint8_t *>(frame.data), line);
    constexpr int bandRows = 16;
    // Rounds up so that a remainder gets its own band: 1080 rows make 68 bands, the last one
    // holding 8 rows.
    const int bands = (height + bandRows - 1) / bandRows;
    // Bands write to separate destination rows, so they can run at the same time without a lock.
    // The scratch is one per worker thread for the same reason.
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range &range) {
        thread_local std::vector<uint8_t> scratch;
        scratch.resize(rowBytes * bandRows);
        for (int band = range.start; band < range.end; ++band) {
            const int first = band * bandRows;
            const int rows = std::min(bandRows, height - first);
            // This header already has the size and type cvtColor wants, so the result lands in the
            // scratch and nothing is allocated.
            cv::Mat converted(rows, width, CV_8UC3, scratch.data());
            cv::cvtColor(source.rowRange(first, first + rows), converted, code);
            // Source row first + row goes to row height - 1 - first - row. With 1080 rows, the
            // last band starts at 1072 and its first row lands in row 7, its last in row 0.
            for (int row = 0; row < rows; ++row)
                std::memcpy(destination + size_t(height - 1 - first - row) * rowBytes,
                            scratch.data() + size_t(row) * rowBytes, rowBytes);
        }
    });
}
