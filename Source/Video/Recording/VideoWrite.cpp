/*
 * Encodes RGB pictures as H.264 and writes them to a file through the FFmpeg functions that
 * FfmpegLibrary provides. Init opens the file, the encoder and the colour converter in turn, then
 * writes the header; writeFrame converts a picture, stamps it with a running number and passes the
 * resulting packets to the muxer. The destructor drains the encoder, writes the trailer, closes
 * the file and finally puts in the rate given to setPlayedRate. The first reported write error
 * ends the recording: later pictures are ignored.
 */
#include "Video/Recording/VideoWrite.h"

#include "App/Logger.h"

#include <QDebug>

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "Video/Recording/FfmpegLibrary.h"

namespace {

// H.264 High 4:2:2 and level 5.1, in FFmpeg's codes.
constexpr int h264ProfileHigh422 = 122;
constexpr int h264Level51 = 51;

struct QualitySetting
{
    float qcompress;
    // Text rather than a number, because av_opt_set takes option values as strings.
    const char *crf;
};

// In H.264 encoding a lower crf means better quality and a larger file. Levels 1 to 3 share one
// crf and differ in qcompress only; a level outside 0 to 3 is treated like level 2.
QualitySetting qualitySetting(int qualityLevel)
{
    switch (qualityLevel) {
    case 0: return {0.1f, "18"};
    case 1: return {0.1f, "23"};
    case 2: return {0.5f, "23"};
    case 3: return {0.8f, "23"};
    default: return {0.5f, "23"};
    }
}

std::string errorText(const FfmpegLibrary &ff, int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(error, text, sizeof text);
    return text;
}

// The caller's pixels stay the caller's: the buffer only lends them to swscale.
void keepPixels(void *, uint8_t *)
{
}

} // namespace

VideoWrite::VideoWrite() = default;

VideoWrite::~VideoWrite()
{
    conversionBuffer.clear();
    blankPicture.release();
    if (!ff)
        return; // nothing of FFmpeg was made
    // Must come before the contexts are freed: draining and the trailer still use the encoder, the
    // packet and the stream.
    closeOutput();
    // These calls accept null, so an Init that stopped halfway is cleaned up the same way.
    ff->sws_freeContext(scaler);
    ff->av_frame_free(&frame);
    ff->avcodec_free_context(&encoderContext);
    ff->av_packet_free(&packet);
    // Frees the stream too, which belongs to the format context.
    ff->avformat_free_context(formatContext);
}

bool VideoWrite::Init(int width, int height, int framesPerSecond, const char *fileName,
                      int qualityLevel)
{
    qDebug() << "VideoWrite::Init";
    // Also refuses a second try after an Init that failed once the format context existed.
    if (formatContext) // one file per object
        return false;
    this->width = width;
    this->height = height;
    this->framesPerSecond = framesPerSecond;
    outputFileName = fileName ? fileName : "";
    timeBaseNumerator = 1;
    ff = FfmpegLibrary::get();
    if (!ff || width <= 0 || height <= 0 || framesPerSecond <= 0 || outputFileName.empty()
        || ff->av_image_check_size(unsigned(width), unsigned(height), 0, nullptr) < 0)
        return false;

    conversionBuffer.assign(size_t(width) * size_t(height) * 3 + 16, 0);
    // Only a view of conversionBuffer, so the buffer must not be resized while this picture is in
    // use.
    blankPicture = cv::Mat(height, width, CV_8UC3, conversionBuffer.data(), size_t(width) * 3);

    if (!openOutput(qualityLevel) || !createPicture())
        return false;
    // Runs the converter once on a black picture, so a conversion that cannot work fails Init
    // before a header is written. The result is not encoded.
    if (!convertPicture(blankPicture))
        return false;

    // Has to follow the opening of the encoder and precede the header: opening fills in parameters
    // that the muxer writes there.
    ff->avcodec_parameters_from_context(stream->codecpar, encoderContext);
    const int result = ff->avformat_write_header(formatContext, nullptr);
    if (result < 0) {
        reportWriteError("avformat_write_header", result);
        return false;
    }
    headerWritten = true;
    // Set last; until then writeFrame ignores its pictures.
    ready = true;
    return true;
}

