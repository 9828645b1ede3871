#pragma once

#include <cstddef>
#include <cstdint>

namespace CameraLib {

// Colour formats of frames in the layer's numbering: one grey byte; blue, green, red and a
// fourth byte; blue, green, red.
enum class ColorFormat { Y800 = 0, RGB32 = 1, RGB24 = 2 };

inline int bytesPerPixel(ColorFormat format)
{
    return format == ColorFormat::Y800 ? 1 : format == ColorFormat::RGB32 ? 4 : 3;
}

// A frame's format and size; rows are top-down without gaps.
struct FrameType
{
    ColorFormat format = ColorFormat::RGB24;
    int width = 0;
    int height = 0;

    size_t bufferSize() const
    {
        return width > 0 && height > 0 ? size_t(width) * size_t(height) * size_t(bytesPerPixel(format)) : 0;
    }
    bool operator==(const FrameType &other) const
    {
        return format == other.format && width == other.width && height == other.height;
    }
};

// A frame handed to a frame filter; data may be null (a frame without pixel data).
struct FrameData
{
    FrameType type;
    uint8_t *data = nullptr;
};

} // namespace CameraLib
