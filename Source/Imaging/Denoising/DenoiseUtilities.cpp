/*
 * Moves three-channel images between OpenCV's interleaved layout and one tall single-channel
 * matrix whose planes lie one above the other, optionally mixing the channels on the way, and also
 * makes noisy test images and scores them. Each forward conversion has an inverse here that
 * expects exactly the plane order the forward one wrote. The two mixing conversions on matrices
 * check shape and continuity first, then hand raw pointers to row workers run in parallel; the
 * pointer versions do the same arithmetic on one thread. Noise goes through a single-channel path,
 * so colour images are split, treated plane by plane and merged. The Gaussian part draws from
 * OpenCV's default generator, while the impulse part starts its own on each call.
 */
#include "Imaging/Denoising/DenoiseUtilities.h"

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Scale factors of the orthonormal 3-point DCT, whose rows are (1, 1, 1)/sqrt 3, (1, 0, -1)/sqrt 2
// and (1, -2, 1)/sqrt 6. The inverse of such a matrix is its transpose, so both directions share
// these constants. They are rounded to about six digits, so a round trip is close but not
// bit-exact.
constexpr float invSqrt3 = 0.57735f;
constexpr float invSqrt2 = 0.707107f;
constexpr float invSqrt6 = 0.408248f;
constexpr float twoBySqrt6 = 0.816497f;

// A matching matrix is kept as it is, old contents and row padding included. Callers must
// therefore overwrite every element, and those that need gap-free rows must check continuity
// afterwards.
void ensureMatrix(cv::Mat &dst, int rows, int cols, int type)
{
    if (dst.rows != rows || dst.cols != cols || dst.type() != type)
        dst.create(rows, cols, type);
}

// The three planes of a stacked image of `rows` rows per plane.
std::vector<cv::Mat> planeHeaders(const cv::Mat &stacked, int rows)
{
    // These are views that share the pixels of the stacked matrix, so writing through one of them
    // changes that matrix.
    return {stacked.rowRange(0, rows), stacked.rowRange(rows, 2 * rows), stacked.rowRange(2 * rows, 3 * rows)};
}

// T must be the lane type of Vector, src must have three channels, and dst must already hold 3 *
// rows rows. Rows are addressed through ptr, so padded matrices work.
template <typename T, typename Vector>
void deinterleaveRows(const cv::Mat &src, cv::Mat &dst)
{
    const int rows = src.rows;
    const int cols = src.cols;
    for (int y = 0; y < rows; ++y) {
        const T *in = src.ptr<T>(y);
        T *p0 = dst.ptr<T>(y);
        T *p1 = dst.ptr<T>(rows + y);
        T *p2 = dst.ptr<T>(2 * rows + y);
        int x = 0;
        // A step reads 3 * nlanes elements, so it runs only while that many pixels remain in the
        // row. With 16 lanes and 18 columns, one step covers pixels 0 to 15 and the scalar loop
        // does 16 and 17.
        for (; x + Vector::nlanes <= cols; x += Vector::nlanes) {
            Vector a, b, c;
            cv::v_load_deinterleave(in + 3 * x, a, b, c);
            cv::v_store(p0 + x, a);
            cv::v_store(p1 + x, b);
            cv::v_store(p2 + x, c);
        }
        for (; x < cols; ++x) {
            p0[x] = in[3 * x];
            p1[x] = in[3 * x + 1];
            p2[x] = in[3 * x + 2];
        }
    }
}

// Decorrelation of rows [range) of an R x C image, interleaved floats to stacked planes.
class ColorBGR2PLANEDCT3_32fInvorker : public cv::ParallelLoopBody
{
public:
    // Only the pointers are stored, so both buffers must outlive the parallel loop. Each must hold
    // width * height * 3 floats without row padding, because rows are found by multiplication
    // alone.
    ColorBGR2PLANEDCT3_32fInvorker(const float *source, float *destination, int width, int height)
        : src(source), dst(destination), width(width), height(height)
    {
    }
    ~ColorBGR2PLANEDCT3_32fInvorker() override = default;

