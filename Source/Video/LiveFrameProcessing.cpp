#include "Video/LiveFrameProcessing.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// value / divisor (divisor > 0) rounded to the nearest integer, halves to even.
int roundedQuotient(int value, int divisor)
{
    int quotient = value / divisor;
    int rest = value % divisor;
    if (rest < 0) {
        rest += divisor;
        --quotient;
    }
    if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

using LiveFrameProcessing::ValueMap;

// Bytes through the table: the settings no vector form reproduces, and the tails of rows.
void lookUp(const uchar *source, uchar *target, size_t bytes, const uchar *values)
{
    size_t i = 0;
    for (; i + 4 <= bytes; i += 4) {
        target[i] = values[source[i]];
        target[i + 1] = values[source[i + 1]];
        target[i + 2] = values[source[i + 2]];
        target[i + 3] = values[source[i + 3]];
    }
    for (; i < bytes; ++i)
        target[i] = values[source[i]];
}

// width pixels in reverse order, each value through the table.
void mirrorPixels(const uchar *source, uchar *target, int width, const uchar *values)
{
    const uchar *pixel = source + size_t(width - 1) * 3;
    for (int x = 0; x < width; ++x, pixel -= 3, target += 3) {
        target[0] = values[pixel[0]];
        target[1] = values[pixel[1]];
        target[2] = values[pixel[2]];
    }
}

// width pixels in reverse order, without a map. Those between the first and the last move
// as 4-byte words, each word's fourth byte written over by the next pixel; the two ends move
// alone, so no word reaches outside either row.
void mirrorWords(const uchar *source, uchar *target, int width)
{
    std::memcpy(target, source + size_t(width - 1) * 3, 3);
    const uchar *pixel = source + size_t(width - 2) * 3;
    for (int x = 1; x < width - 1; ++x, pixel -= 3)
        std::memcpy(target + size_t(x) * 3, pixel, 4);
    if (width > 1)
        std::memcpy(target + size_t(width - 1) * 3, source, 3);
}

#if CV_SIMD128
// The vector forms of a map, 16 values at a time.
struct Brighter {
    cv::v_uint8x16 amount;
    cv::v_uint8x16 operator()(const cv::v_uint8x16 &v) const { return v + amount; }  // saturating
};

struct Darker {
    cv::v_uint8x16 amount;
    cv::v_uint8x16 operator()(const cv::v_uint8x16 &v) const { return v - amount; }  // saturating
};

// saturate(v * alpha + offset): v_round converts to the nearest integer, halves to even (the
// default rounding mode, which nothing here changes), and the two packs saturate to 0..255.
struct Linear {
    cv::v_float32x4 alpha;
    cv::v_float32x4 offset;
    cv::v_uint8x16 operator()(const cv::v_uint8x16 &v) const
    {
        cv::v_uint16x8 low, high;
        cv::v_expand(v, low, high);
        cv::v_uint32x4 quarters[4];
        cv::v_expand(low, quarters[0], quarters[1]);
        cv::v_expand(high, quarters[2], quarters[3]);
        cv::v_int32x4 results[4];
        for (int i = 0; i < 4; ++i)
            results[i] = cv::v_round(cv::v_cvt_f32(cv::v_reinterpret_as_s32(quarters[i])) * alpha + offset);
        return cv::v_pack_u(cv::v_pack(results[0], results[1]), cv::v_pack(results[2], results[3]));
    }
};

// One row of mapRow with the vector form of a map whose table is values; the table maps the
// bytes after the last whole register.
template <typename Form>
void mapRowWith(const uchar *source, uchar *target, int width, bool mirror, const Form &form, const uchar *values)
{
    if (!mirror) {
        const size_t bytes = size_t(width) * 3;
        constexpr size_t lanes = cv::v_uint8x16::nlanes;
        size_t i = 0;
        for (; i + lanes <= bytes; i += lanes)
            cv::v_store(target + i, form(cv::v_load(source + i)));
        lookUp(source + i, target + i, bytes - i, values);
        return;
    }
    // The pixels are mirrored into a buffer that stays in the first-level cache and mapped
    // from there in order: the vector form wants whole registers of values in place.
    constexpr int chunkPixels = 512;
    uchar chunk[chunkPixels * 3];
    for (int x = 0; x < width; x += chunkPixels) {
        const int pixels = std::min(chunkPixels, width - x);
        mirrorWords(source + size_t(width - x - pixels) * 3, chunk, pixels);
        mapRowWith(chunk, target + size_t(x) * 3, pixels, false, form, values);
    }
}
#endif


// Bilinear remap of 3-byte pixels through fixed-point maps: map1 holds the integer source
// position (x, y) of each target pixel as two 16-bit values, map2 the fraction as
// (fy << 5) | fx in 32nds. The weights of the four neighbours are products of 32nds, so
// sum / 1024 rounded is exactly what cv::remap computes with its 15-bit weights; a
// neighbour outside the source counts as black.
struct FixedPointRemap {
    const uchar *source;
    size_t step;
    int width;
    int height;

    void pixel(int sx, int sy, int fraction, uchar *target) const
    {
        if (sx >= width || sx + 1 < 0 || sy >= height || sy + 1 < 0) {
            target[0] = target[1] = target[2] = 0;
            return;
        }
        const int fx = fraction & 31;
        const int fy = (fraction >> 5) & 31;
        const int weights[4] = {(32 - fx) * (32 - fy), fx * (32 - fy), (32 - fx) * fy, fx * fy};
        const bool left = sx >= 0, right = sx + 1 < width, top = sy >= 0, bottom = sy + 1 < height;
        const uchar *row = source + ptrdiff_t(sy) * ptrdiff_t(step) + ptrdiff_t(sx) * 3;
        for (int c = 0; c < 3; ++c) {
            const int v00 = left && top ? row[c] : 0;
            const int v01 = right && top ? row[3 + c] : 0;
            const int v10 = left && bottom ? row[ptrdiff_t(step) + c] : 0;
            const int v11 = right && bottom ? row[ptrdiff_t(step) + 3 + c] : 0;
            target[c] = uchar((v00 * weights[0] + v01 * weights[1] + v10 * weights[2] + v11 * weights[3] + 512) >> 10);
        }
    }

    void row(const short *positions, const ushort *fractions, uchar *target, int from, int to) const
    {
        for (int x = from; x < to; ++x)
            pixel(positions[2 * x], positions[2 * x + 1], fractions[x], target + size_t(x) * 3);
    }
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VERIDAN_AVX2_KERNELS 1

#define VERIDAN_AVX2 __attribute__((target("avx2")))

VERIDAN_AVX2 inline __m256i loadPixelPairs(const uchar *base, const int *offsets)
{
    // Four 8-byte loads, each a pixel and its right neighbour. Plain loads: with the rows of
    // a lens map crossing the source rows, AVX2 gathers ran at half this speed.
    long long a, b, c, d;
    std::memcpy(&a, base + offsets[0], 8);
    std::memcpy(&b, base + offsets[1], 8);
    std::memcpy(&c, base + offsets[2], 8);
    std::memcpy(&d, base + offsets[3], 8);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set_epi64x(b, a)), _mm_set_epi64x(d, c), 1);
}

