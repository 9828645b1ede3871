/*
 * Turns the callbacks of a DXF reader into a flat list of entities in drawing coordinates. A
 * drawable entity goes through add, which records it raw in the block being defined or resolves
 * its colour and appends it. An INSERT outside a block expands the recorded entities recursively,
 * so its block has to be defined before it. Polylines and long texts arrive in pieces and wait in
 * members until complete. Header variables must come first, since they set how names and texts are
 * decoded, and finishPass must come last.
 */
#include "Compare/Dxf/ReadDXFValues.h"

#include "Compare/Dxf/DxfText.h"

#include <QSet>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcDxfImport, "veridan.dxf.import", QtWarningMsg)

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degreesPerRadian = 180.0 / pi;

bool isWholeQuarterTurn(double degrees)
{
    const double quarters = degrees / 90.0;
    // The tolerance absorbs the rounding of atan2 and of the conversion to degrees; it is measured
    // in quarter turns, not in degrees.
    return std::abs(quarters - std::round(quarters)) < 1e-9;
}

// The points of a polyline with each bulged segment as its arc; a bulge is the tangent
// of a quarter of the segment's sweep, positive counter-clockwise.
QVector<QPointF> withArcs(const QVector<QPointF> &vertices, const QVector<double> &bulges,
                          bool closed)
{
    QVector<QPointF> points;
    const int count = int(vertices.size());
    for (int i = 0; i < count; ++i) {
        points.append(vertices.at(i));
        // Only a closed polyline has a segment from its last vertex back to the first.
        if (i == count - 1 && !closed)
            break;
        // value gives 0, a straight segment, when the list has no entry for this vertex.
        const double bulge = bulges.value(i);
        const QPointF from = vertices.at(i);
        const QPointF to = vertices.at((i + 1) % count);
        const double chord = QLineF(from, to).length();
        if (bulge == 0 || !std::isfinite(bulge) || chord == 0)
            continue;
        // A bulge of 1 gives a sweep of pi, a half circle: a chord of 2 then has radius 1 and its
        // centre in the middle of the chord.
        const double sweep = 4 * std::atan(bulge);
        const double radius = chord / (2 * std::sin(std::abs(sweep) / 2));
        const QPointF middle = (from + to) / 2;
        const QPointF normal = QPointF(-(to.y() - from.y()), to.x() - from.x()) / chord;
        // The sign of the tangent picks the side of the chord: it turns negative for a clockwise
        // arc and flips again once the arc is longer than a half circle.
        const QPointF centre = middle + normal * (chord / 2 / std::tan(sweep / 2));
        const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
        // One step for every 2 degrees, so a half circle takes 90. The minimum of 2 leaves a
        // shallow arc at least one point between its ends.
        const int steps = std::max(2, int(std::ceil(std::abs(sweep) * degreesPerRadian / 2.0)));
        for (int k = 1; k < steps; ++k) {
            const double angle = start + sweep * k / steps;
            points.append(centre + radius * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
    // A closed outline that repeats its first vertex at the end would otherwise hold that point
    // twice.
    if (closed && count > 1 && points.size() > 1 && points.first() == points.last())
        points.removeLast();
    return points;
}

} // namespace

ReadDXFValues::ReadDXFValues(DxfDrawing &drawing, const Inventory *inventory)
    : drawing(drawing),
      inventory(inventory)
{
    // Counts what lies outside the blocks once, under the empty name; insert adds the contents of
    // a block each time it places one. The inventory has to be complete before this constructor
    // runs.
    countNotShown(QByteArray());
}

bool ReadDXFValues::isShownKind(const QString &kind)
{
    static const QSet<QString> shown = {
        QStringLiteral("POINT"),   QStringLiteral("LINE"),       QStringLiteral("ARC"),
        QStringLiteral("CIRCLE"),  QStringLiteral("ELLIPSE"),    QStringLiteral("LWPOLYLINE"),
        QStringLiteral("POLYLINE"), QStringLiteral("MTEXT"),
        // Parts of other entities, or the entities of an INSERT counted on their own.
        QStringLiteral("VERTEX"),  QStringLiteral("SEQEND"),     QStringLiteral("INSERT")};
    return shown.contains(kind);
}

QRectF ReadDXFValues::drawingBounds() const
{
    return frameSet ? frame : drawing.fitBounds();
}

void ReadDXFValues::addFrame(double x, double y, double width, double height)
{
    // The bounds start as the rectangle at the origin and take in the frame's corners.
    const QRectF atOrigin(0, 0, width, height);
    // A frame at (10, 20) of 100 by 50 gives bounds from (0, 0) to (110, 70).
    frame = atOrigin.united(QRectF(x, y, width, height));
    frameSet = true;
}

QRectF ReadDXFValues::ellipseRect(double cx, double cy, double mx, double my, double ratio,
                                  double *rotation)
{
    double halfMajor = std::hypot(mx, my);
    double halfMinor = halfMajor * std::abs(ratio);
    double degrees = std::atan2(my, mx) * degreesPerRadian;
    // An axis along x or y needs no turn: the rectangle takes its width and height.
    if (isWholeQuarterTurn(degrees)) {
        // For a major axis of (0, 5) and ratio 0.5 the angle is 90 degrees, an odd quarter, so the
        // halves swap: the rectangle is 5 wide and 10 high, with rotation 0.
        if (std::abs(std::lround(degrees / 90.0)) % 2 == 1)
            std::swap(halfMajor, halfMinor);
        degrees = 0;
    }
    if (rotation)
        *rotation = degrees;
    return QRectF(cx - halfMajor, cy - halfMinor, 2 * halfMajor, 2 * halfMinor);
}

void ReadDXFValues::checkProgress()
{
    // The callback is asked on every 1024th call only, to keep it cheap. The exception unwinds
    // through the reader, so whatever was appended before it stays in the drawing.
    if (++calls % 1024 == 0 && progressCheck && !progressCheck())
        throw Cancelled();
}

void ReadDXFValues::countNotShown(const QByteArray &container)
{
    if (!inventory)
        return;
    const auto kinds = inventory->constFind(container);
    if (kinds == inventory->cend())
        return;
    // Adds to the totals already there: a block with 3 entities of a kind that is not drawn,
    // placed twice, counts 6.
    for (auto it = kinds->cbegin(); it != kinds->cend(); ++it) {
        if (!isShownKind(it.key()))
            drawing.notShown[it.key()] += it.value();
    }
}

QString ReadDXFValues::decoded(const std::string &bytes) const
{
    // Uses the version and code page known at this moment, so text decoded before the header was
    // read would not benefit from them.
    return DxfText::decode(bytes, version, codePage);
}

void ReadDXFValues::setVariableString(const std::string &key, const std::string &value, int)
{
    if (key == "$ACADVER")
        version = QString::fromLatin1(value.c_str()).trimmed();
    else if (key == "$DWGCODEPAGE")
        codePage = QString::fromLatin1(value.c_str()).trimmed();
}

void ReadDXFValues::setVariableInt(const std::string &key, int value, int)
{
    if (key == "$INSUNITS")
        drawing.units = value;
}

void ReadDXFValues::addLayer(const DL_LayerData &data)
{
    // A negative colour is the layer's colour with the layer switched off.
    const int color = std::abs(attributes.getColor());
    // Keyed by the decoded name, as entity layers are, so that lookups match. A colour of -3 is
    // stored as 3, and one outside 1 to 255 as 7.
    layerColors.insert(decoded(data.name), color >= 1 && color <= 255 ? color : 7);
    qCDebug(lcDxfImport) << "LAYER:" << data.name.c_str() << " flags:" << data.flags
                         << "layer on->" << data.off;
}

int ReadDXFValues::layerColor(const QString &layer) const
{
    return layerColors.value(layer, 7);
}

// Settles a colour in the order BYBLOCK, BYLAYER, own number. Callers outside a block pass -1 as
// blockColor, so 0 becomes 7 there; inside an INSERT of colour 3 it becomes 3. An unknown layer
// also gives 7.
int ReadDXFValues::resolvedColor(int color, const QString &layer, int blockColor) const
{
    if (color == 0)
        return blockColor > 0 ? blockColor : 7; // BYBLOCK outside a block shows as AutoCAD does
    if (color < 1 || color > 255)
        return layerColor(layer); // 256 is BYLAYER
    return color;
}

void ReadDXFValues::addBlock(const DL_BlockData &data)
{
    // Must come before currentBlock changes, or a polyline still open would be recorded in the new
    // block.
    finishPolyline();
    currentBlock = QByteArray(data.name.c_str());
    inBlock = true;
    // Indexing creates the entry, so a block without entities still counts as defined when insert
    // looks it up. The key is the raw name, undecoded, as addInsert uses it.
    blocks[currentBlock].base = QPointF(data.bpx, data.bpy);
}

void ReadDXFValues::endBlock()
{
    // Closes the polyline while inBlock is still set, so it is recorded in this block and not
    // drawn directly.
    finishPolyline();
    inBlock = false;
    currentBlock.clear();
}

void ReadDXFValues::add(const DxfDrawing::Entity &entity)
{
    add(entity, decoded(attributes.getLayer()), attributes.getColor());
}

void ReadDXFValues::add(const DxfDrawing::Entity &entity, const QString &layer, int color)
{
    checkProgress();
    if (inBlock) {
        // Layer and colour stay unresolved here because they can depend on the INSERT, and one
        // block may be placed by INSERTs of different colours.
        Recorded recorded;
        recorded.entity = entity;
        recorded.layer = layer;
        recorded.color = color;
        blocks[currentBlock].entities.append(recorded);
        return;
    }
    DxfDrawing::Entity resolved = entity;
    resolved.color = resolvedColor(color, layer, -1);
    append(resolved);
}

void ReadDXFValues::append(DxfDrawing::Entity entity)
{
    // Checked before appending, so the list never grows past maxEntities, however the blocks
    // multiply.
    if (drawing.entities.size() >= maxEntities)
        throw std::runtime_error("the drawing holds more than 2000000 entities once its blocks "
                                 "are inserted");
    drawing.entities.append(std::move(entity));
}

void ReadDXFValues::addInsert(const DL_InsertData &data)
{
    finishPolyline();
    checkProgress();
    // A count of 0 or less still places the block once.
    const int columns = std::clamp(data.cols, 1, maxEntities);
    const int rows = std::clamp(data.rows, 1, maxEntities);
    // The product is taken in 64 bits: two counts of 2000000 give 4000000000000, far beyond an
    // int.
    if (qint64(columns) * rows > maxEntities)
        throw std::runtime_error("an INSERT places its block more than 2000000 times");
    QVector<QTransform> placements;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QTransform placement;
            // Each QTransform call applies before the earlier ones, so a point is scaled, moved to
            // its cell, turned and then moved to the insertion point. The spacing is therefore
            // turned but not scaled: with insertion point (100, 0), angle 90, spacing 10 and scale
            // 2, the point (1, 0) in column 1 goes through (2, 0), (12, 0) and (0, 12) to (100,
            // 12).
            placement.translate(data.ipx, data.ipy);
            placement.rotate(data.angle);
            placement.translate(column * data.colSp, row * data.rowSp);
            placement.scale(data.sx, data.sy);
            placements.append(placement);
        }
    }
    const QByteArray name(data.name.c_str());
    const QString layer = decoded(attributes.getLayer());
    // An INSERT inside a block is only noted with its placements. Its block is looked up when the
    // outer one is drawn, so it may be defined later than the block that uses it.
    if (inBlock) {
        Recorded recorded;
        recorded.layer = layer;
        recorded.color = attributes.getColor();
        recorded.insertedBlock = name;
        recorded.placements = placements;
        blocks[currentBlock].entities.append(recorded);
        return;
    }
    const int color = resolvedColor(attributes.getColor(), layer, -1);
    for (const QTransform &placement : qAsConst(placements))
        insert(name, placement, color, layer, 1);
}

