/*
 * Turns camera events into signals of the relay held at that moment; while the pointer is empty,
 * an event passes without one.
 */
#include "Video/LibraryCameras/DEZGrabber.h"

#include "Video/LibraryCameras/QNVC.h"

#include <QDebug>

DEZGrabber::DEZGrabber(std::unique_ptr<QNVC> *relay) : relay(relay)
{
    qDebug() << "DEZGrabber::DEZGrabber";
}

void DEZGrabber::deviceLost(CameraLib::Grabber &)
{
    qDebug() << "DEZGrabber::deviceLost";
    if (QNVC *current = relay->get())
        emit current->disconnectedDevice();
}

void DEZGrabber::frameReady(CameraLib::Grabber &, std::shared_ptr<CameraLib::MemBuffer> buffer, unsigned long)
{
    if (QNVC *current = relay->get())
        emit current->capillaroscopeImageReady();
    // Keeps this reference until directly connected slots have returned.
    buffer.reset();
}
