// The block-transform kernels of the denoiser against plain scalar references: the
// DCT-II from its formula, the WHT from H(k, n) = (-1)^popcount(k AND n).
#include "Imaging/Denoising/BlockTransformKernels.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace BlockTransformKernels;

namespace {

using Block = std::vector<float>;
using Matrix = std::vector<double>; // N x N, row by row

enum class Transform { Dct, Wht };

// Row k is the k-th basis function and column i the sample. For n = 2 both kinds give rows (0.707,
// 0.707) and (0.707, -0.707).
Matrix transformMatrix(Transform kind, int n)
{
    Matrix m(size_t(n * n));
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i) {
            if (kind == Transform::Dct) {
                // Gives every row unit length. That makes the transpose the inverse, which
                // inverse2d relies on.
                const double alpha = k == 0 ? std::sqrt(1.0 / n) : std::sqrt(2.0 / n);
                m[size_t(k * n + i)] = alpha * std::cos((2 * i + 1) * k * M_PI / (2.0 * n));
            } else {
                // Orthonormal Hadamard in natural order.
                m[size_t(k * n + i)] = (__builtin_popcount(unsigned(k & i)) % 2 ? -1.0 : 1.0) / std::sqrt(double(n));
            }
        }
    return m;
}

// M X M^T, the orthonormal 2-D transform.
Matrix forward2d(Transform kind, const Block &x, int n)
{
    // Row v of the result is the vertical frequency and column u the horizontal one. A constant 4
    // x 4 block of 10 gives 40 at (0, 0), that is n times the value, and 0 elsewhere.
    const Matrix m = transformMatrix(kind, n);
    Matrix out(size_t(n * n), 0.0);
    for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u) {
            // The sum is kept in double, so the reference's own rounding stays far below the float
            // tolerances.
            double sum = 0.0;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    sum += m[size_t(v * n + i)] * double(x[size_t(i * n + j)]) * m[size_t(u * n + j)];
            out[size_t(v * n + u)] = sum;
        }
    return out;
}

// M^T C M.
Block inverse2d(Transform kind, const Matrix &c, int n)
{
    // Uses the same matrix with its indices swapped, so it undoes forward2d up to the final
    // rounding to float.
    const Matrix m = transformMatrix(kind, n);
    Block out(size_t(n * n), 0.0f);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int v = 0; v < n; ++v)
                for (int u = 0; u < n; ++u)
                    sum += m[size_t(v * n + i)] * c[size_t(v * n + u)] * m[size_t(u * n + j)];
            out[size_t(i * n + j)] = float(sum);
        }
    return out;
}

// Turns the reference round for kernels that store their coefficients at row u, column v. Index 0
// stays in place.
Matrix transposed(const Matrix &c, int n)
{
    Matrix t(c.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            t[size_t(j * n + i)] = c[size_t(i * n + j)];
    return t;
}

// Reference hard threshold: kept only when threshold < |c|; (0, 0) kept when asked.
Matrix thresholded(Matrix c, double threshold, bool keepDc)
{
    // The negated comparison zeroes a value equal to the threshold, and a NaN too. With threshold
    // 2, a 2.0 becomes 0 and a 2.1 stays.
    for (size_t i = 0; i < c.size(); ++i)
        if (!(keepDc && i == 0) && !(threshold < std::abs(c[i])))
            c[i] = 0.0;
    return c;
}

// A threshold in the widest gap between two neighbouring coefficient magnitudes (DC left
// out), so rounding cannot move a coefficient across it.
double thresholdInAGap(const Matrix &c)
{
    // The input must be free of NaN, which would leave the sort without a valid order.
    std::vector<double> magnitudes;
    for (size_t i = 1; i < c.size(); ++i)
        magnitudes.push_back(std::abs(c[i]));
    std::sort(magnitudes.begin(), magnitudes.end());
    // Searches the middle half only, so coefficients are left on both sides. For 4 x 4 there are
    // 15 magnitudes and i runs from 3 to 10: at least 4 lie below the threshold and at least 4
    // above it.
    const size_t from = magnitudes.size() / 4;
    const size_t to = std::max(from + 1, 3 * magnitudes.size() / 4);
    double best = 0.0, threshold = 0.0;
    for (size_t i = from; i < to && i + 1 < magnitudes.size(); ++i) {
        const double gap = magnitudes[i + 1] - magnitudes[i];
        if (gap > best) {
            best = gap;
            // The midpoint leaves the same margin on both sides: between 2.0 and 6.0 it is 4.0. If
            // all gaps are zero, the result stays 0.
            threshold = 0.5 * (magnitudes[i] + magnitudes[i + 1]);
        }
    }
    return threshold;
}

// What makeBlock puts into a block. NegativeZeros and WithNaN start from the random values and
// overwrite some of them.
enum class Fill { Random, Constant, NegativeZeros, WithNaN };

// The generator is seeded from seed and n, so equal arguments give an equal block and a test can
// rebuild its input at will.
Block makeBlock(int n, Fill fill, unsigned seed = 7)
{
    std::mt19937 generator(seed + unsigned(n));
    std::uniform_real_distribution<float> value(-255.0f, 255.0f);
    Block block(size_t(n * n));
    for (float &x : block)
        x = fill == Fill::Constant ? 37.25f : value(generator);
    // Every third element: indices 0, 3, 6, 9, 12 and 15 of a 4 x 4 block.
    if (fill == Fill::NegativeZeros)
        for (size_t i = 0; i < block.size(); i += 3)
            block[i] = -0.0f;
    // A single NaN in the middle, at index 8 of a 4 x 4 block, away from the first element.
    if (fill == Fill::WithNaN)
        block[block.size() / 2] = std::numeric_limits<float>::quiet_NaN();
    return block;
}

// Leaves NaN out so that a tolerance built on it stays finite. A block of zeros gives 0.
double largestMagnitude(const Block &x)
{
    double m = 0.0;
    for (float v : x)
        if (!std::isnan(v))
            m = std::max(m, double(std::abs(v)));
    return m;
}

// Largest difference; a NaN on one side only counts as infinite.
double difference(const Block &a, const Matrix &b)
{
    // Two NaNs in the same place count as equal. The second argument must be at least as long as
    // the first.
    double worst = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const bool nanA = std::isnan(a[i]);
        const bool nanB = std::isnan(b[i]);
        if (nanA != nanB)
            return std::numeric_limits<double>::infinity();
        if (!nanA)
            worst = std::max(worst, std::abs(double(a[i]) - b[i]));
    }
    return worst;
}

