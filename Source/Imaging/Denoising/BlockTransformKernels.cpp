/*
 * Small fixed-size DCT and Walsh-Hadamard (WHT) transforms on square float blocks, with hard
 * thresholding of the coefficients, and the array scaling and division that go with them. Blocks
 * are contiguous and row by row, so a block of side N has row stride N. The public kernels load
 * groups of four columns into vectors, run the butterflies or folded DCT between those vectors,
 * and store them again. Denoising kernels threshold the coefficients in transposed order, which
 * saves two transposes: coefficient (0, 0) stays put and the inverse turns the block upright
 * again. The only shared data are constant cosine tables.
 */
#include "Imaging/Denoising/BlockTransformKernels.h"

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>

#include <cmath>

#if CV_SSE2
#include <emmintrin.h>
#endif

// The kernels hold a block's rows (or four of its columns) as 4-float vectors. A column
// pass is then butterflies between whole vectors; a row pass is a transpose, a column
// pass and (where the layout asks for it) a transpose back.

// Loops over the vectors of a block have fixed short lengths; fully unrolled, the
// vectors stay in registers instead of an array on the stack.
#define UNROLLED _Pragma("GCC unroll 16")

namespace BlockTransformKernels {

namespace {

using V = cv::v_float32x4;

// Unaligned load, as is the matching store, so the kernels ask for no particular alignment and can
// start at any column group, such as block + 4.
CV_ALWAYS_INLINE V load(const float *p) { return cv::v_load(p); }
CV_ALWAYS_INLINE void store(float *p, const V &v) { cv::v_store(p, v); }
CV_ALWAYS_INLINE V splat(float value) { return cv::v_setall_f32(value); }

// The comparison is strict: a coefficient whose magnitude equals the threshold is cleared. A
// threshold of 0 therefore leaves every ordinary value as it is.
CV_ALWAYS_INLINE V hardThreshold(const V &c, const V &threshold)
{
    // |c| by masking the sign bit; a NaN compares false and becomes 0.
    return c & (cv::v_abs(c) > threshold);
}

// Lane 0 from dc, the other lanes from rest.
CV_ALWAYS_INLINE V withFirstLane(const V &dc, const V &rest)
{
    // -1 has all bits set, so the mask picks dc in lane 0 and rest in the three lanes of zeros.
    const V firstLane = cv::v_reinterpret_as_f32(cv::v_int32x4(-1, 0, 0, 0));
    return cv::v_select(firstLane, dc, rest);
}

// A lane that differs from 0 compares to all ones, so the sign bits of the comparison give one bit
// per non-zero lane. Negative zero counts as zero, a NaN as non-zero.
inline int countNonZero(const V &v)
{
    return __builtin_popcount(unsigned(cv::v_signmask(v != cv::v_setzero_f32())));
}

// ---------------------------------------------------------------- transposes

CV_ALWAYS_INLINE void transposeRegisters(V &a0, V &a1, V &a2, V &a3)
{
    V b0, b1, b2, b3;
    cv::v_transpose4x4(a0, a1, a2, a3, b0, b1, b2, b3);
    a0 = b0;
    a1 = b1;
    a2 = b2;
    a3 = b3;
}

// The 4 x 4 tile at src (row stride srcStride) transposed into dst (stride dstStride).
inline void transposeTile(const float *src, int srcStride, float *dst, int dstStride)
{
    // All four rows are loaded before the first store, so src and dst may be the same tile.
    // transposeSquare relies on this for the diagonal tiles.
    V a0 = load(src), a1 = load(src + srcStride), a2 = load(src + 2 * srcStride),
      a3 = load(src + 3 * srcStride);
    transposeRegisters(a0, a1, a2, a3);
    store(dst, a0);
    store(dst + dstStride, a1);
    store(dst + 2 * dstStride, a2);
    store(dst + 3 * dstStride, a3);
}

// Tiles (i, j) and (j, i) of an N x N block, each transposed into the other's place.
inline void exchangeTiles(float *block, int n, int i, int j)
{
    float *upper = block + 4 * i * n + 4 * j;
    float *lower = block + 4 * j * n + 4 * i;
    // Both tiles must be in registers before either is written, because each one is stored over
    // the other's place.
    V u0 = load(upper), u1 = load(upper + n), u2 = load(upper + 2 * n), u3 = load(upper + 3 * n);
    V l0 = load(lower), l1 = load(lower + n), l2 = load(lower + 2 * n), l3 = load(lower + 3 * n);
    transposeRegisters(u0, u1, u2, u3);
    transposeRegisters(l0, l1, l2, l3);
    store(lower, u0);
    store(lower + n, u1);
    store(lower + 2 * n, u2);
    store(lower + 3 * n, u3);
    store(upper, l0);
    store(upper + n, l1);
    store(upper + 2 * n, l2);
    store(upper + 3 * n, l3);
}

// In-place transpose; N must be a multiple of 4. The inner loop starts at i + 1 so that each
// off-diagonal pair is exchanged once, as a second exchange would undo the first. For N = 8 that
// is two diagonal tiles and one exchange.
template <int N>
inline void transposeSquare(float *block)
{
    UNROLLED
    for (int i = 0; i < N / 4; ++i) {
        transposeTile(block + 4 * i * N + 4 * i, N, block + 4 * i * N + 4 * i, N);
        UNROLLED
        for (int j = i + 1; j < N / 4; ++j)
            exchangeTiles(block, N, i, j);
    }
}

// For N above 4, src and dst must not overlap: tile (i, j) is written to (j, i) at once, possibly
// before the tile at that place in src has been read.
template <int N>
inline void transposeSquareTo(const float *src, float *dst)
{
    UNROLLED
    for (int i = 0; i < N / 4; ++i)
        UNROLLED
        for (int j = 0; j < N / 4; ++j)
            transposeTile(src + 4 * i * N + 4 * j, N, dst + 4 * j * N + 4 * i, N);
}

// ---------------------------------------------------------------- vectors of a column group

template <int N>
CV_ALWAYS_INLINE void loadColumns(const float *src, int stride, V *v)
{
    // Vector i takes four neighbouring floats of row i, so each lane holds one column, and
    // arithmetic between vectors transforms four columns together.
    UNROLLED
    for (int i = 0; i < N; ++i)
        v[i] = load(src + i * stride);
}

template <int N>
CV_ALWAYS_INLINE void storeColumns(float *dst, int stride, const V *v)
{
    UNROLLED
    for (int i = 0; i < N; ++i)
        store(dst + i * stride, v[i]);
}

template <int N>
CV_ALWAYS_INLINE void scaleVectors(V *v, float factor)
{
    const V f = splat(factor);
    UNROLLED
    for (int i = 0; i < N; ++i)
        v[i] = v[i] * f;
}

template <int N>
CV_ALWAYS_INLINE void thresholdVectors(V *v, float threshold)
{
    const V t = splat(threshold);
    UNROLLED
    for (int i = 0; i < N; ++i)
        v[i] = hardThreshold(v[i], t);
}

// Thresholds every vector; lane 0 of the first vector (coefficient (0, 0)) survives.
template <int N>
CV_ALWAYS_INLINE void thresholdVectorsKeepDc(V *v, float threshold)
{
    // The first vector is saved before thresholding because lane 0 may be cleared there. This is
    // the coefficient (0, 0) only when v was loaded from column 0 of the block.
    const V dc = v[0];
    thresholdVectors<N>(v, threshold);
    v[0] = withFirstLane(dc, v[0]);
}

template <int N>
inline int countVectors(const V *v)
{
    int count = 0;
    UNROLLED
    for (int i = 0; i < N; ++i)
        count += countNonZero(v[i]);
    return count;
}

// ---------------------------------------------------------------- WHT of N vectors

// Natural-order (Hadamard) WHT across N vectors, unnormalised: H_N = [H, H; H, -H] on
// the two halves.
template <int N>
CV_ALWAYS_INLINE void whtVectors(V *v)
{
    // For inputs 1, 2, 3, 4 the two half transforms give 3, -1 and 7, -1, and the last butterflies
    // give 10, -2, -4, 0. With no scaling, running the transform twice returns N times the input.
    if constexpr (N > 1) {
        whtVectors<N / 2>(v);
        whtVectors<N / 2>(v + N / 2);
        UNROLLED
        for (int k = 0; k < N / 2; ++k) {
            const V a = v[k];
            const V b = v[k + N / 2];
            v[k] = a + b;
            v[k + N / 2] = a - b;
        }
    }
}

// One constant-geometry stage across N vectors: forward halves, inverse is unscaled.
template <int N>
inline void forwardStageVectors(V *v)
{
    // Outputs go to a separate array because output k + N / 2 would otherwise overwrite an input
    // that a later k still reads.
    V out[N];
    const V half = splat(0.5f);
    UNROLLED
    for (int k = 0; k < N / 2; ++k) {
        // Log2 N of these stages make the natural-order WHT divided by N. For 1, 2, 3, 4 the first
        // stage gives 1.5, 3.5, -0.5, -0.5 and the second 2.5, -0.5, -1, 0.
        out[k] = (v[2 * k] + v[2 * k + 1]) * half;
        out[k + N / 2] = (v[2 * k] - v[2 * k + 1]) * half;
    }
    UNROLLED
    for (int i = 0; i < N; ++i)
        v[i] = out[i];
}

// Undoes exactly one forward stage: the halved sum and difference add up to the first value of the
// pair and subtract to the second. Inputs 1.5 and -0.5 at k and k + N / 2 return the pair 1, 2.
template <int N>
inline void inverseStageVectors(V *v)
{
    V out[N];
    UNROLLED
    for (int k = 0; k < N / 2; ++k) {
        out[2 * k] = v[k] + v[k + N / 2];
        out[2 * k + 1] = v[k] - v[k + N / 2];
    }
    UNROLLED
    for (int i = 0; i < N; ++i)
        v[i] = out[i];
}

// Inside one vector: (a0 + a1 + a2 + a3, a0 - a1 + a2 - a3, a0 + a1 - a2 - a3, a0 - a1 - a2 + a3).
inline V whtInVector(const V &a)
{
    const V reversed = cv::v_reverse(a);
    // Reversing and then rotating by two lanes yields (a1, a0, a3, a2), which puts each value
    // opposite its partner for the first butterfly.
    const V neighboursSwapped = cv::v_rotate_right<2>(reversed, reversed);
    const V pairs = neighboursSwapped + a * V(1.f, -1.f, 1.f, -1.f);
    // The same rotation now brings the other half's sums and differences opposite, so the second
    // butterfly combines lanes two apart.
    const V halvesSwapped = cv::v_rotate_right<2>(pairs, pairs);
    return halvesSwapped + pairs * V(1.f, 1.f, -1.f, -1.f);
}

// WHT of every column of an N x N block (butterflies between its rows), for each group
// of four columns, with a factor applied to the result.
template <int N>
inline void whtColumns(float *block, float factor)
{
    UNROLLED
    for (int c = 0; c < N; c += 4) {
        V v[N];
        loadColumns<N>(block + c, N, v);
        whtVectors<N>(v);
        // Factor 1 marks an unnormalised pass and skips the multiplications. whtBlock uses this to
        // apply its whole scaling in the second pass.
        if (factor != 1.0f)
            scaleVectors<N>(v, factor);
        storeColumns<N>(block + c, N, v);
    }
}

// ---------------------------------------------------------------- DCT of N vectors

template <int N>
struct OddMatrix
{
    // sqrt(2 / N) cos((2n + 1)(2m + 1) pi / 2N): the odd outputs m from the differences n.
    float c[N / 2][N / 2];
    OddMatrix()
    {
        UNROLLED
        for (int m = 0; m < N / 2; ++m)
            UNROLLED
            for (int n = 0; n < N / 2; ++n)
                c[m][n] = float(std::sqrt(2.0 / N) * std::cos((2 * n + 1) * (2 * m + 1) * CV_PI / (2.0 * N)));
    }
};

// One table per transform size, filled during static initialisation. The DCT kernels must
// therefore not be called from the initialisers of other static objects, which may run earlier.
template <int N>
const OddMatrix<N> oddMatrix;

// Ratio between the orthonormal factors of size N and size N / 2, that is sqrt(1 / N) over sqrt(2
// / N). It is applied once per halving on the even branch.
constexpr float invSqrt2 = 0.70710678f;

// X = scale x the orthonormal N-point DCT-II of x, one transform per lane. The even outputs
// are the half-size DCT of the folded sums (times 1/sqrt 2), the odd ones a small matrix
// of the folded differences.
template <int N>
inline void dctVectors(const V *x, V *X, float scale)
{
    if constexpr (N == 1) {
        X[0] = x[0] * splat(scale);
    } else {
        constexpr int H = N / 2;
        V sums[H], differences[H], even[H];
        UNROLLED
        for (int n = 0; n < H; ++n) {
            // Even cosines are symmetric about the middle of the signal and odd ones
            // antisymmetric, so the sums carry all that the even outputs need and the differences
            // all that the odd outputs need.
            sums[n] = x[n] + x[N - 1 - n];
            differences[n] = x[n] - x[N - 1 - n];
        }
        // The scale travels down the recursion and is merged into the constants, so it costs no
        // extra pass. Eight ones fold to 2, 4 and then 8, and output 0 is 8 x 0.7071 cubed, about
        // 2.83, the square root of 8; the other outputs are 0.
        dctVectors<H>(sums, even, scale * invSqrt2);
        const OddMatrix<N> &odd = oddMatrix<N>;
        UNROLLED
        for (int m = 0; m < H; ++m) {
            V sum = differences[0] * splat(odd.c[m][0] * scale);
            UNROLLED
            for (int n = 1; n < H; ++n)
                sum = cv::v_fma(differences[n], splat(odd.c[m][n] * scale), sum);
            X[2 * m] = even[m];
            X[2 * m + 1] = sum;
        }
    }
}

// x = scale x the inverse (DCT-III) of X.
template <int N>
inline void idctVectors(const V *X, V *x, float scale)
{
    if constexpr (N == 1) {
        x[0] = X[0] * splat(scale);
    } else {
        constexpr int H = N / 2;
        V even[H], evenPart[H];
        UNROLLED
        for (int m = 0; m < H; ++m)
            even[m] = X[2 * m];
        // Runs the folding of dctVectors backwards: the even coefficients give the part of the
        // signal that is symmetric about its middle.
        idctVectors<H>(even, evenPart, scale * invSqrt2);
        const OddMatrix<N> &odd = oddMatrix<N>;
        UNROLLED
        for (int n = 0; n < H; ++n) {
            // The table indices change roles against the forward transform: here the sum runs over
            // m, which applies the transposed, and so inverse, matrix.
            V oddPart = X[1] * splat(odd.c[0][n] * scale);
            UNROLLED
            for (int m = 1; m < H; ++m)
                oddPart = cv::v_fma(X[2 * m + 1], splat(odd.c[m][n] * scale), oddPart);
            // The odd part changes sign under mirroring, so one pair of parts yields both sample n
            // and its mirror sample.
            x[n] = evenPart[n] + oddPart;
            x[N - 1 - n] = evenPart[n] - oddPart;
        }
    }
}

template <int N>
struct DctMatrix
{
    // The whole orthonormal DCT-II matrix: c[k][n] = alpha(k) cos((2n + 1) k pi / 2N).
    float c[N][N];
    DctMatrix()
    {
        UNROLLED
        for (int k = 0; k < N; ++k)
            UNROLLED
            for (int n = 0; n < N; ++n)
                c[k][n] = float((k == 0 ? std::sqrt(1.0 / N) : std::sqrt(2.0 / N))
                                * std::cos((2 * n + 1) * k * CV_PI / (2.0 * N)));
    }
};

// Used by idctColumns8Alt alone; the folded transforms take their constants from oddMatrix.
const DctMatrix<8> dctMatrix8;

// Column transforms of a strided group of four columns.
template <int N>
inline void dctColumnGroup(const float *src, float *dst, float scale)
{
    // Transforms just four columns. They are all read before the first store, so src and dst may
    // be the same place, and the other columns of the block stay untouched.
    V x[N], X[N];
    loadColumns<N>(src, N, x);
    dctVectors<N>(x, X, scale);
    storeColumns<N>(dst, N, X);
}

template <int N>
inline void idctColumnGroup(const float *src, float *dst, float scale)
{
    V X[N], x[N];
    loadColumns<N>(src, N, X);
    idctVectors<N>(X, x, scale);
    storeColumns<N>(dst, N, x);
}

// Four-point passes scaled by 2, as the 4 x 4 kernels are written: two passes give four
// times the orthonormal coefficients.
inline void dct4Pass(V *v)
{
    V out[4];
    dctVectors<4>(v, out, 2.0f);
    UNROLLED
    for (int i = 0; i < 4; ++i)
        v[i] = out[i];
}

// Scaled by 2 like dct4Pass, so two forward and two inverse passes return 16 times the block. The
// callers divide this out.
inline void idct4Pass(V *v)
{
    V out[4];
    idctVectors<4>(v, out, 2.0f);
    UNROLLED
    for (int i = 0; i < 4; ++i)
        v[i] = out[i];
}

// 8 x 8 in registers: rows[2 r + h] is half h (columns 4h..4h+3) of row r.
inline void loadBlock8(const float *src, V *rows)
{
    UNROLLED
    for (int i = 0; i < 16; ++i)
        rows[i] = load(src + 4 * i);
}

inline void storeBlock8(float *dst, const V *rows)
{
    UNROLLED
    for (int i = 0; i < 16; ++i)
        store(dst + 4 * i, rows[i]);
}

// Each quadrant is transposed within its own registers, after which the two off-diagonal quadrants
// change places. The even indices are left halves and the odd ones right halves, hence the steps
// of 2 in the register numbers.
inline void transposeBlock8(V *rows)
{
    // Quadrant (q, h) is rows 4q..4q+3, half h.
    transposeRegisters(rows[0], rows[2], rows[4], rows[6]);
    transposeRegisters(rows[9], rows[11], rows[13], rows[15]);
    transposeRegisters(rows[1], rows[3], rows[5], rows[7]);
    transposeRegisters(rows[8], rows[10], rows[12], rows[14]);
    UNROLLED
    for (int i = 0; i < 4; ++i)
        std::swap(rows[2 * i + 1], rows[8 + 2 * i]);
}

inline void dctColumnsBlock8(V *rows)
{
    // Each half is gathered into consecutive vectors because dctVectors expects its inputs side by
    // side, while rows interleaves left and right halves.
    for (int h = 0; h < 2; ++h) {
        V x[8], X[8];
        UNROLLED
        for (int r = 0; r < 8; ++r)
            x[r] = rows[2 * r + h];
        dctVectors<8>(x, X, 1.0f);
        UNROLLED
        for (int r = 0; r < 8; ++r)
            rows[2 * r + h] = X[r];
    }
}

// keepDc may be set only for the group that starts at column 0; in another group it would spare
// the first row's coefficient of that group's first column.
template <int N>
inline void thresholdColumnGroup(float *block, float threshold, bool keepDc)
{
    V v[N];
    loadColumns<N>(block, N, v);
    if (keepDc)
        thresholdVectorsKeepDc<N>(v, threshold);
    else
        thresholdVectors<N>(v, threshold);
    storeColumns<N>(block, N, v);
}

} // namespace

// ================================================================ DCT members

void dctForward2x2(const float *src, float *dst, float *scratch)
{
    // The results are gathered in scratch so that dst may be src; scratch itself must hold 4
    // floats and not overlap src. The input 1, 2, 3, 4 gives 5, -1, -2, 0.
    scratch[0] = (src[0] + src[1] + src[2] + src[3]) * 0.5f;
    scratch[1] = (src[0] - src[1] + src[2] - src[3]) * 0.5f;
    scratch[2] = (src[0] + src[1] - src[2] - src[3]) * 0.5f;
    scratch[3] = (src[0] - src[1] - src[2] + src[3]) * 0.5f;
    UNROLLED
    for (int i = 0; i < 4; ++i)
        dst[i] = scratch[i];
}

void dctInverse2x2(const float *src, float *dst, float *scratch)
{
    // The orthonormal 2 x 2 transform is its own inverse.
    dctForward2x2(src, dst, scratch);
}

// The two blocks lie side by side in a 2 x 4 array. One lambda serves as both forward and inverse
// transform, since the halved 2 x 2 butterfly undoes itself.
void dctDenoise2x2Pair(const float *src, float *dst, float threshold)
{
    // Each vector holds one row of both blocks: (a0, a1, b0, b1).
    auto transform = [](V &top, V &bottom) {
        const V half = splat(0.5f);
        const V sum = top + bottom;
        const V difference = top - bottom;
        const V sign(1.f, -1.f, 1.f, -1.f);
        const V sumReversed = cv::v_reverse(sum);
        const V differenceReversed = cv::v_reverse(difference);
        // Reversing and rotating swaps neighbouring lanes, so each lane pair becomes its sum and
        // its difference without mixing the two blocks.
        top = (cv::v_rotate_right<2>(sumReversed, sumReversed) + sum * sign) * half;
        bottom = (cv::v_rotate_right<2>(differenceReversed, differenceReversed) + difference * sign) * half;
    };
    V top = load(src), bottom = load(src + 4);
    transform(top, bottom);
    const V dc = top;
    const V t = splat(threshold);
    top = withFirstLane(dc, hardThreshold(top, t));
    bottom = hardThreshold(bottom, t);
    transform(top, bottom);
    store(dst, top);
    store(dst + 4, bottom);
}

// src is fully read before anything is written, so dst may be src. scratch needs 16 floats.
void dctForward4x4Scratch(const float *src, float *dst, float *scratch)
{
    V v[4];
    loadColumns<4>(src, 4, v);
    dct4Pass(v);
    storeColumns<4>(scratch, 4, v);
    transpose4x4(scratch);
    loadColumns<4>(scratch, 4, v);
    dct4Pass(v);
    // Each dct4Pass doubles the values, so 1/4 brings the coefficients back to orthonormal size.
    scaleVectors<4>(v, 0.25f);
    storeColumns<4>(scratch, 4, v);
    transpose4x4To(scratch, dst);
}

void dctForward4x4(const float *src, float *dst)
{
    float scratch[16];
    dctForward4x4Scratch(src, dst, scratch);
}

void dctInverse4x4Scratch(const float *src, float *dst, float *scratch)
{
    V v[4];
    loadColumns<4>(src, 4, v);
    idct4Pass(v);
    storeColumns<4>(scratch, 4, v);
    transpose4x4(scratch);
    loadColumns<4>(scratch, 4, v);
    idct4Pass(v);
    scaleVectors<4>(v, 0.25f);
    storeColumns<4>(scratch, 4, v);
    transpose4x4To(scratch, dst);
}

void dctInverse4x4(const float *src, float *dst)
{
    float scratch[16];
    dctInverse4x4Scratch(src, dst, scratch);
}

// The threshold is compared with the output of dct4Pass, which is twice the size an orthonormal
// pass would give, so it must be stated in that scale. The stored coefficients keep the doubling.
void dctColumns4ThresholdKeepDc(const float *src, float *dst, float threshold)
{
    V v[4];
    loadColumns<4>(src, 4, v);
    dct4Pass(v);
    thresholdVectorsKeepDc<4>(v, threshold);
    storeColumns<4>(dst, 4, v);
}

namespace {

// The 4 x 4 denoise in registers; the coefficients are thresholded transposed, at four
// times their orthonormal size.
int dctDenoise4x4Registers(float *block, float threshold, bool count)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    dct4Pass(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    dct4Pass(v);
    // The threshold is enlarged along with the coefficients. With a threshold of 10 the limit here
    // is 40: a coefficient of orthonormal size 9 stands as 36 and is cleared, one of size 11
    // stands as 44 and stays.
    thresholdVectorsKeepDc<4>(v, 4.0f * threshold);
    // Survivors have to be counted here, between thresholding and inverse. The kept (0, 0)
    // coefficient is counted too unless it is zero.
    const int survivors = count ? countVectors<4>(v) : 0;
    idct4Pass(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    idct4Pass(v);
    // Four passes, each scaled by 2, have multiplied the block by 16.
    scaleVectors<4>(v, 1.0f / 16.0f);
    storeColumns<4>(block, 4, v);
    return survivors;
}

} // namespace

void dctDenoise4x4(float *block, float threshold)
{
    dctDenoise4x4Registers(block, threshold, false);
}

int dctDenoiseCount4x4(float *block, float threshold)
{
    return dctDenoise4x4Registers(block, threshold, true);
}

// Covers four columns of an 8 x 8 block, so a whole block takes a second call with both pointers
// advanced by 4. dctColumns16 differs in covering its whole block.
void dctColumns8(const float *src, float *dst)
{
    dctColumnGroup<8>(src, dst, 1.0f);
}

// Meant for a group without coefficient (0, 0), such as columns 4 to 7, because it spares nothing
// from the threshold.
void dctColumns8Threshold(const float *src, float *dst, float threshold)
{
    V x[8], X[8];
    loadColumns<8>(src, 8, x);
    dctVectors<8>(x, X, 1.0f);
    thresholdVectors<8>(X, threshold);
    storeColumns<8>(dst, 8, X);
}

void dctColumns8ThresholdKeepDc(const float *src, float *dst, float threshold)
{
    V x[8], X[8];
    loadColumns<8>(src, 8, x);
    dctVectors<8>(x, X, 1.0f);
    thresholdVectorsKeepDc<8>(X, threshold);
    storeColumns<8>(dst, 8, X);
}

void idctColumns8(const float *src, float *dst)
{
    idctColumnGroup<8>(src, dst, 1.0f);
}

// Processes all eight columns in one call, unlike idctColumns8. Each half is loaded before it is
// stored, so src and dst may be the same block.
void idctColumns8Alt(const float *src, float *dst)
{
    // Straight from the matrix: x(n) = sum over k of C(k, n) X(k).
    UNROLLED
    for (int half = 0; half < 8; half += 4) {
        V X[8], x[8];
        loadColumns<8>(src + half, 8, X);
        UNROLLED
        for (int n = 0; n < 8; ++n) {
            V sum = X[0] * splat(dctMatrix8.c[0][n]);
            UNROLLED
            for (int k = 1; k < 8; ++k)
                sum = cv::v_fma(X[k], splat(dctMatrix8.c[k][n]), sum);
            x[n] = sum;
        }
        storeColumns<8>(dst + half, 8, x);
    }
}

// The leading transpose makes the first column pass work on the rows of src, so two transposes are
// enough for an upright result. dst may be src, since src is used up by that transpose, but
// scratch needs 64 floats apart from both.
void dctForward8x8Scratch(const float *src, float *dst, float *scratch)
{
    transpose8x8To(src, scratch);
    dctColumns8(scratch, dst);
    dctColumns8(scratch + 4, dst + 4);
    transpose8x8To(dst, scratch);
    dctColumns8(scratch, dst);
    dctColumns8(scratch + 4, dst + 4);
}

void dctForward8x8(const float *src, float *dst)
{
    float scratch[64];
    dctForward8x8Scratch(src, dst, scratch);
}

void dctForward8x8Fused(const float *src, float *dst)
{
    V rows[16];
    loadBlock8(src, rows);
    dctColumnsBlock8(rows);
    transposeBlock8(rows);
    dctColumnsBlock8(rows);
    transposeBlock8(rows);
    storeBlock8(dst, rows);
}

// The coefficients are stored transposed, as the closing transpose of dctForward8x8Fused is left
// out. An inverse that follows has to start with a column pass on this layout, as dctDenoise8x8
// does.
void dctForwardThreshold8x8Fused(const float *src, float *dst, float threshold)
{
    V rows[16];
    loadBlock8(src, rows);
    dctColumnsBlock8(rows);
    transposeBlock8(rows);
    dctColumnsBlock8(rows);
    const V dc = rows[0];
    thresholdVectors<16>(rows, threshold);
    rows[0] = withFirstLane(dc, rows[0]);
    storeBlock8(dst, rows);
}

// src is completely read before dst is first written, so the two may be the same block; scratch
// must be separate from both.
void dctInverse8x8Scratch(const float *src, float *dst, float *scratch)
{
    idctColumns8(src, scratch);
    idctColumns8(src + 4, scratch + 4);
    transpose8x8To(scratch, dst);
    idctColumns8(dst, scratch);
    idctColumns8(dst + 4, scratch + 4);
    transpose8x8To(scratch, dst);
}

void dctInverse8x8(const float *src, float *dst)
{
    float scratch[64];
    dctInverse8x8Scratch(src, dst, scratch);
}

void dctInverse8x8Alt(const float *src, float *dst)
{
    idctColumns8Alt(src, dst);
    transpose8x8(dst);
    idctColumns8Alt(dst, dst);
    transpose8x8(dst);
}

void dctDenoise8x8(float *block, float threshold)
{
    dctForwardThreshold8x8Fused(block, block, threshold);
    idctColumns8(block, block);
    idctColumns8(block + 4, block + 4);
    // The first inverse pass undid the transform along the original rows. This transpose turns the
    // block upright again, and the last two calls then undo the original column pass.
    transpose8x8(block);
    idctColumns8(block, block);
    idctColumns8(block + 4, block + 4);
}

int dctDenoiseCount8x8(float *block, float threshold)
{
    dctColumns8(block, block);
    dctColumns8(block + 4, block + 4);
    transpose8x8(block);
    dctColumns8ThresholdKeepDc(block, block, threshold);
    dctColumns8Threshold(block + 4, block + 4, threshold);
    // Has to stay between thresholding and inverse, since afterwards the block holds samples again
    // and no longer coefficients.
    const int count = nonZeroCount(block, 64);
    idctColumns8(block, block);
    idctColumns8(block + 4, block + 4);
    transpose8x8(block);
    idctColumns8(block, block);
    idctColumns8(block + 4, block + 4);
    return count;
}

void dctColumns16(const float *src, float *dst)
{
    UNROLLED
    for (int c = 0; c < 16; c += 4)
        dctColumnGroup<16>(src + c, dst + c, 1.0f);
}

void dctColumns16ThresholdKeepDc(const float *src, float *dst, float threshold)
{
    UNROLLED
    for (int c = 0; c < 16; c += 4) {
        V x[16], X[16];
        loadColumns<16>(src + c, 16, x);
        dctVectors<16>(x, X, 1.0f);
        // Only the first group of columns contains coefficient (0, 0); lane 0 in the other groups
        // is an ordinary coefficient.
        if (c == 0)
            thresholdVectorsKeepDc<16>(X, threshold);
        else
            thresholdVectors<16>(X, threshold);
        storeColumns<16>(dst + c, 16, X);
    }
}

void idctColumns16(const float *src, float *dst)
{
    UNROLLED
    for (int c = 0; c < 16; c += 4)
        idctColumnGroup<16>(src + c, dst + c, 1.0f);
}

void dctForward16x16(const float *src, float *dst)
{
    dctColumns16(src, dst);
    transpose16x16(dst);
    dctColumns16(dst, dst);
    transpose16x16(dst);
}

void dctInverse16x16(const float *src, float *dst)
{
    idctColumns16(src, dst);
    transpose16x16(dst);
    idctColumns16(dst, dst);
    transpose16x16(dst);
}

// Passes run columns, transpose, columns, then the same backwards, so the result is upright
// although the thresholding sees transposed coefficients. src is left unchanged unless dst is the
// same block.
void dctDenoise16x16(const float *src, float *dst, float threshold)
{
    dctColumns16(src, dst);
    transpose16x16(dst);
    dctColumns16ThresholdKeepDc(dst, dst, threshold);
    idctColumns16(dst, dst);
    transpose16x16(dst);
    idctColumns16(dst, dst);
}

int nonZeroCount(const float *array, int n)
{
    int count = 0;
    int i = 0;
    // Steps of eight, then four, then single floats: for n = 13 one step of eight, one of four and
    // one float. Nothing past n is read, and an n of 0 gives 0.
    for (; i + 8 <= n; i += 8)
        count += countNonZero(load(array + i)) + countNonZero(load(array + i + 4));
    for (; i + 4 <= n; i += 4)
        count += countNonZero(load(array + i));
    for (; i < n; ++i)
        count += array[i] != 0.0f ? 1 : 0;
    return count;
}

// ================================================================ WHT members

void whtRow4(float *vector)
{
    store(vector, whtInVector(load(vector)));
}

void whtRow8(float *row)
{
    const V w0 = whtInVector(load(row));
    const V w1 = whtInVector(load(row + 4));
    // Last butterfly of the 8-point transform, between the two 4-point halves. The result is
    // unnormalised, as it is for the other row kernels.
    store(row, w0 + w1);
    store(row + 4, w0 - w1);
}

void whtRow16(float *row)
{
    V w[4];
    UNROLLED
    for (int i = 0; i < 4; ++i)
        w[i] = whtInVector(load(row + 4 * i));
    // The four vectors have been transformed inside; the 4-point WHT across them completes the 16
    // points, still in natural order.
    whtVectors<4>(w);
    UNROLLED
    for (int i = 0; i < 4; ++i)
        store(row + 4 * i, w[i]);
}

void whtRows16x16(float *block)
{
    UNROLLED
    for (int r = 0; r < 16; ++r)
        whtRow16(block + 16 * r);
}

void whtInPlace(float *array, int n)
{
    // n has to be a power of two and at least 4. Only debug builds check this.
    CV_DbgAssert(n >= 4 && (n & (n - 1)) == 0);
    for (int i = 0; i + 4 <= n; i += 4)
        store(array + i, whtInVector(load(array + i)));
    // Spans 1 and 2 were handled inside the vectors, so the butterflies between vectors begin at
    // span 4. For n = 16 the remaining spans are 4 and 8.
    UNROLLED
    for (int span = 4; span < n; span *= 2)
        UNROLLED
        for (int start = 0; start < n; start += 2 * span)
            UNROLLED
            for (int k = start; k < start + span; k += 4) {
                const V a = load(array + k);
                const V b = load(array + k + span);
                store(array + k, a + b);
                store(array + k + span, a - b);
            }
}

namespace {

// H X H times factor, in the orientation the caller asks for.
template <int N>
void whtBlock(float *block, float factor, bool transposedResult)
{
    whtColumns<N>(block, 1.0f);
    // The transpose lets the second column pass act on the original rows. Since H is symmetric,
    // the block then holds the transpose of H X H, and the optional last transpose sets it
    // upright.
    transposeSquare<N>(block);
    whtColumns<N>(block, factor);
    if (!transposedResult)
        transposeSquare<N>(block);
}

} // namespace

void whtForward4x4(float *block)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    whtVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    whtVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    scaleVectors<4>(v, 0.25f);
    storeColumns<4>(block, 4, v);
}

// Coefficient (0, 0) is thresholded like the others here, unlike in whtDenoise4x4, so a faint flat
// block can become all zero.
void whtForwardThreshold4x4(float *block, float threshold)
{
    whtForward4x4(block);
    thresholdColumnGroup<4>(block, threshold, false);
}

void whtDenoise4x4(float *block, float threshold)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    whtVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    whtVectors<4>(v);
    // 1/4 makes the coefficients orthonormal before they meet the threshold. The second 1/4
    // belongs to the inverse, and together they cancel the factor 16 that four unnormalised passes
    // produce.
    scaleVectors<4>(v, 0.25f);
    thresholdVectorsKeepDc<4>(v, threshold);
    whtVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    whtVectors<4>(v);
    scaleVectors<4>(v, 0.25f);
    storeColumns<4>(block, 4, v);
}

