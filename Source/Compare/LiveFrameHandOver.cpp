/*
 * Passes RGB888 frames between two threads through one mutex and two pictures that trade places.
 * copyFrame fills the hand-over's own picture, and takeNewest swaps it with the caller's. Frames
 * are dropped until setFrameSize has given valid sides and setAccepting has switched copying on.
 */
#include "Compare/LiveFrameHandOver.h"

#include <QMutexLocker>

#include <cstring>
#include <utility>

namespace {

bool validSide(int side)
{
    return side >= 1 && side <= LiveFrameHandOver::maximumSide;
}

} // namespace

void LiveFrameHandOver::setFrameSize(int width, int height)
{
    QMutexLocker locker(&lock);
    frameWidth = width;
    frameHeight = height;
}

QSize LiveFrameHandOver::frameSize() const
{
    QMutexLocker locker(&lock);
    return QSize(frameWidth, frameHeight);
}

void LiveFrameHandOver::setAccepting(bool on)
{
    QMutexLocker locker(&lock);
    accepting = on;
    // A frame copied before the switch is dropped, so takeNewest answers false until another copy
    // is made.
    frameWaiting = false;
    if (on)
        frameReady = false;
}

void LiveFrameHandOver::copyFrame(const uchar *frame)
{
    if (!frame)
        return;
    QMutexLocker locker(&lock);
    if (!accepting || !validSide(frameWidth) || !validSide(frameHeight))
        return;
    frameBusy = true;
    // The picture is reallocated only when the size changed since the last copy.
    if (copied.width() != frameWidth || copied.height() != frameHeight)
        copied = QImage(frameWidth, frameHeight, QImage::Format_RGB888);
    if (!copied.isNull()) {
        const size_t rowBytes = size_t(frameWidth) * 3;
        // QImage pads its rows to a multiple of 4 bytes: a width of 640 gives 1920 bytes and one
        // block copy, while 638 gives 1914 bytes in a 1916-byte row and needs the loop.
        if (size_t(copied.bytesPerLine()) == rowBytes) {
            std::memcpy(copied.bits(), frame, rowBytes * size_t(frameHeight));
        } else {
            for (int y = 0; y < frameHeight; ++y)
                std::memcpy(copied.scanLine(y), frame + size_t(y) * rowBytes, rowBytes);
        }
        frameWaiting = true;
        frameReady = true;
    }
    frameBusy = false;
}

bool LiveFrameHandOver::takeNewest(QImage &target)
{
    // The GUI thread does not wait for a copy; the frame stays waiting for the next call.
    if (!lock.tryLock())
        return false;
    const bool waiting = frameWaiting && !frameBusy;
    if (waiting) {
        // The two pictures change places: the next copy reuses the one shown before.
        std::swap(copied, target);
        frameWaiting = false;
    }
    lock.unlock();
    return waiting;
}

bool LiveFrameHandOver::hasFrame() const
{
    QMutexLocker locker(&lock);
    return frameReady;
}