double difference(const Block &a, const Block &b)
{
    return difference(a, Matrix(b.begin(), b.end()));
}

Matrix scaled(Matrix m, double factor)
{
    for (double &v : m)
        v *= factor;
    return m;
}

// ------------------------------------------------------------------ kernel tables

using BlockFunction = std::function<void(Block &)>;

// One row of the round-trip test: a forward kernel, the inverse that belongs to it, and how its
// coefficients differ from the orthonormal reference.
struct TransformPair
{
    const char *name;
    int n;
    Transform kind;
    double scale;     // coefficients are this multiple of the orthonormal ones
    bool transposed;  // stored at row u, column v
    BlockFunction forward;
    // Must undo forward exactly as it stores its result, including the scale and a transposed
    // layout.
    BlockFunction inverse;
};

// Out-of-place members run from a copy, so a kernel that writes its source shows.
BlockFunction outOfPlace(void (*kernel)(const float *, float *))
{
    return [kernel](Block &b) {
        const Block source = b;
        kernel(source.data(), b.data());
    };
}

BlockFunction withScratch(void (*kernel)(const float *, float *, float *))
{
    // As outOfPlace, with a work area of the block's own size that starts at zero.
    return [kernel](Block &b) {
        const Block source = b;
        Block scratch(b.size());
        kernel(source.data(), b.data(), scratch.data());
    };
}

BlockFunction inPlace(void (*kernel)(float *))
{
    return [kernel](Block &b) { kernel(b.data()); };
}

BlockFunction keepAll(void (*kernel)(float *, float))
{
    // No magnitude is below 0, so a threshold of -1 keeps them all and the kernel acts as a plain
    // transform.
    return [kernel](Block &b) { kernel(b.data(), -1.0f); };
}

BlockFunction thenScale(BlockFunction first, float factor)
{
    // For kernels that are not their own inverse in scale. The 8 x 8 WHT doubles the orthonormal
    // size, so running it twice gives 4 times the block, and a factor of 0.25 brings it back.
    return [first, factor](Block &b) {
        first(b);
        for (float &v : b)
            v *= factor;
    };
}

BlockFunction transposeFirst(int n, BlockFunction then)
{
    // Puts coefficients stored at row u, column v back to row v, column u before an inverse that
    // expects that order.
    return [n, then](Block &b) {
        if (n == 8)
            transpose8x8(b.data());
        then(b);
    };
}

const std::vector<TransformPair> &transformPairs()
{
    // Built on the first call and then shared, so an index from the _data function names the same
    // entry in the test. A thresholding kernel needs "threshold" in its name, because the NaN
    // check looks for that word. An orthonormal WHT is symmetric, hence it serves as its own
    // inverse in several entries.
    static const std::vector<TransformPair> pairs = {
        {"dct 2x2", 2, Transform::Dct, 1, false, withScratch(dctForward2x2), withScratch(dctInverse2x2)},
        {"dct 4x4", 4, Transform::Dct, 1, false, outOfPlace(dctForward4x4), outOfPlace(dctInverse4x4)},
        {"dct 4x4 scratch", 4, Transform::Dct, 1, false, withScratch(dctForward4x4Scratch),
         withScratch(dctInverse4x4Scratch)},
        {"dct 8x8", 8, Transform::Dct, 1, false, outOfPlace(dctForward8x8), outOfPlace(dctInverse8x8)},
        {"dct 8x8 scratch", 8, Transform::Dct, 1, false, withScratch(dctForward8x8Scratch),
         withScratch(dctInverse8x8Scratch)},
        {"dct 8x8 fused, alt inverse", 8, Transform::Dct, 1, false, outOfPlace(dctForward8x8Fused),
         outOfPlace(dctInverse8x8Alt)},
        {"dct 8x8 fused threshold", 8, Transform::Dct, 1, true,
         [](Block &b) { dctForwardThreshold8x8Fused(b.data(), b.data(), -1.0f); },
         transposeFirst(8, outOfPlace(dctInverse8x8))},
        {"dct 16x16", 16, Transform::Dct, 1, false, outOfPlace(dctForward16x16), outOfPlace(dctInverse16x16)},
        {"wht 4x4", 4, Transform::Wht, 1, false, inPlace(whtForward4x4), inPlace(whtForward4x4)},
        {"wht 4x4 threshold", 4, Transform::Wht, 1, false, keepAll(whtForwardThreshold4x4),
         inPlace(whtForward4x4)},
        {"wht staged 4x4", 4, Transform::Wht, 0.25, false, inPlace(whtStagedForward4x4),
         inPlace(whtStagedInverse4x4)},
        {"wht 8x8", 8, Transform::Wht, 2, false, inPlace(whtForward8x8),
         thenScale(inPlace(whtForward8x8), 0.25f)},
        {"wht 8x8 threshold", 8, Transform::Wht, 1, false, keepAll(whtForwardThreshold8x8),
         keepAll(whtForwardThreshold8x8)},
        {"wht 8x8 threshold keep DC", 8, Transform::Wht, 1, true, keepAll(whtForwardThresholdKeepDc8x8),
         inPlace(whtInverse8x8)},
        {"wht staged 8x8", 8, Transform::Wht, 0.125, false, inPlace(whtStagedForward8x8),
         inPlace(whtStagedInverse8x8)},
        {"wht 16x16", 16, Transform::Wht, 1, false, inPlace(whtForward16x16), inPlace(whtForward16x16)},
    };
    return pairs;
}

