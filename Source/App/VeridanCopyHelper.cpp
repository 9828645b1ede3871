/*
 * Owns the copier thread until it has ended, whether the thread's finished signal or the helper's
 * destruction comes first. The mutex guards the worker pointer, so a start or stop after the
 * worker's deletion finds null and does nothing.
 */
#include "App/VeridanCopyHelper.h"

#include "App/VeridanCopierWorker.h"

#include <QDebug>
#include <QMutexLocker>

VeridanCopyHelper::VeridanCopyHelper(const QString &source, const QString &destination, QObject *parent)
    : QObject(parent)
    , worker(new VeridanCopierWorker(source, destination, this))
{
    qDebug() << "VeridanCopierWorker::VeridanCopierWorker" << source << destination;
    connect(worker, &QThread::finished, this, &VeridanCopyHelper::deleteCopierWorker);
}

VeridanCopyHelper::~VeridanCopyHelper()
{
    QMutexLocker lock(&mutex);
    if (!worker)
        return;
    worker->cancel = 1;
    // The worker posts its reports as queued calls and never takes this mutex, so waiting with the
    // mutex held cannot deadlock.
    worker->wait();
    delete worker;
    worker = nullptr;
}

void VeridanCopyHelper::beginCopy()
{
    QMutexLocker lock(&mutex);
    if (worker)
        worker->start(QThread::InheritPriority);
}

void VeridanCopyHelper::stop()
{
    QMutexLocker lock(&mutex);
    if (worker)
        worker->cancel = 1;
}

void VeridanCopyHelper::deleteCopierWorker()
{
    QMutexLocker lock(&mutex);
    if (!worker)
        return;
    if (worker->isRunning())
        worker->cancel = 1;
    worker->wait();
    delete worker;
    worker = nullptr;
}
