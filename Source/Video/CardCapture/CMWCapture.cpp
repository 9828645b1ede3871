/*
 * Opens one card channel, settles the capture format and runs the video and audio threads that
 * fill the rings. A start goes through check_family, which opens the channel if needed and lets
 * check_signal fill in unset values, and then start_threads, which makes each ring before the
 * thread that uses it. The started flag separates two phases: setters work before it, most getters
 * after it. Teardown runs the other way, joining the threads before the rings and the channel go.
 */
#include "Video/CardCapture/CMWCapture.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"
#include "Video/CardCapture/CMWCaptureEco.h"
#include "Video/CardCapture/CMWCapturePro.h"
#include "Video/CardCapture/CMWCaptureUsb.h"

#include <QDebug>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <system_error>

using namespace CaptureCardLayer;

void cardPrint(const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::unique_ptr<CMWCapture> CMWCapture::mw_capture_factory(int index)
{
    // The family is read by index, before any channel is open, because it decides which class will
    // open the channel.
    MWCAP_CHANNEL_INFO info;
    if (MWGetChannelInfoByIndex(index, &info) != MW_SUCCEEDED)
        return nullptr;
    std::unique_ptr<CMWCapture> capture;
    switch (info.wFamilyID) {
    case MW_FAMILY_ID_PRO_CAPTURE:
        qDebug() << "CMWCapture::mw_capture_factory" << "MW_FAMILY_ID_PRO_CAPTURE";
        capture = std::make_unique<CMWCapturePro>();
        break;
    case MW_FAMILY_ID_ECO_CAPTURE:
        qDebug() << "CMWCapture::mw_capture_factory" << "MW_FAMILY_ID_ECO_CAPTURE";
        capture = std::make_unique<CMWCaptureEco>();
        break;
    case MW_FAMILY_ID_USB_CAPTURE:
        qDebug() << "CMWCapture::mw_capture_factory" << "MW_FAMILY_ID_USB_CAPTURE";
        capture = std::make_unique<CMWCaptureUsb>();
        break;
    default:
        return nullptr;
    }
    capture->set_device(index);
    return capture;
}

CMWCapture::~CMWCapture()
{
    // The threads write to the rings and call the library through the channel, so they must be
    // joined first. If a family's destructor has already done so, this call finds nothing
    // joinable.
    stop_threads();
    videoRing.reset();
    audioRing.reset();
    if (channel)
        MWCloseChannel(channel);
}

bool CMWCapture::set_device(int index)
{
    // An object stays with its first channel: the same index again succeeds without reopening,
    // another index is refused.
    if (channel) {
        if (index == deviceIndex)
            return true;
        cardPrint("have set_device(%d)", deviceIndex);
        return false;
    }
    char16_t path[devicePathUnits] = {};
    MWGetDevicePath(index, path);
    channel = MWOpenChannelByPath(path);
    if (!channel) {
        cardPrint("open fail");
        return false;
    }
    MWCAP_CHANNEL_INFO info;
    MWGetChannelInfo(channel, &info);
    deviceFamily = info.wFamilyID;
    deviceIndex = index;
    return true;
}

// The base starts nothing and reports success; capturing is left to the overrides.
bool CMWCapture::start_capture(bool, bool)
{
    return true;
}

// Nothing is recorded here, so mirrorRequest and reverseRequest stay as they are and
// get_mirror_and_reverse may still refuse.
bool CMWCapture::set_mirror_and_reverse(bool, bool)
{
    return true;
}

std::vector<uint32_t> CMWCapture::get_color_formats()
{
    int count = 0;
    // The first call, with no array, asks only for the count; the second fills an array of that
    // size.
    MWGetVideoCaptureSupportColorFormat(channel, nullptr, &count);
    std::vector<uint32_t> formats(size_t(std::max(count, 0)));
    if (formats.empty())
        return formats;
    MWGetVideoCaptureSupportColorFormat(channel, formats.data(), &count);
    // The second call may change count. With 8 entries allocated, a count of 6 shrinks the list to
    // 6, while 10 is held at 8.
    formats.resize(size_t(std::max(0, std::min(count, int(formats.size())))));
    return formats;
}

bool CMWCapture::set_color_format(uint32_t fourcc)
{
    if (started) {
        cardPrint("have start");
        return false;
    }
    colorFormat = fourcc;
    return true;
}

bool CMWCapture::set_resolution(int newWidth, int newHeight)
{
    // The video ring is sized once from width, height and colour format, so changing them under a
    // running capture would no longer match its slots.
    if (started) {
        cardPrint("have start");
        return false;
    }
    width = newWidth;
    height = newHeight;
    return true;
}

bool CMWCapture::set_audio_channels(int channels)
{
    if (started) {
        cardPrint("have start");
        return false;
    }
    audioChannels = channels;
    return true;
}

bool CMWCapture::set_audio_sample_rate(int rate)
{
    if (started) {
        cardPrint("have start");
        return false;
    }
    audioSampleRate = rate;
    return true;
}

bool CMWCapture::get_bits_per_sample(int &bits) const
{
    if (!started) {
        cardPrint("not start");
        return false;
    }
    bits = audioBitsPerSample;
    return true;
}

bool CMWCapture::get_channels(int &channels) const
{
    if (!started) {
        cardPrint("not start");
        return false;
    }
    channels = audioChannels;
    return true;
}

bool CMWCapture::get_sample_rate(int &rate) const
{
    // Before the start the rate is provisional, as check_signal can still replace it with one from
    // the signal or the card's list.
    if (!started) {
        cardPrint("not start");
        return false;
    }
    rate = audioSampleRate;
    return true;
}

bool CMWCapture::get_color_format(uint32_t &fourcc) const
{
    if (!started) {
        cardPrint("not start");
        return false;
    }
    fourcc = colorFormat;
    return true;
}

bool CMWCapture::get_resolution(int &outWidth, int &outHeight) const
{
    // Until a start has read the signal, the size may still be 0 x 0, which means not chosen.
    if (!started) {
        cardPrint("not start");
        return false;
    }
    outWidth = width;
    outHeight = height;
    return true;
}

bool CMWCapture::get_mirror_and_reverse(bool &mirror, bool &reverse) const
{
    // This depends on a recorded request and not on started; -1 in either field means none was
    // made.
    if (mirrorRequest < 0 || reverseRequest < 0) {
        cardPrint("please start capture");
        return false;
    }
    mirror = mirrorRequest == 1;
    reverse = reverseRequest == 1;
    return true;
}

float CMWCapture::get_capture_fps()
{
    const int frames = framesCaptured.load();
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - measuredAt).count();
    // A measurement closes only after at least 30 new frames: 30 frames in 500 ms give 60. Until
    // then the previous rate is returned, 0 before the first measurement, so a stalled capture
    // keeps showing its last rate. The elapsed test prevents a division by zero.
    if (frames - framesAtMeasurement > 29 && elapsed > 0) {
        lastFps = float(frames - framesAtMeasurement) * 1000.0f / float(elapsed);
        framesAtMeasurement = frames;
        measuredAt = now;
    }
    return lastFps;
}