using DenoiseFunction = std::function<int(Block &, float)>; // returns the count, or -1

// One kernel that transforms, thresholds and inverts a block in a single call, leaving the
// denoised samples in it.
struct DenoiseKernel
{
    const char *name;
    int n;
    Transform kind;
    DenoiseFunction run;
};

DenoiseFunction plain(void (*kernel)(float *, float))
{
    // The kernel reports no count, so -1 stands for "none"; denoiseKernels ignores the value
    // either way.
    return [kernel](Block &b, float t) {
        kernel(b.data(), t);
        return -1;
    };
}

DenoiseFunction counting(int (*kernel)(float *, float))
{
    return [kernel](Block &b, float t) { return kernel(b.data(), t); };
}

const std::vector<DenoiseKernel> &denoiseKernelTable()
{
    // The 16 x 16 DCT is entered twice, once with a separate source and once with source and
    // destination the same, and must meet the same reference both ways.
    static const std::vector<DenoiseKernel> kernels = {
        {"dct 4x4", 4, Transform::Dct, plain(dctDenoise4x4)},
        {"dct 4x4 count", 4, Transform::Dct, counting(dctDenoiseCount4x4)},
        {"dct 8x8", 8, Transform::Dct, plain(dctDenoise8x8)},
        {"dct 8x8 count", 8, Transform::Dct, counting(dctDenoiseCount8x8)},
        {"dct 16x16 out of place", 16, Transform::Dct,
         [](Block &b, float t) {
             const Block source = b;
             dctDenoise16x16(source.data(), b.data(), t);
             return -1;
         }},
        {"dct 16x16 in place", 16, Transform::Dct,
         [](Block &b, float t) {
             dctDenoise16x16(b.data(), b.data(), t);
             return -1;
         }},
        {"wht 4x4", 4, Transform::Wht, plain(whtDenoise4x4)},
        {"wht 8x8", 8, Transform::Wht, plain(whtDenoise8x8)},
        {"wht 16x16", 16, Transform::Wht, plain(whtDenoise16x16)},
    };
    return kernels;
}

// One kernel that stops after thresholding, so its block holds coefficients rather than samples.
struct ForwardThresholdKernel
{
    const char *name;
    int n;
    Transform kind;
    // True where the (0, 0) coefficient survives any threshold; elsewhere it is cut like the rest.
    bool keepsDc;
    // True where the result lies at row u, column v, so the reference is turned before the
    // comparison.
    bool transposed;
    std::function<void(Block &, float)> run;
};

const std::vector<ForwardThresholdKernel> &forwardThresholdKernelTable()
{
    static const std::vector<ForwardThresholdKernel> kernels = {
        {"wht 4x4", 4, Transform::Wht, false, false, [](Block &b, float t) { whtForwardThreshold4x4(b.data(), t); }},
        {"wht 8x8", 8, Transform::Wht, false, false, [](Block &b, float t) { whtForwardThreshold8x8(b.data(), t); }},
        {"wht 8x8 keep DC", 8, Transform::Wht, true, true,
         [](Block &b, float t) { whtForwardThresholdKeepDc8x8(b.data(), t); }},
        {"dct 8x8 fused", 8, Transform::Dct, true, true,
         [](Block &b, float t) { dctForwardThreshold8x8Fused(b.data(), b.data(), t); }},
    };
    return kernels;
}

// Grows with the block side and the largest sample: n = 8 and samples up to 255 allow about 0.02.
// The floors of 1 keep it from shrinking towards zero for tiny samples or scales.
double tolerance(int n, const Block &x, double scale = 1.0)
{
    return 1e-5 * n * std::max(1.0, largestMagnitude(x)) * std::max(1.0, scale);
}

// An exactly sized heap array, so the sanitizer sees any access beyond it.
std::unique_ptr<float[]> exactArray(int n, float first, float step)
{
    std::unique_ptr<float[]> array(new float[size_t(n)]);
    for (int i = 0; i < n; ++i)
        array[size_t(i)] = first + step * float(i);
    return array;
}

} // namespace

// Lets the data tables carry a Fill. It has to stand outside the namespace, after the enum is
// defined.
Q_DECLARE_METATYPE(Fill)

class ImagingKernelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the _data function first and then the function of the same name once for each
    // row it added.
    void forwardMatchesReferenceAndInverts_data();
    void forwardMatchesReferenceAndInverts();
    void denoiseKernels_data();
    void denoiseKernels();
    void forwardThresholdKernels_data();
    void forwardThresholdKernels();
    void countKernels_data();
    void countKernels();
    void dctDenoise2x2PairKeepsOnlyTheFirstMean();
    void columnPasses();
    void rowTransforms_data();
    void rowTransforms();
    void constantGeometryStages();
    void nonZeroCount_data();
    void nonZeroCount();
    void transposes_data();
    void transposes();
    void arrayHelpersStayInsideTheirArrays_data();
    void arrayHelpersStayInsideTheirArrays();
};

void ImagingKernelsTest::forwardMatchesReferenceAndInverts_data()
{
    // Rows carry an index into transformPairs() instead of the entry itself, which would need a
    // metatype of its own.
    QTest::addColumn<int>("pair");
    QTest::addColumn<Fill>("fill");
    const std::vector<TransformPair> &pairs = transformPairs();
    for (int i = 0; i < int(pairs.size()); ++i) {
        QTest::addRow("%s, random", pairs[size_t(i)].name) << i << Fill::Random;
        QTest::addRow("%s, constant", pairs[size_t(i)].name) << i << Fill::Constant;
        QTest::addRow("%s, -0.0", pairs[size_t(i)].name) << i << Fill::NegativeZeros;
        QTest::addRow("%s, NaN", pairs[size_t(i)].name) << i << Fill::WithNaN;
    }
}

void ImagingKernelsTest::forwardMatchesReferenceAndInverts()
{
    QFETCH(int, pair);
    QFETCH(Fill, fill);
    const TransformPair &kernel = transformPairs()[size_t(pair)];
    const int n = kernel.n;
    const Block input = makeBlock(n, fill);

    // The reference is brought to the kernel's scale and layout, so the kernel's output is
    // compared as it is stored.
    Matrix expected = scaled(forward2d(kernel.kind, input, n), kernel.scale);
    if (kernel.transposed)
        expected = transposed(expected, n);
    Block coefficients = input;
    kernel.forward(coefficients);
    if (fill == Fill::WithNaN) {
        // The NaN reaches every coefficient; a thresholding kernel zeroes it instead
        // (the kept DC aside). Nothing comes back to invert.
        const bool thresholds = QByteArray(kernel.name).contains("threshold");
        for (size_t i = 0; i < coefficients.size(); ++i) {
            QVERIFY(std::isnan(expected[i]));
            QVERIFY(std::isnan(coefficients[i]) || (thresholds && coefficients[i] == 0.0f));
        }
        return;
    }
    const double forwardError = difference(coefficients, expected);
    // Coefficients can be n times as large as samples, hence the extra factor n. An 8 x 8 kernel
    // of scale 1 is allowed about 0.16.
    QVERIFY2(forwardError <= tolerance(n, input, kernel.scale * n), qPrintable(QString::number(forwardError)));
    // The first coefficient of a constant block is n times the value times the scale: 8 * 37.25 *
    // 2 = 596 for the 8 x 8 WHT of scale 2.
    if (fill == Fill::Constant)
        QVERIFY(std::abs(coefficients[0] - float(n * 37.25 * kernel.scale)) < 1e-3);

    // Starts from the kernel's own coefficients, not the reference's, so scale and layout must
    // cancel out within the pair.
    Block restored = coefficients;
    kernel.inverse(restored);
    const double inverseError = difference(restored, input);
    QVERIFY2(inverseError <= tolerance(n, input), qPrintable(QString::number(inverseError)));
}

void ImagingKernelsTest::denoiseKernels_data()
{
    QTest::addColumn<int>("kernel");
    const std::vector<DenoiseKernel> &kernels = denoiseKernelTable();
    for (int i = 0; i < int(kernels.size()); ++i)
        QTest::addRow("%s", kernels[size_t(i)].name) << i;
}

void ImagingKernelsTest::denoiseKernels()
{
    QFETCH(int, kernel);
    const DenoiseKernel &k = denoiseKernelTable()[size_t(kernel)];
    const int n = k.n;
    const Block input = makeBlock(n, Fill::Random);
    const Matrix coefficients = forward2d(k.kind, input, n);

    // Threshold 0 keeps every coefficient.
    Block block = input;
    k.run(block, 0.0f);
    QVERIFY2(difference(block, input) <= tolerance(n, input), "threshold 0");

    // Above every coefficient only the mean survives.
    block = input;
    // Samples within 255 give orthonormal coefficients of at most 255 * 16 = 4080, so 1e9 is above
    // them all. The first one survives because these kernels keep it regardless.
    k.run(block, 1e9f);
    // The inverse spreads the first coefficient evenly: 40 in a 4 x 4 block comes back as 10 in
    // every sample.
    const double mean = coefficients[0] / n;
    for (float v : block)
        QVERIFY2(std::abs(v - mean) <= tolerance(n, input), "flat at the mean");

    // Inside a gap of the magnitudes: exactly the reference's coefficients survive.
    const double threshold = thresholdInAGap(coefficients);
    const Block expected = inverse2d(k.kind, thresholded(coefficients, threshold, true), n);
    block = input;
    // Rounding the threshold to float does no harm, since it lies in the middle of a gap.
    k.run(block, float(threshold));
    QVERIFY2(difference(block, expected) <= tolerance(n, input), qPrintable(QString::number(threshold)));

    // A constant block comes back unchanged whatever the threshold; NaN spreads.
    for (float t : {0.0f, 5.0f, 1e9f}) {
        // A constant block has nothing but its first coefficient, which no threshold removes.
        block = makeBlock(n, Fill::Constant);
        k.run(block, t);
        for (float v : block)
            QVERIFY(std::abs(v - 37.25f) < 1e-3f);
    }
    block = makeBlock(n, Fill::WithNaN);
    k.run(block, 10.0f);
    // The NaN went in at the middle of the block. Finding it at index 0 shows that it travelled
    // through the transform.
    QVERIFY(std::isnan(block[0]));
}