    // Row y of the source goes to row y of each of the three planes and nowhere else, so ranges
    // running at the same time never write the same element and need no lock.
    void operator()(const cv::Range &range) const override
    {
        // Widened before multiplying, so that a large image does not overflow int.
        const size_t planeSize = size_t(width) * size_t(height);
        const cv::v_float32x4 a(cv::v_setall_f32(invSqrt3)), b(cv::v_setall_f32(invSqrt2)),
            c(cv::v_setall_f32(invSqrt6)), d(cv::v_setall_f32(twoBySqrt6));
        for (int y = range.start; y < range.end; ++y) {
            const float *in = src + size_t(y) * width * 3;
            float *d0 = dst + size_t(y) * width;
            float *d1 = d0 + planeSize;
            float *d2 = d1 + planeSize;
            int x = 0;
            for (; x + 4 <= width; x += 4) {
                cv::v_float32x4 c0, c1, c2;
                cv::v_load_deinterleave(in + 3 * x, c0, c1, c2);
                // Pixel (10, 20, 30) gives 60 * 0.57735 = 34.64, then -20 * 0.7071 = -14.14, then
                // 40 * 0.4082 - 20 * 0.8165 = 0. A pixel with three equal channels leaves the last
                // two planes at about zero.
                cv::v_store(d0 + x, (c0 + c1 + c2) * a);
                cv::v_store(d1 + x, (c0 - c2) * b);
                cv::v_store(d2 + x, (c0 + c2) * c - c1 * d);
            }
            // Must use the same formulas as the vector loop, or the last one to three columns
            // would differ from the rest.
            for (; x < width; ++x) {
                const float c0 = in[3 * x], c1 = in[3 * x + 1], c2 = in[3 * x + 2];
                d0[x] = (c0 + c1 + c2) * invSqrt3;
                d1[x] = (c0 - c2) * invSqrt2;
                d2[x] = (c0 + c2) * invSqrt6 - c1 * twoBySqrt6;
            }
        }
    }

private:
    const float *src;
    float *dst;
    int width;
    int height;
};

class ColorPLANEDCT32BGR_32fInvorker : public cv::ParallelLoopBody
{
public:
    ColorPLANEDCT32BGR_32fInvorker(const float *source, float *destination, int width, int height)
        : src(source), dst(destination), width(width), height(height)
    {
    }
    ~ColorPLANEDCT32BGR_32fInvorker() override = default;

    // Applies the transposed matrix. Planes are read at row y and the interleaved result is
    // written to row y, so here too the ranges stay apart.
    void operator()(const cv::Range &range) const override
    {
        const size_t planeSize = size_t(width) * size_t(height);
        const cv::v_float32x4 a(cv::v_setall_f32(invSqrt3)), b(cv::v_setall_f32(invSqrt2)),
            c(cv::v_setall_f32(invSqrt6)), d(cv::v_setall_f32(twoBySqrt6));
        for (int y = range.start; y < range.end; ++y) {
            const float *d0 = src + size_t(y) * width;
            const float *d1 = d0 + planeSize;
            const float *d2 = d1 + planeSize;
            float *out = dst + size_t(y) * width * 3;
            int x = 0;
            for (; x + 4 <= width; x += 4) {
                const cv::v_float32x4 v0 = cv::v_load(d0 + x), v1 = cv::v_load(d1 + x), v2 = cv::v_load(d2 + x);
                // The middle channel has no v1 term because the second basis row is 0 there.
                // Values (34.64, -14.14, 0) come back as 20 - 10 = 10, 20 and 20 + 10 = 30.
                cv::v_store_interleave(out + 3 * x, v0 * a + v1 * b + v2 * c, v0 * a - v2 * d,
                                       v0 * a - v1 * b + v2 * c);
            }
            for (; x < width; ++x) {
                out[3 * x] = d0[x] * invSqrt3 + d1[x] * invSqrt2 + d2[x] * invSqrt6;
                out[3 * x + 1] = d0[x] * invSqrt3 - d2[x] * twoBySqrt6;
                out[3 * x + 2] = d0[x] * invSqrt3 - d1[x] * invSqrt2 + d2[x] * invSqrt6;
            }
        }
    }

private:
    const float *src;
    float *dst;
    int width;
    int height;
};

// A double in [0, 1) from two 32-bit outputs, the first as the high half.
double unitDraw(cv::RNG &rng)
{
    // Two separate statements fix which draw becomes the high half; inside one expression the
    // order of the calls would be unspecified.
    const std::uint64_t high = rng.next();
    const std::uint64_t low = rng.next();
    return double((high << 32) | low) * 0x1p-64;
}

// A pixel is replaced when its draw is at most rate, so rate is the expected fraction of impulses
// and 1 replaces everything. Element x is read before it is written and no other element is
// touched, so src and dst may be the same matrix.
template <typename T>
void impulseRows(const cv::Mat &src, cv::Mat &dst, double rate, T salt)
{
    cv::RNG rng; // default state on every call: the pattern repeats
    for (int y = 0; y < src.rows; ++y) {
        const T *in = src.ptr<T>(y);
        T *out = dst.ptr<T>(y);
        for (int x = 0; x < src.cols; ++x) {
            const double u = unitDraw(rng);
            if (rate < u) {
                out[x] = in[x];
                continue;
            }
            // The second draw happens only for replaced pixels, so changing the rate also shifts
            // the random sequence for all pixels after the first one that is decided differently.
            out[x] = unitDraw(rng) > 0.5 ? T(0) : salt;
        }
    }
}

} // namespace

