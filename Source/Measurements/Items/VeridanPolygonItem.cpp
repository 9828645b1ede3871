#include "Measurements/Items/VeridanPolygonItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QTransform>

namespace {

constexpr double vertexGrab = 15.0;

void trace(const char *text, int line)
{
    Logger::getInstance().Log(text, "VeridanPolygonItem", line);
}

} // namespace

VeridanPolygonItem::VeridanPolygonItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene,
                                       int index)
    : VeridanFreeFormItem(pen, font, brush, scene, index)
{
    itemToolId = POLYGON_ACTION;
    name = tr("P");
    rubberBand = new QGraphicsLineItem(this);
    rubberBand->setPen(this->pen);
    trace("VeridanPolygonItem::VeridanPolygonItem", __LINE__);
}

VeridanPolygonItem::~VeridanPolygonItem()
{
    trace("VeridanPolygonItem::~VeridanPolygonItem", __LINE__);
}

QPointF VeridanPolygonItem::constrained(QPointF point) const
{
    return axisLockHeld ? SegmentGeometry::axisLocked(lastVertex, point) : point;
}

void VeridanPolygonItem::finishRendering(QPointF point)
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

void VeridanPolygonItem::renderScene(QPointF point)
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

void VeridanPolygonItem::finishDrawing()
{
    close();
}

void VeridanPolygonItem::finalDraw(QPointF)
{
    trace("VeridanPolygonItem::finalDraw", __LINE__);
    close();
}

void VeridanPolygonItem::close()
{
    if (finished)
        return;
    // The free form closes the path and measures the perimeter and the area.
    VeridanFreeFormItem::finishRendering(lastVertex);
    finished = true;
    delete rubberBand;
    rubberBand = nullptr;
    updatePolygonLabel();
    keepLabelInScene(label);
}

void VeridanPolygonItem::updatePolygonLabel()
{
    name = tr("P") + QString::number(index);
    const DecimalsSnapshot decimals;
    double perimeter = 0.0;
    QString perimeterUnit;
    scaleUnit(toUnits(length), 1, perimeter, perimeterUnit);
    double enclosed = 0.0;
    QString areaUnit;
    scaleUnit(toUnits(toUnits(enclosedArea())), 2, enclosed, areaUnit);
    label->setHtml(labelHtml(name + QStringLiteral("= ") + valueText(enclosed) + QLatin1Char(' ')
                             + areaUnit + QStringLiteral("\u00B2, ") + tr("PL") + QString::number(index)
                             + QStringLiteral("= ") + valueText(perimeter) + QLatin1Char(' ')
                             + perimeterUnit));
}

bool VeridanPolygonItem::isComplete()
{
    return finished;
}

void VeridanPolygonItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    updatePolygonLabel();
}

void VeridanPolygonItem::closestPoint(QPointF &point, double &distance)
{
    // While drawing, the edge to the newest vertex is no snap target.
    const int elements = finished ? curve.elementCount() : curve.elementCount() - 1;
    distance = SegmentGeometry::snapOntoEdges(curve, elements, point);
}

void VeridanPolygonItem::mousePress(QPointF point)
{
    if (label->contains(label->mapFromScene(point))) {
        dragMode = LabelDrag;
        label->setOpacity(0.5);
        lastPoint = point;
        return;
    }
    // The closing element repeats vertex 0 and is not tested.
    for (int i = 0; i + 1 < curve.elementCount(); ++i) {
        if (QLineF(point, curve.elementAt(i)).length() <= vertexGrab) {
            selectedVertex = i;
            dragMode = VertexDrag;
            return;
        }
    }
    dragMode = WholeDrag;
    lastPoint = point;
}

void VeridanPolygonItem::mouseMove(QPointF point)
{
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - lastPoint.x(), point.y() - lastPoint.y());
        lastPoint = point;
        break;
    case VertexDrag:
        curve.setElementPositionAt(selectedVertex, point.x(), point.y());
        // Vertex 0 is also the closing point: the outline stays closed.
        if (selectedVertex == 0)
            curve.setElementPositionAt(curve.elementCount() - 1, point.x(), point.y());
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

void VeridanPolygonItem::mouseRelease(QPointF)
{
    label->setOpacity(1);
    if (dragMode == VertexDrag) {
        // The outline has another shape now: measure it again.
        length = curve.length();
        VeridanFreeFormItem::area = area();
    }
    updatePolygonLabel();
    keepLabelInScene(label);
}

bool VeridanPolygonItem::contains(const QPainterPath &other) const
{
    return curve.contains(other);
}

double VeridanPolygonItem::area() const
{
    return polygonArea(curve.toFillPolygon(QTransform()));
}

QString VeridanPolygonItem::areaLabel() const
{
    return areaName();
}
