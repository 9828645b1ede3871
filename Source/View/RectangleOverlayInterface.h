#pragma once

#include <QPointF>

// The rectangle overlay (tool id 17), as its "Reset Rectangle" menu and the counting
// inside it need it.
class RectangleOverlayInterface
{
public:
    virtual ~RectangleOverlayInterface() = default;
    // Forgets the stored position (settings group "Rectangle"), so that the next rectangle
    // is drawn with its default geometry.
    virtual void resetStoredPosition() = 0;
    // True when point lies in the rectangle reduced by 20 in width and height.
    virtual bool labelContains(const QPointF &point) const = 0;
};