// Upper and lower row sums of two pixels (the unpack's low or high words of each half) mixed
// vertically by weights and rounded to 8 bits, as 32-bit values.
template <bool high>
VERIDAN_AVX2 inline __m256i mixVertically(const __m256i &upper, const __m256i &lower, const __m256i &weights)
{
    const __m256i pairs = high ? _mm256_unpackhi_epi16(upper, lower) : _mm256_unpacklo_epi16(upper, lower);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairs, weights), _mm256_set1_epi32(512)), 10);
}

// One row of FixedPointRemap, eight pixels at a time where all four neighbours of all eight
// lie inside the source and their 8-byte loads end inside their rows (x up to width - 3).
VERIDAN_AVX2 void remapRowAvx2(const FixedPointRemap &remap, const short *positions, const ushort *fractions,
                               uchar *target, int width)
{
    const __m256i stepAndThree = _mm256_set1_epi32(int((unsigned(remap.step) << 16) | 3u));
    const __m256i minusOne = _mm256_set1_epi16(-1);
    const __m256i limit = _mm256_set1_epi32(int((unsigned(remap.height - 1) << 16) | unsigned(remap.width - 2)));
    // [c0 c1 c2 d0 d1 d2 - -] to [c0 d0 c1 d1 c2 d2 0 0] in each 8 bytes: pixel and neighbour side by side.
    const __m256i interleave = _mm256_setr_epi8(0, 3, 1, 4, 2, 5, -1, -1, 8, 11, 9, 12, 10, 13, -1, -1,
                                                0, 3, 1, 4, 2, 5, -1, -1, 8, 11, 9, 12, 10, 13, -1, -1);
    // Four 4-byte pixels to four 3-byte pixels in each half.
    const __m256i squeeze = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                             0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i in32nds = _mm256_set1_epi32(31);
    const __m256i whole = _mm256_set1_epi32(32);
    const __m256i order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    const uchar *top = remap.source;
    const uchar *bottom = remap.source + remap.step;
    alignas(32) int offsets[8];
    // An address only, never read: a prefetch past the last row does nothing.
    const uintptr_t nextRows = reinterpret_cast<uintptr_t>(remap.source) + 2 * uintptr_t(remap.step);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i position = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(positions + 2 * x));
        const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi16(position, minusOne),
                                                _mm256_cmpgt_epi16(limit, position));
        if (_mm256_movemask_epi8(inside) != -1) {
            remap.row(positions, fractions, target, x, x + 8);
            continue;
        }
        // y * step + x * 3 in one multiply-add of the 16-bit pairs.
        _mm256_store_si256(reinterpret_cast<__m256i *>(offsets), _mm256_madd_epi16(position, stepAndThree));
        // The next target row reads the source row below this one's lower row. Where a lens
        // bends the rows across the source, the hardware does not see those lines coming and
        // each was a wait on memory: at 4K the remap took 1.7 times as long per pixel as with
        // straight rows. Asked for a row ahead, they are in the cache when that row comes.
        _mm_prefetch(reinterpret_cast<const char *>(nextRows + uintptr_t(unsigned(offsets[0]))), _MM_HINT_T1);
        const __m256i top03 = loadPixelPairs(top, offsets);
        const __m256i top47 = loadPixelPairs(top, offsets + 4);
        const __m256i bottom03 = loadPixelPairs(bottom, offsets);
        const __m256i bottom47 = loadPixelPairs(bottom, offsets + 4);

        const __m256i fraction =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(fractions + x)));
        const __m256i fx = _mm256_and_si256(fraction, in32nds);
        const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(fraction, 5), in32nds);
        // Per pixel: the byte pair (32 - fx, fx), and the 16-bit pair (32 - fy, fy).
        const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(whole, fx), _mm256_slli_epi32(fx, 8));
        const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(whole, fy), _mm256_slli_epi32(fy, 16));
        const __m256i wx03 = _mm256_cvtepu32_epi64(_mm256_castsi256_si128(wx));
        const __m256i wx47 = _mm256_cvtepu32_epi64(_mm256_extracti128_si256(wx, 1));
        const __m256i wxSpread03 = _mm256_shufflelo_epi16(_mm256_shufflehi_epi16(wx03, 0), 0);
        const __m256i wxSpread47 = _mm256_shufflelo_epi16(_mm256_shufflehi_epi16(wx47, 0), 0);
        // Rows mixed horizontally: 16-bit sums (at most 255 x 32), four a pixel (the last 0).
        const __m256i upper03 = _mm256_maddubs_epi16(_mm256_shuffle_epi8(top03, interleave), wxSpread03);
        const __m256i upper47 = _mm256_maddubs_epi16(_mm256_shuffle_epi8(top47, interleave), wxSpread47);
        const __m256i lower03 = _mm256_maddubs_epi16(_mm256_shuffle_epi8(bottom03, interleave), wxSpread03);
        const __m256i lower47 = _mm256_maddubs_epi16(_mm256_shuffle_epi8(bottom47, interleave), wxSpread47);
        // The unpacks pair upper and lower of pixels 0 and 2 (low) and 1 and 3 (high) per half;
        // the vertical weights follow the same order.
        const __m256i wy03 = _mm256_cvtepu32_epi64(_mm256_castsi256_si128(wy));
        const __m256i wy47 = _mm256_cvtepu32_epi64(_mm256_extracti128_si256(wy, 1));
        const __m256i wyEven03 = _mm256_shuffle_epi32(_mm256_permute4x64_epi64(wy03, 0 | (2 << 4)), 0);
        const __m256i wyOdd03 = _mm256_shuffle_epi32(_mm256_permute4x64_epi64(wy03, 1 | (3 << 4)), 0);
        const __m256i wyEven47 = _mm256_shuffle_epi32(_mm256_permute4x64_epi64(wy47, 0 | (2 << 4)), 0);
        const __m256i wyOdd47 = _mm256_shuffle_epi32(_mm256_permute4x64_epi64(wy47, 1 | (3 << 4)), 0);
        const __m256i pixels0213 = _mm256_packs_epi32(mixVertically<false>(upper03, lower03, wyEven03),
                                                      mixVertically<true>(upper03, lower03, wyOdd03));
        const __m256i pixels4657 = _mm256_packs_epi32(mixVertically<false>(upper47, lower47, wyEven47),
                                                      mixVertically<true>(upper47, lower47, wyOdd47));
        // Bytes of pixels 0 1 4 5 | 2 3 6 7 as 4-byte words, put in order, then 3 bytes each.
        const __m256i bytes = _mm256_shuffle_epi8(
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(pixels0213, pixels4657), order), squeeze);
        uchar *out = target + size_t(x) * 3;
        const __m128i second = _mm256_extracti128_si256(bytes, 1);
        // 16 bytes of which the last 4 are written over by the next 12: nothing past the 24.
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm256_castsi256_si128(bytes));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 12), second);
        const int last = _mm_extract_epi32(second, 2);
        std::memcpy(out + 20, &last, 4);
    }
    remap.row(positions, fractions, target, x, width);
}

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// Pixels in reverse order, five at a time through one byte shuffle; the load starts a byte
// before the five and the store writes a byte past them (written over by the next five), so
// both stay inside their rows while x + 6 <= width.
VERIDAN_AVX2 void mirrorRowAvx2(const uchar *source, uchar *target, int width)
{
    const __m128i reverse = _mm_setr_epi8(13, 14, 15, 10, 11, 12, 7, 8, 9, 4, 5, 6, 1, 2, 3, 0);
    int x = 0;
    for (; x + 6 <= width; x += 5) {
        const __m128i pixels =
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + size_t(width - 5 - x) * 3 - 1));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(target + size_t(x) * 3), _mm_shuffle_epi8(pixels, reverse));
    }
    for (; x < width; ++x)
        std::memcpy(target + size_t(x) * 3, source + size_t(width - 1 - x) * 3, 3);
}

