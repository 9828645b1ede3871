// The denoise kernels against plain scalar references doing the same filtering: for the
// 16 x 16 WHT a natural-order fast butterfly transform, for the DCTs the separable matrix
// product. Each benchmark runs the kernel and its reference over the same batch of blocks
// in the same loop; "speedup" is reference time / kernel time, "kernel_ns" and
// "reference_ns" the time per block. The live denoiser filters about 26,000 16 x 16
// blocks per 1080p frame. This file is built without auto-vectorisation, so the
// references stay scalar; the kernels live in the library.
#include "Imaging/Denoising/BlockTransformKernels.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int blocksPerBatch = 512;

std::vector<float> randomBlocks(int n)
{
    std::mt19937 generator(42);
    std::normal_distribution<float> noise(0.0f, 20.0f);
    std::vector<float> blocks(size_t(blocksPerBatch * n * n));
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = 128.0f + 40.0f * std::sin(float(i % size_t(n)) * 0.3f) + noise(generator);
    return blocks;
}

inline float hardThreshold(float c, float threshold)
{
    // Branch-free, as the noise puts many coefficients near the threshold.
    return c * float(threshold < std::abs(c));
}

// Natural-order WHT of 16 values spaced by Stride.
template <int Stride>
void scalarWht(float *x)
{
    constexpr int n = 16;
    for (int span = 1; span < n; span *= 2)
        for (int i = 0; i < n; i += 2 * span)
            for (int k = i; k < i + span; ++k) {
                const float a = x[k * Stride];
                const float b = x[(k + span) * Stride];
                x[k * Stride] = a + b;
                x[(k + span) * Stride] = a - b;
            }
}

void scalarWhtDenoise16x16(float *block, float threshold)
{
    for (int r = 0; r < 16; ++r)
        scalarWht<1>(block + 16 * r);
    for (int c = 0; c < 16; ++c)
        scalarWht<16>(block + c);
    const float dc = block[0] * 0.0625f;
    for (int i = 0; i < 256; ++i)
        block[i] = hardThreshold(block[i] * 0.0625f, threshold);
    block[0] = dc;
    for (int r = 0; r < 16; ++r)
        scalarWht<1>(block + 16 * r);
    for (int c = 0; c < 16; ++c)
        scalarWht<16>(block + c);
    for (int i = 0; i < 256; ++i)
        block[i] *= 0.0625f;
}

template <int N>
struct DctTable
{
    float c[N][N];
    DctTable()
    {
        for (int k = 0; k < N; ++k)
            for (int n = 0; n < N; ++n)
                c[k][n] = float((k == 0 ? std::sqrt(1.0 / N) : std::sqrt(2.0 / N))
                                * std::cos((2 * n + 1) * k * M_PI / (2.0 * N)));
    }
};

// out = C x (inverse: C^T x) along columns of an N x N block.
template <int N>
void scalarDctColumns(const DctTable<N> &table, const float *in, float *out, bool inverse)
{
    for (int c = 0; c < N; ++c)
        for (int k = 0; k < N; ++k) {
            float sum = 0.0f;
            for (int n = 0; n < N; ++n)
                sum += (inverse ? table.c[n][k] : table.c[k][n]) * in[n * N + c];
            out[k * N + c] = sum;
        }
}

template <int N>
void scalarTranspose(float *block)
{
    for (int i = 0; i < N; ++i)
        for (int j = i + 1; j < N; ++j)
            std::swap(block[i * N + j], block[j * N + i]);
}

template <int N>
void scalarDctDenoise(float *block, float threshold)
{
    static const DctTable<N> table;
    float scratch[N * N];
    scalarDctColumns<N>(table, block, scratch, false);
    scalarTranspose<N>(scratch);
    scalarDctColumns<N>(table, scratch, block, false);
    const float dc = block[0];
    for (int i = 0; i < N * N; ++i)
        block[i] = hardThreshold(block[i], threshold);
    block[0] = dc;
    scalarDctColumns<N>(table, block, scratch, true);
    scalarTranspose<N>(scratch);
    scalarDctColumns<N>(table, scratch, block, true);
}

template <int N, typename Kernel, typename Reference>
void runPair(benchmark::State &state, Kernel kernel, Reference reference)
{
    const std::vector<float> source = randomBlocks(N);
    std::vector<float> work = source;
    constexpr float threshold = 54.0f; // 2.7 sigma of the noise
    double kernelSeconds = 0.0, referenceSeconds = 0.0;
    for (auto _ : state) {
        work = source;
        auto start = Clock::now();
        for (int b = 0; b < blocksPerBatch; ++b)
            kernel(work.data() + b * N * N, threshold);
        benchmark::DoNotOptimize(work.data());
        kernelSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        work = source;
        start = Clock::now();
        for (int b = 0; b < blocksPerBatch; ++b)
            reference(work.data() + b * N * N, threshold);
        benchmark::DoNotOptimize(work.data());
        referenceSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double blocks = double(state.iterations()) * blocksPerBatch;
    state.counters["kernel_ns"] = 1e9 * kernelSeconds / blocks;
    state.counters["reference_ns"] = 1e9 * referenceSeconds / blocks;
    state.counters["speedup"] = referenceSeconds / kernelSeconds;
}

void whtDenoise16x16(benchmark::State &state)
{
    runPair<16>(state, BlockTransformKernels::whtDenoise16x16, scalarWhtDenoise16x16);
}

void dctDenoise8x8(benchmark::State &state)
{
    runPair<8>(state, BlockTransformKernels::dctDenoise8x8, scalarDctDenoise<8>);
}

void dctDenoise16x16(benchmark::State &state)
{
    runPair<16>(state, [](float *block, float t) { BlockTransformKernels::dctDenoise16x16(block, block, t); },
                scalarDctDenoise<16>);
}

} // namespace

BENCHMARK(whtDenoise16x16);
BENCHMARK(dctDenoise8x8);
BENCHMARK(dctDenoise16x16);
BENCHMARK_MAIN();
