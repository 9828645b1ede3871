#pragma once

#include "Compare/Dxf/DxfDrawing.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class DXFSceneHandler;

struct DxfImportResult
{
    QRectF drawingRect; // the drawing's bounds, or the picture's rectangle when none
    double scale = 1.0; // the drawing scale: the fit onto the picture, or true size
    bool trueSize = false; // the scale shows the drawing's units at the picture's calibration
    QPointF offset;     // added to every coordinate: centres the drawing on the picture
    QString error;      // empty when the file was read
    QString notShown;   // "12 of 140 entities not shown: 10 TEXT, 2 SPLINE", or empty
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !cancelled; }
};

// The picture's calibration: a length unit ("mm", "µm", "inch", "mil") and its size of a
// pixel, or anything else for an uncalibrated picture.
struct DxfPictureCalibration
{
    QString unit;
    double pixelSize = 0;
};

// Reads a DXF file into the handler: the file is checked (DxfFileCheck), read once into a
// drawing (ReadDXFValues), placed on the picture and drawn. A refused or unreadable file,
// or one with nothing to show, gives its reason in error and no item. On an error the
// caller discards the handler.
DxfImportResult importDxf(const QString &path, DXFSceneHandler *handler,
                          const QRectF &pictureRect,
                          const DxfPictureCalibration &calibration = DxfPictureCalibration());
// The same for bytes already read (the fuzz target and the tests use it).
DxfImportResult importDxfBytes(const QByteArray &bytes, DXFSceneHandler *handler,
                               const QRectF &pictureRect,
                               const DxfPictureCalibration &calibration = DxfPictureCalibration());

// The steps of an import one by one, for an import that reads on a worker thread and
// draws on the GUI thread. readDxfDrawing needs no item and may run on any thread;
// progress (0 to 1) is called now and then and cancels the reading when it returns false.
DxfDrawing readDxfDrawing(const QByteArray &checked, QString *error, bool *cancelled,
                          const std::function<bool(double)> &progress = {});
// Fits the drawing onto the picture, or scales it to true size when both the drawing and
// the picture have a length unit; the drawing's coordinates then become the picture's unit.
DxfImportResult placeDrawing(DxfDrawing &drawing, const QRectF &pictureRect,
                             const DxfPictureCalibration &calibration);
// Creates the items of entities [from, to) through the handler, whose offset is set.
void drawEntities(const DxfDrawing &drawing, int from, int to, DXFSceneHandler *handler);

// The scale that fits a drawing rectangle onto the picture; drawingRect becomes the
// picture's rectangle when it has no width.
double fitDrawing(QRectF &drawingRect, const QRectF &pictureRect);
