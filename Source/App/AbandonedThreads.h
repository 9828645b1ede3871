#pragma once

#include <QPointer>
#include <QThread>

#include <chrono>
#include <mutex>
#include <vector>

// Threads the program gave up joining (one stuck in a device that stopped answering). They
// reach objects that go with the program's statics, so the end of main waits for them a
// little and, if one still runs, ends the process before the statics go.
class AbandonedThreads
{
public:
    static void add(QThread *thread);

    // Waits up to the limit for every abandoned thread to end; true when none runs any more.
    static bool waitForAll(std::chrono::milliseconds limit);

private:
    static std::mutex &lock();
    static std::vector<QPointer<QThread>> &threads();
};
