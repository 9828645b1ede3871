#include "Measurements/Items/VeridanFreeLineItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

namespace {

constexpr double vertexGrab = 15.0;

void trace(const QString &text, int line)
{
    Logger::getInstance().Log(text, "VeridanFreeLineItem", line);
}

} // namespace

VeridanFreeLineItem::VeridanFreeLineItem(QPen pen, QFont font, QBrush brush, int index,
                                         QGraphicsScene *scene)
    : VeridanFreeFormItem(pen, font, brush, scene, index)
{
    itemToolId = FREELINE_ACTION;
    name = tr("F");
    rubberBand = new QGraphicsLineItem(this);
    rubberBand->setPen(this->pen);
    trace(QStringLiteral("VeridanFreeLineItem::VeridanFreeLineItem"), __LINE__);
}

VeridanFreeLineItem::~VeridanFreeLineItem()
{
    trace(QStringLiteral("VeridanFreeLineItem::~VeridanFreeLineItem"), __LINE__);
}

QPointF VeridanFreeLineItem::constrained(QPointF point) const
{
    return axisLockHeld ? SegmentGeometry::axisLocked(lastVertex, point) : point;
}

void VeridanFreeLineItem::finishRendering(QPointF point)
{
    if (finished)
        return;
    if (!started) {
        initiateRendering(point);
        started = true;
        lastVertex = point;
        return;
    }
    lastVertex = constrained(point);
    VeridanCurveItem::renderScene(lastVertex);
}

void VeridanFreeLineItem::renderScene(QPointF point)
{
    if (finished || !rubberBand)
        return;
    rubberBand->setLine(QLineF(lastVertex, constrained(point)));
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(rubberBand->line().length()), 1, value, valueUnit);
    // Always six digits: the figure changes with every pointer move.
    label->setPlainText(QStringLiteral("Length: ") + QString::number(value, 'g', 6)
                        + QLatin1Char(' ') + valueUnit);
}

void VeridanFreeLineItem::finalDraw(QPointF)
{
    trace(QStringLiteral("VeridanFreeLineItem::finalDraw"), __LINE__);
    end();
}

void VeridanFreeLineItem::finishDrawing()
{
    end();
}

void VeridanFreeLineItem::end()
{
    if (finished)
        return;
    finished = true;
    delete rubberBand;
    rubberBand = nullptr;
    rebuildLabel();
    keepLabelInScene(label);
}

void VeridanFreeLineItem::rebuildLabel()
{
    name = tr("FL") + QLatin1Char(' ') + QString::number(index);
    const DecimalsSnapshot decimals;
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    label->setHtml(labelHtml(name + QLatin1Char('=') + valueText(value) + valueUnit));
}

void VeridanFreeLineItem::updateLabel()
{
    // A new calibration shows in the label as it does in the row.
    if (finished)
        rebuildLabel();
    else if (started && curve.elementCount() > 1)
        writeLengthLabel();
}

bool VeridanFreeLineItem::isComplete()
{
    return finished;
}

void VeridanFreeLineItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    rebuildLabel();
}

void VeridanFreeLineItem::closestPoint(QPointF &point, double &distance)
{
    trace(QStringLiteral("VeridanFreeLineItem::closestPoint"), __LINE__);
    // While drawing, the segment to the newest vertex is left out.
    const int elements = finished ? curve.elementCount() : curve.elementCount() - 1;
    distance = SegmentGeometry::snapOntoEdges(curve, elements, point);
}

void VeridanFreeLineItem::mousePress(QPointF point)
{
    if (label->contains(label->mapFromScene(point))) {
        dragMode = LabelDrag;
        lastPoint = point;
        label->setOpacity(0.5);
        return;
    }
    // Any vertex but the end one, the first in reach winning.
    for (int i = 0; i + 1 < curve.elementCount(); ++i) {
        if (QLineF(point, curve.elementAt(i)).length() <= vertexGrab) {
            grabbedVertex = i;
            dragMode = VertexDrag;
            return;
        }
    }
    dragMode = WholeDrag;
    lastPoint = point;
}

void VeridanFreeLineItem::mouseMove(QPointF point)
{
    trace(QStringLiteral("VeridanFreeLineItem::mouseMove %1").arg(dragMode), __LINE__);
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - lastPoint.x(), point.y() - lastPoint.y());
        lastPoint = point;
        break;
    case VertexDrag:
        curve.setElementPositionAt(grabbedVertex, point.x(), point.y());
        showPath();
        break;
    case WholeDrag:
        curve.translate(point - lastPoint);
        showPath();
        lastPoint = point;
        break;
    default:
        break;
    }
}

void VeridanFreeLineItem::mouseRelease(QPointF)
{
    label->setOpacity(1);
    if (dragMode == VertexDrag) {
        // The line has another shape now: measure it again.
        length = curve.length();
        rebuildLabel();
    }
    keepLabelInScene(label);
}