void whtForward8x8(float *block)
{
    whtBlock<8>(block, 0.25f, false);
}

// Leaves upright, orthonormal coefficients and spares none. A block of ones has 64 / 8 = 8 at (0,
// 0), so a threshold of 10 clears the whole block.
void whtForwardThreshold8x8(float *block, float threshold)
{
    whtBlock<8>(block, 0.125f, false);
    thresholdColumnGroup<8>(block, threshold, false);
    thresholdColumnGroup<8>(block + 4, threshold, false);
}

// Leaves the coefficients transposed, the layout whtInverse8x8 takes to return an upright block.
// keepDc goes only to the group with column 0.
void whtForwardThresholdKeepDc8x8(float *block, float threshold)
{
    whtBlock<8>(block, 0.125f, true);
    thresholdColumnGroup<8>(block, threshold, true);
    thresholdColumnGroup<8>(block + 4, threshold, false);
}

// Returns the transpose of what an upright inverse would give, so transposed coefficients come out
// as an upright block.
void whtInverse8x8(float *block)
{
    whtBlock<8>(block, 0.125f, true);
}

void whtDenoise8x8(float *block, float threshold)
{
    whtForwardThresholdKeepDc8x8(block, threshold);
    whtInverse8x8(block);
}

void whtForward16x16(float *block)
{
    whtBlock<16>(block, 1.0f / 16.0f, false);
}

