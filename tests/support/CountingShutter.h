#pragma once

#include "App/ShutterSound.h"

namespace TestSupport {

// Counts the shutter sounds instead of playing them.
class CountingShutter : public ShutterSound
{
public:
    explicit CountingShutter(int *plays) : plays(plays) {}
    void play() override { ++*plays; }

private:
    int *plays;
};

} // namespace TestSupport