// Both early returns leave dst untouched. Otherwise a 480 x 640 colour image becomes a 1440 x 640
// single-channel matrix of the same depth.
void interleavedToStackedPlanes(const cv::Mat &src, cv::Mat &dst)
{
    if (src.channels() != 3) {
        std::printf("input image must have 3 channels\n");
        return;
    }
    const int depth = src.depth();
    if (depth == CV_8S)
        return;
    ensureMatrix(dst, 3 * src.rows, src.cols, CV_MAKETYPE(depth, 1));
    if (depth == CV_8U) {
        deinterleaveRows<uchar, cv::v_uint8x16>(src, dst);
    } else if (depth == CV_32F) {
        deinterleaveRows<float, cv::v_float32x4>(src, dst);
    } else {
        std::vector<cv::Mat> planes;
        cv::split(src, planes);
        // The copies land inside dst because each view already has the size and type of its plane,
        // so copyTo does not reallocate.
        std::vector<cv::Mat> targets = planeHeaders(dst, src.rows);
        for (int k = 0; k < 3; ++k)
            planes[size_t(k)].copyTo(targets[size_t(k)]);
    }
}

// The plane height is a third of the rows, rounded down: a matrix of 10 rows gives planes of 3
// rows, and row 9 is ignored. A depth outside both branches leaves dst unchanged.
void stackedPlanesToInterleaved(const cv::Mat &src, cv::Mat &dst)
{
    const int depth = src.depth();
    const int rows = src.rows / 3;
    const int cols = src.cols;
    if (depth == CV_8U) {
        ensureMatrix(dst, rows, cols, CV_8UC3);
        for (int y = 0; y < rows; ++y) {
            const uchar *p0 = src.ptr<uchar>(y);
            const uchar *p1 = src.ptr<uchar>(rows + y);
            const uchar *p2 = src.ptr<uchar>(2 * rows + y);
            uchar *out = dst.ptr<uchar>(y);
            int x = 0;
            for (; x + 16 <= cols; x += 16)
                cv::v_store_interleave(out + 3 * x, cv::v_load(p0 + x), cv::v_load(p1 + x), cv::v_load(p2 + x));
            for (; x < cols; ++x) {
                out[3 * x] = p0[x];
                out[3 * x + 1] = p1[x];
                out[3 * x + 2] = p2[x];
            }
        }
    } else if (depth == CV_16U || depth == CV_16S || depth == CV_32S || depth == CV_32F || depth == CV_64F) {
        // merge allocates dst itself, so no size check comes first.
        cv::merge(planeHeaders(src, rows), dst);
    }
}

void interleavedToDecorrelatedPlanes(const cv::Mat &src, cv::Mat &dst)
{
    CV_Assert(src.type() == CV_32FC3);
    // The workers assume rows without gaps, so a padded view is copied first. This local header
    // keeps the copy alive until parallel_for_ returns, which is after all rows are done.
    const cv::Mat source = src.isContinuous() ? src : src.clone();
    ensureMatrix(dst, 3 * src.rows, src.cols, CV_32FC1);
    // A dst that already had the right size may still be a view into a wider matrix, and gap-free
    // addressing would then write into the wrong pixels.
    CV_Assert(dst.isContinuous());
    cv::parallel_for_(cv::Range(0, src.rows),
                      ColorBGR2PLANEDCT3_32fInvorker(source.ptr<float>(), dst.ptr<float>(), src.cols, src.rows));
}

void decorrelatedPlanesToInterleaved(const cv::Mat &src, cv::Mat &dst)
{
    // The row count must divide by three, since the plane offsets are derived from the plane
    // height.
    CV_Assert(src.type() == CV_32FC1 && src.rows % 3 == 0);
    const cv::Mat source = src.isContinuous() ? src : src.clone();
    const int rows = src.rows / 3;
    ensureMatrix(dst, rows, src.cols, CV_32FC3);
    CV_Assert(dst.isContinuous());
    cv::parallel_for_(cv::Range(0, rows),
                      ColorPLANEDCT32BGR_32fInvorker(source.ptr<float>(), dst.ptr<float>(), src.cols, rows));
}

