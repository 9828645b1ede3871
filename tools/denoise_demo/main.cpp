// Shows what the live denoiser does to a picture.
//   denoise_demo --synthetic DIR [--sigma S] [--threshold T]
//       writes clean.png, noisy.png (Gaussian noise of sigma S, default 20) and denoised.png
//       of a 1920 x 1080 synthetic frame; T defaults to 2.7 times the noise on the filtered
//       plane. Prints the grey PSNR of noisy and denoised against clean.
//   denoise_demo IN OUT T
//       filters one picture file with threshold T.
// The denoiser gives frames back in swapped order; both modes swap them back before writing.
#include "DenoiseTexture.h"
#include "Imaging/Denoising/DenoiseUtilities.h"
#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: denoise_demo --synthetic DIR [--sigma S] [--threshold T]\n"
                         "       denoise_demo IN OUT T\n");
    return 2;
}

bool parseNumber(const char *text, double &value)
{
    char *end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value) && value >= 0.0;
}

void denoise(cv::Mat &picture, double threshold)
{
    RandomizedRedundantDXTDenoise denoiser(picture.size());
    denoiser.colorDenoise(picture, float(threshold));
    cv::cvtColor(picture, picture, cv::COLOR_RGB2BGR);
}

bool write(const std::string &path, const cv::Mat &picture)
{
    if (cv::imwrite(path, picture))
        return true;
    std::fprintf(stderr, "denoise_demo: cannot write %s\n", path.c_str());
    return false;
}

int synthetic(const std::string &folder, double sigma, double threshold)
{
    const cv::Mat clean = DenoiseTexture::colour(cv::Size(1920, 1080), 11);
    cv::theRNG().state = 0x12345678;
    cv::Mat noisy;
    addSyntheticNoise(clean, noisy, sigma, 0.0);
    cv::Mat denoised = noisy.clone();
    denoise(denoised, threshold);
    if (!write(folder + "/clean.png", clean) || !write(folder + "/noisy.png", noisy)
        || !write(folder + "/denoised.png", denoised))
        return 1;
    std::printf("threshold %.2f\nnoisy    %.2f dB\ndenoised %.2f dB\n", threshold, grayPsnr(clean, noisy),
                grayPsnr(clean, denoised));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--synthetic") {
        double sigma = 20.0;
        double threshold = -1.0;
        for (int i = 3; i < argc; i += 2) {
            const std::string option = argv[i];
            if (i + 1 >= argc)
                return usage();
            double &target = option == "--sigma" ? sigma : threshold;
            if ((option != "--sigma" && option != "--threshold") || !parseNumber(argv[i + 1], target))
                return usage();
        }
        // The filtered plane is 0.299 B + 0.587 G + 0.114 R: its noise is 0.668 sigma.
        if (threshold < 0.0)
            threshold = RandomizedRedundantDXTDenoise::thresholdFromSigma(float(sigma * 0.668));
        return synthetic(argv[2], sigma, threshold);
    }
    double threshold = 0;
    if (argc != 4 || !parseNumber(argv[3], threshold))
        return usage();
    cv::Mat picture = cv::imread(argv[1], cv::IMREAD_COLOR);
    if (picture.empty()) {
        std::fprintf(stderr, "denoise_demo: cannot read %s\n", argv[1]);
        return 1;
    }
    denoise(picture, threshold);
    return write(argv[2], picture) ? 0 : 1;
}