// bytes values through the vector form of map, 32 at a time, the rest through its table. The
// operations are those of the 16-value forms (a float multiply, then an add, rounded to even),
// so both give the same bytes; valueMap proves them against the table either way.
VERIDAN_AVX2 void mapBytesAvx2(const uchar *source, uchar *target, size_t bytes, const ValueMap &map)
{
    size_t i = 0;
    if (map.form == ValueMap::Form::Add) {
        const int offset = std::clamp(map.offset, -255, 255);
        const __m256i amount = _mm256_set1_epi8(char(uchar(std::abs(offset))));
        for (; i + 32 <= bytes; i += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(source + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(target + i),
                                offset >= 0 ? _mm256_adds_epu8(v, amount) : _mm256_subs_epu8(v, amount));
        }
    } else if (map.form == ValueMap::Form::Linear) {
        const __m256 alpha = _mm256_set1_ps(map.alpha);
        const __m256 offset = _mm256_set1_ps(float(map.offset));
        const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
        for (; i + 32 <= bytes; i += 32) {
            __m256i results[4];
            for (int k = 0; k < 4; ++k) {
                const __m256i v = _mm256_cvtepu8_epi32(
                    _mm_loadl_epi64(reinterpret_cast<const __m128i *>(source + i + size_t(k) * 8)));
                results[k] = _mm256_cvtps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v), alpha), offset));
            }
            // The packs work per half: words come out as 0 1 2 3 of halves interleaved.
            const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(results[0], results[1]),
                                                       _mm256_packs_epi32(results[2], results[3]));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(target + i),
                                _mm256_permutevar8x32_epi32(packed, order));
        }
    }
    lookUp(source + i, target + i, bytes - i, map.table.data());
}

