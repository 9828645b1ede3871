/*
 * Captures from an eco card on the video thread that start_capture launches. Four heap buffers
 * circulate: each is queued with the card, comes back filled through the status call, is copied
 * into a write slot of videoRing and is queued again. The thread runs until videoRunning clears or
 * its setup fails, and stop_threads must have ended it before the object goes.
 */
#include "Video/CardCapture/CMWCaptureEco.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

using namespace CaptureCardLayer;

namespace {
constexpr int ecoFrameCount = 4;
}

CMWCaptureEco::~CMWCaptureEco()
{
    // The thread calls a member of this class through this, so it has to end while the object is
    // still whole.
    stop_threads();
    cardPrint("destory eco capture");
}

bool CMWCaptureEco::set_mirror_and_reverse(bool mirror, bool reverse)
{
    return refuse_mirror(mirror, reverse, "eco device not support mirror");
}

bool CMWCaptureEco::start_capture(bool video, bool audio)
{
    if (!check_eco_device())
        return false;
    if (reverseRequest < 0)
        reverseRequest = 0;
    mirrorRequest = 0;
    return start_threads(video, audio, [this] { eco_capture_video(); });
}

void CMWCaptureEco::eco_capture_video()
{
    cardPrint("eco capture video in");
    const MWCAP_PTR event = MWCreateEvent();
    if (!event) {
        cardPrint("create event fail");
        return;
    }
    MWCAP_VIDEO_ECO_CAPTURE_OPEN open;
    open.hEvent = event;
    open.dwFOURCC = colorFormat;
    open.cx = uint16_t(width);
    open.cy = uint16_t(height);
    open.llFrameDuration = captureFrameDuration != 0 ? captureFrameDuration : -1;
    if (MWStartVideoEcoCapture(channel, &open) != MW_SUCCEEDED) {
        cardPrint("start video eco capture fail");
        MWCloseEvent(event);
        return;
    }
    const int size = image_size_of(colorFormat, width, height);
    const int stride = stride_of(colorFormat, width);
    std::vector<std::unique_ptr<uint8_t[]>> buffers;
    // Sized once and never grown, because the card gets each entry's address as pvContext and
    // returns it with the filled frame.
    std::vector<MWCAP_VIDEO_ECO_CAPTURE_FRAME> frames(ecoFrameCount);
    bool handedOver = true;
    for (int index = 0; index < ecoFrameCount && handedOver; ++index) {
        buffers.emplace_back(new (std::nothrow) uint8_t[size_t(size)]);
        MWCAP_VIDEO_ECO_CAPTURE_FRAME &frame = frames[size_t(index)];
        frame.pvFrame = buffers.back().get();
        frame.cbFrame = uint32_t(size);
        frame.cbStride = uint32_t(stride);
        frame.bBottomUp = reverseRequest == 1;
        frame.pvContext = reinterpret_cast<MWCAP_PTR>(&frame);
        // One missing buffer or refused frame skips the capture loop, yet the stop and close calls
        // at the end still run.
        handedOver = frame.pvFrame && MWCaptureSetVideoEcoFrame(channel, &frame) == MW_SUCCEEDED;
    }
    while (handedOver && videoRunning) {
        if (!MWWaitEvent(event, 100))
            continue;
        MWCAP_VIDEO_ECO_CAPTURE_STATUS status;
        // One wake-up may stand for several filled frames, so they are taken until the status
        // holds none.
        while (videoRunning && MWGetVideoEcoCaptureStatus(channel, &status) == MW_SUCCEEDED && status.pvFrame) {
            if (CaptureFrameSlot *slot = videoRing->get_write_slot()) {
                std::memcpy(slot->data.get(), status.pvFrame, size_t(std::min(size, slot->size)));
                // From 100 ns units to the slot's milliseconds: 25,000,000 becomes 2,500.
                slot->timeStamp = status.llTimestamp / 10000;
                videoRing->commit_write();
            }
            // A frame the ring had no slot for is dropped but still counted and queued again, or
            // the card would run out of buffers.
            ++framesCaptured;
            if (MWCaptureSetVideoEcoFrame(channel, reinterpret_cast<MWCAP_VIDEO_ECO_CAPTURE_FRAME *>(status.pvContext))
                != MW_SUCCEEDED)
                break;
        }
    }
    cardPrint("eco capture video out");
    // Has to come before the return, which frees the buffers the card was given.
    MWStopVideoEcoCapture(channel);
    MWCloseEvent(event);
}
