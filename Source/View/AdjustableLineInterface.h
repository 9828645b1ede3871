#pragma once

// The draggable line of the calibration lines (tool id 3): it starts horizontal across the
// scene at half its height; the camera calibration reads where the user left it.
class AdjustableLineInterface
{
public:
    virtual ~AdjustableLineInterface() = default;
    virtual double verticalPosition() const = 0;
};
