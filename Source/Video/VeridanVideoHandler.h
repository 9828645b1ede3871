#pragma once

// The capture controller of a switched-on camera. Only the frame size is here yet;
// the main window holds a pointer to it while a camera runs.
class VeridanVideoHandler
{
public:
    virtual ~VeridanVideoHandler() = default;

    // Size in pixels of the current frame format; 0 while none is known.
    virtual int getFrameWidth() const;
    virtual int getFrameHeight() const;
};