void ImagingKernelsTest::forwardThresholdKernels_data()
{
    QTest::addColumn<int>("kernel");
    const std::vector<ForwardThresholdKernel> &kernels = forwardThresholdKernelTable();
    for (int i = 0; i < int(kernels.size()); ++i)
        QTest::addRow("%s", kernels[size_t(i)].name) << i;
}

void ImagingKernelsTest::forwardThresholdKernels()
{
    QFETCH(int, kernel);
    const ForwardThresholdKernel &k = forwardThresholdKernelTable()[size_t(kernel)];
    const int n = k.n;
    const Block input = makeBlock(n, Fill::Random);
    Matrix coefficients = forward2d(k.kind, input, n);
    if (k.transposed)
        coefficients = transposed(coefficients, n);

    Block block = input;
    k.run(block, 1e9f);
    // Cut coefficients must be exactly zero, not merely small.
    for (size_t i = 0; i < block.size(); ++i) {
        if (i == 0 && k.keepsDc)
            QVERIFY(std::abs(block[0] - coefficients[0]) <= tolerance(n, input, n));
        else
            QCOMPARE(block[i], 0.0f);
    }

    // Taken after the reference has been turned. Index 0 is the same in both layouts, so the first
    // coefficient stays out of the search.
    const double threshold = thresholdInAGap(coefficients);
    block = input;
    k.run(block, float(threshold));
    const Matrix expected = thresholded(coefficients, threshold, k.keepsDc);
    QVERIFY(difference(block, expected) <= tolerance(n, input, n));
    // The tolerance alone would let a small coefficient pass that should have been cut, so the
    // pattern of zeros has to agree as well.
    for (size_t i = 1; i < block.size(); ++i)
        QCOMPARE(block[i] == 0.0f, expected[i] == 0.0);
}

void ImagingKernelsTest::countKernels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("expected"); // -1: as the reference counts
    for (int n : {4, 8}) {
        // A constant block leaves one non-zero coefficient, the kept first one, whatever the
        // threshold.
        for (float t : {0.0f, 3.0f, 1e9f})
            QTest::addRow("%dx%d constant, threshold %g", n, n, double(t)) << n << Fill::Constant << t << 1;
        // Nothing is cut and no coefficient of the random block is exactly zero, so all 16 or 64
        // count.
        QTest::addRow("%dx%d random, threshold 0", n, n) << n << Fill::Random << 0.0f << n * n;
        QTest::addRow("%dx%d random, threshold above all", n, n) << n << Fill::Random << 1e9f << 1;
        // Both -1 values are placeholders: countKernels works out the threshold and the count from
        // the reference.
        QTest::addRow("%dx%d random, threshold in a gap", n, n) << n << Fill::Random << -1.0f << -1;
    }
}

void ImagingKernelsTest::countKernels()
{
    QFETCH(int, n);
    QFETCH(Fill, fill);
    QFETCH(float, threshold);
    QFETCH(int, expected);
    Block block = makeBlock(n, fill);
    // The first coefficient is counted along with the rest. For 4 x 4, 4 to 11 of the other 15
    // survive, so the count lies between 5 and 12.
    if (expected < 0) {
        const Matrix coefficients = forward2d(Transform::Dct, block, n);
        threshold = float(thresholdInAGap(coefficients));
        const Matrix kept = thresholded(coefficients, threshold, true);
        expected = int(std::count_if(kept.begin(), kept.end(), [](double c) { return c != 0.0; }));
        // Guards the row itself: a count of 1 or n * n would repeat the rows above and prove
        // nothing about the gap.
        QVERIFY(expected > 1 && expected < n * n);
    }
    const int count = n == 4 ? dctDenoiseCount4x4(block.data(), threshold)
                             : dctDenoiseCount8x8(block.data(), threshold);
    QCOMPARE(count, expected);
}

