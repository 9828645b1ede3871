#include "Video/LibraryCameras/DEZContrast.h"

#include <algorithm>
#include <cstring>

namespace {

// Any factor beyond this already saturates every byte but 127; the clamp keeps the product
// inside 32 bits.
constexpr int factorLimit = 1000000;

// Not under ThreadSanitizer: the clones' resolver runs during relocation, before the
// sanitizer's runtime is up, and crashes the program at start.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VERIDAN_BYTE_CLONES __attribute__((target_clones("default", "arch=x86-64-v2", "arch=x86-64-v3")))
#else
#define VERIDAN_BYTE_CLONES
#endif

VERIDAN_BYTE_CLONES
void stretchBytes(const uint8_t *__restrict in, uint8_t *__restrict out, size_t count, int factor)
{
    for (size_t i = 0; i < count; ++i) {
        const int value = factor * (int(in[i]) - 127) / 100 + 127;
        out[i] = uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
    }
}

} // namespace

void DEZContrast::stretch(const uint8_t *in, uint8_t *out, size_t count, int factor)
{
    const int bounded = std::clamp(factor, -factorLimit, factorLimit);
    if (bounded == 100) {
        // The factor every camera starts with leaves each byte as it is.
        if (in != out)
            std::memcpy(out, in, count);
        return;
    }
    if (in == out) {
        // In place: the restrict-qualified loop must not see the same bytes twice.
        constexpr size_t chunk = 4096;
        uint8_t copy[chunk];
        for (size_t done = 0; done < count; done += chunk) {
            const size_t n = std::min(chunk, count - done);
            std::memcpy(copy, in + done, n);
            stretchBytes(copy, out + done, n, bounded);
        }
        return;
    }
    stretchBytes(in, out, count, bounded);
}

bool DEZContrast::transform(const CameraLib::FrameData &source, CameraLib::FrameData &destination)
{
    if (!destination.data)
        return false;
    beginParamTransfer();
    const bool on = enabled;
    const int percent = factor;
    endParamTransfer();

    const size_t count = std::min(source.type.bufferSize(), destination.type.bufferSize());
    if (!source.data || count == 0)
        return true;
    if (on)
        stretch(source.data, destination.data, count, percent);
    else if (source.data != destination.data)
        std::memcpy(destination.data, source.data, count);
    return true;
}
