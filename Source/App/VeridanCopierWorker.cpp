#include "App/VeridanCopierWorker.h"

#include "App/VeridanCopyHelper.h"
#include "Platform/Files/FileCopy.h"

#include <QDebug>

VeridanCopierWorker::VeridanCopierWorker(const QString &source, const QString &destination,
                                         VeridanCopyHelper *helper)
    : source(source)
    , destination(destination)
    , helper(helper)
{
}

// The flag is not reset here: a stop that comes before the thread runs still counts.
void VeridanCopierWorker::run()
{
    qDebug() << "VeridanCopierWorker::run" << source << destination;
    const FileCopy::Result result = FileCopy::copyFileWithProgress(
        source, destination, [this](qint64 total, qint64 done) { copyProgress(total, done); }, cancel);

    // The helper waits for this thread in its destructor, so it cannot go away meanwhile.
    VeridanCopyHelper *owner = helper.data();
    if (!owner)
        return;
    if (!result.ok)
        postStatus(owner, FileCopy::errorText(result.error));
    QMetaObject::invokeMethod(owner, "finished", Qt::QueuedConnection, Q_ARG(uint, result.ok ? 1u : 0u));
}

void VeridanCopierWorker::copyProgress(qint64 total, qint64 done)
{
    qDebug() << "VeridanCopierWorker::copyProgress" << total << done;
    // An empty file is whole as soon as it starts.
    const qint64 percent = total > 0 ? done * 100 / total : 100;
    if (VeridanCopyHelper *owner = helper.data())
        postStatus(owner, QStringLiteral("Transferred %1 %, total %2 bytes").arg(percent).arg(total));
}

// The text moves into the queued call, so its one copy is read and freed in the GUI thread.
// A copy kept here was freed in this thread after the GUI thread's read, ordered only by
// Qt's reference count inside Qt, which ThreadSanitizer does not see.
void VeridanCopierWorker::postStatus(VeridanCopyHelper *owner, QString text)
{
    QMetaObject::invokeMethod(
        owner, [owner, text = std::move(text)] { emit owner->newStatus(text); }, Qt::QueuedConnection);
}
