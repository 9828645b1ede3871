/*
 * Creates serial links and runs fixed waits, preferring the supplied factory and sleeper over the
 * POSIX link and real time.
 */
#include "Camera/SerialAccess.h"

#include "Camera/Sleeper.h"
#include "Platform/Serial/PosixSerialLink.h"

std::unique_ptr<ISerialLink> SerialAccess::makeLink() const
{
    std::unique_ptr<ISerialLink> link = linkFactory ? linkFactory() : PosixSerialLink::create();
    // The link may be null, so callers must check it.
    if (link)
        link->setAbortFlag(abortFlag);
    return link;
}

bool SerialAccess::wait(int ms) const
{
    if (sleeper)
        return sleeper->sleep(ms, abortFlag);
    Sleeper realTime;
    return realTime.sleep(ms, abortFlag);
}
