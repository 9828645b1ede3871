#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include <vector>

// Conversions between Qt pictures and OpenCV matrices, plus the small picture operations
// built on them. Matrices hold colour as blue, green, red (a fourth channel follows).
class ImageEditing
{
public:
    ImageEditing() = delete;

    // With convert false: a view of the picture's own pixels (valid while the picture
    // lives unchanged; only read it). With convert true: a matrix owning its pixels,
    // 3 channels B,G,R (Format_RGB32: 4 channels B,G,R,255). Format_Indexed8 gives its
    // indices as one channel and cannot be converted (cv::Exception).
    static cv::Mat QImage2Mat(const QImage &image, bool convert);

    // An 8-bit B,G,R or B,G,R,x matrix as an independent Format_RGB888 picture.
    // Any other matrix throws cv::Exception.
    static QImage Mat2QImage(const cv::Mat &mat);

    // Running blend of equally sized frames: acc = 0.7 acc + 0.3 frame, in place in the
    // first frame's buffer. An empty list gives a null picture.
    static QImage mergeFrames(std::vector<cv::Mat> &frames);

    // CLAHE on the picture's lightness (clip limit 4, 8 x 8 tiles); Format_RGB888 result.
    static QImage contrastWithClahe(const QImage &image);
};
