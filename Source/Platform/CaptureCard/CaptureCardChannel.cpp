/*
 * Simulates an open capture-card channel: time elapsed since opening decides which frame number is
 * newest, and the CaptureCardSource draws that frame when it is asked for. The Pro calls render
 * straight into the caller's buffer, Eco buffers are queued and filled by the clock thread, and
 * USB captures push frames to a callback from their own threads. Callers learn of progress through
 * CaptureCardEvent objects and then fetch a status or an audio block. One mutex guards the mutable
 * state, and the condition variable wakes the clock thread when a change may bring its next
 * deadline forward.
 */
#include "Platform/CaptureCard/CaptureCardChannel.h"

#include "Platform/CaptureCard/CaptureCardEvent.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>

using namespace CaptureCardLayer;

namespace {

constexpr int64_t unitsPerSecond = 10000000;  // 100 ns units
constexpr int audioRate = 48000;
// The length of one audio block in 100 ns units: samples per block times 10000000, divided by
// 48000, with any fraction dropped.
constexpr int64_t audioFramePeriod = int64_t(MWCAP_AUDIO_SAMPLES_PER_FRAME) * unitsPerSecond / audioRate;
constexpr size_t audioFramesKept = 16;
constexpr int onCardFrames = 4;  // frame buffers the input cycles through

// The inverse of deviceTime(), which counts the same steady clock in units of 100 ns; the two must
// keep the same clock and unit for the waits to end on time.
std::chrono::steady_clock::time_point asClock(int64_t deviceTime)
{
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deviceTime * 100));
}

} // namespace

// A USB-family capture: a thread that hands each frame (or audio block) to the callback at
// its period until it is destroyed.
class CaptureCardChannel::UsbCapture
{
public:
    UsbCapture(int64_t period, std::function<void()> deliver) : period(period), deliver(std::move(deliver))
    {
        // Started in the constructor body, once period, deliver and running are all set, because
        // run() reads them at once.
        thread = std::thread([this] { run(); });
    }
    // The sleep is not interrupted, so the join can take up to about a period, plus any callback
    // in progress. It has to happen on a thread other than the capture's own, which could not join
    // itself.
    ~UsbCapture()
    {
        running = false;
        thread.join();
    }

private:
    void run()
    {
        int64_t next = deviceTime() + period;
        while (running) {
            std::this_thread::sleep_until(asClock(next));
            if (!running)
                break;
            deliver();
            next += period;
            const int64_t now = deviceTime();
            // Lags of up to 4 periods are made up by deliveries in quick succession. Beyond that
            // the schedule restarts at now, which gives one immediate delivery and then the normal
            // pace.
            if (next < now - 4 * period)  // far behind: no burst of stale frames
                next = now;
        }
    }

    const int64_t period;
    std::function<void()> deliver;
    std::atomic<bool> running{true};
    std::thread thread;
};

CaptureCardChannel::CaptureCardChannel(CaptureCardSource &source, CaptureCardChannelDescription description)
    : source(source), channel(std::move(description)), openTime(deviceTime())
{
    // Set before the clock thread starts, since that thread reads it; frame 1 is due one period
    // after opening.
    nextVideoTick = openTime + signalPeriod();
    source.channelOpened(channel);
    clock = std::thread([this] { runClock(); });
}

CaptureCardChannel::~CaptureCardChannel()
{
    // The captures are moved out under the lock but ended without it. Video callbacks read
    // processSettings(), which locks, so joining them with the mutex held would deadlock.
    std::vector<std::unique_ptr<UsbCapture>> ending;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ending.swap(usbCaptures);
    }
    ending.clear();  // each joins its thread, whose callback may take the lock
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock, so the clock thread either sees it in its loop test or is already
        // waiting and receives the notification.
        closing = true;
    }
    changed.notify_all();
    clock.join();
    source.channelClosed(channel);
}

int64_t CaptureCardChannel::deviceTime()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count()
           / 100;
}

int64_t CaptureCardChannel::signalPeriod() const
{
    // At 60 fps this is 166666 units. A rate of 0 or below counts as 1 fps, which keeps the
    // division valid and the period positive.
    return unitsPerSecond / std::max(1, channel.fps);
}

