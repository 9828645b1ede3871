#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"

#include "App/Logger.h"
#include "Imaging/Denoising/BlockTransformKernels.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int blockSide = 16;

// Block rows are cut into bands of this many rows. A block starting in a band writes at
// most 47 rows, so two bands of the same parity never touch one row: all even bands run
// in parallel, then all odd ones, whatever the backend and the thread count. The order of
// additions into each pixel is thereby fixed, and so is the result.
constexpr int bandRows = 32;

int bandCount(int blockRows)
{
    return blockRows > 0 ? (blockRows + bandRows - 1) / bandRows : 0;
}

// The bands one body call covers: selector < 0 all of them, 0 the even, 1 the odd ones.
template <typename Visit>
void forEachBand(const cv::Range &range, int halfSelector, int blockRows, Visit visit)
{
    if (halfSelector > 1)
        return;
    for (int k = range.start; k < range.end; ++k) {
        const int band = halfSelector < 0 ? k : 2 * k + halfSelector;
        const int first = band * bandRows;
        const int last = std::min(first + bandRows, blockRows);
        for (int row = first; row < last; ++row)
            visit(row);
    }
}

// Columns of one map row that select a block, skipping empty stretches a word at a time.
template <typename Visit>
void forEachMark(const uchar *marks, int columns, Visit visit)
{
    int j = 0;
    while (j < columns) {
        if (j + 8 <= columns) {
            std::uint64_t word;
            std::memcpy(&word, marks + j, sizeof word);
            if (word == 0) {
                j += 8;
                continue;
            }
        }
        if (marks[j])
            visit(j);
        ++j;
    }
}

// Threshold and accumulate: every selected 16 x 16 block of the padded plane is filtered
// and added into the sum buffer.
class RRDHTThresholdingInvorker16x16 : public cv::ParallelLoopBody
{
public:
    RRDHTThresholdingInvorker16x16(const float *source, float *destination, float threshold, int width,
                                   int height, const cv::Mat &samplingMap, int halfSelector)
        : src(source), dst(destination), threshold(threshold), width(width), height(height),
          map(samplingMap), halfSelector(halfSelector)
    {
    }
    ~RRDHTThresholdingInvorker16x16() override = default;

    void operator()(const cv::Range &range) const override
    {
        float block[blockSide * blockSide];
        forEachBand(range, halfSelector, height - blockSide, [&](int i) {
            forEachMark(map.ptr<uchar>(i), width - blockSide, [&](int j) {
                const float *in = src + size_t(i) * size_t(width) + size_t(j);
                for (int r = 0; r < blockSide; ++r)
                    for (int c = 0; c < blockSide; c += 4)
                        cv::v_store(block + r * blockSide + c, cv::v_load(in + size_t(r) * width + c));
                BlockTransformKernels::whtDenoise16x16(block, threshold);
                float *out = dst + size_t(i) * size_t(width) + size_t(j);
                for (int r = 0; r < blockSide; ++r)
                    for (int c = 0; c < blockSide; c += 4) {
                        float *p = out + size_t(r) * width + c;
                        cv::v_store(p, cv::v_load(p) + cv::v_load(block + r * blockSide + c));
                    }
            });
        });
    }

private:
    const float *src;
    float *dst;
    float threshold;
    int width;
    int height;
    const cv::Mat &map;
    int halfSelector;
};

// How many selected blocks cover each pixel of the count buffer.
class RandomizedCoutMapInvorker : public cv::ParallelLoopBody
{
public:
    RandomizedCoutMapInvorker(float *counts, int width, int height, int blockWidth, int blockHeight,
                              const cv::Mat &samplingMap, int halfSelector)
        : counts(counts), width(width), height(height), blockWidth(blockWidth), blockHeight(blockHeight),
          map(samplingMap), halfSelector(halfSelector)
    {
    }
    ~RandomizedCoutMapInvorker() override = default;

    void operator()(const cv::Range &range) const override
    {
        const bool fourWide = blockWidth == 16 || blockWidth == 8 || blockWidth == 4;
        const cv::v_float32x4 one = cv::v_setall_f32(1.0f);
        forEachBand(range, halfSelector, height - blockHeight, [&](int i) {
            forEachMark(map.ptr<uchar>(i), width - blockWidth, [&](int j) {
                for (int r = 0; r < blockHeight; ++r) {
                    float *p = counts + size_t(i + r) * size_t(width) + size_t(j);
                    if (fourWide) {
                        for (int c = 0; c < blockWidth; c += 4)
                            cv::v_store(p + c, cv::v_load(p + c) + one);
                    } else {
                        for (int c = 0; c < blockWidth; ++c)
                            p[c] += 1.0f;
                    }
                }
            });
        });
    }

private:
    float *counts;
    int width;
    int height;
    int blockWidth;
    int blockHeight;
    const cv::Mat &map;
    int halfSelector;
};