void ReadDXFValues::insert(const QByteArray &name, const QTransform &placement, int color,
                           const QString &layer, int depth)
{
    const auto block = blocks.constFind(name);
    // Depth starts at 1 for an INSERT of the drawing itself. The limit also ends the recursion of
    // a block that contains itself. The INSERT left out is logged and counted instead of stopping
    // the import.
    if (block == blocks.cend() || depth > maxDepth) {
        drawing.log.append(block == blocks.cend()
                               ? QStringLiteral("INSERT of block '%1', which the file does not define").arg(decoded(name.toStdString()))
                               : QStringLiteral("INSERT of block '%1' nested deeper than %2 blocks")
                                     .arg(decoded(name.toStdString()))
                                     .arg(maxDepth));
        drawing.notShown[QStringLiteral("INSERT")] += 1;
        return;
    }
    countNotShown(name);
    // Entities of a block are placed relative to its base point.
    const QTransform toWorld =
        QTransform::fromTranslate(-block->base.x(), -block->base.y()) * placement;
    for (const Recorded &recorded : block->entities) {
        checkProgress();
        // Entities on layer 0 take the layer of the INSERT. This has to be settled before the
        // colour, since BYLAYER then reads that layer's colour.
        const QString entityLayer = recorded.layer == QLatin1String("0") ? layer : recorded.layer;
        const int entityColor = resolvedColor(recorded.color, entityLayer, color);
        if (!recorded.insertedBlock.isEmpty()) {
            // The inner placement applies first, then the outer one. The recursion only reads
            // blocks, so the iterator held here stays valid.
            for (const QTransform &inner : recorded.placements)
                insert(recorded.insertedBlock, inner * toWorld, entityColor, entityLayer, depth + 1);
            continue;
        }
        DxfDrawing::Entity placed = DxfDrawing::transformed(recorded.entity, toWorld);
        placed.color = entityColor;
        append(std::move(placed));
    }
}