int CMWCapture::stride_of(uint32_t fourcc, int rowWidth)
{
    // Formats not named below, NV12 and I420 among them, count one byte a pixel, which is the row
    // of their luma plane.
    int bytes = rowWidth;
    if (fourcc == MWFOURCC_RGB24 || fourcc == MWFOURCC_BGR24)
        bytes = rowWidth * 3;
    else if (fourcc == MWFOURCC_YUY2)
        bytes = rowWidth * 2;
    else if (fourcc == MWFOURCC_BGRA)
        bytes = rowWidth * 4;
    // An RGB24 row of 641 pixels takes 1923 bytes and is rounded up to 1924.
    return (bytes + 1) & ~1;
}

int CMWCapture::image_size_of(uint32_t fourcc, int rowWidth, int rows)
{
    const int stride = stride_of(fourcc, rowWidth);
    // These formats add chroma at half the height, hence the even row count and the factor 3/2:
    // 1920 x 1080 takes 3110400 bytes.
    if (fourcc == MWFOURCC_NV12 || fourcc == MWFOURCC_I420)
        return rows % 2 != 0 ? 0 : stride * rows * 3 / 2;
    return stride * rows;
}

void CMWCapture::check_signal()
{
    MWCAP_VIDEO_SIGNAL_STATUS signal;
    MWGetVideoSignalStatus(channel, &signal);
    static const char *const states[] = {"NONE", "Unsupported", "Locking", "Locked"};
    if (signal.state >= 0 && signal.state <= 3)
        cardPrint("Input signal status: %s", states[signal.state]);
    const bool locked = signal.state == MWCAP_VIDEO_SIGNAL_LOCKED;
    if (locked) {
        qDebug() << "Input signal resolution: " << signal.cx << signal.cy;
        // Durations are in 100 ns units. An interlaced frame holds two fields and the field rate
        // is logged, so 333667 shows as about 59.94. A zero duration is skipped to avoid the
        // division.
        if (signal.dwFrameDuration > 0)
            qDebug() << "Input signal fps:" << (signal.bInterlaced ? 20000000.0 : 10000000.0) / signal.dwFrameDuration;
        qDebug() << "Input signal interlaced: " << signal.bInterlaced;
        qDebug() << "Input signal frame segmented: " << signal.bSegmentedFrame;
        signalFrameDuration = signal.dwFrameDuration;
    }
    // A size set by the caller wins over the signal, but one zero side replaces both. Without a
    // lock the size becomes 1920 x 1080, and since it is then nonzero, a later call keeps it even
    // if a signal has appeared.
    if (width == 0 || height == 0) {
        width = locked ? signal.cx : 1920;
        height = locked ? signal.cy : 1080;
    }
    if (colorFormat == 0)
        colorFormat = MWFOURCC_YUY2;
    // The capture pace is this constant whatever the signal runs at; the signal's own duration is
    // kept apart in signalFrameDuration.
    captureFrameDuration = captureFrameDuration5994;
    qDebug() << "CMWCapture::check_signal" << " Framerate Duration: " << captureFrameDuration;

    // Other families take over the rate of the incoming audio when a channel is valid. A USB
    // channel has to use a rate from its own list, which the rest of the method searches.
    if (!usbFamily) {
        MWCAP_AUDIO_SIGNAL_STATUS audio;
        if (MWGetAudioSignalStatus(channel, &audio) == MW_SUCCEEDED && audio.wChannelValid != 0)
            audioSampleRate = int(audio.dwSampleRate);
        return;
    }
    int count = 0;
    MWGetAudioCaptureSupportFormat(channel, 0, nullptr, &count);
    // An empty or implausibly long list leaves the configured rate alone and bounds the allocation
    // below.
    if (count <= 0 || count > 64)
        return;
    std::vector<MWCAP_AUDIO_CAPTURE_FORMAT> formats(static_cast<size_t>(count));
    if (!MWGetAudioCaptureSupportFormat(channel, 0, formats.data(), &count) || count <= 0)
        return;
    for (int i = 0; i < count && i < int(formats.size()); ++i) {
        if (int(formats[size_t(i)].dwSampleRate) == audioSampleRate)
            return;
    }
    // The configured rate is not offered, so the first entry is used: with 48000 set and a list of
    // 32000 and 44100, the rate becomes 32000.
    audioSampleRate = int(formats.front().dwSampleRate);
}

