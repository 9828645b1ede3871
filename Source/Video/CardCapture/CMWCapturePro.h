#pragma once

#include "Video/CardCapture/CMWCapture.h"

// Pro family: the video thread captures the newest buffered frame straight into the ring's
// slot, paced by the device timer at 59.94 frames a second (or, with no frame duration, by
// the card's notifications); an audio thread on request.
class CMWCapturePro : public CMWCapture
{
public:
    ~CMWCapturePro() override;

    bool start_capture(bool video, bool audio) override;
    bool set_mirror_and_reverse(bool mirror, bool reverse) override;
    // Called before every capture call.
    virtual void prepare_frame() {}

    bool check_pro_device() { return check_family(CaptureCardLayer::MW_FAMILY_ID_PRO_CAPTURE, "the device is not pro device"); }

private:
    void capture_video_by_timer();
    void capture_video_by_input();
    // One capture of the newest buffered frame into the held or a new write slot.
    void capture_into_slot(CaptureCardLayer::MWCAP_PTR captureEvent, CaptureFrameSlot *&held);
    void pin_slots(bool pin);

    uint8_t bottomUp = 0;
    CaptureCardLayer::MWCAP_VIDEO_PROCESS_ARGUMENTS processing;
};