void ReadDXFValues::addPoint(const DL_PointData &data)
{
    DxfDrawing::Entity e;
    e.kind = DxfDrawing::Kind::Point;
    e.p1 = QPointF(data.x, data.y);
    add(e);
}

void ReadDXFValues::addLine(const DL_LineData &data)
{
    DxfDrawing::Entity e;
    e.kind = DxfDrawing::Kind::Line;
    e.p1 = QPointF(data.x1, data.y1);
    e.p2 = QPointF(data.x2, data.y2);
    add(e);
}

void ReadDXFValues::addArc(const DL_ArcData &data)
{
    DxfDrawing::Entity e;
    e.kind = DxfDrawing::Kind::Arc;
    e.p1 = QPointF(data.cx, data.cy);
    e.radius = data.radius;
    e.startAngle = data.angle1;
    e.endAngle = data.angle2;
    add(e);
}

void ReadDXFValues::addCircle(const DL_CircleData &data)
{
    DxfDrawing::Entity e;
    e.kind = DxfDrawing::Kind::Circle;
    e.p1 = QPointF(data.cx, data.cy);
    e.radius = data.radius;
    add(e);
}

void ReadDXFValues::addEllipse(const DL_EllipseData &data)
{
    DxfDrawing::Entity e;
    const QPointF centre(data.cx, data.cy);
    const QPointF major(data.mx, data.my);
    const double span = data.angle2 - data.angle1;
    // A span of 0 counts as a whole ellipse too, as does any multiple of a full turn.
    const bool whole = std::abs(std::remainder(span, 2 * pi)) < 1e-9;
    if (whole) {
        e.kind = DxfDrawing::Kind::Ellipse;
        e.p1 = centre;
        e.radius = std::hypot(data.mx, data.my);
        e.minor = e.radius * std::abs(data.ratio);
        e.rotation = std::atan2(data.my, data.mx) * degreesPerRadian;
        add(e);
        return;
    }
    // An elliptical arc: its points from the start to the end parameter.
    const QPointF minor = QPointF(-data.my, data.mx) * data.ratio;
    // fmod keeps the sign, so an arc from 3/2 pi to 1/2 pi has a span of -pi and becomes a sweep
    // of pi across the zero angle.
    double sweep = std::fmod(span, 2 * pi);
    if (sweep <= 0)
        sweep += 2 * pi;
    const int steps = std::max(2, int(std::ceil(sweep * degreesPerRadian / 2.0)));
    e.kind = DxfDrawing::Kind::Polyline;
    // Runs to steps inclusive, so both the start and the end point are in the list.
    for (int i = 0; i <= steps; ++i) {
        const double t = data.angle1 + sweep * i / steps;
        e.points.append(centre + major * std::cos(t) + minor * std::sin(t));
    }
    add(e);
}

