#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTime>

// Scope timer: logs "Time taken to <operation> is <n> ms" when it goes out of scope.
// The duration comes from a monotonic timer, so a clock change or midnight cannot
// make it negative; the start time of day is kept for the record only.
class ElapsedTimeLogger
{
public:
    ElapsedTimeLogger(const QTime &start, const QString &operation, const char *source, int line);
    ~ElapsedTimeLogger();

    ElapsedTimeLogger(const ElapsedTimeLogger &) = delete;
    ElapsedTimeLogger &operator=(const ElapsedTimeLogger &) = delete;

    static QString message(const QString &operation, qint64 elapsedMs);

private:
    QTime start;
    QString operation;
    const char *source;
    int line;
    QElapsedTimer timer;
};
