/*
 * Turns DXF entities and traced picture edges into items of the drawing, and converts between
 * colour indices and screen colours. The methods that add a single entity share one path: refuse
 * non-finite numbers, shift by offsetX and offsetY, build the item, give it a pen made from the
 * colour index and pass it to addToDrawing. Polylines arrive in pieces through currentFreeLine, so
 * startDXFFreeLine has to come before the vertices and finishDXFFreeLine after them. Arcs also
 * leave a record in arcTable under their id, which the export reads back.
 */
#include "Compare/Dxf/DXFSceneHandler.h"

#include "Compare/Dxf/AutoDXF.h"
#include "Compare/Dxf/EdgeOutlineExtractor.h"
#include "Compare/Dxf/QCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/QGraphicsPointItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "Measurements/Items/ArcGraphicsItem.h"

#include <QDebug>

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using ColorTable = std::array<QRgb, 256>;

// The components (0 to 1) of a hue at full saturation and value.
void pureHue(double degrees, double &r, double &g, double &b)
{
    // x is how far the hue has come through its 60 degree sector; one component rises or falls
    // with it while the other two stay at 0 or 1. At 75 degrees x is 0.25, and sector 1 gives r =
    // 0.75, g = 1, b = 0.
    const double x = std::fmod(degrees, 60.0) / 60.0;
    switch (int(degrees / 60.0) % 6) {
    case 0: r = 1; g = x; b = 0; break;
    case 1: r = 1 - x; g = 1; b = 0; break;
    case 2: r = 0; g = 1; b = x; break;
    case 3: r = 0; g = 1 - x; b = 1; break;
    case 4: r = x; g = 0; b = 1; break;
    default: r = 1; g = 0; b = 1 - x; break;
    }
}

// Computes the palette by rule: 0 is black, 1 to 7 the basic colours, 8 and 9 greys, 10 to 249 the
// 24 hues with ten entries each, 250 to 254 rising greys and 255 white. Together the ranges fill
// all 256 entries.
ColorTable buildColorTable()
{
    ColorTable table{};
    table[0] = qRgb(0, 0, 0);
    const QRgb basic[] = {qRgb(255, 0, 0),   qRgb(255, 255, 0), qRgb(0, 255, 0),
                          qRgb(0, 255, 255), qRgb(0, 0, 255),   qRgb(255, 0, 255),
                          qRgb(255, 255, 255)};
    for (int i = 0; i < 7; ++i)
        table[size_t(1 + i)] = basic[i];
    table[8] = qRgb(127, 127, 127);
    table[9] = qRgb(191, 191, 191);
    const double levels[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int hue = 0; hue < 24; ++hue) {
        double r = 0, g = 0, b = 0;
        pureHue(15.0 * hue, r, g, b);
        for (int level = 0; level < 5; ++level) {
            const double l = levels[level];
            // Ten consecutive entries belong to one hue, two to each level: hue 3 at level 2
            // starts at 10 + 30 + 4 = 44.
            const int index = 10 + 10 * hue + 2 * level;
            table[size_t(index)] = qRgb(int(255 * l * r), int(255 * l * g), int(255 * l * b));
            // The odd entry is the same hue mixed half with white before the level darkens it: red
            // at level 1.0 gives (255, 127, 127).
            table[size_t(index + 1)] = qRgb(int(255 * l * (0.5 + 0.5 * r)),
                                            int(255 * l * (0.5 + 0.5 * g)),
                                            int(255 * l * (0.5 + 0.5 * b)));
        }
    }
    const int greys[] = {84, 118, 152, 186, 220};
    for (int i = 0; i < 5; ++i)
        table[size_t(250 + i)] = qRgb(greys[i], greys[i], greys[i]);
    table[255] = qRgb(255, 255, 255);
    return table;
}

const ColorTable &colorTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ColorTable table = buildColorTable();
    return table;
}

// The offset that puts the arc item's middle angle, (start + end) / 2 + offset, halfway
// along the DXF arc, which runs counter-clockwise from start to end: an arc from 350° to
// 10° runs through 0°, not through 180°. Ends at the same angle keep the offset of old.
double arcMiddleOffset(double start, double end)
{
    // fmod keeps the sign of its first argument: 350 to 10 gives -340, which the next step turns
    // into a sweep of 20.
    double sweep = std::fmod(end - start, 360.0);
    if (sweep < 0)
        sweep += 360.0;
    // Angles a whole number of turns apart land here too: 180 and -180 average to 0, and the
    // offset of 180 moves the middle to the other side.
    if (sweep == 0)
        return end < 0 && start > 0 ? 180.0 : 0.0;
    // For 350 to 10 this is 350 + 10 - 180 = 180, so the plain average of 180 moves on to 360, the
    // same as 0. For 10 to 50 it is 0. The result is kept from 0 up to 360.
    const double offset = std::fmod(start + sweep / 2 - (start + end) / 2, 360.0);
    return offset < 0 ? offset + 360.0 : offset;
}