void ImagingKernelsTest::dctDenoise2x2PairKeepsOnlyTheFirstMean()
{
    // Two 2 x 2 blocks side by side in rows of four: 10, 20 over 30, 44, and 100, 140 over 120,
    // 160.
    const float src[8] = {10, 20, 100, 140, 30, 44, 120, 160};
    float dst[8];
    dctDenoise2x2Pair(src, dst, 0.0f);
    for (int i = 0; i < 8; ++i)
        QVERIFY(std::abs(dst[i] - src[i]) < 1e-4f);

    dctDenoise2x2Pair(src, dst, 1e6f);
    // 104 / 4 = 26, the value expected throughout the first block.
    const float firstMean = (10 + 20 + 30 + 44) / 4.0f;
    for (int i : {0, 1, 4, 5})
        QCOMPARE(dst[i], firstMean);
    // The second block's first coefficient, (100 + 140 + 120 + 160) / 2 = 260, is below the
    // threshold and is cut too, so the block turns to zero instead of its mean.
    for (int i : {2, 3, 6, 7})
        QCOMPARE(dst[i], 0.0f);

    // In a gap: the reference of both blocks, the second one's DC thresholded too.
    for (int blockIndex = 0; blockIndex < 2; ++blockIndex) {
        // Column 0 or 2 of the pair: indices 0, 1, 4, 5 for the first block and 2, 3, 6, 7 for the
        // second.
        const int c = 2 * blockIndex;
        const Block x = {src[c], src[c + 1], src[c + 4], src[c + 5]};
        const Matrix coefficients = forward2d(Transform::Dct, x, 2); // |.| about 10 and 7 apart
        // The first block has 52, -12, -22 and 2; it keeps 52 and -22 and becomes 15, 15 over 37,
        // 37. The second has 260, -40, -20 and 0, so it comes back unchanged.
        const double threshold = 15.0;
        const Block expected = inverse2d(Transform::Dct, thresholded(coefficients, threshold, blockIndex == 0), 2);
        dctDenoise2x2Pair(src, dst, float(threshold));
        const Block got = {dst[c], dst[c + 1], dst[c + 4], dst[c + 5]};
        QVERIFY(difference(got, expected) < 1e-3);
    }
}

void ImagingKernelsTest::columnPasses()
{
    // 8 x 8: four columns at offset 4 become their orthonormal 1-D DCT; 0..3 stay.
    const Block input = makeBlock(8, Fill::Random);
    const Matrix d8 = transformMatrix(Transform::Dct, 8);
    Block block = input;
    // Source and destination are the same, offset by four, so one call covers columns 4 to 7 of
    // rows eight floats apart.
    dctColumns8(block.data() + 4, block.data() + 4);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            double expected = input[size_t(r * 8 + c)];
            if (c >= 4) {
                expected = 0.0;
                for (int i = 0; i < 8; ++i)
                    expected += d8[size_t(r * 8 + i)] * input[size_t(i * 8 + c)];
            }
            QVERIFY(std::abs(block[size_t(r * 8 + c)] - expected) < 0.02);
        }
    Block back = block;
    idctColumns8(back.data() + 4, back.data() + 4);
    QVERIFY(difference(back, input) < 0.02);
    // The second factorisation inverts all eight columns alike.
    Block first = input;
    // This kernel does four columns per call, so two calls stand against a single call of the
    // second one. The random block serves as coefficients here.
    idctColumns8(first.data(), first.data());
    idctColumns8(first.data() + 4, first.data() + 4);
    Block second = input;
    idctColumns8Alt(second.data(), second.data());
    QVERIFY(difference(first, second) < 0.02);

    // 4 x 4: one pass at twice the orthonormal size, thresholded, (0, 0) kept.
    const Block small = makeBlock(4, Fill::Random);
    const Matrix d4 = transformMatrix(Transform::Dct, 4);
    Block out(16);
    // The threshold is above everything, so of the 16 outputs only (0, 0) may be left.
    dctColumns4ThresholdKeepDc(small.data(), out.data(), 1e9f);
    // The matrix's first row is 0.5 throughout, and doubled it is 1, so dc is the plain sum of
    // column 0: elements 0, 4, 8 and 12.
    double dc = 0.0;
    for (int i = 0; i < 4; ++i)
        dc += 2.0 * d4[size_t(i)] * small[size_t(i * 4)];
    QVERIFY(std::abs(out[0] - dc) < 0.02);
    for (int i = 1; i < 16; ++i)
        QCOMPARE(out[size_t(i)], 0.0f);

    // 16 x 16 columns and their inverse.
    const Block large = makeBlock(16, Fill::Random);
    Block columns(256);
    dctColumns16(large.data(), columns.data());
    const Matrix d16 = transformMatrix(Transform::Dct, 16);
    // One coefficient, row 3 of column 5, is checked against the formula; the round trip below
    // covers the whole block.
    double expected = 0.0;
    for (int i = 0; i < 16; ++i)
        expected += d16[size_t(3 * 16 + i)] * large[size_t(i * 16 + 5)];
    QVERIFY(std::abs(columns[size_t(3 * 16 + 5)] - expected) < 0.05);
    idctColumns16(columns.data(), columns.data());
    QVERIFY(difference(columns, large) < 0.05);
    // Overwrites columns with a fresh result in which one value of 256 is left, hence the 255
    // zeros.
    dctColumns16ThresholdKeepDc(large.data(), columns.data(), 1e9f);
    QVERIFY(columns[0] != 0.0f);
    QCOMPARE(int(std::count(columns.begin(), columns.end(), 0.0f)), 255);
}

void ImagingKernelsTest::rowTransforms_data()
{
    QTest::addColumn<int>("n");
    for (int n : {4, 8, 16, 32, 64})
        QTest::addRow("%d", n) << n;
}

