/*
 * Keeps an atomic count of users that surplus exits cannot push below zero.
 */
#include "Platform/CameraLibrary/CameraLibrary.h"

#include <atomic>

namespace CameraLib {

namespace {
std::atomic<int> users{0};
}

bool InitLibrary()
{
    ++users;
    return true;
}

void ExitLibrary()
{
    int current = users.load();
    // A failed exchange reloads current, which repeats the zero check.
    while (current > 0 && !users.compare_exchange_weak(current, current - 1)) {
    }
}

int libraryUseCount()
{
    return users.load();
}

} // namespace CameraLib
