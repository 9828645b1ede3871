#pragma once

#include "Platform/Capture/CaptureTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

// Draws the synthetic test picture of frame n and encodes it in a capture format.
class SyntheticFrameGenerator
{
public:
    // The format as a driver would report it: bytes per line (with the row padding for
    // packed formats) and the buffer size. MJPEG buffers are sized for the worst case.
    static CapturePixelFormat describe(uint32_t fourcc, int width, int height, int rowPadding);

    // The picture of frame n, width x height pixels of red, green, blue, rows top-down.
    static void drawPicture(uint32_t n, int width, int height, uint8_t *rgb);

    void setFormat(const CapturePixelFormat &format);
    const CapturePixelFormat &format() const { return currentFormat; }

    // Encodes frame n into out (resized to the bytes used), every channel shifted by
    // brightnessShift (saturating), as a sensor's brightness control does.
    void render(uint32_t n, std::vector<uint8_t> &out, int brightnessShift = 0);
    // The same, mirrored left to right and/or with the rows bottom-up.
    void renderOriented(uint32_t n, bool mirror, bool bottomUp, std::vector<uint8_t> &out);
    // Encodes a picture of the format's size (red, green, blue, rows top-down) instead of
    // the test picture, oriented the same way.
    void encodePicture(const uint8_t *rgb, bool mirror, bool bottomUp, std::vector<uint8_t> &out);

    // Quality 85, as a webcam's MJPEG stream.
    static bool encodeJpeg(const uint8_t *rgb, int width, int height, int quality, std::vector<uint8_t> &out);

private:
    void encode(std::vector<uint8_t> &out);
    void orientAndEncode(bool mirror, bool bottomUp, std::vector<uint8_t> &out);

    CapturePixelFormat currentFormat;
    // Drawn whole for each frame, so made without zero-filling (the set-up is on the
    // caller's thread, at the start of the program for the synthetic camera).
    std::unique_ptr<uint8_t[]> picture;
};