void ImagingKernelsTest::rowTransforms()
{
    QFETCH(int, n);
    // The cast keeps this a vector: row(size_t(n)) would declare a function. The braces of the
    // generator below serve the same end.
    std::vector<float> row(static_cast<size_t>(n));
    std::mt19937 generator{unsigned(n)};
    std::uniform_real_distribution<float> value(-255.0f, 255.0f);
    for (float &x : row)
        x = value(generator);
    // Plain signed sums without the 1 / sqrt(n) of transformMatrix. The sign is negative when k
    // AND i has an odd number of bits: k = 3, i = 1 gives 1, so -1.
    std::vector<double> expected(size_t(n), 0.0);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            expected[size_t(k)] += (__builtin_popcount(unsigned(k & i)) % 2 ? -1.0 : 1.0) * row[size_t(i)];

    // The allowance grows with n squared, about 0.04 for n = 4 and 10 for n = 64, where sums can
    // reach 16320. A failed check leaves only this lambda.
    auto check = [&](const std::vector<float> &got) {
        for (int k = 0; k < n; ++k)
            QVERIFY2(std::abs(got[size_t(k)] - expected[size_t(k)]) < 1e-5 * n * 255 * n, qPrintable(QString::number(k)));
    };
    std::vector<float> result = row;
    whtInPlace(result.data(), n);
    check(result);
    // The fixed-size kernels must agree with the general one on the same row.
    if (n == 4 || n == 8 || n == 16) {
        result = row;
        (n == 4 ? whtRow4 : n == 8 ? whtRow8 : whtRow16)(result.data());
        check(result);
    }
    if (n == 16) {
        // Sixteen copies of the row must all give the same result, so a kernel that mixes rows or
        // misses one fails.
        Block block(256);
        for (int r = 0; r < 16; ++r)
            std::copy(row.begin(), row.end(), block.begin() + 16 * r);
        whtRows16x16(block.data());
        for (int r = 0; r < 16; ++r)
            check(std::vector<float>(block.begin() + 16 * r, block.begin() + 16 * (r + 1)));
    }
}

void ImagingKernelsTest::constantGeometryStages()
{
    for (int n : {4, 8}) {
        const Block input = makeBlock(n, Fill::Random);
        auto at = [n](const Block &b, int r, int c) { return b[size_t(r * n + c)]; };

        // The half stage turns each neighbouring pair into half its sum, stored in the first half,
        // and half its difference, stored in the second. For n = 4, the row 1, 3, 5, 11 becomes 2,
        // 8, -1, -3.
        Block rows = input;
        (n == 4 ? whtRowStageHalf4x4 : whtRowStageHalf8x8)(rows.data());
        Block columns = input;
        (n == 4 ? whtColumnStageHalf4x4 : whtColumnStageHalf8x8)(columns.data());
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n / 2; ++k) {
                // The two row checks come first; the column checks below are the same with row and
                // column exchanged.
                QVERIFY(std::abs(at(rows, r, k) - (at(input, r, 2 * k) + at(input, r, 2 * k + 1)) / 2) < 1e-3f);
                QVERIFY(std::abs(at(rows, r, k + n / 2) - (at(input, r, 2 * k) - at(input, r, 2 * k + 1)) / 2) < 1e-3f);
                QVERIFY(std::abs(at(columns, k, r) - (at(input, 2 * k, r) + at(input, 2 * k + 1, r)) / 2) < 1e-3f);
                QVERIFY(std::abs(at(columns, k + n / 2, r) - (at(input, 2 * k, r) - at(input, 2 * k + 1, r)) / 2) < 1e-3f);
            }
        (n == 4 ? whtRowStage4x4 : whtRowStage8x8)(rows.data());
        (n == 4 ? whtColumnStage4x4 : whtColumnStage8x8)(columns.data());
        // The full stage has undone the half stage: from 2 and -1, the sum 1 and the difference 3
        // are back in neighbouring places.
        QVERIFY(difference(rows, input) < 1e-3);
        QVERIFY(difference(columns, input) < 1e-3);
    }
}

void ImagingKernelsTest::nonZeroCount_data()
{
    QTest::addColumn<int>("n");
    // The lengths from 1 to 13 leave every remainder on division by 4 and by 8, so whole groups
    // and leftovers both occur.
    for (int n = 1; n <= 13; ++n)
        QTest::addRow("n = %d", n) << n;
}

void ImagingKernelsTest::nonZeroCount()
{
    QFETCH(int, n);
    // Zeros of either sign do not count, while NaN and the tiny 1e-30 do. For n = 13, positions 2,
    // 3, 4, 6, 9, 10 and 11 make 7.
    const float pattern[] = {0.0f, -0.0f, 1.5f, std::numeric_limits<float>::quiet_NaN(), -2.0f, 0.0f, 1e-30f};
    std::unique_ptr<float[]> array(new float[size_t(n)]);
    int expected = 0;
    for (int i = 0; i < n; ++i) {
        array[size_t(i)] = pattern[i % 7];
        expected += (i % 7 == 2 || i % 7 == 3 || i % 7 == 4 || i % 7 == 6) ? 1 : 0;
    }
    // The qualified name is needed because this test method hides the kernel of the same name.
    QCOMPARE(BlockTransformKernels::nonZeroCount(array.get(), n), expected);
}

void ImagingKernelsTest::transposes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("inPlace");
    for (int n : {4, 8, 16}) {
        QTest::addRow("%dx%d in place", n, n) << n << true;
        QTest::addRow("%dx%d to another block", n, n) << n << false;
    }
}

