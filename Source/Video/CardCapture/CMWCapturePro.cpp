/*
 * Captures from a pro card on one video thread, straight into the ring's memory. start_capture
 * picks the pacing loop: the device timer when captureFrameDuration is set, otherwise the card's
 * notifications. Both loops pin the ring's buffers, call capture_into_slot for the frames and undo
 * their setup at the end. The held slot belongs to the loop, so a pass that fails keeps it for the
 * next one.
 */
#include "Video/CardCapture/CMWCapturePro.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"

using namespace CaptureCardLayer;

CMWCapturePro::~CMWCapturePro()
{
    // The video thread uses the channel and processing, so it ends before the image is closed.
    stop_threads();
    if (processing.hOSDImage)
        MWCloseImage(channel, processing.hOSDImage, nullptr);
    cardPrint("destory pro capture");
}

bool CMWCapturePro::set_mirror_and_reverse(bool mirror, bool reverse)
{
    if (!refuse_mirror(mirror, reverse, "pro device not support mirror"))
        return false;
    bottomUp = reverse ? 1 : 0;
    return true;
}

bool CMWCapturePro::start_capture(bool video, bool audio)
{
    if (!check_pro_device())
        return false;
    // A negative request means none was made: the direction last kept by set_mirror_and_reverse is
    // used.
    if (reverseRequest < 0)
        reverseRequest = bottomUp;
    mirrorRequest = 0;
    if (captureFrameDuration != 0)
        return start_threads(video, audio, [this] { capture_video_by_timer(); });
    return start_threads(video, audio, [this] { capture_video_by_input(); });
}

// Pins or unpins the buffer of every ring slot. The ring must not be reallocated between the two
// calls, since both have to see the same addresses.
void CMWCapturePro::pin_slots(bool pin)
{
    const int size = image_size_of(colorFormat, width, height);
    for (int index = 0; index < videoRing->slotCount(); ++index) {
        uint8_t *buffer = videoRing->get_slot(index)->data.get();
        if (pin)
            MWPinVideoBuffer(channel, buffer, uint32_t(size));
        else
            MWUnpinVideoBuffer(channel, buffer);
    }
}

void CMWCapturePro::capture_into_slot(MWCAP_PTR captureEvent, CaptureFrameSlot *&held)
{
    MWCAP_VIDEO_BUFFER_INFO bufferInfo;
    MWCAP_VIDEO_FRAME_INFO frameInfo;
    // The frame's information is read before the capture because its buffered time becomes the
    // slot's time stamp.
    if (MWGetVideoBufferInfo(channel, &bufferInfo) != MW_SUCCEEDED
        || MWGetVideoFrameInfo(channel, bufferInfo.iNewestBufferedFullFrame, &frameInfo) != MW_SUCCEEDED)
        return;
    // A slot left from an earlier pass is used again; the ring keeps it for the writer until
    // commit_write.
    if (!held)
        held = videoRing->get_write_slot();
    // The reader is on the slot that comes next, so this frame is given up and not counted.
    if (!held)
        return;
    prepare_frame();
    const int stride = stride_of(colorFormat, width);
    const int size = image_size_of(colorFormat, width, height);
    if (MWCaptureVideoFrameToVirtualAddressEx(channel, -1, held->data.get(), uint32_t(size), uint32_t(stride),
                                              bottomUp != 0, 0, colorFormat, width, height, processing)
        != MW_SUCCEEDED)
        return;
    // The event reports that the picture is in the slot. Committing without it could show the
    // reader a half-written frame.
    if (!MWWaitEvent(captureEvent, 100))
        return;  // the slot stays held for the next pass
    held->timeStamp = frameInfo.allFieldBufferedTimes / 10000;
    videoRing->commit_write();
    ++framesCaptured;
    MWCAP_VIDEO_CAPTURE_STATUS status;
    MWGetVideoCaptureStatus(channel, &status);
    held = nullptr;
}

