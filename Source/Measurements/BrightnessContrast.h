#pragma once

#include <QImage>

#include <array>

// The still picture's brightness and contrast, both in percent as the adjustment sliders
// give them: every value v becomes contrast(brightness(v)) through one 256-entry table.
class BrightnessContrast
{
public:
    using Table = std::array<uchar, 256>;

    // brightness(v) = v + brightness · 255 / 100, contrast(v) = contrast · (v − 127) / 100
    // + 127, each in integer arithmetic truncated toward zero and clamped to 0 … 255.
    static Table table(int brightness, int contrast);

    // A new picture: a grey picture byte by byte; any other one as 32-bit pixels with
    // blue, green and red through the table and alpha 255. Pictures of another layout
    // than 8-bit grey or 32 bits a pixel are read as Format_RGB32, never as raw bytes.
    static QImage applied(const QImage &source, int brightness, int contrast);
};
