#pragma once

#include "Platform/CaptureCard/CaptureCardRecords.h"
#include "Video/CardCapture/CaptureFrameRing.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// One channel of a capture card: its signal, its settings and the rings its capture fills.
// The families (Pro, Eco, USB) capture on threads or library callbacks of their own from
// start_capture until the object is deleted, which ends and joins them; there is no stop.
// Configuration is refused once started. Lines go to standard output, the ones marked so
// to the debug log.
class CMWCapture
{
public:
    // The object of the channel's family with set_device(index) done, null for other families.
    static std::unique_ptr<CMWCapture> mw_capture_factory(int index);

    CMWCapture() = default;
    virtual ~CMWCapture();
    CMWCapture(const CMWCapture &) = delete;
    CMWCapture &operator=(const CMWCapture &) = delete;

    virtual bool set_device(int index);
    virtual bool start_capture(bool video, bool audio);
    virtual bool set_mirror_and_reverse(bool mirror, bool reverse);

    std::vector<uint32_t> get_color_formats();
    bool set_color_format(uint32_t fourcc);
    bool set_resolution(int width, int height);
    bool set_audio_channels(int channels);
    bool set_audio_sample_rate(int rate);

    bool get_bits_per_sample(int &bits) const;
    bool get_channels(int &channels) const;
    bool get_sample_rate(int &rate) const;
    bool get_color_format(uint32_t &fourcc) const;
    bool get_resolution(int &width, int &height) const;
    bool get_mirror_and_reverse(bool &mirror, bool &reverse) const;
    // Frames a second over the frames captured since the last measurement (more than 29).
    float get_capture_fps();

    CaptureFrameRing *video_ring() const { return videoRing.get(); }
    CaptureFrameRing *audio_ring() const { return audioRing.get(); }
    uint16_t device_family() const { return deviceFamily; }
    CaptureCardLayer::HCHANNEL channel_handle() const { return channel; }
    int frames_captured() const { return framesCaptured.load(); }

    // The card's buffer geometry: the row length rounded up to even bytes; 0 for an odd
    // height of the planar formats.
    static int stride_of(uint32_t fourcc, int width);
    static int image_size_of(uint32_t fourcc, int width, int height);

protected:
    // Reads the signal and sets the capture frame duration; virtual so that a test can give a
    // Pro object the duration 0 that selects its notification thread.
    virtual void check_signal();
    // The rings, made once; a failure is printed ("chenck video buffer fail").
    bool check_video_buffer();
    bool check_audio_buffer();
    // Opens device 0 when no channel is open, then requires the family and reads the signal.
    bool check_family(uint16_t family, const char *refusal);
    bool channel_open() const { return channel != nullptr; }
    // The Pro and Eco audio thread: frames from the card's audio into the audio ring.
    void capture_audio(const std::atomic<bool> &running);
    // Pro and Eco, once the family's channel is open and its signal read: the video thread
    // runs videoLoop while videoRunning, the audio thread (on request) fills the audio ring.
    bool start_threads(bool video, bool audio, std::function<void()> videoLoop);
    // Ends and joins both threads; the families' destructors call it before anything the
    // threads reach goes.
    void stop_threads();
    // Makes the thread that runs body; virtual so that a test can refuse it as the system
    // would (std::system_error).
    virtual std::thread make_thread(std::function<void()> body);
    // Pro and Eco have no mirror: it is refused with the family's line, the flip is kept.
    bool refuse_mirror(bool mirror, bool reverse, const char *refusal);

    std::unique_ptr<CaptureFrameRing> videoRing;
    std::unique_ptr<CaptureFrameRing> audioRing;
    bool started = false;
    int width = 0;
    int height = 0;
    uint32_t colorFormat = CaptureCardLayer::MWFOURCC_YUY2;
    int mirrorRequest = -1;   // -1 not set, else 0 or 1
    int reverseRequest = -1;
    int audioSampleRate = 48000;
    int audioChannels = 2;
    int audioBitsPerSample = 16;
    int signalFrameDuration = 166667;  // 100 ns units
    CaptureCardLayer::HCHANNEL channel = nullptr;
    uint16_t deviceFamily = 0;
    int deviceIndex = -1;
    bool usbFamily = false;
    int framesAtMeasurement = 0;
    std::chrono::steady_clock::time_point measuredAt = std::chrono::steady_clock::now();
    float lastFps = 0;
    int captureFrameDuration = captureFrameDuration5994;
    std::atomic<int> framesCaptured{0};
    std::atomic<bool> videoRunning{false};
    std::atomic<bool> audioRunning{false};
    std::thread videoThread;
    std::thread audioThread;

    static constexpr int captureFrameDuration5994 = 166829;  // 59.94 frames a second
};

// Lines of the capture objects on standard output, one per call, at once.
void cardPrint(const char *format, ...) __attribute__((format(printf, 1, 2)));
