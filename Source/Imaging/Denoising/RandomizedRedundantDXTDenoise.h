#pragma once

#include <opencv2/core.hpp>

#include <atomic>

// How the blocks a frame is filtered with are chosen; any other value means Full.
struct SamplingPattern
{
    enum Value : int { Full = 0, JitteredGrid = 1, PoissonDisk = 2 };
};

// Live-video denoiser of the capillaroscopy camera: randomized redundant block
// thresholding. Selected 16 x 16 blocks of the luma-like plane are transformed with the
// orthonormal Walsh-Hadamard transform, coefficients not above the threshold are removed
// (the block mean stays), the blocks are transformed back and averaged where they
// overlap. On the live path one block position in about 81 is used (a jittered grid of
// spacing 9), which still covers every pixel. Chroma is not filtered.
//
// One instance belongs to one thread at a time; it has no lock. Inside a call the block
// work is spread over OpenCV's worker threads, and the result does not depend on their
// number.
class RandomizedRedundantDXTDenoise
{
public:
    explicit RandomizedRedundantDXTDenoise(cv::Size frameSize);
    ~RandomizedRedundantDXTDenoise();

    RandomizedRedundantDXTDenoise(const RandomizedRedundantDXTDenoise &) = delete;
    RandomizedRedundantDXTDenoise &operator=(const RandomizedRedundantDXTDenoise &) = delete;

    // Filters an 8-bit three-channel frame in place. The camera's blue, green, red frame
    // comes back in red, green, blue order; the filtered plane is 0.299 B + 0.587 G +
    // 0.114 R of it. Frames with another channel count or depth are left unchanged.
    void colorDenoise(cv::Mat &frame, float threshold);
    // Filters one single-channel plane in place; the result is 8-bit. A plane of another
    // size than the current geometry re-creates geometry, map and counts for that size.
    void denoisePlane(cv::Mat &plane, float threshold);

    void setGeometry(cv::Size frameSize, int channels, cv::Size blockSize);
    // Re-creates map for the current padded and block size and fills it by the pattern.
    void buildSamplingMap(cv::Mat &map, int pattern, int spacing);
    // Only 16 x 16 blocks are supported; another size raises cv::Exception and changes nothing.
    void setSampling(cv::Size frameSize, cv::Size blockSize, int spacing, int pattern);
    void exportSamplingMap(cv::Mat &out);
    // The threshold-and-accumulate step alone, on buffers laid out like the padded plane.
    void thresholdPass(const float *source, float *destination, float threshold);

    static float thresholdFromSigma(float sigma);

    cv::Size paddedFrameSize() const { return paddedSize; }
    int alignment() const { return alignmentColumns; }
    const cv::Mat &samplingMarks() const { return samplingMap; }
    const cv::Mat &samplingCounts() const { return countBuffer; }

private:
    void rebuildSampling();
    // The counts depend on the map alone: built with it, not per plane.
    void rebuildCounts();
    bool fitsPlane(cv::Size planeSize) const;
    void writeResult(cv::Mat &plane) const;

    cv::Size blockSize;
    cv::Size paddedSize;
    cv::Mat sumBuffer;
    int channelCount = 1;
    cv::RNG rng;
    cv::Mat paddedPlane;
    cv::Mat samplingMap;
    int alignmentColumns = 0;

    // The pattern and spacing the map is built with, kept for a change of frame size.
    int samplingPattern = SamplingPattern::JitteredGrid;
    int samplingSpacing = 9;
    // Blocks covering each padded pixel, and its reciprocal (0 where nothing covers it).
    cv::Mat countBuffer;
    cv::Mat inverseCounts;
    std::atomic<bool> depthReported{false};
};

// The marking of the sampling patterns on an existing map, with the caller's generator.
// setPoissonDisk needs an 8-bit single-channel map (cv::Exception otherwise, map unchanged).
void setPoissonDisk(cv::Mat &kernel, double minimumDistance, cv::RNG &rng);
void jitteredGridSample(cv::Mat &map, int spacing, cv::RNG &rng);
