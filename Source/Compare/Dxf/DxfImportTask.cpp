/*
 * An import runs in three stages: start() launches a worker for read(), the worker's end brings
 * readFinished() to place the drawing, and a zero-interval timer then calls drawBatch() until the
 * entities run out. Drawing and read results need no lock, because the GUI thread touches them
 * only after joining the worker. Cancelling just sets a flag that the stages check.
 */
#include "Compare/Dxf/DxfImportTask.h"

#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfFileCheck.h"

#include <QThread>

namespace {

// Reading takes this share of the bar, making the items the rest.
constexpr int readShare = 60;

} // namespace

DxfImportTask::DxfImportTask(const QString &path, const QRectF &pictureRect,
                             const DxfPictureCalibration &calibration, QObject *parent)
    : QObject(parent),
      path(path),
      pictureRect(pictureRect),
      calibration(calibration)
{
    drawTimer.setInterval(0);
    connect(&drawTimer, &QTimer::timeout, this, &DxfImportTask::drawBatch);
}

DxfImportTask::~DxfImportTask()
{
    cancelRequested = true;
    if (worker)
        worker->wait();
}

void DxfImportTask::start(DXFSceneHandler *target)
{
    // The worker is kept after it ends, so a task imports once: a later start() does nothing.
    if (running || worker)
        return;
    handler = target;
    running = true;
    report(0);
    worker.reset(QThread::create([this] { read(); }));
    // Queued: the worker's end reaches the task on the GUI thread.
    connect(worker.get(), &QThread::finished, this, &DxfImportTask::readFinished,
            Qt::QueuedConnection);
    worker->start();
}

void DxfImportTask::read()
{
    QByteArray bytes;
    readError = DxfFileCheck::readFile(path, bytes);
    if (!readError.isEmpty() || cancelRequested) {
        readCancelled = cancelRequested;
        return;
    }
    const auto progress = [this](double done) {
        // Half read gives 30. The exchange lets a call be queued only when the whole percent
        // changes.
        const int percent = int(done * readShare);
        if (percent != readPercent.exchange(percent))
            QMetaObject::invokeMethod(this, [this, percent] { report(percent); },
                                      Qt::QueuedConnection);
        return !cancelRequested.load();
    };
    drawing = readDxfDrawing(bytes, &readError, &readCancelled, progress);
}

void DxfImportTask::readFinished()
{
    worker->wait();
    if (readCancelled || cancelRequested) {
        outcome.cancelled = true;
        finish();
        return;
    }
    if (!readError.isEmpty() || !handler) {
        outcome.error = readError.isEmpty() ? QStringLiteral("the drawing was closed") : readError;
        finish();
        return;
    }
    outcome = placeDrawing(drawing, pictureRect, calibration);
    handler->offsetX = outcome.offset.x();
    handler->offsetY = outcome.offset.y();
    drawTimer.start();
}

void DxfImportTask::drawBatch()
{
    if (cancelRequested || !handler) {
        drawTimer.stop();
        outcome.cancelled = true;
        finish();
        return;
    }
    const int count = int(drawing.entities.size());
    drawEntities(drawing, drawn, drawn + itemsPerTurn, handler);
    drawn = std::min(count, drawn + itemsPerTurn);
    // With 2,500 entities the batches report 76, 92 and 100. An empty drawing divides by 1 and
    // finishes on its first turn.
    report(readShare + int(qint64(100 - readShare) * drawn / std::max(count, 1)));
    if (drawn >= count) {
        drawTimer.stop();
        finish();
    }
}

void DxfImportTask::cancel()
{
    if (!running)
        return;
    cancelRequested = true;
}

void DxfImportTask::report(int percent)
{
    // A percent queued by the worker can arrive after a higher one or after the end; dropping it
    // keeps the bar from going back.
    if (!running || percent <= shownPercent)
        return;
    shownPercent = percent;
    emit progress(percent);
}

void DxfImportTask::finish()
{
    if (!running)
        return;
    // Cleared before the signal, so that a slot of finished sees isRunning() false.
    running = false;
    drawing = DxfDrawing();
    emit finished();
}
