#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
struct FfmpegLibrary;

// Encodes RGB pictures of one fixed size into the H.264 stream of an ".avi" file.
// One object per file: Init once, writeFrame from one thread at a time, and the
// destructor drains the encoder, writes the trailer and closes the file.
// The class takes no lock; its owner serialises every call.
class VideoWrite
{
public:
    VideoWrite();
    ~VideoWrite();

    VideoWrite(const VideoWrite &) = delete;
    VideoWrite &operator=(const VideoWrite &) = delete;

    // fileName is UTF-8; qualityLevel 0 "Lossless" .. 3 "High". true once the header
    // is written and frames may follow.
    bool Init(int width, int height, int framesPerSecond, const char *fileName, int qualityLevel);

    // picture: 8-bit RGB, 3 channels, of the size given to Init; anything else is skipped.
    void writeFrame(cv::Mat picture);

    bool isReady() const { return ready; }
    // The rate the finished file plays at, rate / scale frames a second, written into
    // its header when the file is closed in place of the one given to Init.
    void setPlayedRate(uint32_t rate, uint32_t scale);
    // Presentation time of the next picture, in units of 1 / frames per second.
    int64_t nextFrameIndex() const { return frameIndex; }
    // Whether a write to the file has failed; nothing more is written after that.
    bool hasWriteFailed() const { return writeFailed; }

    // What the opened encoder was given, for checks from outside.
    std::string encoderOption(const char *name) const;
    float encoderQCompress() const;
    int encoderLevel() const;
    int encoderThreadType() const;

private:
    bool openOutput(int qualityLevel);
    bool openEncoder(int qualityLevel);
    bool createPicture();
    bool convertPicture(const cv::Mat &picture);
    bool sendToEncoder(const AVFrame *picture);
    void drainEncoder();
    void closeOutput();
    void writePlayedRate();
    void reportWriteError(const char *step, int error);
    void printSummary() const;

    int width = 0;
    int height = 0;
    std::string outputFileName;
    AVPacket *packet = nullptr;
    std::vector<uchar> conversionBuffer;
    cv::Mat blankPicture;
    bool ready = false;
    int64_t frameIndex = 0;
    int framesPerSecond = 0;
    int timeBaseNumerator = 1;
    uint32_t playedRate = 0;
    uint32_t playedScale = 0;
    AVFormatContext *formatContext = nullptr;
    AVFrame *frame = nullptr;
    SwsContext *scaler = nullptr;
    AVStream *stream = nullptr;
    const AVCodec *encoder = nullptr;
    AVCodecContext *encoderContext = nullptr;
    const FfmpegLibrary *ff = nullptr; // set by Init

    bool fileOpen = false;
    bool headerWritten = false;
    bool writeFailed = false;
};
