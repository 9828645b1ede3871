/*
 * Captures through callbacks of the card library instead of a thread of its own. start_capture
 * makes sure of a channel, settles mirror and flip, then creates each requested capture with this
 * as its context; the static callbacks cast it back and fill videoRing or audioRing. The rings
 * must exist before a capture is created and outlive it.
 */
#include "Video/CardCapture/CMWCaptureUsb.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace CaptureCardLayer;

namespace {

int64_t tickCountMs()
{
    // The steady clock ignores changes of the system time, but only differences between its values
    // mean anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CMWCaptureUsb::~CMWCaptureUsb()
{
    // Destroying a capture ends its callbacks before the rings go.
    if (videoCapture)
        MWDestoryVideoCapture(videoCapture);
    if (audioCapture)
        MWDestoryAudioCapture(audioCapture);
    cardPrint("destory usb capture");
}

bool CMWCaptureUsb::set_mirror_and_reverse(bool mirror, bool reverse)
{
    if (!channel_open()) {
        cardPrint("please set_device");
        return false;
    }
    if (deviceFamily != MW_FAMILY_ID_USB_CAPTURE) {
        cardPrint("just usb device can set set_mirror_and_reverse use common api");
        return false;
    }
    // The wishes are only stored here; apply_process_settings sends them to the card in
    // start_capture.
    mirrorRequest = mirror ? 1 : 0;
    reverseRequest = reverse ? 1 : 0;
    return true;
}

// The card gives "BGR " and BGRA bottom-up: for them the flip bit set means upright.
void CMWCaptureUsb::apply_process_settings()
{
    const bool bottomUpFormat = colorFormat == MWFOURCC_BGR24 || colorFormat == MWFOURCC_BGRA;
    if (deviceFamily != MW_FAMILY_ID_USB_CAPTURE) {
        // For other families nothing is sent to the card; the request just records that these
        // formats arrive bottom-up.
        reverseRequest = bottomUpFormat ? 1 : 0;
        mirrorRequest = 0;
        return;
    }
    MWCAP_VIDEO_PROCESS_SETTINGS settings;
    MWGetVideoCaptureProcessSettings(channel, &settings);
    bool mirrorBit = settings.dwProcessSwitchs & MWCAP_VIDEO_PROCESS_MIRROR;
    bool flipBit = settings.dwProcessSwitchs & MWCAP_VIDEO_PROCESS_FLIP;
    // A negative request means none was made: the card's present setting is kept and recorded.
    // Otherwise the request decides the bit.
    if (mirrorRequest < 0)
        mirrorRequest = mirrorBit ? 1 : 0;
    else
        mirrorBit = mirrorRequest == 1;
    // The flip bit has the opposite sense for these formats: a reverseRequest of 0 sets it for
    // BGRA but clears it for NV12.
    if (bottomUpFormat) {
        if (reverseRequest < 0)
            reverseRequest = flipBit ? 0 : 1;
        else
            flipBit = reverseRequest == 0;
    } else {
        if (reverseRequest < 0)
            reverseRequest = flipBit ? 1 : 0;
        else
            flipBit = reverseRequest == 1;
    }
    // The switches are rebuilt from these two bits, so any other switch read from the card is
    // cleared.
    settings.dwProcessSwitchs = (mirrorBit ? MWCAP_VIDEO_PROCESS_MIRROR : 0u) | (flipBit ? MWCAP_VIDEO_PROCESS_FLIP : 0u);
    settings.bLowLatency = 1;
    MWSetVideoCaptureProcessSettings(channel, &settings);
}

bool CMWCaptureUsb::start_capture(bool video, bool audio)
{
    if (!channel_open())
        set_device(0);
    if (!channel_open())
        return false;
    check_signal();
    apply_process_settings();
    if (video) {
        if (!check_video_buffer())
            return false;
        qDebug() << "CMWCaptureUsb::start_capture" << " frame_duration: " << captureFrameDuration
                 << " m_signal_frame_duration: " << signalFrameDuration;
        // A captureFrameDuration of 0 means no rate was chosen, and the signal's own is used.
        const int duration = captureFrameDuration != 0 ? captureFrameDuration : signalFrameDuration;
        videoCapture = MWCreateVideoCapture(channel, width, height, colorFormat, duration, usb_video_callback, this);
        if (!videoCapture) {
            cardPrint("capture video fail");
            return false;
        }
    }
    if (audio) {
        if (!check_audio_buffer())
            return false;
        audioCapture = MWCreateAudioCapture(channel, 0, audioSampleRate, audioBitsPerSample, audioChannels,
                                            usb_audio_callback, this);
        if (!audioCapture) {
            cardPrint("capture audio fail");
            return false;
        }
    }
    // Reached only when every requested capture exists. If audio fails after video was created,
    // videoCapture stays set and the destructor ends it.
    started = true;
    return true;
}

void CMWCaptureUsb::usb_video_callback(uint8_t *data, int length, void *context)
{
    auto *capture = static_cast<CMWCaptureUsb *>(context);
    ++capture->framesCaptured;
    CaptureFrameSlot *slot = capture->videoRing->get_write_slot();
    if (!slot)
        return;  // the reader holds it: this frame is dropped
    // A frame longer than the slot is cut and a negative length copies nothing: 7,000 bytes for a
    // slot of 6,000 copy 6,000.
    std::memcpy(slot->data.get(), data, size_t(std::clamp(length, 0, slot->size)));
    slot->timeStamp = tickCountMs();
    capture->videoRing->commit_write();
}

void CMWCaptureUsb::usb_audio_callback(const uint8_t *data, int length, void *context)
{
    auto *capture = static_cast<CMWCaptureUsb *>(context);
    CaptureFrameRing &ring = *capture->audioRing;
    // Blocks are packed into slots across calls. With empty slots of 1,000 bytes, a block of 2,500
    // commits two and leaves 500 in a third; get_write_slot returns that one next time with its
    // length kept, and 500 more bytes commit it.
    while (length > 0) {
        CaptureFrameSlot *slot = ring.get_write_slot();
        if (!slot)
            return;  // the rest is dropped
        slot->timeStamp = tickCountMs();
        const int taken = std::min(length, slot->size - slot->length);
        std::memcpy(slot->data.get() + slot->length, data, size_t(taken));
        data += taken;
        length -= taken;
        if (slot->length + taken >= slot->size) {
            slot->length = slot->size;
            ring.commit_write();
        } else {
            slot->length += taken;
            return;
        }
    }
}