bool VideoWrite::openOutput(int qualityLevel)
{
    const char *fileName = outputFileName.c_str();
    // With neither a format nor a format name given, FFmpeg picks the container from the file
    // name's extension.
    if (ff->avformat_alloc_output_context2(&formatContext, nullptr, nullptr, fileName) < 0
        || !formatContext) {
        qDebug() << "fail to avformat_alloc_output_context2";
        return false;
    }
    const int opened = ff->avio_open2(&formatContext->pb, fileName, AVIO_FLAG_WRITE, nullptr, nullptr);
    if (opened < 0) {
        qDebug() << "fail to avio_open2" << opened << fileName;
        return false;
    }
    // Tells closeOutput that there is a file to close, even when a later step of Init fails.
    fileOpen = true;

    encoder = ff->avcodec_find_encoder(AV_CODEC_ID_H264);
    stream = encoder ? ff->avformat_new_stream(formatContext, nullptr) : nullptr;
    if (!stream) {
        qDebug() << "fail to avformat_new_stream";
        return false;
    }
    return openEncoder(qualityLevel);
}

bool VideoWrite::openEncoder(int qualityLevel)
{
    encoderContext = ff->avcodec_alloc_context3(encoder);
    packet = ff->av_packet_alloc();
    if (!encoderContext || !packet)
        return false;

    // 4:2:0 needs even sizes: an odd last column or row is left out of the video.
    encoderContext->width = width & ~1;
    // Clearing the lowest bit rounds down to an even number: 481 becomes 480, and 480 stays.
    encoderContext->height = height & ~1;
    // The first format the encoder lists is taken, with 4:2:0 when it has no list; createPicture
    // sets the converter up for whichever it is.
    encoderContext->pix_fmt = encoder->pix_fmts ? encoder->pix_fmts[0] : AV_PIX_FMT_YUV420P;
    // One tick lasts one frame, so writeFrame can use the frame number as its timestamp: at 15
    // frames a second, frame 30 is shown at 2 s.
    stream->time_base = AVRational{timeBaseNumerator, framesPerSecond};
    encoderContext->time_base = stream->time_base;
    encoderContext->framerate = AVRational{framesPerSecond, 1};
    stream->avg_frame_rate = AVRational{framesPerSecond, 1};
    stream->r_frame_rate = stream->avg_frame_rate;

    encoderContext->profile = h264ProfileHigh422;
    encoderContext->level = h264Level51;
    // Slice threading only helps with more than one thread; 0 lets the encoder choose.
    encoderContext->thread_type = FF_THREAD_SLICE;
    encoderContext->thread_count = 0;

    const QualitySetting quality = qualitySetting(qualityLevel);
    encoderContext->qcompress = quality.qcompress;
    // Results ignored on purpose: an option the encoder lacks (x264 has no "pass") is skipped.
    ff->av_opt_set(encoderContext->priv_data, "crf", quality.crf, 0);
    ff->av_opt_set(encoderContext->priv_data, "pass", "2", 0);
    ff->av_opt_set(encoderContext->priv_data, "preset", "ultrafast", 0);
    ff->av_opt_set(encoderContext->priv_data, "tune", "zerolatency", 0);

    std::cout << "Compression Level-->" << encoderContext->compression_level << std::endl;

    // Such containers keep the H.264 parameter sets in the file's header instead of in the
    // packets. The encoder has to know this before it is opened.
    if (formatContext->oformat->flags & AVFMT_GLOBALHEADER)
        encoderContext->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    if (ff->avcodec_open2(encoderContext, encoder, nullptr) < 0) {
        std::cout << "FAILED TO OPEN CODEC" << std::flush;
        return false;
    }
    printSummary();
    return true;
}

void VideoWrite::printSummary() const
{
    std::cout << "outfile: " << outputFileName << "\n"
              << "format:  " << formatContext->oformat->name << "\n"
              << "vcodec:  " << encoder->name << "\n"
              << "size:    " << width << "x" << height << "\n"
              << "fps:     " << double(framesPerSecond) / timeBaseNumerator << "\n"
              << "pixfmt:  " << ff->av_get_pix_fmt_name(encoderContext->pix_fmt) << "\n"
              << std::flush;
}