#define VERIDAN_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))

bool hasAvx512Vbmi()
{
    static const bool vbmi = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                             && __builtin_cpu_supports("avx512vbmi");
    return vbmi;
}

// The 256-entry table in four registers; a value's low seven bits pick from two of them in
// one shuffle, its top bit picks the shuffle.
struct ShuffledTable {
    __m512i lowest, low, high, highest;
};

VERIDAN_AVX512 ShuffledTable shuffledTable(const uchar *values)
{
    return {_mm512_loadu_si512(values), _mm512_loadu_si512(values + 64), _mm512_loadu_si512(values + 128),
            _mm512_loadu_si512(values + 192)};
}

VERIDAN_AVX512 inline __m512i lookUp64(const ShuffledTable &table, __m512i v)
{
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), _mm512_permutex2var_epi8(table.lowest, v, table.low),
                                  _mm512_permutex2var_epi8(table.high, v, table.highest));
}

// bytes values through the table, 64 at a time. Any table, so every setting takes it; the
// last bytes go through masked loads and stores that touch nothing past them.
VERIDAN_AVX512 void lookUpAvx512(const uchar *source, uchar *target, size_t bytes, const ShuffledTable &table)
{
    size_t i = 0;
    for (; i + 64 <= bytes; i += 64)
        _mm512_storeu_si512(target + i, lookUp64(table, _mm512_loadu_si512(source + i)));
    if (i < bytes) {
        const __mmask64 rest = _cvtu64_mask64((~0ull) >> (64 - (bytes - i)));
        _mm512_mask_storeu_epi8(target + i, rest, lookUp64(table, _mm512_maskz_loadu_epi8(rest, source + i)));
    }
}

