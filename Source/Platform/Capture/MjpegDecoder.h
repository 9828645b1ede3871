#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Decodes MJPEG frames with libjpeg-turbo straight into a bottom-up BGR frame (the
// last picture row first). A damaged frame makes decode() return false; it never ends
// the process. One decoder per thread.
class MjpegDecoder
{
public:
    MjpegDecoder();
    ~MjpegDecoder();
    MjpegDecoder(const MjpegDecoder &) = delete;
    MjpegDecoder &operator=(const MjpegDecoder &) = delete;

    // False when the data is no decodable JPEG picture of exactly width x height.
    bool decodeBottomUpBgr(const uint8_t *data, size_t size, uint8_t *destination, int width, int height);

private:
    struct State;
    std::unique_ptr<State> state;
};