bool VideoWrite::createPicture()
{
    frame = ff->av_frame_alloc();
    if (!frame)
        return false;
    // The encoder's even size, not the size given to Init, which may be odd.
    frame->width = encoderContext->width;
    frame->height = encoderContext->height;
    frame->format = encoderContext->pix_fmt;
    // Size and format must be set first, as they decide how much memory the frame gets.
    if (ff->av_frame_get_buffer(frame, 0) < 0)
        return false;

    scaler = ff->sws_alloc_context();
    if (!scaler)
        return false;
    // Source and target have the same size, so only the pixel format is converted. The options
    // have to be in place before sws_init_context reads them.
    ff->av_opt_set_int(scaler, "srcw", frame->width, 0);
    ff->av_opt_set_int(scaler, "srch", frame->height, 0);
    ff->av_opt_set_int(scaler, "src_format", AV_PIX_FMT_RGB24, 0);
    ff->av_opt_set_int(scaler, "dstw", frame->width, 0);
    ff->av_opt_set_int(scaler, "dsth", frame->height, 0);
    ff->av_opt_set_int(scaler, "dst_format", frame->format, 0);
    ff->av_opt_set_int(scaler, "sws_flags", SWS_FAST_BILINEAR, 0);
    // One slice thread per core, so the conversion keeps up with the encoder. Counted here
    // rather than "auto": swscale leaks two frames when auto finds a single core.
    ff->av_opt_set_int(scaler, "threads", ff->av_cpu_count(), 0);
    if (ff->sws_init_context(scaler, nullptr, nullptr) < 0) {
        ff->sws_freeContext(scaler);
        // Cleared so that the destructor does not free the context a second time.
        scaler = nullptr;
        return false;
    }
    return true;
}

bool VideoWrite::convertPicture(const cv::Mat &picture)
{
    // The encoder may still hold a reference to the previous picture's memory; in that case the
    // frame gets a buffer of its own before it is overwritten.
    if (ff->av_frame_make_writable(frame) < 0)
        return false;

    AVFrame *source = ff->av_frame_alloc();
    if (!source)
        return false;
    // The even size goes with the full row length of the picture: at 481 pixels a row is 1443
    // bytes long, of which 1440 are converted, and the next row still starts in the right place.
    source->width = frame->width;
    source->height = frame->height;
    source->format = AV_PIX_FMT_RGB24;
    source->data[0] = picture.data;
    source->linesize[0] = int(picture.step[0]);
    // Spans the whole picture, row length times rows. Because it owns nothing, picture has to stay
    // alive until source is freed below.
    source->buf[0] = ff->av_buffer_create(picture.data, picture.step[0] * size_t(picture.rows),
                                      keepPixels, nullptr, AV_BUFFER_FLAG_READONLY);
    // A buffer that could not be made counts as a failed conversion, and source is freed on that
    // path too.
    const bool converted = source->buf[0] && ff->sws_scale_frame(scaler, frame, source) >= 0;
    ff->av_frame_free(&source);
    return converted;
}

void VideoWrite::writeFrame(cv::Mat picture)
{
    if (!ready || writeFailed)
        return;
    // The size must be exactly the one given to Init, odd or not; the rounding to even happens
    // inside the conversion. Other pictures are skipped without a message.
    if (!picture.data || picture.total() == 0 || picture.dims != 2 || picture.channels() != 3
        || picture.depth() != CV_8U || picture.cols != width || picture.rows != height)
        return;
    if (!convertPicture(picture))
        return;
    // Numbered only after a successful conversion, so skipped pictures leave no gap in the
    // timestamps.
    frame->pts = frameIndex++;
    sendToEncoder(frame);
}

bool VideoWrite::sendToEncoder(const AVFrame *picture)
{
    // A null picture tells the encoder that no more will come and makes it give out what it still
    // holds.
    if (ff->avcodec_send_frame(encoderContext, picture) < 0)
        return false;
    for (;;) {
        const int received = ff->avcodec_receive_packet(encoderContext, packet);
        // EAGAIN means the encoder wants another picture first, and EOF that it is fully drained;
        // both are the normal way out of the loop.
        if (received < 0)
            return received == AVERROR(EAGAIN) || received == AVERROR_EOF;
        packet->duration = 1;
        // The muxer may have changed the stream's time base when it wrote the header, so the
        // encoder's ticks are converted to it.
        ff->av_packet_rescale_ts(packet, encoderContext->time_base, stream->time_base);
        packet->stream_index = stream->index;
        const int written = ff->av_write_frame(formatContext, packet);
        // Released before the result is looked at, so the packet is free for reuse on the error
        // path as well.
        ff->av_packet_unref(packet);
        if (written < 0) {
            reportWriteError("av_write_frame", written);
            return false;
        }
    }
}

void VideoWrite::drainEncoder()
{
    sendToEncoder(nullptr);
}

