#pragma once

#include "Video/CardCapture/CMWCapture.h"

// Eco family: the card fills four frame buffers of ours in turn; the video thread copies
// each filled one into the ring and hands it back. An audio thread on request.
class CMWCaptureEco : public CMWCapture
{
public:
    ~CMWCaptureEco() override;

    bool start_capture(bool video, bool audio) override;
    bool set_mirror_and_reverse(bool mirror, bool reverse) override;

    bool check_eco_device() { return check_family(CaptureCardLayer::MW_FAMILY_ID_ECO_CAPTURE, "the device is not eco device"); }

private:
    void eco_capture_video();

};
