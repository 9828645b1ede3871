#pragma once

#include <functional>

// The Caps Lock key's state from the X server: on when the lock is toggled on and the key
// is not held down at this moment. Without an X display (Wayland, offscreen) it is off.
// Tests replace the query.
class CapsLockState
{
public:
    static bool isOn();
    // A replacement answer for isOn(); an empty function restores the X query.
    static void setOverride(std::function<bool()> answer);
};