int alignmentFor(int frameWidth, int blockWidth)
{
    return (4 - ((frameWidth + 2 * blockWidth) % 4)) % 4;
}

// ---------------------------------------------------------------- Poisson-disk sampling

// Background grid of cells d / sqrt 2 wide: a cell holds at most one point, and a point
// closer than d to a candidate lies in the 5 x 5 cells around the candidate's cell.
// Each cell keeps its points as a list threaded through `next`.
struct PoissonGrid
{
    PoissonGrid(cv::Size mapSize, double minimumDistance)
        : cellSize(minimumDistance / std::sqrt(2.0)), columns(int(mapSize.width / cellSize) + 1),
          rows(int(mapSize.height / cellSize) + 1), head(size_t(columns) * size_t(rows), -1)
    {
    }

    cv::Point cellOf(cv::Point p) const { return {int(p.x / cellSize), int(p.y / cellSize)}; }

    void insert(cv::Point p)
    {
        const cv::Point cell = cellOf(p);
        const size_t index = size_t(cell.y) * size_t(columns) + size_t(cell.x);
        points.push_back(p);
        next.push_back(head[index]);
        head[index] = int(points.size()) - 1;
    }

    double cellSize;
    int columns;
    int rows;
    std::vector<int> head;
    std::vector<int> next;
    std::vector<cv::Point> points;
};

bool isInFrame(cv::Point p, cv::Size size)
{
    return p.x >= 0 && p.x < size.width && p.y >= 0 && p.y < size.height;
}

bool isFarEnough(const PoissonGrid &grid, cv::Point candidate, double minimumDistance)
{
    const cv::Point cell = grid.cellOf(candidate);
    for (int cy = std::max(0, cell.y - 2); cy <= std::min(grid.rows - 1, cell.y + 2); ++cy)
        for (int cx = std::max(0, cell.x - 2); cx <= std::min(grid.columns - 1, cell.x + 2); ++cx)
            for (int i = grid.head[size_t(cy) * size_t(grid.columns) + size_t(cx)]; i >= 0;
                 i = grid.next[size_t(i)]) {
                const cv::Point q = grid.points[size_t(i)];
                const double dx = q.x - candidate.x;
                const double dy = q.y - candidate.y;
                if (float(std::sqrt(dx * dx + dy * dy)) < minimumDistance)
                    return false;
            }
    return true;
}

cv::Point randomPointAround(cv::Point p, double minimumDistance, cv::RNG &rng)
{
    const float u = float(rng.next()) * 0x1p-32f;
    const float v = float(rng.next()) * 0x1p-32f;
    const double radius = minimumDistance * (1.0 + u);
    const double angle = 2.0 * CV_PI * v;
    return {int(p.x + radius * std::cos(angle)), int(p.y + radius * std::sin(angle))};
}

// A random element of the active list; the elements ahead of it move, in order, to the back.
cv::Point popRandomPoint(std::vector<cv::Point> &active)
{
    const size_t index = size_t(std::rand()) % active.size();
    std::rotate(active.begin(), active.begin() + std::ptrdiff_t(index) + 1, active.end());
    const cv::Point p = active.back();
    active.pop_back();
    return p;
}

} // namespace

void setPoissonDisk(cv::Mat &kernel, double minimumDistance, cv::RNG &rng)
{
    CV_Assert(kernel.type() == CV_8U);
    kernel.setTo(0);
    // A distance below one pixel would make the grid as large as the map many times over.
    const double d = std::max(minimumDistance, 1.0);
    const cv::Size size = kernel.size();
    PoissonGrid grid(size, d);

    cv::Point first;
    first.y = size.height > 0 ? int(rng.next() % unsigned(size.height)) : 0;
    first.x = size.width > 0 ? int(rng.next() % unsigned(size.width)) : 0;
    if (!isInFrame(first, size))
        return;
    std::vector<cv::Point> active{first};
    kernel.at<uchar>(first) = 255;
    grid.insert(first);

    constexpr int attempts = 30;
    while (!active.empty()) {
        const cv::Point centre = popRandomPoint(active);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const cv::Point candidate = randomPointAround(centre, d, rng);
            if (!isInFrame(candidate, size) || !isFarEnough(grid, candidate, d))
                continue;
            active.push_back(candidate);
            kernel.at<uchar>(candidate) = 255;
            grid.insert(candidate);
        }
    }
}