bool finite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

DXFSceneHandler::DXFSceneHandler(QGraphicsScene *pictureScene, QObject *parent)
    : DXFScene(pictureScene, parent)
{
}

QColor DXFSceneHandler::colorOfIndex(int index)
{
    // The range check comes before the cast to size_t, where a negative index would turn into a
    // huge one.
    if (index < 0 || index > 255)
        index = 255;
    return QColor(colorTable()[size_t(index)]);
}

int DXFSceneHandler::nearestColorIndex(const QColor &color)
{
    int nearest = 0;
    // A negative best means that nothing has been compared yet, so entry 0 is taken first.
    int best = -1;
    // Entry 255 is left out because entry 7 is the same white and comes earlier.
    for (int index = 0; index < 255; ++index) {
        const QRgb entry = colorTable()[size_t(index)];
        const int dr = color.red() - qRed(entry);
        const int dg = color.green() - qGreen(entry);
        const int db = color.blue() - qBlue(entry);
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lower index on a tie: pure red matches 1 and 10 equally
        // well and gives 1.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

QPen DXFSceneHandler::colorIndexPen(int color)
{
    QPen pen(QBrush(colorOfIndex(color)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width of 2 on screen however far the view is zoomed.
    pen.setCosmetic(true);
    return pen;
}

QLineItem *DXFSceneHandler::addLineItem(double x1, double y1, double x2, double y2, int color)
{
    // Checked before the item is created, so a refusal has nothing to delete and leaves the
    // drawing unchanged.
    if (!finite({x1, y1, x2, y2})) {
        qDebug() << "DXFSceneHandler::addLineItem: refused a line with a non-finite coordinate";
        return nullptr;
    }
    auto *line = new QLineItem(QLineF(x1 + offsetX, y1 + offsetY, x2 + offsetX, y2 + offsetY));
    line->setPen(colorIndexPen(color));
    addToDrawing(line);
    return line;
}

QCircleItem *DXFSceneHandler::addCircleItem(double cx, double cy, double diameter, int color)
{
    qDebug() << "DXFSceneHandler::addCircleItem";
    if (!finite({cx, cy, diameter})) {
        qDebug() << "DXFSceneHandler::addCircleItem: refused a circle with a non-finite value";
        return nullptr;
    }
    auto *circle = new QCircleItem;
    // The rectangle is the circle's bounding box, so its corner lies half a diameter before the
    // centre: centre 10 and diameter 4 with no offset span 8 to 12.
    circle->setRect(cx + offsetX - diameter / 2, cy + offsetY - diameter / 2, diameter, diameter);
    circle->setPen(colorIndexPen(color));
    addToDrawing(circle);
    return circle;
}

ArcGraphicsItem *DXFSceneHandler::addArcItem(double cx, double cy, double radius,
                                             double startAngle, double endAngle, int color)
{
    if (!finite({cx, cy, radius, startAngle, endAngle})) {
        qDebug() << "DXFSceneHandler::addArcItem: refused an arc with a non-finite value";
        return nullptr;
    }
    const QPointF centre(cx + offsetX, cy + offsetY);
    const double labelOffset = arcMiddleOffset(startAngle, endAngle);
    auto *arc = new ArcGraphicsItem(centre.x(), centre.y(), radius, startAngle, endAngle,
                                    labelOffset, nextArcId);
    // The record holds the shifted centre, the same one the item was built with, because the
    // export maps it through the item's own transform. The id is raised only after item and record
    // have both used it.
    arcTable.insert(nextArcId, ArcRecord{centre.x(), centre.y(), radius, startAngle, endAngle});
    ++nextArcId;
    arc->setArcPen(colorIndexPen(color));
    arc->update();
    addToDrawing(arc);
    return arc;
}

QDXFGraphicsEllipseItem *DXFSceneHandler::addEllipseItem(double x, double y, double width,
                                                         double height, int color)
{
    if (!finite({x, y, width, height})) {
        qDebug() << "DXFSceneHandler::addEllipseItem: refused an ellipse with a non-finite value";
        return nullptr;
    }
    const QPointF corner(x + offsetX, y + offsetY);
    auto *ellipse = new QDXFGraphicsEllipseItem(corner.x(), corner.y(), outlinePen, labelPen,
                                                backgroundVisible, measurementTextVisible,
                                                labelFont);
    // The item starts at one corner and is stretched to the opposite one: corner (5, 5) with a
    // size of 20 by 10 reaches (25, 15). The label is updated after that, when the size is final.
    ellipse->stretchTo(corner + QPointF(width, height), false);
    ellipse->updateLabel();
    ellipse->setPen(colorIndexPen(color));
    addToDrawing(ellipse);
    return ellipse;
}

QGraphicsPointItem *DXFSceneHandler::addDXFPoint(double x, double y, int color)
{
    qDebug() << "DXFSceneHandler::addDXFPoint";
    if (!finite({x, y})) {
        qDebug() << "DXFSceneHandler::addDXFPoint: refused a point with a non-finite coordinate";
        return nullptr;
    }
    auto *point = new QGraphicsPointItem(x + offsetX, y + offsetY);
    point->setPen(colorIndexPen(color));
    addToDrawing(point);
    return point;
}

QDXFGraphicsTextItem *DXFSceneHandler::addTextItem(double x, double y, QString text,
                                                   const QFont &font, int width, int angle,
                                                   int color)
{
    // Width and angle are integers, so only the position can be non-finite.
    if (!finite({x, y})) {
        qDebug() << "DXFSceneHandler::addTextItem: refused a text with a non-finite coordinate";
        return nullptr;
    }
    // The item's own colour code says nothing once the item has that colour.
    text.replace(QStringLiteral("\\C%1;").arg(color), QString(), Qt::CaseInsensitive);
    auto *item = new QDXFGraphicsTextItem(QPointF(x + offsetX, y + offsetY), text, font, angle,
                                          width, 20.0);
    item->showText = true;
    item->setPen(colorIndexPen(color));
    addToDrawing(item);
    return item;
}

void DXFSceneHandler::startDXFFreeLine(int color)
{
    // The outline joins the drawing before it has a vertex; the later calls fill it through
    // currentFreeLine.
    currentFreeLine = new QDXFPolygonItem(colorIndexPen(color), QBrush());
    addToDrawing(currentFreeLine);
}

void DXFSceneHandler::renderDXFFreeLine(double x, double y, bool first)
{
    qDebug() << "DXFSceneHandler::renderDXFFreeLine" << first;
    if (!currentFreeLine)
        return;
    // Only this vertex is dropped; the item and the vertices it already has stay.
    if (!finite({x, y})) {
        qDebug() << "DXFSceneHandler::renderDXFFreeLine: refused a non-finite vertex";
        return;
    }
    const QPointF point(x + offsetX, y + offsetY);
    if (first)
        currentFreeLine->startOutline(point);
    else
        currentFreeLine->addOutlinePoint(point);
}

void DXFSceneHandler::finishDXFFreeLine(bool closed)
{
    qDebug() << "DXFSceneHandler::finishDXFFreeLine";
    if (!currentFreeLine)
        return;
    if (closed)
        currentFreeLine->closeOutline();
    else
        currentFreeLine->finishOutline();
}

int DXFSceneHandler::addEdgeOutlines(const QImage &picture, bool automatic, int filter,
                                     int lower, int higher)
{
    EdgeOutlineExtractor extractor;
    // An automatic run ignores filter, lower and higher; its thresholds are stored together with
    // the extractor's fixed filter value.
    if (automatic) {
        const EdgeOutlineExtractor::Thresholds chosen =
            extractor.extractOutlinesAutomatically(picture);
        AutoDXF::storeThresholds(EdgeOutlineExtractor::automaticFilterValue, chosen.lower,
                                 chosen.higher);
    } else {
        extractor.extractOutlines(picture, filter, lower, higher);
    }
    for (const QPainterPath &path : extractor.paths()) {
        // Traced outlines take the scene's current outlinePen instead of a colour index, and their
        // paths are used without offsetX and offsetY.
        auto *outline = new QDXFPolygonItem(outlinePen, QBrush());
        outline->setOutlinePath(path);
        // Traced whole: no rubber band is left at the origin.
        outline->finishOutline();
        addToDrawing(outline);
    }
    return int(extractor.paths().size());
}

void DXFSceneHandler::moveItem(QPointF offset)
{
    qDebug() << "DXFSceneHandler::moveItem";
    QHash<QGraphicsItem *, QPen> pens;
    for (QGraphicsItem *item : qAsConst(drawnItems))
        pens.insert(item, itemPen(item));
    // Recorded before the loop below moves anything, so that the step holds the positions and pens
    // from before the move.
    undoFramework.recordStep(drawnItems, pens, UndoRecord::RestoreState);
    for (QGraphicsItem *item : qAsConst(drawnItems))
        item->moveBy(offset.x(), offset.y());
}