// Frames are numbered from 1, and frame n is complete n periods after opening. At 50 fps the
// period is 200000, so 500000 units after opening the newest frame is 2.
uint64_t CaptureCardChannel::newestFrame(int64_t now) const
{
    if (!locked() || now < openTime + signalPeriod())
        return 0;
    return uint64_t((now - openTime) / signalPeriod());
}

MWCAP_VIDEO_SIGNAL_STATUS CaptureCardChannel::videoSignal() const
{
    MWCAP_VIDEO_SIGNAL_STATUS status;
    status.state = channel.signalState;
    if (locked()) {
        status.cx = channel.width;
        status.cy = channel.height;
        status.dwFrameDuration = int(signalPeriod());
    }
    return status;
}

MWCAP_AUDIO_SIGNAL_STATUS CaptureCardChannel::audioSignal() const
{
    MWCAP_AUDIO_SIGNAL_STATUS status;
    if (locked()) {
        status.wChannelValid = 1;
        status.dwSampleRate = audioRate;
    }
    return status;
}

uint32_t CaptureCardChannel::toneWord(int64_t sample, int channelNumber)
{
    // A 1 kHz sawtooth; each channel a fixed step above the one before.
    constexpr uint64_t step = (uint64_t(1) << 32) * 1000 / audioRate;
    // The step is 89478485, so the 32-bit value wraps about every 48 samples, which is 1 kHz at
    // 48000 Hz. Dropping the upper bits of the 64-bit product makes the wrap.
    return uint32_t(uint64_t(sample) * step) + uint32_t(channelNumber) * 0x08000000u;
}

bool CaptureCardChannel::render(uint64_t frame, const CaptureCardFrameLayout &layout, uint8_t *destination)
{
    return source.renderFrame(channel, frame, layout, destination);
}

// ---- Pro

