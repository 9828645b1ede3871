#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Plain values shared by the capture back ends (V4L2 and synthetic) and their users.

constexpr uint32_t captureFourcc(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16)
           | (uint32_t(uint8_t(d)) << 24);
}

// "YUYV" for the code of YUYV; unprintable bytes become '?'.
std::string captureFourccText(uint32_t fourcc);
// The code of a four-character text, 0 when the text is not four characters long.
uint32_t captureFourccFromText(const std::string &text);

// One pixel format as the driver reports it (VIDIOC_G_FMT / VIDIOC_S_FMT).
struct CapturePixelFormat
{
    uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;  // 0 for compressed formats
    uint32_t sizeImage = 0;
};

// One entry of VIDIOC_ENUM_FMT x VIDIOC_ENUM_FRAMESIZES. A discrete size has
// minimum = maximum and steps of 1; a continuous range has steps of 1.
struct CaptureFrameSize
{
    uint32_t fourcc = 0;
    int minWidth = 0;
    int maxWidth = 0;
    int stepWidth = 1;
    int minHeight = 0;
    int maxHeight = 0;
    int stepHeight = 1;
};

// One video input of a device (VIDIOC_ENUMINPUT), classified for input routing.
struct CaptureInput
{
    enum Kind { Camera, Composite, SVideo, Tuner };
    std::string name;
    Kind kind = Camera;
};

// One filled driver buffer, valid until it is handed back to the stream.
struct CaptureRawFrame
{
    const uint8_t *data = nullptr;
    size_t bytesUsed = 0;
    CapturePixelFormat format;
    int bufferIndex = -1;
};

// One device as the enumeration finds it.
struct CaptureDeviceInfo
{
    std::string friendlyName;  // UTF-8
    std::string displayName;   // device path, or "synthetic:N"
    std::string path;          // device node; empty for synthetic devices
    int syntheticPosition = -1;  // position in VERIDAN_SYNTHETIC_DEVICES, -1 for real devices
};