void jitteredGridSample(cv::Mat &map, int spacing, cv::RNG &rng)
{
    CV_Assert(map.type() == CV_8U);
    const int step = std::max(spacing, 1);
    const int half = step / 2;
    for (int y = half; y < map.rows - half; y += step)
        for (int x = half; x < map.cols - half; x += step) {
            if (half == 0) {
                map.at<uchar>(y, x) = 1;
                continue;
            }
            const int dx = int(rng.next() % unsigned(2 * half)) - half;
            const int dy = int(rng.next() % unsigned(2 * half)) - half;
            map.at<uchar>(y + dy, x + dx) = 1;
        }
}

// ---------------------------------------------------------------- the denoiser

RandomizedRedundantDXTDenoise::RandomizedRedundantDXTDenoise(cv::Size frameSize)
{
    // One draw that depends on the time, as the filter always had; the map of a frame size
    // is otherwise fixed.
    const unsigned ticks = unsigned(std::uint64_t(cv::getCPUTickCount()) & 0xffffffffu);
    if (ticks != 0)
        (void)(rng.next() % ticks);
    const cv::Size block(blockSide, blockSide);
    setGeometry(frameSize, 1, block);
    buildSamplingMap(samplingMap, SamplingPattern::JitteredGrid, 9);
    setGeometry(frameSize, 1, block);
    alignmentColumns = alignmentFor(frameSize.width, block.width);
    samplingPattern = SamplingPattern::JitteredGrid;
    samplingSpacing = 9;
    rebuildCounts();
}

RandomizedRedundantDXTDenoise::~RandomizedRedundantDXTDenoise()
{
    samplingMap.release();
    paddedPlane.release();
    sumBuffer.release();
}

void RandomizedRedundantDXTDenoise::setGeometry(cv::Size frameSize, int channels, cv::Size block)
{
    blockSize = block;
    channelCount = channels;
    const int width = frameSize.width + 2 * block.width;
    paddedSize = cv::Size(width + (4 - width % 4) % 4, frameSize.height + 2 * block.height);
}

void RandomizedRedundantDXTDenoise::buildSamplingMap(cv::Mat &map, int pattern, int spacing)
{
    map.create(paddedSize.height + blockSize.height, paddedSize.width + blockSize.width, CV_8U);
    switch (pattern) {
    case SamplingPattern::JitteredGrid:
        map.setTo(0);
        jitteredGridSample(map, spacing, rng);
        break;
    case SamplingPattern::PoissonDisk:
        setPoissonDisk(map, double(spacing), rng);
        break;
    default:
        map.setTo(1);
        break;
    }
}

void RandomizedRedundantDXTDenoise::setSampling(cv::Size frameSize, cv::Size block, int spacing, int pattern)
{
    // The threshold body works on 16 x 16 blocks only: refuse before anything changes.
    CV_Assert(block == cv::Size(blockSide, blockSide));
    setGeometry(frameSize, channelCount, block);
    alignmentColumns = alignmentFor(frameSize.width, block.width);
    samplingPattern = pattern;
    samplingSpacing = spacing;
    rebuildSampling();
}

void RandomizedRedundantDXTDenoise::exportSamplingMap(cv::Mat &out)
{
    setGeometry(paddedSize, channelCount, blockSize);
    buildSamplingMap(samplingMap, SamplingPattern::JitteredGrid, 8);
    rebuildCounts();
    samplingMap.copyTo(out);
}

void RandomizedRedundantDXTDenoise::rebuildSampling()
{
    buildSamplingMap(samplingMap, samplingPattern, samplingSpacing);
    rebuildCounts();
}

void RandomizedRedundantDXTDenoise::rebuildCounts()
{
    countBuffer = cv::Mat::zeros(paddedSize, CV_32F);
    const RandomizedCoutMapInvorker count(countBuffer.ptr<float>(), paddedSize.width, paddedSize.height,
                                          blockSize.width, blockSize.height, samplingMap, -1);
    count(cv::Range(0, bandCount(paddedSize.height - blockSize.height)));
    inverseCounts.create(paddedSize, CV_32F);
    for (int y = 0; y < paddedSize.height; ++y) {
        const float *c = countBuffer.ptr<float>(y);
        float *inverse = inverseCounts.ptr<float>(y);
        for (int x = 0; x < paddedSize.width; ++x)
            inverse[x] = c[x] > 0.0f ? 1.0f / c[x] : 0.0f;
    }
}

