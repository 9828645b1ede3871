#pragma once

// The click a written snapshot makes. play() starts the sound and returns at once; it never
// fails visibly and never changes what the caller does next.
class ShutterSound
{
public:
    virtual ~ShutterSound() = default;
    virtual void play() = 0;
};