void whtDenoise16x16(float *block, float threshold)
{
    // Three passes over the block, each on one group of four columns at a time:
    //   1. column WHT, stored transposed into a scratch block: (H X)^T;
    //   2. column WHT (now the transposed coefficients), scale to orthonormal, threshold
    //      with the mean kept, column WHT of the inverse, stored transposed back;
    //   3. the last column WHT and the 1/16 of the inverse.
    float scratch[256];
    const V t = splat(threshold);
    const V orthonormal = splat(1.0f / 16.0f);
    UNROLLED
    for (int c = 0; c < 16; c += 4) {
        V v[16];
        loadColumns<16>(block + c, 16, v);
        whtVectors<16>(v);
        UNROLLED
        for (int r = 0; r < 16; r += 4) {
            transposeRegisters(v[r], v[r + 1], v[r + 2], v[r + 3]);
            // The 4 x 4 tile from rows r and columns c lands at rows c and columns r. Written into
            // block itself it would overwrite columns that are still to be read, hence the scratch
            // block.
            UNROLLED
            for (int i = 0; i < 4; ++i)
                store(scratch + (c + i) * 16 + r, v[r + i]);
        }
    }
    UNROLLED
    for (int c = 0; c < 16; c += 4) {
        V v[16];
        loadColumns<16>(scratch + c, 16, v);
        whtVectors<16>(v);
        // Scaled separately because the kept mean must have the same orthonormal size as the
        // thresholded coefficients around it.
        const V dc = v[0] * orthonormal;
        UNROLLED
        for (int i = 0; i < 16; ++i)
            v[i] = hardThreshold(v[i] * orthonormal, t);
        if (c == 0)
            v[0] = withFirstLane(dc, v[0]);
        whtVectors<16>(v);
        UNROLLED
        for (int r = 0; r < 16; r += 4) {
            transposeRegisters(v[r], v[r + 1], v[r + 2], v[r + 3]);
            UNROLLED
            for (int i = 0; i < 4; ++i)
                store(block + (c + i) * 16 + r, v[r + i]);
        }
    }
    // The block is upright again after the second transposed store. This 1/16 and the one before
    // thresholding cancel the 256 that the four unnormalised passes build up.
    whtColumns<16>(block, 1.0f / 16.0f);
}

