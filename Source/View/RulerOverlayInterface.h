#pragma once

// The ruler overlay (tool id 20): it keeps its own position and redraws scale and label
// in the unit it was given.
class RulerOverlayInterface
{
public:
    virtual ~RulerOverlayInterface() = default;
    virtual void renderScene() = 0;
};
