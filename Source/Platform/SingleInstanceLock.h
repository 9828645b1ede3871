#pragma once

#include <QString>

// The single-instance lock: a lock file named after the lock in $XDG_RUNTIME_DIR, held
// with flock. The kernel drops the lock when the process dies, so a killed instance
// never leaves a stale lock behind.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString &name);
    ~SingleInstanceLock();

    // True when this process now holds the lock; false when another process holds it.
    bool tryAcquire();
    void release();
    bool isHeld() const { return fd >= 0; }

    QString lockFilePath() const { return path; }
    static QString lockFolder();

    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

private:
    QString path;
    int fd = -1;
};
