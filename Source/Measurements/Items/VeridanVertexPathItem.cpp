/*
 * Builds a path from clicks and edits it once it has ended. finishRendering takes a click: the
 * first starts the path, later ones extend it, while renderScene just stretches the rubber band
 * from lastVertex to the pointer. Both ways of ending meet in end, which runs once and sets
 * finished, after which clicks and pointer moves no longer draw. The mouse handlers then change
 * the curve itself, and the release renews the label.
 */
#include "Measurements/Items/VeridanVertexPathItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

namespace {

constexpr double vertexGrab = 15.0;

} // namespace

// traceSource is kept as a pointer and not copied, so the text has to outlive the item, as a
// string literal does.
VeridanVertexPathItem::VeridanVertexPathItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene,
                                             int index, const char *traceSource)
    : VeridanFreeFormItem(pen, font, brush, scene, index)
    , traceSource(traceSource)
{
    rubberBand = new QGraphicsLineItem(this);
    rubberBand->setPen(this->pen);
}

VeridanVertexPathItem::~VeridanVertexPathItem() = default;

void VeridanVertexPathItem::trace(const QString &text, int line) const
{
    Logger::getInstance().Log(text, traceSource, line);
}

QPointF VeridanVertexPathItem::constrained(QPointF point) const
{
    // The lock is taken from the newest vertex, so that it applies to one segment at a time.
    return axisLockHeld ? SegmentGeometry::axisLocked(lastVertex, point) : point;
}

void VeridanVertexPathItem::finishRendering(QPointF point)
{
    if (finished)
        return;
    if (!started) {
        // The first click has no earlier vertex to be locked to, so the point is taken as it is.
        initiateRendering(point);
        started = true;
        lastVertex = point;
        return;
    }
    lastVertex = constrained(point);
    // A vertex is a click, not a move: its label reads the setting afresh.
    strokeDecimals.reset();
    // The curve's version is named outright, because this class's own override moves the rubber
    // band and adds no vertex.
    VeridanCurveItem::renderScene(lastVertex);
}

void VeridanVertexPathItem::renderScene(QPointF point)
{
    if (finished || !rubberBand)
        return;
    // The label shows the length of this one segment, not of the path so far.
    rubberBand->setLine(QLineF(lastVertex, constrained(point)));
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(rubberBand->line().length()), 1, value, valueUnit);
    // Always six digits: the figure changes with every pointer move.
    label->setPlainText(QStringLiteral("Length: ") + QString::number(value, 'g', 6)
                        + QLatin1Char(' ') + valueUnit);
}

void VeridanVertexPathItem::finalDraw(QPointF)
{
    trace(QLatin1String(traceSource) + QStringLiteral("::finalDraw"), __LINE__);
    end();
}

void VeridanVertexPathItem::finishDrawing()
{
    end();
}

void VeridanVertexPathItem::end()
{
    if (finished)
        return;
    // A subclass can still change the path in endShape, so this comes before showPath draws it and
    // before the label reports on it.
    endShape();
    showPath();
    finished = true;
    delete rubberBand;
    // A null pointer is what renderScene and hasRubberBand test for once the band is gone.
    rubberBand = nullptr;
    writeEndedLabel();
    keepLabelInScene(label);
}

bool VeridanVertexPathItem::isComplete()
{
    return finished;
}

void VeridanVertexPathItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    writeEndedLabel();
}

void VeridanVertexPathItem::closestPoint(QPointF &point, double &distance)
{
    // While drawing, the segment to the newest vertex is no snap target.
    const int elements = finished ? curve.elementCount() : curve.elementCount() - 1;
    distance = SegmentGeometry::snapOntoEdges(curve, elements, point);
}

void VeridanVertexPathItem::mousePress(QPointF point)
{
    if (label->contains(label->mapFromScene(point))) {
        dragMode = LabelDrag;
        lastPoint = point;
        label->setOpacity(0.5);
        return;
    }
    // Any vertex but the last element (the polygon's repeats vertex 0), the first in reach winning.
    for (int i = 0; i + 1 < curve.elementCount(); ++i) {
        // The pointer is compared with the curve without mapping, which works because the drags
        // here change the curve and not the item's position. A distance of exactly 15 still counts
        // as a hit.
        if (QLineF(point, curve.elementAt(i)).length() <= vertexGrab) {
            grabbedVertex = i;
            dragMode = VertexDrag;
            return;
        }
    }
    dragMode = WholeDrag;
    lastPoint = point;
}

void VeridanVertexPathItem::moveVertex(int vertex, QPointF point)
{
    // Moves one element alone. A path whose last element repeats the first needs an override that
    // moves both, or the outline opens.
    curve.setElementPositionAt(vertex, point.x(), point.y());
}

void VeridanVertexPathItem::mouseMove(QPointF point)
{
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - lastPoint.x(), point.y() - lastPoint.y());
        lastPoint = point;
        break;
    case VertexDrag:
        moveVertex(grabbedVertex, point);
        showPath();
        break;
    case WholeDrag:
        // Shifts the curve's own points, so that mousePress can go on comparing them with the
        // pointer directly.
        curve.translate(point - lastPoint);
        showPath();
        lastPoint = point;
        break;
    default:
        break;
    }
}

void VeridanVertexPathItem::remeasure()
{
    length = curve.length();
}

void VeridanVertexPathItem::mouseRelease(QPointF)
{
    label->setOpacity(1);
    // The new length has to be there before the label is written. A whole drag needs no measuring,
    // since shifting a path keeps its length.
    if (dragMode == VertexDrag)
        remeasure();
    if (finished)
        writeEndedLabel();
    keepLabelInScene(label);
}
