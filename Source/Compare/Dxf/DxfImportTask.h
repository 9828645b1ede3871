#pragma once

#include "Compare/Dxf/DxfImport.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class DXFSceneHandler;
class QThread;

// One DXF import that keeps the GUI answering: the file is checked and read on a worker
// thread, then its items are made on the GUI thread a batch per event-loop turn. Either
// step can be cancelled; finished comes once in every case, and result() then says how
// it went. Deleting the task cancels it and joins its thread.
class DxfImportTask : public QObject
{
    Q_OBJECT

public:
    static constexpr int itemsPerTurn = 1000; // about 30 ms of items in a release build

    DxfImportTask(const QString &path, const QRectF &pictureRect,
                  const DxfPictureCalibration &calibration, QObject *parent = nullptr);
    ~DxfImportTask() override;

    // Starts the import into handler, which must outlive the task or cancel it first.
    void start(DXFSceneHandler *handler);
    const DxfImportResult &result() const { return outcome; }
    bool isRunning() const { return running; }

public slots:
    void cancel();

signals:
    void progress(int percent);
    void finished();

private:
    QString path;
    QRectF pictureRect;
    DxfPictureCalibration calibration;
    QPointer<DXFSceneHandler> handler;
    std::unique_ptr<QThread> worker;
    std::atomic_bool cancelRequested{false};
    std::atomic_int readPercent{0};
    // Written by the worker, read once it has finished.
    DxfDrawing drawing;
    QString readError;
    bool readCancelled = false;

    DxfImportResult outcome;
    QTimer drawTimer;
    int drawn = 0;
    int shownPercent = -1;
    bool running = false;

    void read();
    void readFinished();
    void drawBatch();
    void report(int percent);
    void finish();
};