// The byte order of n pixels (n at most 21) in reverse: byte j of the result is channel j % 3
// of pixel n - 1 - j / 3.
VERIDAN_AVX512 __m512i reversedPixels(int n)
{
    alignas(64) uchar order[64] = {};
    for (int j = 0; j < n * 3; ++j)
        order[j] = uchar((n - 1 - j / 3) * 3 + j % 3);
    return _mm512_load_si512(order);
}

// mapRow through the table with AVX-512. Mirrored: 21 pixels (63 bytes) at a time are read,
// put in reverse order by one byte shuffle, mapped and written.
VERIDAN_AVX512 void mapRowAvx512(const uchar *source, uchar *target, int width, const ValueMap &map, bool mirror)
{
    const ShuffledTable table = shuffledTable(map.table.data());
    if (!mirror) {
        lookUpAvx512(source, target, size_t(width) * 3, table);
        return;
    }
    constexpr int block = 21;
    // Blocks with more pixels after them read from a byte before theirs and write a whole
    // register, its last byte the next block's first, which that block writes over.
    alignas(64) uchar shifted[64] = {};
    for (int j = 0; j < block * 3; ++j)
        shifted[j] = uchar((block - 1 - j / 3) * 3 + j % 3 + 1);
    const __m512i order = _mm512_load_si512(shifted);
    int x = 0;
    for (; x + block < width; x += block) {
        const __m512i pixels = _mm512_loadu_si512(source + size_t(width - block - x) * 3 - 1);
        _mm512_storeu_si512(target + size_t(x) * 3, lookUp64(table, _mm512_permutex2var_epi8(pixels, order, pixels)));
    }
    // The last block, whole or not, through masks.
    const int pixels = width - x;
    const __mmask64 bytes = _cvtu64_mask64((~0ull) >> (64 - pixels * 3));
    const __m512i reversed = _mm512_maskz_permutexvar_epi8(~__mmask64(0), reversedPixels(pixels),
                                                           _mm512_maskz_loadu_epi8(bytes, source));
    _mm512_mask_storeu_epi8(target + size_t(x) * 3, bytes, lookUp64(table, reversed));
}

// mapRow with AVX2, for maps with a vector form (false: the caller maps the row).
VERIDAN_AVX2 bool mapRowAvx2(const uchar *source, uchar *target, int width, const ValueMap &map, bool mirror)
{
    if (map.form == ValueMap::Form::Table)
        return false;
    if (!mirror) {
        mapBytesAvx2(source, target, size_t(width) * 3, map);
        return true;
    }
    // Mirrored into a buffer that stays in the first-level cache, then mapped from there.
    constexpr int chunkPixels = 512;
    uchar chunk[chunkPixels * 3];
    for (int x = 0; x < width; x += chunkPixels) {
        const int pixels = std::min(chunkPixels, width - x);
        mirrorRowAvx2(source + size_t(width - x - pixels) * 3, chunk, pixels);
        mapBytesAvx2(chunk, target + size_t(x) * 3, size_t(pixels) * 3, map);
    }
    return true;
}

