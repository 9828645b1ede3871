/*
 * Applies the frame corrections in one of two orders. With a denoiser and a positive strength, the
 * frame is flipped and denoised in place and only the result reaches the output; otherwise the
 * colour swap writes the output first, and flip and brightness run there.
 */
#include "Video/LibraryCameras/CapillaroscopeFramePath.h"

#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"

#include <opencv2/imgproc.hpp>

namespace CapillaroscopeFramePath {

bool flipCode(bool vertical, bool horizontal, int &code)
{
    if (vertical && horizontal)
        code = 1;
    else if (vertical)
        code = 0;
    else if (horizontal)
        code = -1;
    return vertical || horizontal;
}

void finish(cv::Mat &frame, const Settings &settings, RandomizedRedundantDXTDenoise *denoiser, uchar *output)
{
    // Wraps the caller's memory without owning it; for an 8-bit three-channel frame the results
    // below match in size and type, so OpenCV writes there instead of allocating.
    cv::Mat out(frame.rows, frame.cols, CV_8UC3, output);
    int code = 0;
    const bool flip = flipCode(settings.flipVertical, settings.flipHorizontal, code);
    if (settings.denoiseStrength > 0 && denoiser) {
        if (flip)
            cv::flip(frame, frame, code);
        denoiser->colorDenoise(frame, float(settings.denoiseStrength));
        if (settings.brightness != 0)
            frame.convertTo(out, -1, 1.0, settings.brightness);
        else
            frame.copyTo(out);
        return;
    }
    // Without the denoiser every step works per pixel, so the swap writes the output first
    // and the rest runs there.
    cv::cvtColor(frame, out, cv::COLOR_BGR2RGB);
    if (flip)
        cv::flip(out, out, code);
    if (settings.brightness != 0)
        out.convertTo(out, -1, 1.0, settings.brightness);
}

} // namespace CapillaroscopeFramePath
