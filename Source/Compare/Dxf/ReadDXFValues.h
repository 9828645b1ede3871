#pragma once

#include "Compare/Dxf/DxfDrawing.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <dxflib/dl_creationadapter.h>

#include <functional>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcDxfImport)

// dxflib's reader hands every header variable, layer, block and entity of a DXF file to
// this adapter, which builds the drawing the import shows (DxfDrawing). Block
// definitions are kept and drawn only through their INSERTs: insertion point, scale,
// rotation and arrays, nested up to maxDepth. BYBLOCK takes the inserting INSERT's colour,
// BYLAYER the layer's colour from the LAYER table. Kinds that are not drawn (TEXT,
// SPLINE, HATCH, DIMENSION, ...) are counted per kind with the inventory of the file.
class ReadDXFValues : public DL_CreationAdapter
{
public:
    static constexpr int maxDepth = 32;
    // Entities of the drawing with every INSERT counted with its contents.
    static constexpr int maxEntities = 2000000;

    using Inventory = DxfDrawing::Inventory;

    struct Cancelled : std::exception
    {
        const char *what() const noexcept override { return "cancelled"; }
    };

    explicit ReadDXFValues(DxfDrawing &drawing, const Inventory *inventory = nullptr);

    // Called now and then while reading; returning false cancels the reading, which
    // then throws Cancelled out of dxflib's reader.
    void setProgressCheck(std::function<bool()> check) { progressCheck = std::move(check); }

    // The bounds the fit uses: the drawing's, or the frame's once addFrame was called.
    QRectF drawingBounds() const;
    // Makes the bounds cover a rectangle (the placeholder drawing of the whole picture).
    void addFrame(double x, double y, double width, double height);
    // Finishes a polyline the file left open; call after dxflib's reader returned.
    void finishPass();

    // The ellipse of a DXF ELLIPSE as an unturned rectangle around the centre, and the
    // angle in degrees by which its major axis is turned.
    static QRectF ellipseRect(double cx, double cy, double mx, double my, double ratio,
                              double *rotation);
    // The entity kinds the drawing shows; every other kind is counted as not shown.
    static bool isShownKind(const QString &kind);

    void setVariableString(const std::string &key, const std::string &value, int code) override;
    void setVariableInt(const std::string &key, int value, int code) override;
    void addLayer(const DL_LayerData &data) override;
    void addBlock(const DL_BlockData &data) override;
    void endBlock() override;
    void addInsert(const DL_InsertData &data) override;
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

private:
    // An entity of a block definition, its colour and layer not resolved yet.
    struct Recorded
    {
        DxfDrawing::Entity entity;
        QString layer;
        int color = 256;
        QByteArray insertedBlock;       // set for an INSERT
        QVector<QTransform> placements; // an INSERT's cells, its block's base point not applied
    };

    struct Block
    {
        QPointF base;
        QVector<Recorded> entities;
    };

    DxfDrawing &drawing;
    const Inventory *inventory;
    std::function<bool()> progressCheck;
    int calls = 0;
    QString version;
    QString codePage;
    QHash<QString, int> layerColors;
    QHash<QByteArray, Block> blocks;
    QByteArray currentBlock;
    bool inBlock = false;
    bool frameSet = false;
    QRectF frame;

    DxfDrawing::Entity polyline;
    QVector<double> bulges;
    int expectedVertices = 0;
    bool polylineOpen = false;
    int polylineColor = 256;
    QString polylineLayer;
    std::string mtextChunks;

    void checkProgress();
    void add(const DxfDrawing::Entity &entity);
    void add(const DxfDrawing::Entity &entity, const QString &layer, int color);
    void append(DxfDrawing::Entity entity);
    int layerColor(const QString &layer) const;
    int resolvedColor(int color, const QString &layer, int blockColor) const;
    void insert(const QByteArray &name, const QTransform &placement, int color,
                const QString &layer, int depth);
    void countNotShown(const QByteArray &container);
    void finishPolyline();
    QString decoded(const std::string &bytes) const;
};
