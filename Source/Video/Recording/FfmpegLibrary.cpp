/*
 * Opens the four FFmpeg libraries at run time and fills a table of function pointers from them.
 * The first call of get() does the work and its outcome, good or bad, is kept for the rest of the
 * process. Callers get the table only when every function in it was found, so they need to test
 * the table pointer but not the single entries.
 */
#include "Video/Recording/FfmpegLibrary.h"

#include "App/Logger.h"

#include <QLibrary>
#include <QStringList>

namespace {

// Keeps the library handles, the table and the list of what could not be found together, so get()
// can name the missing parts in its log line.
struct Loaded
{
    // The major version is part of the file name looked for. It must match the headers, because
    // structure layouts and signatures may differ between major versions.
    QLibrary avutil{QStringLiteral("avutil"), LIBAVUTIL_VERSION_MAJOR};
    QLibrary avcodec{QStringLiteral("avcodec"), LIBAVCODEC_VERSION_MAJOR};
    QLibrary avformat{QStringLiteral("avformat"), LIBAVFORMAT_VERSION_MAJOR};
    QLibrary swscale{QStringLiteral("swscale"), LIBSWSCALE_VERSION_MAJOR};
    FfmpegLibrary functions;
    QStringList missing;

    template <typename Function>
    void resolve(QLibrary &library, Function &function, const char *name)
    {
        // The symbol comes back untyped and takes the type of the table entry, which is declared
        // from FFmpeg's own headers. A name that does not match its entry would therefore compile
        // and fail only when called.
        function = reinterpret_cast<Function>(library.resolve(name));
        if (!function)
            missing << QString::fromLatin1(name);
    }

    // Stops at the first library that does not load, but tries all functions, so the log names
    // each missing one. A new table entry needs its own resolve line here, or it stays null
    // although load() succeeds.
    bool load()
    {
        for (QLibrary *library : {&avutil, &avcodec, &avformat, &swscale}) {
            if (!library->load()) {
                missing << library->errorString();
                return false;
            }
        }
        FfmpegLibrary &f = functions;
        resolve(avutil, f.av_buffer_create, "av_buffer_create");
        resolve(avutil, f.av_cpu_count, "av_cpu_count");
        resolve(avutil, f.av_frame_alloc, "av_frame_alloc");
        resolve(avutil, f.av_frame_free, "av_frame_free");
        resolve(avutil, f.av_frame_get_buffer, "av_frame_get_buffer");
        resolve(avutil, f.av_frame_make_writable, "av_frame_make_writable");
        resolve(avutil, f.av_free, "av_free");
        resolve(avutil, f.av_get_pix_fmt_name, "av_get_pix_fmt_name");
        resolve(avutil, f.av_image_check_size, "av_image_check_size");
        resolve(avutil, f.av_opt_get, "av_opt_get");
        resolve(avutil, f.av_opt_set, "av_opt_set");
        resolve(avutil, f.av_opt_set_int, "av_opt_set_int");
        resolve(avutil, f.av_strerror, "av_strerror");
        resolve(avcodec, f.av_packet_alloc, "av_packet_alloc");
        resolve(avcodec, f.av_packet_free, "av_packet_free");
        resolve(avcodec, f.av_packet_rescale_ts, "av_packet_rescale_ts");
        resolve(avcodec, f.av_packet_unref, "av_packet_unref");
        resolve(avcodec, f.avcodec_alloc_context3, "avcodec_alloc_context3");
        resolve(avcodec, f.avcodec_find_encoder, "avcodec_find_encoder");
        resolve(avcodec, f.avcodec_free_context, "avcodec_free_context");
        resolve(avcodec, f.avcodec_open2, "avcodec_open2");
        resolve(avcodec, f.avcodec_parameters_from_context, "avcodec_parameters_from_context");
        resolve(avcodec, f.avcodec_receive_packet, "avcodec_receive_packet");
        resolve(avcodec, f.avcodec_send_frame, "avcodec_send_frame");
        resolve(avformat, f.av_write_frame, "av_write_frame");
        resolve(avformat, f.av_write_trailer, "av_write_trailer");
        resolve(avformat, f.avformat_alloc_output_context2, "avformat_alloc_output_context2");
        resolve(avformat, f.avformat_free_context, "avformat_free_context");
        resolve(avformat, f.avformat_new_stream, "avformat_new_stream");
        resolve(avformat, f.avformat_write_header, "avformat_write_header");
        resolve(avformat, f.avio_closep, "avio_closep");
        resolve(avformat, f.avio_open2, "avio_open2");
        resolve(swscale, f.sws_alloc_context, "sws_alloc_context");
        resolve(swscale, f.sws_freeContext, "sws_freeContext");
        resolve(swscale, f.sws_init_context, "sws_init_context");
        resolve(swscale, f.sws_scale_frame, "sws_scale_frame");
        return missing.isEmpty();
    }
};

} // namespace

const FfmpegLibrary *FfmpegLibrary::get()
{
    // Loaded on the first call, by whichever thread; QLibrary never unloads on destruction.
    static Loaded loaded;
    // The language runs this initialiser once, and other threads making their first call wait for
    // it. A failure is therefore logged once and not tried again until the program restarts.
    static const bool usable = [] {
        if (loaded.load())
            return true;
        Logger::getInstance().Log(QStringLiteral("Video recording is not available: FFmpeg is missing (%1)")
                                      .arg(loaded.missing.join(QStringLiteral(", "))),
                                  "FfmpegLibrary::get", __LINE__);
        return false;
    }();
    // The table is static, so callers may keep the pointer and must not delete it.
    return usable ? &loaded.functions : nullptr;
}
