/*
 * Keeps one flag under a mutex, so several sets before a wait count as one.
 */
#include "Platform/CaptureCard/CaptureCardEvent.h"

#include <chrono>

void CaptureCardEvent::set()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        signalled = true;
    }
    changed.notify_one();
}

bool CaptureCardEvent::wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate absorbs spurious wakeups.
    if (!changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signalled; }))
        return false;
    signalled = false;
    return true;
}