void VideoWrite::closeOutput()
{
    // A trailer makes sense only after a header, and after a write error nothing more is added to
    // the file.
    if (headerWritten && !writeFailed) {
        drainEncoder();
        // Asked again because draining writes packets and can fail itself.
        if (!writeFailed) {
            const int result = ff->av_write_trailer(formatContext);
            if (result < 0)
                reportWriteError("av_write_trailer", result);
        }
    }
    if (fileOpen) {
        const int result = ff->avio_closep(&formatContext->pb);
        if (result < 0)
            reportWriteError("avio_closep", result);
        fileOpen = false;
        // Only after the file is closed: by then FFmpeg has flushed its buffers and will not write
        // over the changed header. A failed close skips it.
        if (!writeFailed)
            writePlayedRate();
    }
}

void VideoWrite::setPlayedRate(uint32_t rate, uint32_t scale)
{
    // Only stored here; the file is changed when it is closed. The rate is rate / scale frames a
    // second, and a 0 in either leaves the header alone.
    playedRate = rate;
    playedScale = scale;
}

// The AVI header's frame time (avih) and the video stream's rate (strh of "vids"), little
// endian at their fixed places; the rest of the file stays as the muxer wrote it.
void VideoWrite::writePlayedRate()
{
    if (playedRate == 0 || playedScale == 0)
        return;
    std::fstream file(outputFileName, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        return;
    std::string head(64 * 1024, '\0');
    file.read(&head[0], std::streamsize(head.size()));
    // A file shorter than 64 KiB is fine: head shrinks to what was read, and clear() resets the
    // end-of-file state, without which the writes below would fail.
    head.resize(size_t(file.gcount()));
    file.clear();
    const size_t main = head.find("avih");
    size_t stream = head.find("strh");
    // A chunk starts with a 4-byte name and a 4-byte length, so its data begins at +8, and a
    // stream header's data begins with its type. Headers of other stream types are passed over.
    while (stream != std::string::npos && head.compare(stream + 8, 4, "vids") != 0)
        stream = head.find("strh", stream + 4);
    // Nothing is written unless both headers were found and lie wholly within the part that was
    // read; the 28 covers the last field changed, 4 bytes at offset 24.
    if (head.compare(0, 4, "RIFF") != 0 || main == std::string::npos || stream == std::string::npos
        || stream + 8 + 28 > head.size() || main + 8 + 4 > head.size())
        return;
    const auto put = [&file](size_t at, uint32_t value) {
        const char bytes[4] = {char(value & 0xff), char((value >> 8) & 0xff), char((value >> 16) & 0xff),
                               char((value >> 24) & 0xff)};
        file.seekp(std::streamoff(at));
        file.write(bytes, 4);
    };
    // At a rate of 25 and a scale of 1 this is 40000 microseconds a frame; at 15 it rounds to
    // 66667.
    put(main + 8, uint32_t(std::llround(1e6 * playedScale / playedRate))); // dwMicroSecPerFrame
    put(stream + 8 + 20, playedScale);                                      // dwScale
    put(stream + 8 + 24, playedRate);                                       // dwRate
    file.flush();
}

void VideoWrite::reportWriteError(const char *step, int error)
{
    if (writeFailed)
        return;
    // Only the first error is logged. The flag then makes writeFrame ignore pictures and keeps
    // closeOutput from writing a trailer or the played rate.
    writeFailed = true;
    const std::string line = std::string("Video recording into ") + outputFileName + " failed at "
                             + step + ": " + errorText(*ff, error);
    std::cout << line << std::endl;
    Logger::getInstance().Log(line, "VideoWrite::reportWriteError", __LINE__);
}

// Reads an option back from the encoder as text; empty before the encoder context exists or when
// the encoder does not have the option.
std::string VideoWrite::encoderOption(const char *name) const
{
    if (!encoderContext || !encoderContext->priv_data)
        return {};
    uint8_t *value = nullptr;
    if (ff->av_opt_get(encoderContext->priv_data, name, 0, &value) < 0)
        return {};
    std::string text = value ? reinterpret_cast<const char *>(value) : "";
    // av_opt_get allocates the string for its caller, so it is freed once text holds a copy.
    ff->av_free(value);
    return text;
}

float VideoWrite::encoderQCompress() const
{
    // Like the two getters below, gives 0 while there is no encoder context.
    return encoderContext ? encoderContext->qcompress : 0.0f;
}

int VideoWrite::encoderLevel() const
{
    return encoderContext ? encoderContext->level : 0;
}

int VideoWrite::encoderThreadType() const
{
    return encoderContext ? encoderContext->thread_type : 0;
}
