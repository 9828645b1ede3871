#pragma once

#include "Platform/CameraLibrary/GrabberListener.h"

#include <memory>

class QNVC;

// The camera listener of the camera-library back end: turns the layer's frame-ready and
// device-lost events into the relay's signals. It holds the grabber's relay member, not the
// relay, and reads it at every event.
class DEZGrabber : public CameraLib::GrabberListener
{
public:
    explicit DEZGrabber(std::unique_ptr<QNVC> *relay);

    void deviceLost(CameraLib::Grabber &grabber) override;
    void frameReady(CameraLib::Grabber &grabber, std::shared_ptr<CameraLib::MemBuffer> buffer,
                    unsigned long frameNumber) override;

private:
    std::unique_ptr<QNVC> *relay;
};
