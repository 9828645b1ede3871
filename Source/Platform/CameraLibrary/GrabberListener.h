#pragma once

#include "Platform/CameraLibrary/MemBuffer.h"

#include <memory>

namespace CameraLib {

class Grabber;

// Receives a grabber's events on the grabber's acquisition thread.
class GrabberListener
{
public:
    enum Event { eFRAMEREADY = 1, eDEVICELOST = 2, eFRAMEDROPPED = 4, eALL = 0x7 };

    virtual ~GrabberListener() = default;
    // A frame was filled into buffer; the reference is the listener's to release.
    virtual void frameReady(Grabber &, std::shared_ptr<MemBuffer>, unsigned long) {}
    virtual void deviceLost(Grabber &) {}
    // No free sink buffer, or the frame filter refused the frame.
    virtual void frameDropped(Grabber &) {}
};

} // namespace CameraLib
