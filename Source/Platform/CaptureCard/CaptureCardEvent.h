#pragma once

#include <condition_variable>
#include <mutex>

// An auto-reset event: set() wakes one wait (or the next one), which clears it.
class CaptureCardEvent
{
public:
    void set();
    // True when the event was set within timeoutMs.
    bool wait(int timeoutMs);

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};
