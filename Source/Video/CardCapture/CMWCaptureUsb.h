#pragma once

#include "Video/CardCapture/CMWCapture.h"

// USB family: the card library calls back on a thread of its own with each frame (copied
// into the ring) and each block of audio; mirror and flip are the card's own processing.
class CMWCaptureUsb : public CMWCapture
{
public:
    CMWCaptureUsb() { usbFamily = true; }
    ~CMWCaptureUsb() override;

    bool start_capture(bool video, bool audio) override;
    bool set_mirror_and_reverse(bool mirror, bool reverse) override;

private:
    static void usb_video_callback(uint8_t *data, int length, void *context);
    static void usb_audio_callback(const uint8_t *data, int length, void *context);
    void apply_process_settings();

    CaptureCardLayer::HUSBCAPTURE videoCapture = nullptr;
    CaptureCardLayer::HUSBCAPTURE audioCapture = nullptr;
};
