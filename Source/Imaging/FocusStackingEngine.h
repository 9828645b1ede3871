#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <vector>

class QProgressBar;

// Fuses pictures of one scene taken at different focus positions into one picture that is
// sharp wherever one of them was. Each new picture is folded into a running stack: a
// sharpness map of both, a mask of where the stack is at least as sharp, and a Laplacian-
// pyramid blend under that mask. Runs on the caller's thread; pictures inside are 3-channel
// float B,G,R with values 0 to 1.
class FocusStackingEngine
{
public:
    FocusStackingEngine();
    ~FocusStackingEngine();

    // Restarts the stack and folds in the files in list order. The bar (may be null) shows
    // the progress after each fusion, and pending events are processed then. Unreadable
    // leading files are skipped; exceptions of the steps reach the caller.
    void stackImages(const std::vector<std::string> &paths, QProgressBar *progressBar);
    // Folds one 8-bit B,G,R or B,G,R,A frame into the stack; never writes into the frame's
    // pixels. A frame of another size or kind than the stack is skipped.
    void addImage(cv::Mat frame);
    // The stack as 8-bit B,G,R (sharpened first when `sharpen` is set); empty when nothing
    // was stacked.
    cv::Mat result();

    // Replaces a 3-channel 8-bit or float picture by its 8-bit sharpness map.
    static void focusMeasure(cv::Mat &picture);
    // 1.0 where the first picture is at least as sharp as the second, else 0.0.
    cv::Mat focusMask(cv::Mat first, cv::Mat second) const;
    cv::Mat fuse(const cv::Mat &left, const cv::Mat &right, const cv::Mat &mask) const;
    // A picture file as 3-channel float; empty when unreadable or above the pixel cap.
    static cv::Mat loadImage(const std::string &path);
    static void unsharpMask(cv::Mat &picture);

    // Frames fused by addImage (the frame that starts the stack does not count).
    int fusedCount = 0;
    bool sharpen = false;
    cv::Mat stacked;
};