MW_RESULT CaptureCardChannel::startVideoCapture(CaptureCardEvent *event)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!event || captureEvent)
        return MW_FAILED;
    captureEvent = event;
    // A fresh status keeps a completion left by an earlier capture from being reported to this
    // one.
    captureStatus = MWCAP_VIDEO_CAPTURE_STATUS();
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::stopVideoCapture()
{
    std::lock_guard<std::mutex> lock(mutex);
    captureEvent = nullptr;
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::videoBufferInfo(MWCAP_VIDEO_BUFFER_INFO *info) const
{
    if (!info)
        return MW_INVALID_PARAMS;
    const uint64_t newest = newestFrame(deviceTime());
    info->cFramesBuffered = newest;
    // Frame n lies in slot (n - 1) % 4, so frame 6 is in slot 1; -1 says that no frame is there
    // yet.
    info->iNewestBufferedFullFrame = newest == 0 ? -1 : int((newest - 1) % onCardFrames);
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::videoFrameInfo(int index, MWCAP_VIDEO_FRAME_INFO *info) const
{
    const uint64_t newest = newestFrame(deviceTime());
    if (!info || newest == 0 || index < 0 || index >= onCardFrames)
        return MW_INVALID_PARAMS;
    // Counts how many frames ago the slot was last filled. With newest 6, slot 1 gives 0 and so
    // frame 6, while slot 2 gives 3 and so frame 3. With newest 2, slot 3 also gives 2, which is
    // not below newest: that slot has never been filled.
    const uint64_t back = (newest - 1 + onCardFrames - uint64_t(index)) % onCardFrames;
    if (back >= newest)
        return MW_FAILED;
    info->frameNumber = newest - back;
    info->allFieldBufferedTimes = frameTime(info->frameNumber);
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::captureFrameToAddress(int frameIndex, uint8_t *buffer, int size, int stride,
                                                    bool bottomUp, uint64_t context, uint32_t fourcc, int width,
                                                    int height)
{
    CaptureCardEvent *event = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        event = captureEvent;
    }
    const uint64_t newest = newestFrame(deviceTime());
    if (!event || !buffer || newest == 0)
        return MW_FAILED;
    // A negative index asks for the newest frame; others are slots, resolved to the frame number
    // they hold now.
    uint64_t frame = newest;
    if (frameIndex >= 0) {
        MWCAP_VIDEO_FRAME_INFO info;
        if (videoFrameInfo(frameIndex, &info) != MW_SUCCEEDED)
            return MW_INVALID_PARAMS;
        frame = info.frameNumber;
    }
    const bool planar = fourcc == MWFOURCC_NV12 || fourcc == MWFOURCC_I420;
    // Planar 4:2:0 formats need half as much again for chroma: stride 1920 and height 1080 take
    // 3110400 bytes, against stride times height for the others. The 64-bit product avoids
    // overflow in int.
    const int64_t needed = int64_t(stride) * height * (planar ? 3 : 2) / 2;
    if (width <= 0 || height <= 0 || stride <= 0 || int64_t(size) < needed)
        return MW_INVALID_PARAMS;
    CaptureCardFrameLayout layout{fourcc, width, height, stride, bottomUp, false};
    if (!render(frame, layout, buffer))
        return MW_INVALID_PARAMS;
    {
        // The lock is not held while rendering, so the clock thread keeps its pace. The status is
        // stored before the event is set, so a woken caller finds the completed frame in it.
        std::lock_guard<std::mutex> lock(mutex);
        captureStatus.pvContext = context;
        captureStatus.bFrameCompleted = true;
    }
    event->set();
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::videoCaptureStatus(MWCAP_VIDEO_CAPTURE_STATUS *status)
{
    if (!status)
        return MW_INVALID_PARAMS;
    std::lock_guard<std::mutex> lock(mutex);
    *status = captureStatus;
    // Reading consumes the completion: a second call without a new capture reports none, though
    // the context stays.
    captureStatus.bFrameCompleted = false;
    return MW_SUCCEEDED;
}

uint64_t CaptureCardChannel::registerTimer(CaptureCardEvent *event)
{
    if (!event)
        return 0;
    std::lock_guard<std::mutex> lock(mutex);
    // Handles start at 1 and are shared with the notifications, so 0 is free to mean failure. The
    // event is not owned and must outlive the registration, as the clock thread sets it.
    const uint64_t handle = nextHandle++;
    timers[handle].event = event;
    return handle;
}

MW_RESULT CaptureCardChannel::scheduleTimer(uint64_t timer, int64_t dueTime)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = timers.find(timer);
        if (found == timers.end())
            return MW_INVALID_PARAMS;
        // A time already past fires on the clock's next pass, and a negative one leaves the timer
        // unscheduled. Scheduling again replaces the earlier time.
        found->second.due = dueTime;
    }
    changed.notify_all();
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::unregisterTimer(uint64_t timer)
{
    std::lock_guard<std::mutex> lock(mutex);
    return timers.erase(timer) ? MW_SUCCEEDED : MW_INVALID_PARAMS;
}

uint64_t CaptureCardChannel::registerNotify(CaptureCardEvent *event, uint64_t mask)
{
    if (!event || mask == 0)
        return 0;
    std::lock_guard<std::mutex> lock(mutex);
    const uint64_t handle = nextHandle++;
    notifies[handle] = Notify{event, mask, 0};
    // The clock thread leaves video ticks out of its wake time while nobody is registered, so it
    // has to work out its wait again.
    changed.notify_all();
    return handle;
}

MW_RESULT CaptureCardChannel::notifyStatus(uint64_t notify, uint64_t *status)
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = notifies.find(notify);
    if (found == notifies.end() || !status)
        return MW_INVALID_PARAMS;
    *status = found->second.status;
    // Bits gather between reads and are cleared here, so several frames buffered since the last
    // call show up as a single bit.
    found->second.status = 0;
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::unregisterNotify(uint64_t notify)
{
    std::lock_guard<std::mutex> lock(mutex);
    return notifies.erase(notify) ? MW_SUCCEEDED : MW_INVALID_PARAMS;
}

// ---- the clock thread

void CaptureCardChannel::runClock()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!closing) {
        const int64_t now = deviceTime();
        tick(now);
        // Sleeps at most one second, or until the earliest active deadline. The wait needs no
        // predicate: after any wakeup, tick() compares each deadline with the time again.
        int64_t wake = now + unitsPerSecond;
        for (const auto &timer : timers) {
            if (timer.second.due >= 0)
                wake = std::min(wake, timer.second.due);
        }
        if (!notifies.empty() && locked())
            wake = std::min(wake, nextVideoTick);
        if (eco)
            wake = std::min(wake, eco->next);
        if (audioRunning)
            wake = std::min(wake, nextAudioTick);
        if (wake > now)
            changed.wait_until(lock, asClock(wake));
    }
}

