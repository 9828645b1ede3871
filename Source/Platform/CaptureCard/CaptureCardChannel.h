#pragma once

#include "Platform/CaptureCard/CaptureCardRecords.h"
#include "Platform/CaptureCard/CaptureCardSource.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CaptureCardEvent;

// One open channel of the capture-card layer. Its input buffers a frame every signal frame
// time from the moment it was opened (none while the signal is not locked). A clock thread of
// its own fires the scheduled timers, the notifications, the Eco frames and the audio frames;
// each USB-family capture runs on a thread of its own that calls its callback. Closing (the
// destructor) ends and joins every thread first.
class CaptureCardChannel
{
public:
    CaptureCardChannel(CaptureCardSource &source, CaptureCardChannelDescription description);
    ~CaptureCardChannel();
    CaptureCardChannel(const CaptureCardChannel &) = delete;
    CaptureCardChannel &operator=(const CaptureCardChannel &) = delete;

    const CaptureCardChannelDescription &description() const { return channel; }
    CaptureCardLayer::MWCAP_VIDEO_SIGNAL_STATUS videoSignal() const;
    CaptureCardLayer::MWCAP_AUDIO_SIGNAL_STATUS audioSignal() const;
    static int64_t deviceTime();  // 100 ns units

    // Pro family
    CaptureCardLayer::MW_RESULT startVideoCapture(CaptureCardEvent *captureEvent);
    CaptureCardLayer::MW_RESULT stopVideoCapture();
    CaptureCardLayer::MW_RESULT videoBufferInfo(CaptureCardLayer::MWCAP_VIDEO_BUFFER_INFO *info) const;
    CaptureCardLayer::MW_RESULT videoFrameInfo(int index, CaptureCardLayer::MWCAP_VIDEO_FRAME_INFO *info) const;
    CaptureCardLayer::MW_RESULT captureFrameToAddress(int frameIndex, uint8_t *buffer, int size, int stride,
                                                      bool bottomUp, uint64_t context, uint32_t fourcc,
                                                      int width, int height);
    CaptureCardLayer::MW_RESULT videoCaptureStatus(CaptureCardLayer::MWCAP_VIDEO_CAPTURE_STATUS *status);
    uint64_t registerTimer(CaptureCardEvent *event);
    CaptureCardLayer::MW_RESULT scheduleTimer(uint64_t timer, int64_t dueTime);
    CaptureCardLayer::MW_RESULT unregisterTimer(uint64_t timer);
    uint64_t registerNotify(CaptureCardEvent *event, uint64_t mask);
    CaptureCardLayer::MW_RESULT notifyStatus(uint64_t notify, uint64_t *status);
    CaptureCardLayer::MW_RESULT unregisterNotify(uint64_t notify);

    // Eco family
    CaptureCardLayer::MW_RESULT startEcoCapture(const CaptureCardLayer::MWCAP_VIDEO_ECO_CAPTURE_OPEN &open);
    CaptureCardLayer::MW_RESULT setEcoFrame(const CaptureCardLayer::MWCAP_VIDEO_ECO_CAPTURE_FRAME *frame);
    CaptureCardLayer::MW_RESULT ecoCaptureStatus(CaptureCardLayer::MWCAP_VIDEO_ECO_CAPTURE_STATUS *status);
    CaptureCardLayer::MW_RESULT stopEcoCapture();

    // Pro and Eco audio
    CaptureCardLayer::MW_RESULT startAudioCapture();
    CaptureCardLayer::MW_RESULT captureAudioFrame(CaptureCardLayer::MWCAP_AUDIO_CAPTURE_FRAME *frame);
    CaptureCardLayer::MW_RESULT stopAudioCapture();

    // USB family
    CaptureCardLayer::MWCAP_VIDEO_PROCESS_SETTINGS processSettings() const;
    void setProcessSettings(const CaptureCardLayer::MWCAP_VIDEO_PROCESS_SETTINGS &settings);
    CaptureCardLayer::HUSBCAPTURE createVideoCapture(int width, int height, uint32_t fourcc, int frameDuration,
                                                     CaptureCardLayer::VIDEO_CAPTURE_CALLBACK callback,
                                                     void *context);
    CaptureCardLayer::HUSBCAPTURE createAudioCapture(int sampleRate, int bitsPerSample, int channels,
                                                     CaptureCardLayer::AUDIO_CAPTURE_CALLBACK callback,
                                                     void *context);
    bool destroyCapture(CaptureCardLayer::HUSBCAPTURE capture);

    // The test tone: the left-justified 32-bit word of a channel at an absolute sample index.
    static uint32_t toneWord(int64_t sample, int channel);

private:
    class UsbCapture;
    struct Timer
    {
        CaptureCardEvent *event = nullptr;
        int64_t due = -1;  // -1: not scheduled
    };
    struct Notify
    {
        CaptureCardEvent *event = nullptr;
        uint64_t mask = 0;
        uint64_t status = 0;
    };
    struct EcoCapture
    {
        CaptureCardLayer::MWCAP_VIDEO_ECO_CAPTURE_OPEN open;
        int64_t period = 0;
        int64_t next = 0;
        std::deque<CaptureCardLayer::MWCAP_VIDEO_ECO_CAPTURE_FRAME> free;
        std::deque<CaptureCardLayer::MWCAP_VIDEO_ECO_CAPTURE_STATUS> filled;
    };

    bool locked() const { return channel.signalState == CaptureCardLayer::MWCAP_VIDEO_SIGNAL_LOCKED; }
    int64_t signalPeriod() const;
    uint64_t newestFrame(int64_t now) const;  // 0 before the first
    int64_t frameTime(uint64_t frame) const { return openTime + int64_t(frame) * signalPeriod(); }
    void runClock();
    void tick(int64_t now);
    void notifyAll(uint64_t bits);
    void produceEcoFrame(int64_t now);
    bool render(uint64_t frame, const CaptureCardFrameLayout &layout, uint8_t *destination);

    CaptureCardSource &source;
    const CaptureCardChannelDescription channel;
    const int64_t openTime;

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool closing = false;
    CaptureCardEvent *captureEvent = nullptr;
    CaptureCardLayer::MWCAP_VIDEO_CAPTURE_STATUS captureStatus;
    uint64_t nextHandle = 1;
    std::map<uint64_t, Timer> timers;
    std::map<uint64_t, Notify> notifies;
    int64_t nextVideoTick = 0;
    std::unique_ptr<EcoCapture> eco;
    bool audioRunning = false;
    int64_t nextAudioTick = 0;
    int64_t audioSample = 0;
    std::deque<CaptureCardLayer::MWCAP_AUDIO_CAPTURE_FRAME> audioFrames;
    CaptureCardLayer::MWCAP_VIDEO_PROCESS_SETTINGS settings;
    std::vector<std::unique_ptr<UsbCapture>> usbCaptures;
    std::thread clock;  // last: it starts once everything above exists
};