void ReadDXFValues::addPolyline(const DL_PolylineData &data)
{
    finishPolyline();
    checkProgress();
    polyline = DxfDrawing::Entity();
    polyline.kind = DxfDrawing::Kind::Polyline;
    polyline.closed = (data.flags & 1) != 0;
    bulges.clear();
    // Limited while still unsigned, because a huge count could turn negative as an int.
    expectedVertices = int(std::min<unsigned>(data.number, unsigned(maxEntities)));
    polylineOpen = true;
    // Kept now, since attributes may already describe the next entity when the polyline is
    // finished.
    polylineColor = attributes.getColor();
    polylineLayer = decoded(attributes.getLayer());
}

void ReadDXFValues::addVertex(const DL_VertexData &data)
{
    // Drops vertices that arrive after the announced count was reached or with no polyline begun.
    if (!polylineOpen)
        return;
    polyline.points.append(QPointF(data.x, data.y));
    bulges.append(data.bulge);
    // An LWPOLYLINE announces its count; a POLYLINE ends with SEQEND.
    if (expectedVertices > 0 && polyline.points.size() == expectedVertices)
        finishPolyline();
}

void ReadDXFValues::endSequence()
{
    finishPolyline();
}

void ReadDXFValues::finishPass()
{
    finishPolyline();
}

