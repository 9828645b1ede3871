#pragma once

// An overlay placed by two corners in picture pixels: the rectangle (tool id 17) and the
// gauge (tool id 0).
class PlacedOverlayInterface
{
public:
    virtual ~PlacedOverlayInterface() = default;
    // Places and draws the overlay and its label between (x1, y1) and (x2, y2).
    virtual void renderScene(double x1, double y1, double x2, double y2) = 0;
};
