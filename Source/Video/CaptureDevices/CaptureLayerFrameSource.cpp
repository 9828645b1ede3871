#include "Video/CaptureDevices/CaptureLayerFrameSource.h"

#include "App/DeviceNames.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/Sources/FrameSourceSink.h"

#include <QDebug>

#include <cmath>

#include <linux/videodev2.h>

namespace {

using Milliseconds = std::chrono::milliseconds;

// The layer's subtype numbers of setCaptureSubtype.
constexpr int subtypeMjpg = 0;
constexpr int subtypeYuy2 = 2;
constexpr int missedPollsBeforeReconnect = 200;
// An empty poll waits this long for the frame instead of sleeping 1 ms. After a 1 ms sleep
// the 200 missed polls would call a camera frozen when it was 0.2 s without a frame, which
// a camera in dim light or at 4K often is, and restart it over and over; waiting makes them
// about 3 s, and 400 unjudged polls after a set-up about 6 s, while a frame that comes is
// taken at once.
constexpr int emptyPollWaitMs = 15;

DirectShowCapture &layer()
{
    return DirectShowCapture::instance();
}

} // namespace

CaptureLayerFrameSource::CaptureLayerFrameSource(int deviceIndex, QString deviceName)
    : deviceIndex(deviceIndex), deviceName(std::move(deviceName))
{
}

CaptureLayerFrameSource::~CaptureLayerFrameSource()
{
    close();
}

bool CaptureLayerFrameSource::open(const Format &wanted)
{
    close();
    DirectShowCapture &capture = layer();
    capture.setFreezeReconnect(deviceIndex, true, missedPollsBeforeReconnect);
    if (wanted.fourcc == V4L2_PIX_FMT_MJPEG)
        capture.setCaptureSubtype(subtypeMjpg);
    else if (wanted.fourcc == V4L2_PIX_FMT_YUYV)
        capture.setCaptureSubtype(subtypeYuy2);
    capture.setUseCallback(true);
    if (wanted.framesPerSecond > 0)
        capture.setPreferredFrameRate(deviceIndex, int(std::lround(wanted.framesPerSecond)));
    // Whoever set the device up before, this set-up replaces it.
    if (capture.isCaptureDeviceOpen(deviceIndex))
        capture.closeCaptureDevice(deviceIndex);

    const bool sized = wanted.width > 0 && wanted.height > 0;
    const bool opened = sized ? capture.openCaptureDevice(deviceIndex, wanted.width, wanted.height)
                              : capture.openCaptureDevice(deviceIndex);
    if (!opened) {
        qDebug() << "CaptureLayerFrameSource: set-up of" << deviceName << "failed";
        return false;
    }
    setup = capture.setupNumber(deviceIndex);
    // Frames come at the size the device was set up with, whatever was asked.
    taken.fourcc = wanted.fourcc;
    taken.width = capture.captureWidth(deviceIndex);
    taken.height = capture.captureHeight(deviceIndex);
    taken.framesPerSecond = wanted.framesPerSecond;
    if (sized && (taken.width != wanted.width || taken.height != wanted.height))
        qDebug() << "CaptureLayerFrameSource: the device delivers" << taken.width << "x" << taken.height;
    return true;
}

bool CaptureLayerFrameSource::start(FrameSourceSink &target)
{
    if (setup == 0)
        return false;
    sink = &target;
    return true;
}

void CaptureLayerFrameSource::close()
{
    stop();
    // Only this source's own set-up: another user's set-up of the device since stays.
    if (setup != 0 && layer().setupNumber(deviceIndex) == setup)
        layer().closeCaptureDevice(deviceIndex, setup);
    setup = 0;
    taken = Format();
}

std::chrono::milliseconds CaptureLayerFrameSource::read()
{
    FrameSourceSink *target = sink;
    if (!target)
        return Milliseconds(20);
    DirectShowCapture &capture = layer();
    // A slot that another user set up since is no longer this source's device; told even
    // while a frame waits, as the sink may never come back for it.
    if (setup == 0 || capture.setupNumber(deviceIndex) != setup) {
        target->deviceLost();
        return Milliseconds(20);
    }
    if (!target->readyForFrame())
        return Milliseconds(10);
    if (!capture.hasNewFrame(deviceIndex)) {
        capture.waitForNewFrame(deviceIndex, emptyPollWaitMs);
        return Milliseconds(1); // the next pass takes it, after the lock was free a while
    }

    // Copied inside the slot's turn: the slot's buffers go with the set-up, whoever closes it.
    const size_t bytes = size_t(taken.width) * size_t(taken.height) * 3;
    if (frame.size() < bytes)
        frame.resize(bytes);
    if (!capture.copyPixels(deviceIndex, setup, frame.data(), taken.width, taken.height, true, true))
        return Milliseconds(1); // no frame in time, or the set-up is gone: the next read tells
    target->frameArrived(frame.data(), taken.width, taken.height);
    if (capture.isStillPinConnected(deviceIndex) && capture.takeStillPinFired(deviceIndex))
        target->stillButtonPressed();
    return Milliseconds(1);
}

bool CaptureLayerFrameSource::offersSizeChoice() const
{
    return !isGenericUvcCameraName(deviceName) && layer().offersHdSizes();
}

bool CaptureLayerFrameSource::setFreezeReconnect(bool on)
{
    layer().setFreezeReconnect(deviceIndex, on, missedPollsBeforeReconnect);
    return true;
}

bool CaptureLayerFrameSource::showSettingsPage(std::intptr_t parentWindow)
{
    layer().setPropertyPageParent(parentWindow);
    layer().showPropertyPage(deviceIndex);
    return true;
}