void ReadDXFValues::finishPolyline()
{
    if (!polylineOpen)
        return;
    // Cleared first, so the many callers can finish a polyline twice and it is still added once.
    polylineOpen = false;
    // Arcs wait until all vertices are known, because the last segment of a closed polyline needs
    // the first vertex.
    polyline.points = withArcs(polyline.points, bulges, polyline.closed);
    add(polyline, polylineLayer, polylineColor);
}

void ReadDXFValues::addMTextChunk(const std::string &text)
{
    mtextChunks += text;
}

void ReadDXFValues::addMText(const DL_MTextData &data)
{
    finishPolyline();
    std::string whole;
    // The swap empties the member for the next MTEXT. Decoding waits for the joined bytes, so a
    // character split between two chunks stays whole.
    whole.swap(mtextChunks);
    whole += data.text;
    DxfDrawing::Entity e;
    e.kind = DxfDrawing::Kind::Text;
    e.p1 = QPointF(data.ipx, data.ipy);
    e.text = DxfText::resolveEscapes(DxfText::plainMText(decoded(whole)));
    e.style = decoded(data.style);
    e.height = data.height;
    e.width = data.width;
    // The direction vector, when the file gives one, says more than the angle.
    e.rotation = (data.dirx != 0 || data.diry != 0) ? std::atan2(data.diry, data.dirx) * degreesPerRadian
                                                    : data.angle * degreesPerRadian;
    add(e);
}

void ReadDXFValues::addText(const DL_TextData &data)
{
    // TEXT is not drawn (the inventory counts it); the log says what it said.
    drawing.log.append(QStringLiteral("TEXT not shown: %1")
                           .arg(DxfText::resolveEscapes(decoded(data.text))));
}
