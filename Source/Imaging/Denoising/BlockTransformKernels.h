#pragma once

// Small fixed-size block transforms on single-precision floats, written for 4-wide SIMD:
// the orthonormal 2-D DCT-II and Walsh-Hadamard transform (WHT) of 2 x 2 to 16 x 16
// blocks, fused forward-threshold-inverse denoise kernels, transposes and array helpers.
//
// A block is N x N floats stored row by row (stride N), with no alignment required.
// Coefficient (v, u) - vertical frequency v, horizontal frequency u - lies at row v,
// column u ("natural") unless a member says its coefficients come out transposed.
// Hard thresholding keeps a coefficient c only when threshold < |c| (NaN becomes 0);
// "keep DC" members restore coefficient (0, 0) unthresholded. Counts are the coefficients
// other than 0 after thresholding. Source and destination may be the same block unless
// a member says otherwise; a scratch block holds N x N floats and is neither.
namespace BlockTransformKernels {

// ---------------------------------------------------------------- DCT
void dctForward2x2(const float *src, float *dst, float *scratch);
void dctInverse2x2(const float *src, float *dst, float *scratch);
// Two 2 x 2 blocks side by side (2 rows of 4 floats). Only the first block's DC is kept;
// the second block's DC is thresholded like any coefficient. Nothing in the program
// calls it.
void dctDenoise2x2Pair(const float *src, float *dst, float threshold);

void dctForward4x4(const float *src, float *dst);
void dctForward4x4Scratch(const float *src, float *dst, float *scratch);
void dctInverse4x4(const float *src, float *dst);
void dctInverse4x4Scratch(const float *src, float *dst, float *scratch);
// One 4-point pass over the four columns (twice the orthonormal values), thresholded,
// lane 0 of row 0 kept.
void dctColumns4ThresholdKeepDc(const float *src, float *dst, float threshold);
void dctDenoise4x4(float *block, float threshold);
int dctDenoiseCount4x4(float *block, float threshold);

// Four columns of an 8 x 8 block: src and dst point at column 0 or 4, row stride 8.
void dctColumns8(const float *src, float *dst);
void dctColumns8Threshold(const float *src, float *dst, float threshold);
void dctColumns8ThresholdKeepDc(const float *src, float *dst, float threshold);
void idctColumns8(const float *src, float *dst);
// All eight columns, through a second factorisation.
void idctColumns8Alt(const float *src, float *dst);
void dctForward8x8(const float *src, float *dst);
void dctForward8x8Scratch(const float *src, float *dst, float *scratch);
void dctForward8x8Fused(const float *src, float *dst);
// Coefficients transposed, (0, 0) kept.
void dctForwardThreshold8x8Fused(const float *src, float *dst, float threshold);
void dctInverse8x8(const float *src, float *dst);
void dctInverse8x8Scratch(const float *src, float *dst, float *scratch);
void dctInverse8x8Alt(const float *src, float *dst);
void dctDenoise8x8(float *block, float threshold);
int dctDenoiseCount8x8(float *block, float threshold);

void dctColumns16(const float *src, float *dst);
void dctColumns16ThresholdKeepDc(const float *src, float *dst, float threshold);
void idctColumns16(const float *src, float *dst);
void dctForward16x16(const float *src, float *dst);
void dctInverse16x16(const float *src, float *dst);
void dctDenoise16x16(const float *src, float *dst, float threshold);

// Elements that are not 0.0 (-0.0 counts as zero, NaN counts).
int nonZeroCount(const float *array, int n);

// ---------------------------------------------------------------- WHT (in place)
// Unnormalised natural-order WHT of one row of 4, 8 or 16 floats.
void whtRow4(float *vector);
void whtRow8(float *row);
void whtRow16(float *row);
void whtRows16x16(float *block);
// Unnormalised natural-order WHT of n floats, n a power of two and at least 4.
void whtInPlace(float *array, int n);

// Orthonormal, natural orientation, its own inverse.
void whtForward4x4(float *block);
// Orthonormal coefficients, thresholded without DC exemption.
void whtForwardThreshold4x4(float *block, float threshold);
void whtDenoise4x4(float *block, float threshold);
// Natural orientation, twice the orthonormal values.
void whtForward8x8(float *block);
// Orthonormal, natural orientation, thresholded without DC exemption.
void whtForwardThreshold8x8(float *block, float threshold);
// Orthonormal coefficients, transposed, thresholded with (0, 0) kept.
void whtForwardThresholdKeepDc8x8(float *block, float threshold);
// Inverse of whtForwardThresholdKeepDc8x8.
void whtInverse8x8(float *block);
void whtDenoise8x8(float *block, float threshold);
// Orthonormal, natural orientation: applied twice it returns the block.
void whtForward16x16(float *block);
// The live denoiser's filter: orthonormal 16 x 16 WHT, hard threshold with the block mean
// kept, inverse; with nothing removed the block comes back unchanged.
void whtDenoise16x16(float *block, float threshold);

// Constant-geometry stages: a forward stage maps the pair (2k, 2k + 1) to k (sum) and
// k + N/2 (difference), each halved; an inverse stage maps them back, unscaled.
void whtStagedForward4x4(float *block); // H X H / 16
void whtStagedInverse4x4(float *block);
void whtStagedForward8x8(float *block); // H X H / 64
void whtStagedInverse8x8(float *block);
void whtRowStageHalf4x4(float *block);
void whtColumnStageHalf4x4(float *block);
void whtRowStageHalf8x8(float *block);
void whtColumnStageHalf8x8(float *block);
void whtRowStage4x4(float *block);
void whtColumnStage4x4(float *block);
void whtRowStage8x8(float *block);
void whtColumnStage8x8(float *block);

// ---------------------------------------------------------------- transposes
void transpose4x4(float *block);
void transpose8x8(float *block);
void transpose16x16(float *block);
// Source and destination must not overlap.
void transpose4x4To(const float *src, float *dst);
void transpose8x8To(const float *src, float *dst);
void transpose16x16To(const float *src, float *dst);

// ---------------------------------------------------------------- arrays of n floats
// Exactly n floats are read and written.
void scaleArray(float *array, int n, float factor);
// c = value * factor, kept when threshold < |c|, else 0.
void scaleThresholdArray(float *array, int n, float threshold, float factor);
void scaleArrayByInverse(float *array, int divisor, int n);
void scalePlanes3ByInverse(float *first, float *second, float *third, int divisor, int n);
void divideArray(float *array, const float *weights, int n);
void dividePlanes3(float *first, float *second, float *third, const float *firstWeights,
                   const float *secondWeights, const float *thirdWeights, int n);
// Multiply by a reciprocal estimate of the weights (about 12 bits where the processor
// has one, exact division elsewhere).
void divideByWeightsEstimate3(float *first, float *second, float *third, const float *weights, int n);
void divideByWeightsEstimate4(float *first, float *second, float *third, float *fourth,
                              const float *weights, int n);

} // namespace BlockTransformKernels
