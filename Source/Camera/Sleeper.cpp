/*
 * Waits against a steady-clock deadline in short slices, so that an abort is noticed during the
 * wait and clock changes do not alter its length.
 */
#include "Camera/Sleeper.h"

#include <algorithm>
#include <chrono>
#include <thread>

bool Sleeper::sleep(int ms, const std::atomic_bool *abortFlag)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    constexpr auto slice = std::chrono::milliseconds(20);
    if (ms <= 0) {
        std::this_thread::yield();
        return !(abortFlag && abortFlag->load());
    }
    for (;;) {
        if (abortFlag && abortFlag->load())
            return false;
        const auto now = Clock::now();
        if (now >= deadline)
            return true;
        // A 50 ms wait sleeps about 20, 20 and 10 ms, checking the flag before each slice.
        std::this_thread::sleep_for(std::min<Clock::duration>(slice, deadline - now));
    }
}