// Row stages are column stages between two transposes, so the two directions cannot drift apart in
// order or scaling.
void whtRowStageHalf4x4(float *block)
{
    transpose4x4(block);
    whtColumnStageHalf4x4(block);
    transpose4x4(block);
}

void whtColumnStageHalf4x4(float *block)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    forwardStageVectors<4>(v);
    storeColumns<4>(block, 4, v);
}

void whtRowStageHalf8x8(float *block)
{
    transpose8x8(block);
    whtColumnStageHalf8x8(block);
    transpose8x8(block);
}

void whtColumnStageHalf8x8(float *block)
{
    UNROLLED
    for (int c = 0; c < 8; c += 4) {
        V v[8];
        loadColumns<8>(block + c, 8, v);
        forwardStageVectors<8>(v);
        storeColumns<8>(block + c, 8, v);
    }
}

// Undoes whtRowStageHalf4x4; the halving there leaves nothing to scale here.
void whtRowStage4x4(float *block)
{
    transpose4x4(block);
    whtColumnStage4x4(block);
    transpose4x4(block);
}

void whtColumnStage4x4(float *block)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    inverseStageVectors<4>(v);
    storeColumns<4>(block, 4, v);
}

void whtRowStage8x8(float *block)
{
    transpose8x8(block);
    whtColumnStage8x8(block);
    transpose8x8(block);
}

