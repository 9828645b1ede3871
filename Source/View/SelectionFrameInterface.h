#pragma once

// An item that shows a dashed frame while selected (the radius ellipse); the scene hides
// the frame when it clears the selection.
class SelectionFrameInterface
{
public:
    virtual ~SelectionFrameInterface() = default;
    virtual void hideBoundingRect() = 0;
};
