#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>

// The hand-over of live frames from the delivery thread to the GUI thread. The delivery
// thread copies each frame, under the lock, into one of two reused pictures; the GUI
// thread's timer swaps the newest copy out when no copy is under way. The frame size is
// written under the same lock the copy reads it under, so a size change between two
// frames never makes a copy read past the end of a frame.
class LiveFrameHandOver
{
public:
    static constexpr int maximumSide = 8192;

    // The size of the RGB888 frames to come; a side below 1 or above maximumSide makes
    // every copy a no-op until a valid size is set.
    void setFrameSize(int width, int height);
    QSize frameSize() const;

    // Whether frames are copied at all. Switching off waits out a copy in flight, so when
    // it returns no copy reaches the pictures any more.
    void setAccepting(bool on);

    // Delivery thread: copies width × height × 3 bytes of frame. Null copies nothing.
    void copyFrame(const uchar *frame);

    // GUI thread: the newest frame since the last call, if one is waiting and no copy is
    // under way. target keeps its picture otherwise.
    bool takeNewest(QImage &target);

    // At least one frame has been copied since the last setAccepting(true).
    bool hasFrame() const;

private:
    mutable QMutex lock;
    int frameWidth = 0;
    int frameHeight = 0;
    bool accepting = false;
    bool frameBusy = false;
    bool frameReady = false;
    bool frameWaiting = false;
    QImage copied;
};