void whtColumnStage8x8(float *block)
{
    UNROLLED
    for (int c = 0; c < 8; c += 4) {
        V v[8];
        loadColumns<8>(block + c, 8, v);
        inverseStageVectors<8>(v);
        storeColumns<8>(block + c, 8, v);
    }
}

// Two stages per direction complete a 4-point transform. The four halvings divide by 16, so
// coefficient (0, 0) is the mean of the block.
void whtStagedForward4x4(float *block)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    forwardStageVectors<4>(v);
    forwardStageVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    forwardStageVectors<4>(v);
    forwardStageVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    storeColumns<4>(block, 4, v);
}

void whtStagedInverse4x4(float *block)
{
    V v[4];
    loadColumns<4>(block, 4, v);
    inverseStageVectors<4>(v);
    inverseStageVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    inverseStageVectors<4>(v);
    inverseStageVectors<4>(v);
    transposeRegisters(v[0], v[1], v[2], v[3]);
    storeColumns<4>(block, 4, v);
}

void whtStagedForward8x8(float *block)
{
    // Eight points need three stages in each direction, and the six halvings divide by 64. Rows
    // and columns may alternate because stages in different directions do not affect each other.
    for (int stage = 0; stage < 3; ++stage) {
        whtRowStageHalf8x8(block);
        whtColumnStageHalf8x8(block);
    }
}