void CMWCapturePro::capture_video_by_timer()
{
    const MWCAP_PTR captureEvent = MWCreateEvent();
    if (!captureEvent) {
        cardPrint("create event fail");
        return;
    }
    if (MWStartVideoCapture(channel, captureEvent) != MW_SUCCEEDED) {
        cardPrint("start video capture fail");
        MWCloseEvent(captureEvent);
        return;
    }
    MWCAP_VIDEO_BUFFER_INFO bufferInfo;
    MWCAP_VIDEO_FRAME_INFO frameInfo;
    MWGetVideoBufferInfo(channel, &bufferInfo);
    MWGetVideoFrameInfo(channel, bufferInfo.iNewestBufferedFullFrame, &frameInfo);

    const MWCAP_PTR timerEvent = MWCreateEvent();
    // The timer is also 0 when its event could not be made, so one test covers both failures.
    const HTIMER timer = timerEvent ? MWRegisterTimer(channel, timerEvent) : 0;
    if (!timer) {
        cardPrint("register notify fail");
        MWStopVideoCapture(channel);
        MWCloseEvent(timerEvent);
        MWCloseEvent(captureEvent);
        return;
    }
    pin_slots(true);
    int64_t dueTime = 0;
    MWGetDeviceTime(channel, &dueTime);
    CaptureFrameSlot *held = nullptr;
    while (videoRunning) {
        // Due times add up from a single reading of the device clock, so a late wake-up does not
        // shift the later ones: from 1,000,000 with a duration of 166,833 they are 1,166,833 and
        // 1,333,666. A pass that fails or times out still uses up its period.
        dueTime += captureFrameDuration;
        if (MWScheduleTimer(channel, timer, dueTime) != MW_SUCCEEDED || !MWWaitEvent(timerEvent, 100))
            continue;
        capture_into_slot(captureEvent, held);
    }
    pin_slots(false);
    MWUnregisterTimer(channel, timer);
    MWStopVideoCapture(channel);
    MWCloseEvent(timerEvent);
    MWCloseEvent(captureEvent);
    cardPrint("capture video by timer out");
}

void CMWCapturePro::capture_video_by_input()
{
    cardPrint("capture video by input in");
    const MWCAP_PTR captureEvent = MWCreateEvent();
    if (!captureEvent) {
        cardPrint("create event fail");
        return;
    }
    if (MWStartVideoCapture(channel, captureEvent) != MW_SUCCEEDED) {
        cardPrint("start video capture fail");
        MWCloseEvent(captureEvent);
        return;
    }
    const MWCAP_PTR notifyEvent = MWCreateEvent();
    const HNOTIFY notify = notifyEvent ? MWRegisterNotify(channel, notifyEvent,
                                                          uint32_t(MWCAP_NOTIFY_VIDEO_SIGNAL_CHANGE
                                                                   | MWCAP_NOTIFY_VIDEO_FRAME_BUFFERED))
                                       : 0;
    if (!notify) {
        cardPrint("register notify fail");
        MWStopVideoCapture(channel);
        MWCloseEvent(notifyEvent);
        MWCloseEvent(captureEvent);
        return;
    }
    pin_slots(true);
    // The signal counts as locked until a notification says otherwise; the bounded wait also lets
    // the loop notice that videoRunning has cleared.
    int timeout = 100;
    bool locked = true;
    CaptureFrameSlot *held = nullptr;
    while (videoRunning) {
        if (MWWaitEvent(notifyEvent, timeout)) {
            uint64_t status = 0;
            // One event serves both notifications, and the status bits tell which of them came.
            if (MWGetNotifyStatus(channel, notify, &status) != MW_SUCCEEDED)
                continue;
            if (status & MWCAP_NOTIFY_VIDEO_SIGNAL_CHANGE) {
                MWCAP_VIDEO_SIGNAL_STATUS signal;
                MWGetVideoSignalStatus(channel, &signal);
                locked = signal.state == MWCAP_VIDEO_SIGNAL_LOCKED;
                // Without a lock the wait is short and its timeout leads to a capture, so pictures
                // keep reaching the ring, about 40 a second (1000 / 25).
                timeout = locked ? 100 : 25;
                continue;
            }
            if (!(status & MWCAP_NOTIFY_VIDEO_FRAME_BUFFERED))
                continue;
        } else if (locked) {
            // With a locked signal a timeout means no new frame was announced, so there is nothing
            // to capture.
            continue;
        }
        capture_into_slot(captureEvent, held);
    }
    pin_slots(false);
    MWUnregisterNotify(channel, notify);
    MWStopVideoCapture(channel);
    MWCloseEvent(notifyEvent);
    MWCloseEvent(captureEvent);
    cardPrint("capture video by input out");
}
