/*
 * Changes brightness and contrast by building one 256-entry table and having OpenCV look the
 * stored bytes up in it. table() applies brightness first and contrast to its clamped result;
 * applied() uses that table for one grey channel or for the colour bytes of a 32-bit pixel. The
 * matrices are views onto QImage memory, so a picture must outlive its view.
 */
#include "Measurements/BrightnessContrast.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace {

uchar clamped(int value)
{
    return static_cast<uchar>(std::clamp(value, 0, 255));
}

bool thirtyTwoBit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// A view of the picture's own pixels, scan-line padding included.
cv::Mat viewOf(const QImage &image, int type)
{
    // constBits() avoids the deep copy that bits() makes of a shared picture; this view may only
    // be read.
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                   static_cast<size_t>(image.bytesPerLine()));
}

cv::Mat viewOf(QImage &image, int type)
{
    return cv::Mat(image.height(), image.width(), type, image.bits(),
                   static_cast<size_t>(image.bytesPerLine()));
}

} // namespace

BrightnessContrast::Table BrightnessContrast::table(int brightness, int contrast)
{
    const int shift = brightness * 255 / 100;
    Table composed{};
    for (int i = 0; i < 256; ++i) {
        // With brightness 10 and contrast 150 the shift is 2550 / 100 = 25, so 200 becomes 225 and
        // then 150 · 98 / 100 + 127 = 274, stored as 255.
        const int bright = clamped(i + shift);
        composed[i] = clamped(contrast * (bright - 127) / 100 + 127);
    }
    return composed;
}

QImage BrightnessContrast::applied(const QImage &source, int brightness, int contrast)
{
    if (source.isNull())
        return QImage();
    const Table values = table(brightness, contrast);
    if (source.format() == QImage::Format_Grayscale8) {
        QImage result(source.size(), QImage::Format_Grayscale8);
        const cv::Mat lut(1, 256, CV_8UC1, const_cast<uchar *>(values.data()));
        // out already has the size and type LUT needs, so OpenCV writes into result's pixels
        // instead of allocating its own.
        cv::Mat out = viewOf(result, CV_8UC1);
        cv::LUT(viewOf(source, CV_8UC1), lut, out);
        return result;
    }
    const QImage pixels = thirtyTwoBit(source.format()) ? source : source.convertToFormat(QImage::Format_RGB32);
    QImage result(pixels.size(), pixels.format());
    // Memory order of a 32-bit pixel: blue, green, red, alpha.
    cv::Mat lut(1, 256, CV_8UC4);
    for (int i = 0; i < 256; ++i)
        lut.at<cv::Vec4b>(0, i) = cv::Vec4b(values[i], values[i], values[i], 255);
    cv::Mat out = viewOf(result, CV_8UC4);
    cv::LUT(viewOf(pixels, CV_8UC4), lut, out);
    return result;
}