void whtStagedInverse8x8(float *block)
{
    // Takes the stages back in reverse order, column before row. The number of stages must match
    // whtStagedForward8x8, since each one undoes a single forward stage.
    for (int stage = 0; stage < 3; ++stage) {
        whtColumnStage8x8(block);
        whtRowStage8x8(block);
    }
}

// ================================================================ transposes

void transpose4x4(float *block) { transposeSquare<4>(block); }
void transpose8x8(float *block) { transposeSquare<8>(block); }
void transpose16x16(float *block) { transposeSquare<16>(block); }
void transpose4x4To(const float *src, float *dst) { transposeSquareTo<4>(src, dst); }
void transpose8x8To(const float *src, float *dst) { transposeSquareTo<8>(src, dst); }
void transpose16x16To(const float *src, float *dst) { transposeSquareTo<16>(src, dst); }

// ================================================================ array helpers
// Each runs over the whole vectors of the array and finishes the last n mod 4 floats one
// by one, so nothing beyond n is read or written.

void scaleArray(float *array, int n, float factor)
{
    const V f = splat(factor);
    int i = 0;
    for (; i + 4 <= n; i += 4)
        store(array + i, load(array + i) * f);
    for (; i < n; ++i)
        array[i] *= factor;
}

// The threshold applies to the scaled value. With factor 0.25 and threshold 10, an input of 36
// becomes 9 and is cleared, while 44 becomes 11 and is kept.
void scaleThresholdArray(float *array, int n, float threshold, float factor)
{
    const V f = splat(factor);
    const V t = splat(threshold);
    int i = 0;
    for (; i + 4 <= n; i += 4)
        store(array + i, hardThreshold(load(array + i) * f, t));
    for (; i < n; ++i) {
        const float c = array[i] * factor;
        // Written with the comparison in this direction so that a NaN gives 0 here just as in the
        // vector part.
        array[i] = threshold < std::abs(c) ? c : 0.0f;
    }
}

