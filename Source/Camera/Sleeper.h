#pragma once

#include <atomic>

// The fixed waits of the serial camera protocols. Tests replace it to record the waits
// instead of paying them.
class Sleeper
{
public:
    virtual ~Sleeper() = default;

    // Waits ms milliseconds, in slices that watch the abort flag (may be null).
    // False when the wait was cut short by an abort.
    virtual bool sleep(int ms, const std::atomic_bool *abortFlag);
};
