#pragma once

class QObject;

// A window that can show the live frames in place of the main live view: the DXF window
// and the overlay window. The camera layer routes the capture controller's frames to the
// window's signal updateScene(uchar*), which the window connects to its own frame slot.
class LiveSideWindow
{
public:
    virtual ~LiveSideWindow() = default;

    // The window object that carries the signal updateScene(uchar*).
    virtual QObject *frameTarget() = 0;
    // The size of the frames routed to it; set before frames are routed.
    virtual void setFrameSize(int width, int height) = 0;
    // Ends live display; the window goes back to a still background.
    virtual void stopLive() = 0;
};