// Runs with the lock held.
void CaptureCardChannel::tick(int64_t now)
{
    for (auto &timer : timers) {
        if (timer.second.due >= 0 && timer.second.due <= now) {
            // Cleared before the event is set: a timer fires once and stays silent until it is
            // scheduled again.
            timer.second.due = -1;
            timer.second.event->set();
        }
    }
    if (now >= nextVideoTick) {
        // Jumps to the first frame time after now, so frames missed during a delay give one
        // notification in total. Without a locked signal this stays at frame 1, and runClock()
        // ignores it.
        nextVideoTick = frameTime(newestFrame(now) + 1);
        if (locked())
            notifyAll(MWCAP_NOTIFY_VIDEO_FRAME_BUFFERED);
    }
    if (eco && now >= eco->next)
        produceEcoFrame(now);
    if (audioRunning && now >= nextAudioTick) {
        // Moves on one period, but never stays more than 4 behind, which limits the blocks made in
        // a row after a stall.
        nextAudioTick = std::max(nextAudioTick + audioFramePeriod, now - 4 * audioFramePeriod);
        // Drops the oldest block when the reader falls behind. audioSample still advances, so the
        // reader sees a jump in the tone.
        if (audioFrames.size() >= audioFramesKept)
            audioFrames.pop_front();
        audioFrames.emplace_back();
        MWCAP_AUDIO_CAPTURE_FRAME &frame = audioFrames.back();
        frame.llTimestamp = now;
        for (int group = 0; group < MWCAP_AUDIO_SAMPLES_PER_FRAME; ++group, ++audioSample) {
            int32_t *words = frame.adwSamples + group * MWCAP_AUDIO_MAX_NUM_CHANNELS;
            for (int channelNumber = 0; channelNumber < MWCAP_AUDIO_MAX_NUM_CHANNELS; ++channelNumber) {
                // Even channels fill the words from 0 and odd channels those from 4: channels 0,
                // 1, 2 and 3 go to words 0, 4, 1 and 5.
                const int word = channelNumber / 2 + (channelNumber % 2) * 4;
                words[word] = int32_t(toneWord(audioSample, channelNumber));
            }
        }
        notifyAll(MWCAP_NOTIFY_AUDIO_FRAME_BUFFERED);
    }
}

// Called with the lock held. Each registration records only the bits it asked for, before its
// event is set.
void CaptureCardChannel::notifyAll(uint64_t bits)
{
    for (auto &notify : notifies) {
        if (notify.second.mask & bits) {
            notify.second.status |= notify.second.mask & bits;
            notify.second.event->set();
        }
    }
}

// ---- Eco

MW_RESULT CaptureCardChannel::startEcoCapture(const MWCAP_VIDEO_ECO_CAPTURE_OPEN &open)
{
    if (open.hEvent == 0 || open.cx == 0 || open.cy == 0)
        return MW_INVALID_PARAMS;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (eco)
            return MW_FAILED;
        eco = std::make_unique<EcoCapture>();
        eco->open = open;
        // Without a frame duration of its own, the capture follows the signal's rate.
        eco->period = open.llFrameDuration > 0 ? open.llFrameDuration : signalPeriod();
        eco->next = deviceTime() + eco->period;
    }
    changed.notify_all();
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::setEcoFrame(const MWCAP_VIDEO_ECO_CAPTURE_FRAME *frame)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!eco || !frame || !frame->pvFrame)
        return MW_INVALID_PARAMS;
    eco->free.push_back(*frame);
    return MW_SUCCEEDED;
}

