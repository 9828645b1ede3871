// Feeds any bytes through the whole DXF import: the file check, dxflib's stream reader and
// both passes into a real scene handler. Seeds: tests/data/dxf and tests/data/dxf/hostile.
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfImport.h"

#include "FuzzApplication.h"

#include <QApplication>
#include <QGraphicsScene>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication<QApplication>("dxf_import_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QGraphicsScene picture(0, 0, 1000, 1000);
    DXFSceneHandler handler(&picture);
    const DxfImportResult result = importDxfBytes(bytes, &handler, picture.sceneRect());
    if (!result.ok() && !handler.drawnItems.isEmpty())
        qFatal("a refused file drew %d items", int(handler.drawnItems.size()));
    return 0;
}