// Both buffers hold three contiguous planes of width * height floats. All three inputs at a
// position are read before any output is stored, so the transform may run in place.
void planesToDecorrelatedPlanes(const float *src, float *dst, int width, int height)
{
    const size_t planeSize = size_t(width) * size_t(height);
    for (int y = 0; y < height; ++y) {
        const size_t row = size_t(y) * width;
        const float *c0 = src + row, *c1 = c0 + planeSize, *c2 = c1 + planeSize;
        float *d0 = dst + row, *d1 = d0 + planeSize, *d2 = d1 + planeSize;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const cv::v_float32x4 v0 = cv::v_load(c0 + x), v1 = cv::v_load(c1 + x), v2 = cv::v_load(c2 + x);
            cv::v_store(d0 + x, (v0 + v1 + v2) * cv::v_setall_f32(invSqrt3));
            cv::v_store(d1 + x, (v0 - v2) * cv::v_setall_f32(invSqrt2));
            cv::v_store(d2 + x, (v0 + v2) * cv::v_setall_f32(invSqrt6) - v1 * cv::v_setall_f32(twoBySqrt6));
        }
        for (; x < width; ++x) {
            const float a = c0[x], b = c1[x], c = c2[x];
            d0[x] = (a + b + c) * invSqrt3;
            d1[x] = (a - c) * invSqrt2;
            d2[x] = (a + c) * invSqrt6 - b * twoBySqrt6;
        }
    }
}

// Source and destination must not overlap: the scalar tail stores c0[x] and then reads d0[x] again
// for the other two channels.
void decorrelatedPlanesToPlanes(const float *src, float *dst, int width, int height)
{
    const size_t planeSize = size_t(width) * size_t(height);
    for (int y = 0; y < height; ++y) {
        const size_t row = size_t(y) * width;
        const float *d0 = src + row, *d1 = d0 + planeSize, *d2 = d1 + planeSize;
        float *c0 = dst + row, *c1 = c0 + planeSize, *c2 = c1 + planeSize;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            // The first two planes enter several outputs with one factor, so they are scaled once
            // here; the third needs two different factors and is scaled at each use.
            const cv::v_float32x4 v0 = cv::v_load(d0 + x) * cv::v_setall_f32(invSqrt3);
            const cv::v_float32x4 v1 = cv::v_load(d1 + x) * cv::v_setall_f32(invSqrt2);
            const cv::v_float32x4 v2 = cv::v_load(d2 + x);
            cv::v_store(c0 + x, v0 + v1 + v2 * cv::v_setall_f32(invSqrt6));
            cv::v_store(c1 + x, v0 - v2 * cv::v_setall_f32(twoBySqrt6));
            cv::v_store(c2 + x, v0 - v1 + v2 * cv::v_setall_f32(invSqrt6));
        }
        for (; x < width; ++x) {
            c0[x] = d0[x] * invSqrt3 + d1[x] * invSqrt2 + d2[x] * invSqrt6;
            c1[x] = d0[x] * invSqrt3 - d2[x] * twoBySqrt6;
            c2[x] = d0[x] * invSqrt3 - d1[x] * invSqrt2 + d2[x] * invSqrt6;
        }
    }
}

// Stores the sum and the three cyclic differences, which always add up to zero apart from
// rounding, so one plane is redundant. Pixel (10, 20, 30) becomes 60, 10, 10, -20.
void toRedundantColorPlanes4(const cv::Mat &src, cv::Mat &dst)
{
    CV_Assert(src.type() == CV_32FC3);
    const int rows = src.rows;
    ensureMatrix(dst, 4 * rows, src.cols, CV_32FC1);
    for (int y = 0; y < rows; ++y) {
        const float *in = src.ptr<float>(y);
        float *p0 = dst.ptr<float>(y), *p1 = dst.ptr<float>(rows + y), *p2 = dst.ptr<float>(2 * rows + y),
              *p3 = dst.ptr<float>(3 * rows + y);
        for (int x = 0; x < src.cols; ++x) {
            const float c0 = in[3 * x], c1 = in[3 * x + 1], c2 = in[3 * x + 2];
            p0[x] = c0 + c1 + c2;
            p1[x] = c2 - c1;
            p2[x] = c1 - c0;
            p3[x] = c0 - c2;
        }
    }
}

