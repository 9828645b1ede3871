/*
 * Decodes one JPEG frame at a time with a libjpeg object that is created once and reused. Fatal
 * library errors jump back by longjmp into decodeBottomUpBgr(), which resets the object, so the
 * next frame can be decoded after a bad one. An early end of data is only a warning to the
 * library; a callback turns it into a flag that also fails the frame.
 */
#include "Platform/Capture/MjpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// The library's own struct must stay the first member, because the callbacks cast a pointer to it
// back to the whole ErrorManager.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf failure;
    bool truncated = false;
};

// Replaces the library's default handler, which exits the process. It must not return, and the
// jump target must belong to a decodeBottomUpBgr() call still running.
[[noreturn]] void leaveOnError(j_common_ptr info)
{
    ErrorManager *errors = reinterpret_cast<ErrorManager *>(info->err);
    std::longjmp(errors->failure, 1);
}

// Warnings about stray bytes are common on webcams and harmless; a frame that ends
// early, though, would show grey where its lower part should be.
void noteMessage(j_common_ptr info, int level)
{
    ErrorManager *errors = reinterpret_cast<ErrorManager *>(info->err);
    if (level < 0 && errors->base.msg_code == JWRN_JPEG_EOF)
        errors->truncated = true;
}

} // namespace

struct MjpegDecoder::State
{
    jpeg_decompress_struct info;
    ErrorManager errors;
};

MjpegDecoder::MjpegDecoder() : state(new State)
{
    // The error manager has to be in place before jpeg_create_decompress(), which can already
    // report through it.
    state->info.err = jpeg_std_error(&state->errors.base);
    state->errors.base.error_exit = leaveOnError;
    state->errors.base.emit_message = noteMessage;
    jpeg_create_decompress(&state->info);
}

MjpegDecoder::~MjpegDecoder()
{
    jpeg_destroy_decompress(&state->info);
}

namespace {

// The work between jpeg_mem_src and jpeg_finish_decompress; an error leaves it by longjmp.
bool decodeInto(jpeg_decompress_struct *info, const ErrorManager *errors, const uint8_t *data, size_t size, uint8_t *destination,
                int width, int height)
{
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    // The destination holds width x height pixels, so a picture of another size is turned away
    // before a row is written.
    if (info->image_width != JDIMENSION(width) || info->image_height != JDIMENSION(height))
        return false;
    // Set after the header is read, because reading it resets these parameters to defaults, and
    // before decompression starts, which fixes them.
    info->out_color_space = JCS_EXT_BGR;
    // Full-quality decoding: snapshots and measurements are taken from these frames.
    info->dct_method = JDCT_ISLOW;
    info->do_fancy_upsampling = TRUE;
    jpeg_start_decompress(info);
    if (info->output_width != JDIMENSION(width) || info->output_height != JDIMENSION(height)
        || info->output_components != 3)
        return false;
    const size_t rowBytes = size_t(width) * 3;
    JSAMPROW rows[16];
    while (info->output_scanline < info->output_height) {
        const JDIMENSION first = info->output_scanline;
        JDIMENSION count = info->output_height - first;
        if (count > 16)
            count = 16;
        // Points each scanline at its mirrored row, so no flip is needed later: with a height of
        // 480, scanline 0 goes to row 479 and scanline 479 to row 0.
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = destination + size_t(height - 1 - int(first + i)) * rowBytes;
        if (jpeg_read_scanlines(info, rows, count) == 0)
            return false;
        if (errors->truncated)
            return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

bool MjpegDecoder::decodeBottomUpBgr(const uint8_t *data, size_t size, uint8_t *destination, int width, int height)
{
    if (data == nullptr || size < 4 || width <= 0 || height <= 0)
        return false;
    jpeg_decompress_struct *info = &state->info;
    state->errors.truncated = false;
    // A library error resumes here with a nonzero value. The decoding sits in its own function
    // without objects that need destructors, since the jump would skip them.
    if (setjmp(state->errors.failure)) {
        jpeg_abort_decompress(info);
        return false;
    }
    // The flag is tested again because finishing reads on to the end marker and can itself run out
    // of data.
    if (decodeInto(info, &state->errors, data, size, destination, width, height))
        return !state->errors.truncated;
    // A plain false can leave a decompression half done; the abort makes the object ready for the
    // next frame.
    jpeg_abort_decompress(info);
    return false;
}