bool RandomizedRedundantDXTDenoise::fitsPlane(cv::Size planeSize) const
{
    const int alignment = alignmentFor(planeSize.width, blockSize.width);
    const cv::Size padded(planeSize.width + 2 * blockSize.width + alignment, planeSize.height + 2 * blockSize.height);
    return padded == paddedSize && alignment == alignmentColumns && countBuffer.size() == paddedSize
           && samplingMap.size() == cv::Size(paddedSize.width + blockSize.width, paddedSize.height + blockSize.height);
}

void RandomizedRedundantDXTDenoise::thresholdPass(const float *source, float *destination, float threshold)
{
    const int bands = bandCount(paddedSize.height - blockSide);
    const int perParity[2] = {(bands + 1) / 2, bands / 2};
    for (int selector = 0; selector < 2; ++selector) {
        if (perParity[selector] == 0)
            continue;
        const RRDHTThresholdingInvorker16x16 body(source, destination, threshold, paddedSize.width,
                                                  paddedSize.height, samplingMap, selector);
        cv::parallel_for_(cv::Range(0, perParity[selector]), body, double(cv::getNumThreads()));
    }
}

void RandomizedRedundantDXTDenoise::denoisePlane(cv::Mat &plane, float threshold)
{
    CV_Assert(plane.channels() == 1 && !plane.empty());
    if (!fitsPlane(plane.size())) {
        // Another frame size: this size's geometry, with the pattern and spacing in use.
        setGeometry(plane.size(), channelCount, blockSize);
        alignmentColumns = alignmentFor(plane.cols, blockSize.width);
        rebuildSampling();
    }
    cv::Mat source;
    plane.convertTo(source, CV_32F);
    cv::copyMakeBorder(source, paddedPlane, blockSize.height, blockSize.height, blockSize.width,
                       blockSize.width + alignmentColumns, cv::BORDER_REPLICATE);
    if (sumBuffer.size() == paddedSize && sumBuffer.type() == CV_32F)
        sumBuffer.setTo(0);
    else
        sumBuffer = cv::Mat::zeros(paddedSize, CV_32F);

    thresholdPass(paddedPlane.ptr<float>(), sumBuffer.ptr<float>(), threshold);
    writeResult(plane);
}

void RandomizedRedundantDXTDenoise::writeResult(cv::Mat &plane) const
{
    // The mean of the blocks over each pixel; where no block covers it, the pixel itself.
    plane.create(paddedSize.height - 2 * blockSize.height,
                 paddedSize.width - 2 * blockSize.width - alignmentColumns, CV_8U);
    const int top = blockSize.height;
    const int left = blockSize.width;
    cv::parallel_for_(cv::Range(0, plane.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float *sum = sumBuffer.ptr<float>(y + top) + left;
            const float *inverse = inverseCounts.ptr<float>(y + top) + left;
            const float *original = paddedPlane.ptr<float>(y + top) + left;
            uchar *out = plane.ptr<uchar>(y);
            for (int x = 0; x < plane.cols; ++x)
                out[x] = cv::saturate_cast<uchar>(inverse[x] > 0.0f ? sum[x] * inverse[x] : original[x]);
        }
    });
}

void RandomizedRedundantDXTDenoise::colorDenoise(cv::Mat &frame, float threshold)
{
    if (frame.channels() != 3 || frame.empty())
        return;
    if (frame.depth() != CV_8U) {
        if (!depthReported.exchange(true))
            Logger::getInstance().Log("frames other than 8-bit are passed on unfiltered",
                                      "RandomizedRedundantDXTDenoise::colorDenoise", __LINE__);
        return;
    }
    // The camera's blue, green, red bytes are read as red, green, blue and written back as
    // blue, green, red: the frame leaves in red, green, blue order, as the path without
    // denoising gives it.
    cv::cvtColor(frame, frame, cv::COLOR_RGB2YCrCb);
    cv::Mat luma;
    cv::extractChannel(frame, luma, 0);
    denoisePlane(luma, threshold);
    cv::insertChannel(luma, frame, 0);
    cv::cvtColor(frame, frame, cv::COLOR_YCrCb2BGR);
}

float RandomizedRedundantDXTDenoise::thresholdFromSigma(float sigma)
{
    return 2.7f * sigma;
}