// Runs on the clock thread with the lock held; the buffer is the caller's until handed back.
void CaptureCardChannel::produceEcoFrame(int64_t now)
{
    // Advanced before the early returns; otherwise a period without a signal or a free buffer
    // would leave the deadline in the past and the clock thread looping without a wait.
    eco->next = std::max(eco->next + eco->period, now - 4 * eco->period);
    if (!locked() || eco->free.empty())
        return;
    const MWCAP_VIDEO_ECO_CAPTURE_FRAME frame = eco->free.front();
    const MWCAP_VIDEO_ECO_CAPTURE_OPEN open = eco->open;
    const bool planar = open.dwFOURCC == MWFOURCC_NV12 || open.dwFOURCC == MWFOURCC_I420;
    if (int64_t(frame.cbFrame) < int64_t(frame.cbStride) * open.cy * (planar ? 3 : 2) / 2)
        return;
    eco->free.pop_front();
    CaptureCardFrameLayout layout{open.dwFOURCC, open.cx, open.cy, int(frame.cbStride), frame.bBottomUp, false};
    if (!render(newestFrame(now), layout, frame.pvFrame)) {
        // Put back at the head, so the buffers keep the order in which they were queued and this
        // one is tried again next period.
        eco->free.push_front(frame);
        return;
    }
    MWCAP_VIDEO_ECO_CAPTURE_STATUS status;
    status.pvContext = frame.pvContext;
    status.pvFrame = frame.pvFrame;
    status.llTimestamp = now;
    eco->filled.push_back(status);
    // hEvent carries a CaptureCardEvent pointer as an integer. It is set after the status is
    // queued, so the woken caller can fetch it.
    reinterpret_cast<CaptureCardEvent *>(open.hEvent)->set();
}

MW_RESULT CaptureCardChannel::ecoCaptureStatus(MWCAP_VIDEO_ECO_CAPTURE_STATUS *status)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!eco || !status)
        return MW_INVALID_PARAMS;
    *status = MWCAP_VIDEO_ECO_CAPTURE_STATUS();
    if (!eco->filled.empty()) {
        *status = eco->filled.front();
        eco->filled.pop_front();
    }
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::stopEcoCapture()
{
    std::lock_guard<std::mutex> lock(mutex);
    // Frames are rendered under this lock, so once this returns no queued buffer is written to any
    // more. Filled statuses not yet fetched are lost.
    eco.reset();
    return MW_SUCCEEDED;
}

// ---- audio

MW_RESULT CaptureCardChannel::startAudioCapture()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        audioRunning = true;
        // Blocks from before the start are discarded, and the first new one is due a full period
        // later.
        audioFrames.clear();
        nextAudioTick = deviceTime() + audioFramePeriod;
    }
    changed.notify_all();
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::captureAudioFrame(MWCAP_AUDIO_CAPTURE_FRAME *frame)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!frame || audioFrames.empty())
        return MW_FAILED;
    *frame = audioFrames.front();
    audioFrames.pop_front();
    return MW_SUCCEEDED;
}

MW_RESULT CaptureCardChannel::stopAudioCapture()
{
    std::lock_guard<std::mutex> lock(mutex);
    audioRunning = false;
    audioFrames.clear();
    return MW_SUCCEEDED;
}

// ---- USB

MWCAP_VIDEO_PROCESS_SETTINGS CaptureCardChannel::processSettings() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return settings;
}

void CaptureCardChannel::setProcessSettings(const MWCAP_VIDEO_PROCESS_SETTINGS &newSettings)
{
    std::lock_guard<std::mutex> lock(mutex);
    settings = newSettings;
}

