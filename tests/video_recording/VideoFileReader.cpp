/*
 * Reads a video file back through FFmpeg and collects what the tests compare. The packets of the
 * first stream are listed with their timing and fed to a decoder that counts frames and errors. An
 * early return hands back the facts gathered so far, and the smart pointers free the FFmpeg
 * objects on each way out.
 */
#include "VideoFileReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

#include <memory>

namespace {

// FFmpeg's free functions take the address of a pointer and clear it, so these deleters pass their
// own copy of it.
struct InputCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct DecoderCloser
{
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketFree
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFree
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};

void receiveFrames(AVCodecContext *decoder, AVFrame *frame, VideoFileFacts &facts)
{
    // One packet can yield no frame or several, so frames are taken until the decoder asks for
    // more input or is drained.
    for (;;) {
        const int result = avcodec_receive_frame(decoder, frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        if (result < 0) {
            // An error is counted once and ends this round, so a lasting one cannot loop forever.
            ++facts.decodeErrors;
            return;
        }
        ++facts.decodedFrames;
        av_frame_unref(frame);
    }
}

} // namespace

void quietCodecLogs()
{
    av_log_set_level(AV_LOG_ERROR);
}

int h264CodecId()
{
    return AV_CODEC_ID_H264;
}

VideoFileFacts readVideoFile(const QString &path)
{
    VideoFileFacts facts;
    AVFormatContext *rawInput = nullptr;
    if (avformat_open_input(&rawInput, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return facts;
    // Ownership starts only after a successful open, as a failed one frees the context itself.
    std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
    facts.opened = true;
    facts.formatName = QString::fromUtf8(input->iformat->name);
    facts.streamCount = int(input->nb_streams);
    if (input->nb_streams == 0)
        return facts;
    avformat_find_stream_info(input.get(), nullptr);

    const AVStream *stream = input->streams[0];
    const AVCodecParameters *parameters = stream->codecpar;
    facts.codecId = parameters->codec_id;
    facts.timeBaseNum = stream->time_base.num;
    facts.timeBaseDen = stream->time_base.den;
    facts.width = parameters->width;
    facts.height = parameters->height;
    facts.level = parameters->level;
    if (const char *name = av_get_pix_fmt_name(AVPixelFormat(parameters->format)))
        facts.pixelFormat = QString::fromUtf8(name);

    const AVCodec *codec = avcodec_find_decoder(parameters->codec_id);
    std::unique_ptr<AVCodecContext, DecoderCloser> decoder(avcodec_alloc_context3(codec));
    // Without a usable decoder the packets are still listed, and decodedFrames stays 0.
    const bool canDecode = codec && decoder
                           && avcodec_parameters_to_context(decoder.get(), parameters) >= 0
                           && avcodec_open2(decoder.get(), codec, nullptr) >= 0;

    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == 0) {
            facts.dts.append(packet->dts);
            facts.durations.append(packet->duration);
            if (canDecode) {
                if (avcodec_send_packet(decoder.get(), packet.get()) < 0)
                    ++facts.decodeErrors;
                receiveFrames(decoder.get(), frame.get(), facts);
            }
        }
        // Each read hands out a new reference, so packets of other streams must be released too.
        av_packet_unref(packet.get());
    }
    if (canDecode) {
        // A null packet starts draining; frames the decoder still holds back would otherwise go
        // uncounted.
        avcodec_send_packet(decoder.get(), nullptr);
        receiveFrames(decoder.get(), frame.get(), facts);
    }
    return facts;
}
