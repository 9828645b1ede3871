#pragma once

#include "Platform/Capture/CaptureTypes.h"
#include "Platform/Capture/MjpegDecoder.h"

#include <vector>

// Turns one driver buffer into the frame the capture layer hands out: width x height
// pixels of blue, green, red, rows bottom-up without gaps. Rows are read with the
// driver's bytes per line, so padded rows convert like any other. One converter per
// streaming thread; it keeps its scratch memory between frames.
class FrameConverter
{
public:
    // The FOURCCs this converter can turn into frames.
    static bool supports(uint32_t fourcc);
    // The smallest buffer an uncompressed format can fill; 0 for compressed formats.
    static size_t minimumBytes(const CapturePixelFormat &format);

    // False (and the destination untouched or partly written) when the buffer is too
    // short, its rows are narrower than the picture, or an MJPEG frame does not decode.
    bool toBottomUpBgr(const CaptureRawFrame &frame, uint8_t *destination);

private:
    bool convertUncompressed(const CaptureRawFrame &frame, uint8_t *destination);
    void convertPackedInBands(const CaptureRawFrame &frame, uint8_t *destination);

    MjpegDecoder jpeg;
    std::vector<uint8_t> topDown;
    std::vector<uint8_t> packedPlanes;
};