// divisor must not be 0: the factor would be infinite, and zeros in the array would turn into NaN.
void scaleArrayByInverse(float *array, int divisor, int n)
{
    scaleArray(array, n, 1.0f / float(divisor));
}

void scalePlanes3ByInverse(float *first, float *second, float *third, int divisor, int n)
{
    const float factor = 1.0f / float(divisor);
    scaleArray(first, n, factor);
    scaleArray(second, n, factor);
    scaleArray(third, n, factor);
}

// Weights are not checked. A weight of 0 gives infinity, or NaN where the value is 0 as well.
void divideArray(float *array, const float *weights, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
        store(array + i, load(array + i) / load(weights + i));
    for (; i < n; ++i)
        array[i] /= weights[i];
}

void dividePlanes3(float *first, float *second, float *third, const float *firstWeights,
                   const float *secondWeights, const float *thirdWeights, int n)
{
    divideArray(first, firstWeights, n);
    divideArray(second, secondWeights, n);
    divideArray(third, thirdWeights, n);
}

namespace {

inline V reciprocalEstimate(const V &v)
{
#if CV_SSE2
    // A fast approximation good to about 12 bits, without a refinement step; the other branch
    // divides at full float precision.
    return V(_mm_rcp_ps(v.val));
#else
    return splat(1.0f) / v;
#endif
}

// All planes share one weight array, so each reciprocal is computed once and used for every plane.
// Planes is a template argument, which gives the inner loops a fixed length.
template <int Planes>
void divideByWeightsEstimate(float *const (&planes)[Planes], const float *weights, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const V reciprocal = reciprocalEstimate(load(weights + i));
        for (float *plane : planes)
            store(plane + i, load(plane + i) * reciprocal);
    }
    for (; i < n; ++i) {
        // The last n mod 4 elements use a true division, so on SSE2 they can differ slightly from
        // what the estimate would give for the same value and weight.
        const float reciprocal = 1.0f / weights[i];
        for (float *plane : planes)
            plane[i] *= reciprocal;
    }
}

} // namespace

void divideByWeightsEstimate3(float *first, float *second, float *third, const float *weights, int n)
{
    float *const planes[3] = {first, second, third};
    divideByWeightsEstimate<3>(planes, weights, n);
}

void divideByWeightsEstimate4(float *first, float *second, float *third, float *fourth,
                              const float *weights, int n)
{
    float *const planes[4] = {first, second, third, fourth};
    divideByWeightsEstimate<4>(planes, weights, n);
}

} // namespace BlockTransformKernels
