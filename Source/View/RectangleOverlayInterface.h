#pragma once

// The rectangle overlay (tool id 17), as its "Reset Rectangle" menu needs it.
class RectangleOverlayInterface
{
public:
    virtual ~RectangleOverlayInterface() = default;
    // Forgets the stored position (settings group "Rectangle"), so that the next rectangle
    // is drawn with its default geometry.
    virtual void resetStoredPosition() = 0;
};