// Five pixels at a time through one byte shuffle; the store's last byte is the next pixel's
// first, unswapped, and written over by the next five (or the tail), so loads and stores
// stay inside their rows while x + 6 <= width. The pixels done.
VERIDAN_AVX2 int swapRedBlueAvx2(const uchar *source, uchar *target, int width)
{
    const __m128i swap = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    int x = 0;
    for (; x + 6 <= width; x += 5) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + size_t(x) * 3));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(target + size_t(x) * 3), _mm_shuffle_epi8(pixels, swap));
    }
    return x;
}
#endif

} // namespace

namespace LiveFrameProcessing {

double contrastAlpha(int contrast)
{
    if (contrast <= 100)
        return contrast / 100.0;
    return (contrast + 30) / 130.0;
}

bool isIdentity(int contrast, int offset)
{
    return contrast == 100 && offset == 0;
}

ValueTable contrastTable(int contrast, int offset)
{
    // alpha is the fraction numerator / denominator; rounding it exactly (half to even) keeps
    // ties such as 250 x 0.15 - 37 = 0.5 from going either way with floating-point error.
    const int numerator = contrast <= 100 ? contrast : contrast + 30;
    const int denominator = contrast <= 100 ? 100 : 130;
    ValueTable table;
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = cv::saturate_cast<uchar>(
            roundedQuotient(v * numerator + offset * denominator, denominator));
    return table;
}

void swapRedBlueRow(const uchar *source, uchar *target, int width)
{
    int x = 0;
#ifdef VERIDAN_AVX2_KERNELS
    if (hasAvx2())
        x = swapRedBlueAvx2(source, target, width);
#endif
    for (; x < width; ++x) {
        const uchar *from = source + size_t(x) * 3;
        uchar *to = target + size_t(x) * 3;
        const uchar first = from[0];
        to[0] = from[2];
        to[1] = from[1];
        to[2] = first;
    }
}

void mapRowByForm(const uchar *source, uchar *target, int width, const ValueMap *map, bool mirror)
{
#ifdef VERIDAN_AVX2_KERNELS
    if (hasAvx2() && (map ? mapRowAvx2(source, target, width, *map, mirror) : mirror)) {
        if (!map)
            mirrorRowAvx2(source, target, width);
        return;
    }
#endif
    if (!map) {
        if (mirror)
            mirrorWords(source, target, width);
        else if (source != target)
            std::memcpy(target, source, size_t(width) * 3);
        return;
    }
    const uchar *values = map->table.data();
#if CV_SIMD128
    switch (map->form) {
    case ValueMap::Form::Add: {
        const int offset = std::clamp(map->offset, -255, 255);  // beyond, every value saturates alike
        const cv::v_uint8x16 amount = cv::v_setall_u8(uchar(std::abs(offset)));
        if (offset >= 0)
            mapRowWith(source, target, width, mirror, Brighter{amount}, values);
        else
            mapRowWith(source, target, width, mirror, Darker{amount}, values);
        return;
    }
    case ValueMap::Form::Linear:
        mapRowWith(source, target, width, mirror,
                   Linear{cv::v_setall_f32(map->alpha), cv::v_setall_f32(float(map->offset))}, values);
        return;
    case ValueMap::Form::Table:
        break;
    }
#endif
    if (mirror)
        mirrorPixels(source, target, width, values);
    else
        lookUp(source, target, size_t(width) * 3, values);
}

// One row of 3-byte pixels; source and target are the same row only without the mirror.
void mapRow(const uchar *source, uchar *target, int width, const ValueMap *map, bool mirror)
{
    if (width <= 0)
        return;
#ifdef VERIDAN_AVX2_KERNELS
    // The table itself, 64 values a shuffle, wherever the processor has byte shuffles.
    if (map && hasAvx512Vbmi()) {
        mapRowAvx512(source, target, width, *map, mirror);
        return;
    }
#endif
    mapRowByForm(source, target, width, map, mirror);
}

ValueMap valueMap(int contrast, int offset)
{
    ValueMap map;
    map.table = contrastTable(contrast, offset);
    map.offset = offset;
#if CV_SIMD128
    // The vector code does the same operations on every byte whatever its place in the row
    // (lane-wise float multiply and add, round to nearest even, saturating packs), so it maps a
    // value the same in any row. Two rows holding all 256 values, one through each row path,
    // that come out as the table therefore prove the form for this setting. Where they do not
    // (a tie such as 5 x 0.1 = 0.5 that the float alpha puts above or below the half), the
    // rows keep the lookup.
    map.form = contrast == 100 ? ValueMap::Form::Add : ValueMap::Form::Linear;
    map.alpha = float(contrastAlpha(contrast));
    std::array<uchar, 256 * 3> row;
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = uchar(i);
    std::array<uchar, 256 * 3> mapped;
    std::array<uchar, 256 * 3> mirrored;
    mapRowByForm(row.data(), mapped.data(), 256, &map, false);
    mapRowByForm(row.data(), mirrored.data(), 256, &map, true);
    for (size_t i = 0; i < row.size(); ++i) {
        const size_t mirroredFrom = (255 - i / 3) * 3 + i % 3;
        if (mapped[i] != map.table[row[i]] || mirrored[i] != map.table[row[mirroredFrom]]) {
            map.form = ValueMap::Form::Table;
            break;
        }
    }
#endif
    return map;
}

void applyContrastBrightness(cv::Mat &frame, int contrast, int offset)
{
    if (isIdentity(contrast, offset))
        return;
    const ValueMap map = valueMap(contrast, offset);
    mapAndMirror(frame, frame, &map, false);
}

void mapAndMirror(const cv::Mat &source, cv::Mat &target, const ValueMap *map, bool mirror)
{
    CV_Assert(source.type() == CV_8UC3 && target.type() == CV_8UC3 && source.size() == target.size());
    CV_Assert(!mirror || source.data != target.data);
    const int width = source.cols;
    constexpr int rowsPerBlock = 32;
    const int blocks = (source.rows + rowsPerBlock - 1) / rowsPerBlock;
    cv::parallel_for_(cv::Range(0, blocks), [&](const cv::Range &range) {
        const int end = std::min(source.rows, range.end * rowsPerBlock);
        for (int y = range.start * rowsPerBlock; y < end; ++y)
            mapRow(source.ptr<uchar>(y), target.ptr<uchar>(y), width, map, mirror);
    });
}

void mirrorHorizontally(cv::Mat &frame)
{
    cv::flip(frame, frame, 1);
}

void undistort(const cv::Mat &source, cv::Mat &target, const UndistortMaps &maps)
{
#ifdef VERIDAN_AVX2_KERNELS
    // Our own row kernel where it applies: OpenCV's remap took twice as long on these maps.
    // Positions, their limits and the row step are 16-bit lanes, hence the size limits.
    const bool own = hasAvx2() && source.type() == CV_8UC3 && maps.map1.type() == CV_16SC2
                     && maps.map2.type() == CV_16UC1 && maps.map2.size() == maps.map1.size()
                     && source.cols >= 3 && source.rows >= 2 && source.rows < 0x8000 && source.step[0] < 0x8000
                     && source.data != target.data;
    if (own) {
        target.create(maps.map1.size(), CV_8UC3);
        const FixedPointRemap remap{source.data, source.step[0], source.cols, source.rows};
        const int width = target.cols;
        constexpr int rowsPerBlock = 16;
        const int blocks = (target.rows + rowsPerBlock - 1) / rowsPerBlock;
        cv::parallel_for_(cv::Range(0, blocks), [&](const cv::Range &range) {
            const int end = std::min(target.rows, range.end * rowsPerBlock);
            for (int y = range.start * rowsPerBlock; y < end; ++y)
                remapRowAvx2(remap, maps.map1.ptr<short>(y), maps.map2.ptr<ushort>(y), target.ptr<uchar>(y), width);
        });
        return;
    }
#endif
    cv::remap(source, target, maps.map1, maps.map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
              cv::Scalar::all(0));
}

void adjustFrame(const cv::Mat &source, cv::Mat &target, int contrast, int offset, bool mirror)
{
    const bool adjust = !isIdentity(contrast, offset);
    const ValueMap map = adjust ? valueMap(contrast, offset) : ValueMap();
    mapAndMirror(source, target, adjust ? &map : nullptr, mirror);
}

void processCaptureLayerFrame(const cv::Mat &source, cv::Mat &work, cv::Mat &output,
                              int contrast, int offset, bool mirror, const UndistortMaps *maps)
{
    adjustFrame(source, maps ? work : output, contrast, offset, mirror);
    if (maps)
        undistort(work, output, *maps);
}

} // namespace LiveFrameProcessing
