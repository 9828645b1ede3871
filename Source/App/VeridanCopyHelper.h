#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

class VeridanCopierWorker;

// Runs one file copy on a worker thread of its own and reports it in the GUI thread.
// Destroying the helper cancels a copy that still runs and returns only after the
// worker thread has ended. A helper copies at most once; a new copy takes a new helper.
class VeridanCopyHelper : public QObject
{
    Q_OBJECT

public:
    VeridanCopyHelper(const QString &source, const QString &destination, QObject *parent = nullptr);
    ~VeridanCopyHelper() override;

    void beginCopy();

signals:
    // A progress line or the failure's text.
    void newStatus(const QString &text);
    // 1 copied, 0 failed or cancelled; once per copy, after the failure's status.
    void finished(uint result);

public slots:
    void stop();
    void deleteCopierWorker();

private:
    VeridanCopierWorker *worker = nullptr;
    QMutex mutex;
};