void fromRedundantColorPlanes4(const cv::Mat &src, cv::Mat &dst)
{
    CV_Assert(src.type() == CV_32FC1 && src.rows % 4 == 0);
    const int rows = src.rows / 4;
    ensureMatrix(dst, rows, src.cols, CV_32FC3);
    constexpr float third = 0.33333f;
    for (int y = 0; y < rows; ++y) {
        const float *p0 = src.ptr<float>(y), *p1 = src.ptr<float>(rows + y), *p2 = src.ptr<float>(2 * rows + y),
                    *p3 = src.ptr<float>(3 * rows + y);
        float *out = dst.ptr<float>(y);
        for (int x = 0; x < src.cols; ++x) {
            // Each combination cancels the other two channels and leaves three times the wanted
            // one: 60 - 10 - 20 = 30, hence 10. As 3 * 0.33333 is 0.99999, results come out
            // smaller by one part in 100000.
            out[3 * x] = (p0[x] - p2[x] + p3[x]) * third;
            out[3 * x + 1] = (p0[x] - p1[x] + p2[x]) * third;
            out[3 * x + 2] = (p0[x] + p1[x] - p3[x]) * third;
        }
    }
}

// The sum is formed in a wider type, so it can leave the range of the pixel type and is clamped
// only by the last conversion: in 8 bits, 250 + 10 ends as 255. For integer images the noise
// itself is rounded to whole numbers, so draws below one half in size vanish.
void addGaussianNoise(const cv::Mat &src, cv::Mat &dst, double sigma)
{
    CV_Assert(src.channels() == 1);
    const bool floating = src.depth() == CV_32F || src.depth() == CV_64F;
    const int work = floating ? CV_64F : CV_32S;
    cv::Mat sum;
    src.convertTo(sum, work);
    cv::Mat noise(src.size(), work);
    cv::randn(noise, 0.0, sigma);
    sum += noise;
    sum.convertTo(dst, src.type());
}

// The bright impulse is 255 for every depth handled here, not the largest value of the type.
// Working in place is allowed.
void addImpulseNoise(const cv::Mat &src, cv::Mat &dst, double rate)
{
    CV_Assert(src.channels() == 1);
    ensureMatrix(dst, src.rows, src.cols, src.type());
    switch (src.depth()) {
    case CV_8U:
        impulseRows<uchar>(src, dst, rate, 255);
        break;
    case CV_16U:
        impulseRows<ushort>(src, dst, rate, 255);
        break;
    case CV_16S:
        impulseRows<short>(src, dst, rate, 255);
        break;
    case CV_32S:
        impulseRows<int>(src, dst, rate, 255);
        break;
    case CV_32F:
        impulseRows<float>(src, dst, rate, 255.0f);
        break;
    case CV_64F:
        impulseRows<double>(src, dst, rate, 255.0);
        break;
    default:
        break;
    }
}

// Gaussian noise must come first, so that impulses stay exactly 0 or 255 instead of being blurred
// by it.
void addSyntheticNoise(const cv::Mat &src, cv::Mat &dst, double sigma, double impulseRate)
{
    if (dst.empty() || dst.size() != src.size() || dst.type() != src.type())
        dst.create(src.size(), src.type());
    if (src.channels() == 1) {
        addGaussianNoise(src, dst, sigma);
        if (impulseRate != 0.0)
            addImpulseNoise(dst, dst, impulseRate);
        return;
    }
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    std::vector<cv::Mat> noisy(planes.size());
    for (size_t k = 0; k < planes.size(); ++k) {
        // The Gaussian noise differs between planes, but the impulse generator restarts for each
        // one with the same size and rate. Impulses therefore hit the same pixels with the same
        // value in all channels and look black or white, not coloured.
        addGaussianNoise(planes[k], noisy[k], sigma);
        if (impulseRate != 0.0)
            addImpulseNoise(noisy[k], noisy[k], impulseRate);
    }
    cv::merge(noisy, dst);
}

// Both images must agree in size and depth. The peak is fixed at 255, so data scaled to 0..1 would
// score far too high; a root mean square error of 2.55 gives 40 dB. Identical images give a large
// finite number, because OpenCV adds a tiny term to the divisor.
double grayPsnr(const cv::Mat &first, const cv::Mat &second)
{
    auto grey = [](const cv::Mat &image) {
        if (image.channels() == 1)
            return image;
        cv::Mat converted;
        cv::cvtColor(image, converted, cv::COLOR_BGR2GRAY);
        return converted;
    };
    return cv::PSNR(grey(first), grey(second), 255.0);
}

void printPlane(const cv::Mat &plane)
{
    CV_Assert(plane.type() == CV_32FC1);
    for (int y = 0; y < plane.rows; ++y) {
        const float *row = plane.ptr<float>(y);
        for (int x = 0; x < plane.cols; ++x)
            std::fputs(cv::format("%5.2f ", double(row[x])).c_str(), stdout);
        std::fputs("\n", stdout);
    }
    std::fputs("\n", stdout);
}
