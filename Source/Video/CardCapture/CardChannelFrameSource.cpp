/*
 * Feeds a sink with frames from a card object it does not own. open starts the card and sizes the
 * frame buffer, start names the sink, and read fetches one frame and passes it on, returning the
 * pause to make before the next call. cardLock keeps the card from being stopped in the middle of
 * a read.
 */
#include "Video/CardCapture/CardChannelFrameSource.h"

#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/Sources/FrameSourceSink.h"

namespace {

using Milliseconds = std::chrono::milliseconds;

} // namespace

CardChannelFrameSource::CardChannelFrameSource(MagewellVideoCapture &card, QString deviceName)
    : card(card), deviceName(std::move(deviceName))
{
}

CardChannelFrameSource::~CardChannelFrameSource()
{
    close();
}

bool CardChannelFrameSource::open(const Format &wanted)
{
    close();
    if (wanted.width <= 0 || wanted.height <= 0)
        return false;
    std::lock_guard<std::mutex> turn(cardLock);
    opened = card.StartCapturing(deviceName, wanted.width, wanted.height);
    card.SetContrast(applied.contrast);
    card.SetBrightness(applied.brightness);
    if (!opened)
        return false;
    taken = wanted;
    // GetFrame is given no size, so the buffer must fit the size passed to StartCapturing: three
    // bytes a pixel, 6,220,800 for 1920 x 1080.
    frame.resize(size_t(wanted.width) * size_t(wanted.height) * 3);
    return true;
}

bool CardChannelFrameSource::start(FrameSourceSink &target)
{
    if (!opened)
        return false;
    sink = &target;
    return true;
}

void CardChannelFrameSource::close()
{
    stop();
    std::lock_guard<std::mutex> turn(cardLock);
    if (opened)
        card.StopCapturing();
    opened = false;
    taken = Format();
}

void CardChannelFrameSource::endReading()
{
    close();
}

std::chrono::milliseconds CardChannelFrameSource::read()
{
    FrameSourceSink *target = sink;
    std::lock_guard<std::mutex> turn(cardLock);
    // Tested under the lock: if close got in first, opened is false and the sink taken above is
    // not used.
    if (!target || !opened)
        return Milliseconds(20);
    if (!target->readyForFrame())
        return Milliseconds(2);
    if (!card.GetFrame(frame.data()))
        return Milliseconds(20);
    // The sink is called with cardLock held, so it must not call open, close or read from here:
    // the mutex is not recursive.
    target->frameArrived(frame.data(), taken.width, taken.height);
    return Milliseconds(0);
}

bool CardChannelFrameSource::setPicture(const Picture &picture)
{
    if (opened) {
        if (picture.contrast != applied.contrast)
            card.SetContrast(picture.contrast);
        if (picture.brightness != applied.brightness)
            card.SetBrightness(picture.brightness);
        if (picture.mirror != applied.mirror)
            card.SetMirror(picture.mirror);
        if (picture.flip != applied.flip)
            card.SetFlip(picture.flip);
    }
    applied = picture;
    return true;
}