HUSBCAPTURE CaptureCardChannel::createVideoCapture(int width, int height, uint32_t fourcc, int frameDuration,
                                                   VIDEO_CAPTURE_CALLBACK callback, void *context)
{
    if (!callback || width <= 0 || height <= 0)
        return nullptr;
    const bool packedBottomUp = fourcc == MWFOURCC_BGR24 || fourcc == MWFOURCC_BGRA;
    const bool planar = fourcc == MWFOURCC_NV12 || fourcc == MWFOURCC_I420;
    const int bytesPerPixel = fourcc == MWFOURCC_BGRA ? 4 : (fourcc == MWFOURCC_YUY2 ? 2 : (planar ? 1 : 3));
    // Rows are rounded up to an even number of bytes: 641 pixels of BGR24 take 1923 bytes and get
    // a stride of 1924.
    const int stride = (width * bytesPerPixel + 1) & ~1;
    const size_t size = size_t(stride) * size_t(height) * (planar ? 3 : 2) / 2;
    // The buffer and counter are shared pointers because std::function copies the lambda, and the
    // copies must work on the same frame and count.
    auto frame = std::make_shared<std::vector<uint8_t>>(size);
    auto counter = std::make_shared<uint64_t>(0);
    const int64_t period = frameDuration > 0 ? frameDuration : signalPeriod();
    auto deliver = [this, frame, counter, width, height, fourcc, stride, packedBottomUp, callback, context] {
        if (!locked())
            return;
        // Read anew for each frame, so changed settings apply from the next one.
        const uint32_t switches = processSettings().dwProcessSwitchs;
        // The card gives BGR and BGRA bottom-up; the flip bit reverses the rows of any format.
        const bool flip = (switches & MWCAP_VIDEO_PROCESS_FLIP) != 0;
        // Flip inverts the format's own row order: BGR24 with flip becomes top-down, NV12 with
        // flip bottom-up.
        CaptureCardFrameLayout layout{fourcc, width, height, stride, packedBottomUp != flip,
                                      (switches & MWCAP_VIDEO_PROCESS_MIRROR) != 0};
        // Frames are numbered per capture from 1, and periods without a signal do not count. The
        // next frame overwrites the same buffer, so the callback must copy what it wants to keep.
        if (render(++*counter, layout, frame->data()))
            callback(frame->data(), int(frame->size()), context);
    };
    std::lock_guard<std::mutex> lock(mutex);
    usbCaptures.push_back(std::make_unique<UsbCapture>(period, deliver));
    return usbCaptures.back().get();
}

HUSBCAPTURE CaptureCardChannel::createAudioCapture(int sampleRate, int bitsPerSample, int channels,
                                                   AUDIO_CAPTURE_CALLBACK callback, void *context)
{
    if (!callback || sampleRate != audioRate || (bitsPerSample != 16 && bitsPerSample != 24 && bitsPerSample != 32)
        || channels < 1 || channels > MWCAP_AUDIO_MAX_NUM_CHANNELS)
        return nullptr;
    const int bytes = bitsPerSample / 8;
    auto block = std::make_shared<std::vector<uint8_t>>(size_t(MWCAP_AUDIO_SAMPLES_PER_FRAME) * bytes * channels);
    auto sample = std::make_shared<int64_t>(0);
    auto deliver = [block, sample, bytes, bitsPerSample, channels, callback, context] {
        uint8_t *out = block->data();
        for (int group = 0; group < MWCAP_AUDIO_SAMPLES_PER_FRAME; ++group, ++*sample) {
            for (int channelNumber = 0; channelNumber < channels; ++channelNumber) {
                // Keeps the top bits of the word and writes them low byte first: at 16 bits
                // 0x12345678 becomes 0x1234, stored as 34 12. Channels are interleaved within each
                // sample.
                const uint32_t value = toneWord(*sample, channelNumber) >> (32 - bitsPerSample);
                for (int byte = 0; byte < bytes; ++byte)
                    *out++ = uint8_t(value >> (8 * byte));
            }
        }
        callback(block->data(), int(block->size()), context);
    };
    std::lock_guard<std::mutex> lock(mutex);
    usbCaptures.push_back(std::make_unique<UsbCapture>(audioFramePeriod, deliver));
    return usbCaptures.back().get();
}

bool CaptureCardChannel::destroyCapture(HUSBCAPTURE capture)
{
    std::unique_ptr<UsbCapture> ended;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The handle is only compared by address, so an unknown or already destroyed one gives
        // false without being dereferenced.
        const auto found = std::find_if(usbCaptures.begin(), usbCaptures.end(),
                                        [capture](const std::unique_ptr<UsbCapture> &c) { return c.get() == capture; });
        if (found == usbCaptures.end())
            return false;
        ended = std::move(*found);
        usbCaptures.erase(found);
    }
    return true;  // ended joins its thread here, outside the lock its callback may need
}