void ImagingKernelsTest::transposes()
{
    QFETCH(int, n);
    QFETCH(bool, inPlace);
    const Block input = makeBlock(n, Fill::Random);
    // The separate destination starts out with the untransposed values, so an element the kernel
    // fails to write shows up as wrong.
    Block output = input;
    if (inPlace) {
        (n == 4 ? transpose4x4 : n == 8 ? transpose8x8 : transpose16x16)(output.data());
    } else {
        (n == 4 ? transpose4x4To : n == 8 ? transpose8x8To : transpose16x16To)(input.data(), output.data());
    }
    // Elements are moved without arithmetic, so they have to match exactly.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            QCOMPARE(output[size_t(c * n + r)], input[size_t(r * n + c)]);
}

void ImagingKernelsTest::arrayHelpersStayInsideTheirArrays_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 13; ++n)
        QTest::addRow("n = %d", n) << n;
}

void ImagingKernelsTest::arrayHelpersStayInsideTheirArrays()
{
    QFETCH(int, n);
    // The error is relative to the expected value. Where that is 0 the floor of 1e-30 leaves
    // practically no room, so a cut element must really be zero.
    auto expectEach = [n](const float *array, const std::function<double(int)> &expected, double relative) {
        for (int i = 0; i < n; ++i) {
            const double want = expected(i);
            QVERIFY2(std::abs(array[i] - want) <= relative * std::max(1e-30, std::abs(want)),
                     qPrintable(QStringLiteral("%1: %2 for %3").arg(i).arg(double(array[i])).arg(want)));
        }
    };
    // The same series that exactArray produces below. Its steps are exact in float, so the error
    // left to measure is the kernel's own. No value is 0 and no weight is 0 or less.
    auto value = [](int i) { return -6.0 + 1.25 * i; };
    auto weight = [](int i) { return 0.75 + 0.5 * i; };
    const double exact = 1e-6;

    auto a = exactArray(n, -6.0f, 1.25f);
    scaleArray(a.get(), n, 3.0f);
    expectEach(a.get(), [&](int i) { return 3.0 * value(i); }, exact);

    a = exactArray(n, -6.0f, 1.25f);
    // Scales by 2 first and compares with 7 afterwards. Element 2 is -3.5 and lands exactly on -7,
    // which is not above the threshold and becomes 0, while element 1 gives -9.5 and stays.
    scaleThresholdArray(a.get(), n, 7.0f, 2.0f);
    expectEach(a.get(), [&](int i) { return std::abs(2.0 * value(i)) > 7.0 ? 2.0 * value(i) : 0.0; }, exact);

    a = exactArray(n, -6.0f, 1.25f);
    // Here the divisor comes before the length, the reverse of the order in scaleArray.
    scaleArrayByInverse(a.get(), 4, n);
    expectEach(a.get(), [&](int i) { return value(i) / 4.0; }, exact);

    auto b = exactArray(n, -6.0f, 1.25f), c = exactArray(n, -6.0f, 1.25f);
    a = exactArray(n, -6.0f, 1.25f);
    scalePlanes3ByInverse(a.get(), b.get(), c.get(), 5, n);
    for (const float *plane : {a.get(), b.get(), c.get()})
        expectEach(plane, [&](int i) { return value(i) / 5.0; }, exact);

    // The second weights are twice the first and the third four times, so a plane divided by the
    // wrong array is noticed.
    const auto w1 = exactArray(n, 0.75f, 0.5f), w2 = exactArray(n, 1.5f, 1.0f), w3 = exactArray(n, 3.0f, 2.0f);
    a = exactArray(n, -6.0f, 1.25f);
    divideArray(a.get(), w1.get(), n);
    expectEach(a.get(), [&](int i) { return value(i) / weight(i); }, exact);

    a = exactArray(n, -6.0f, 1.25f);
    b = exactArray(n, -6.0f, 1.25f);
    c = exactArray(n, -6.0f, 1.25f);
    dividePlanes3(a.get(), b.get(), c.get(), w1.get(), w2.get(), w3.get(), n);
    expectEach(a.get(), [&](int i) { return value(i) / weight(i); }, exact);
    expectEach(b.get(), [&](int i) { return value(i) / (2 * weight(i)); }, exact);
    expectEach(c.get(), [&](int i) { return value(i) / (4 * weight(i)); }, exact);

    // 2^-11, about 0.0005: the estimating kernels are held to this wider relative error instead of
    // 1e-6.
    const double estimate = std::ldexp(1.0, -11);
    a = exactArray(n, -6.0f, 1.25f);
    b = exactArray(n, -6.0f, 1.25f);
    c = exactArray(n, -6.0f, 1.25f);
    // One weight array serves all three planes, so they must come out alike.
    divideByWeightsEstimate3(a.get(), b.get(), c.get(), w1.get(), n);
    for (const float *plane : {a.get(), b.get(), c.get()})
        expectEach(plane, [&](int i) { return value(i) / weight(i); }, estimate);

    auto d = exactArray(n, -6.0f, 1.25f);
    a = exactArray(n, -6.0f, 1.25f);
    b = exactArray(n, -6.0f, 1.25f);
    c = exactArray(n, -6.0f, 1.25f);
    // Takes the second weight array, hence the factor 2 in the expected values.
    divideByWeightsEstimate4(a.get(), b.get(), c.get(), d.get(), w2.get(), n);
    for (const float *plane : {a.get(), b.get(), c.get(), d.get()})
        expectEach(plane, [&](int i) { return value(i) / (2 * weight(i)); }, estimate);
}

// The kernels are plain functions, so no application object is created.
QTEST_APPLESS_MAIN(ImagingKernelsTest)
#include "tst_imagingkernels.moc"
