#pragma once

#include <QLoggingCategory>
#include <QPointF>
#include <QRectF>

#include <dxflib/dl_creationadapter.h>

class DXFSceneHandler;

Q_DECLARE_LOGGING_CATEGORY(lcDxfImport)

// dxflib's reader hands every layer and entity of a DXF file to this adapter. In the
// measuring pass it only widens the drawing's bounds; in the drawing pass it creates
// the items through the scene handler, shifted by the handler's drawing offset.
// Entities of colour 0 (the block's colour) are skipped in both passes.
class ReadDXFValues : public DL_CreationAdapter
{
public:
    ReadDXFValues(DXFSceneHandler *handler, bool measuring);

    QRectF drawingBounds() const;
    void setOffset(QPointF offset);
    // Makes the bounds cover a rectangle (the placeholder drawing of the whole picture).
    void addFrame(double x, double y, double width, double height);
    // Finishes a polyline the file left open; call after dxflib's reader returned.
    void finishPass();

    // The ellipse of a DXF ELLIPSE as an unturned rectangle around the centre, and the
    // angle in degrees by which its major axis is turned.
    static QRectF ellipseRect(double cx, double cy, double mx, double my, double ratio,
                              double *rotation);

    void addLayer(const DL_LayerData &data) override;
    void addPoint(const DL_PointData &data) override;
    void addLine(const DL_LineData &data) override;
    void addArc(const DL_ArcData &data) override;
    void addCircle(const DL_CircleData &data) override;
    void addEllipse(const DL_EllipseData &data) override;
    void addPolyline(const DL_PolylineData &data) override;
    void addVertex(const DL_VertexData &data) override;
    void endSequence() override;
    void addMTextChunk(const std::string &text) override;
    void addMText(const DL_MTextData &data) override;
    void addText(const DL_TextData &data) override;
    void addDimAlign(const DL_DimensionData &data, const DL_DimAlignedData &edata) override;

private:
    bool measuring;
    float minX;
    float minY;
    float maxX;
    float maxY;
    int expectedVertices = 0;
    int receivedVertices = 0;
    bool polylineClosed = false;
    bool polylineOpen = false; // started and not finished yet
    bool polylineSkipped = false; // its vertices are skipped with it
    std::string mtextChunks; // the chunks (code 3) of the MTEXT under way
    DXFSceneHandler *handler;

    bool skipped() const;
    void widen(double x, double y);
    void widen(const QRectF &rect);
    void finishPolyline();
};