bool CMWCapture::check_video_buffer()
{
    if (videoRing)
        return true;
    // A card's largest frame is far below this; it keeps the sizes inside int.
    constexpr int largestSide = 16384;
    // At the limit, four bytes a pixel give 16384 x 16384 x 4 = 1073741824, still within int. A
    // size of 0, also returned for an odd height of NV12 or I420, fails below.
    const int size = width <= 0 || height <= 0 || width > largestSide || height > largestSide
                         ? 0
                         : image_size_of(colorFormat, width, height);
    auto ring = std::make_unique<CaptureFrameRing>();
    if (size <= 0 || !ring->allocate(5, size)) {
        cardPrint("chenck video buffer fail");
        return false;
    }
    // The ring is stored only once allocated, so a failure leaves videoRing null and another
    // attempt can be made with other settings.
    videoRing = std::move(ring);
    return true;
}

bool CMWCapture::check_audio_buffer()
{
    if (audioRing)
        return true;
    auto ring = std::make_unique<CaptureFrameRing>();
    // Each slot holds one audio frame of the library; 16 bits and 2 channels take 4 bytes per
    // sample group.
    if (!ring->allocate(500, audioBitsPerSample / 8 * audioChannels * MWCAP_AUDIO_SAMPLES_PER_FRAME)) {
        cardPrint("chenck audio buffer fail");
        return false;
    }
    audioRing = std::move(ring);
    return true;
}

bool CMWCapture::check_family(uint16_t family, const char *refusal)
{
    // Without an earlier set_device the start falls back to device 0. If its family does not fit,
    // the channel still stays open, and set_device then refuses other indexes.
    if (!channel && !set_device(0))
        return false;
    if (deviceFamily != family) {
        cardPrint("%s", refusal);
        return false;
    }
    // The signal is read only after the family fits, so a refused start leaves the settings
    // untouched.
    check_signal();
    return true;
}

std::thread CMWCapture::make_thread(std::function<void()> body)
{
    return std::thread(std::move(body));
}

bool CMWCapture::start_threads(bool video, bool audio, std::function<void()> videoLoop)
{
    // A thread that cannot be made is reported, not thrown out of the start.
    auto startThread = [this](std::thread &thread, std::function<void()> body, const char *refusal) {
        try {
            thread = make_thread(std::move(body));
        } catch (const std::system_error &) {
            cardPrint("%s", refusal);
            return false;
        }
        return true;
    };
    if (video) {
        if (!check_video_buffer())
            return false;
        // The flag must be set before the thread exists, or the loop could see false and end at
        // once.
        videoRunning = true;
        if (!startThread(videoThread, std::move(videoLoop), "capture video fail"))
            return false;
    }
    if (audio) {
        if (!check_audio_buffer())
            return false;
        audioRunning = true;
        if (!startThread(audioThread, [this] { capture_audio(audioRunning); }, "capture audio fail"))
            return false;
    }
    // Reached only when every requested thread was made, so a failed start leaves the setters
    // usable.
    started = true;
    return true;
}

