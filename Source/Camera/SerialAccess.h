#pragma once

#include "Platform/Serial/ISerialLink.h"

#include <atomic>
#include <memory>

class Sleeper;

// How a camera driver reaches its ports: the link it opens them with, the sleeper of its
// fixed waits and the flag that asks a detection to stop. The defaults are the termios
// link, real waits and no flag.
struct SerialAccess
{
    SerialLinkFactory linkFactory;
    std::shared_ptr<Sleeper> sleeper;
    const std::atomic_bool *abortFlag = nullptr;

    std::unique_ptr<ISerialLink> makeLink() const;
    // One fixed wait through the sleeper; false when aborted.
    bool wait(int ms) const;
    bool aborted() const { return abortFlag && abortFlag->load(); }
};
