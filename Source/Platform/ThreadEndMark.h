#pragma once

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

class QThread;

// Qt is not instrumented for ThreadSanitizer, so the end of a QThread is invisible to it.
// A run() that other threads join holds one of these: its end is released on the thread,
// and the test build's QThread::wait acquires it. Nothing in other builds.
class ThreadEndMark
{
public:
    explicit ThreadEndMark(QThread *thread) : thread(thread) {}
    ~ThreadEndMark()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(thread);
#endif
    }
    ThreadEndMark(const ThreadEndMark &) = delete;
    ThreadEndMark &operator=(const ThreadEndMark &) = delete;

private:
    [[maybe_unused]] QThread *thread;
};
