/*
 * Keeps one process-wide list of threads behind one mutex: add appends to it, and waitForAll goes
 * through it against a shared deadline.
 */
#include "App/AbandonedThreads.h"

#include <QDeadlineTimer>

std::mutex &AbandonedThreads::lock()
{
    // Never deleted, so a thread still running at exit finds it alive.
    static std::mutex *const mutex = new std::mutex;
    return *mutex;
}

std::vector<QPointer<QThread>> &AbandonedThreads::threads()
{
    static auto *const list = new std::vector<QPointer<QThread>>;
    return *list;
}

void AbandonedThreads::add(QThread *thread)
{
    std::lock_guard<std::mutex> guard(lock());
    threads().emplace_back(thread);
}

bool AbandonedThreads::waitForAll(std::chrono::milliseconds limit)
{
    // One deadline for the whole list, so limit bounds the total wait.
    const QDeadlineTimer deadline(limit.count());
    std::lock_guard<std::mutex> guard(lock());
    bool allEnded = true;
    // Gone (deleted after its end) or ended.
    for (const QPointer<QThread> &thread : threads()) {
        if (thread && !thread->wait(deadline))
            allEnded = false;
    }
    return allEnded;
}
