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
        QMetaObject::invokeMethod(owner, "newStatus", Qt::QueuedConnection,
                                  Q_ARG(QString, FileCopy::errorText(result.error)));
    QMetaObject::invokeMethod(owner, "finished", Qt::QueuedConnection, Q_ARG(uint, result.ok ? 1u : 0u));
}

void VeridanCopierWorker::copyProgress(qint64 total, qint64 done)
{
    qDebug() << "VeridanCopierWorker::copyProgress" << total << done;
    // An empty file is whole as soon as it starts.
    const qint64 percent = total > 0 ? done * 100 / total : 100;
    const QString text = QStringLiteral("Transferred %1 %, total %2 bytes").arg(percent).arg(total);
    if (VeridanCopyHelper *owner = helper.data())
        QMetaObject::invokeMethod(owner, "newStatus", Qt::QueuedConnection, Q_ARG(QString, text));
}
