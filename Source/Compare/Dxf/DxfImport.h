#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

class DXFSceneHandler;

struct DxfImportResult
{
    QRectF drawingRect; // the drawing's bounds, or the picture's rectangle when none
    double scale = 1.0; // the drawing scale that fits the drawing onto the picture
    QString error;      // empty when the file was read

    bool ok() const { return error.isEmpty(); }
};

// Reads a DXF file into the handler in two passes: the first measures the drawing, the
// fit then centres it on the picture, and the second creates the items. The file is
// checked first (DxfFileCheck); a refused or unreadable file gives its reason in error
// and no item. On an error the caller discards the handler.
DxfImportResult importDxf(const QString &path, DXFSceneHandler *handler,
                          const QRectF &pictureRect);
// The same for bytes already read (the fuzz target and the tests use it).
DxfImportResult importDxfBytes(const QByteArray &bytes, DXFSceneHandler *handler,
                               const QRectF &pictureRect);

// The scale that fits a drawing rectangle onto the picture; drawingRect becomes the
// picture's rectangle when it has no width.
double fitDrawing(QRectF &drawingRect, const QRectF &pictureRect);