void CMWCapture::stop_threads()
{
    // Both flags are cleared before either join, so the threads wind down together. The audio loop
    // notices within about 100 ms even when no event arrives. The joinable tests allow repeated
    // calls and threads that were never made.
    videoRunning = false;
    audioRunning = false;
    if (videoThread.joinable())
        videoThread.join();
    if (audioThread.joinable())
        audioThread.join();
}

bool CMWCapture::refuse_mirror(bool mirror, bool reverse, const char *refusal)
{
    // A refused mirror changes neither request, so the flip passed with it is not recorded either.
    if (mirror) {
        cardPrint("%s", refusal);
        return false;
    }
    reverseRequest = reverse ? 1 : 0;
    mirrorRequest = 0;
    return true;
}

void CMWCapture::capture_audio(const std::atomic<bool> &running)
{
    cardPrint("audio capture in");
    // Event, audio capture and notification are acquired in this order, and each failure releases
    // what the earlier steps obtained before the thread ends.
    const MWCAP_PTR event = MWCreateEvent();
    if (!event) {
        cardPrint("create event fail");
        return;
    }
    if (MWStartAudioCapture(channel) != MW_SUCCEEDED) {
        cardPrint("start audio capture fail");
        MWCloseEvent(event);
        return;
    }
    const HNOTIFY notify = MWRegisterNotify(channel, event,
                                            uint32_t(MWCAP_NOTIFY_AUDIO_FRAME_BUFFERED | MWCAP_NOTIFY_AUDIO_SIGNAL_CHANGE));
    if (!notify) {
        cardPrint("register notify fail");
        MWStopAudioCapture(channel);
        MWCloseEvent(event);
        return;
    }
    const int bytes = audioBitsPerSample / 8;
    const int channels = std::min(audioChannels, MWCAP_AUDIO_MAX_NUM_CHANNELS);
    const int length = bytes * channels * MWCAP_AUDIO_SAMPLES_PER_FRAME;
    MWCAP_AUDIO_CAPTURE_FRAME frame;
    while (running) {
        // The timeout lets the loop look at running again when the card stays silent.
        if (!MWWaitEvent(event, 100))
            continue;
        uint64_t status = 0;
        // A signal change wakes the thread too, but only a buffered frame gives it something to
        // read.
        if (MWGetNotifyStatus(channel, notify, &status) != MW_SUCCEEDED
            || !(status & MWCAP_NOTIFY_AUDIO_FRAME_BUFFERED))
            continue;
        // One wake-up can stand for several buffered frames, so they are read until the library
        // has no more.
        while (running && MWCaptureAudioFrame(channel, &frame) == MW_SUCCEEDED) {
            CaptureFrameSlot *slot = audioRing->get_write_slot();
            // The frame has already been taken from the card, so a missing slot loses this one
            // frame without holding up the next.
            if (!slot || slot->size < length)
                continue;  // the frame is dropped
            // The division turns 100 ns units into milliseconds.
            slot->timeStamp = frame.llTimestamp / 10000;
            slot->length = length;
            uint8_t *out = slot->data.get();
            for (int group = 0; group < MWCAP_AUDIO_SAMPLES_PER_FRAME; ++group) {
                const int32_t *words = frame.adwSamples + group * MWCAP_AUDIO_MAX_NUM_CHANNELS;
                for (int k = 0; k < channels; ++k) {
                    // A group stores the left channels in words 0 to 3 and the right ones in words
                    // 4 to 7, so channels 0, 1, 2, 3 come from words 0, 4, 1, 5. The sample sits
                    // in the high bits: at 16 bits 0x12345678 becomes 0x1234. The unsigned cast
                    // keeps sign bits out of the shift.
                    const uint32_t sample = uint32_t(words[k / 2 + (k % 2) * 4]) >> (32 - audioBitsPerSample);
                    // The low byte goes first, so 0x1234 is written as 0x34, 0x12.
                    for (int byte = 0; byte < bytes; ++byte)
                        *out++ = uint8_t(sample >> (8 * byte));
                }
            }
            // The slot is handed over only after its time stamp, length and samples are complete.
            audioRing->commit_write();
        }
    }
    cardPrint("audio capture out");
    // The notification is removed before the event it signals is closed.
    MWUnregisterNotify(channel, notify);
    MWStopAudioCapture(channel);
    MWCloseEvent(event);
}
