#pragma once

#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>

class VeridanCopyHelper;

// The thread that copies one file for its helper. It reaches the helper only through
// queued invocations, and only while the helper exists; the helper cancels through the
// cancel flag and waits for this thread before it deletes it.
class VeridanCopierWorker : public QThread
{
public:
    VeridanCopierWorker(const QString &source, const QString &destination, VeridanCopyHelper *helper);

    // Written by the helper (under its mutex) to cancel; read by the copy between chunks.
    std::atomic<int> cancel{0};

protected:
    void run() override;

private:
    void copyProgress(qint64 total, qint64 done);
    static void postStatus(VeridanCopyHelper *owner, QString text);

    QString source;
    QString destination;
    QPointer<VeridanCopyHelper> helper;
};
