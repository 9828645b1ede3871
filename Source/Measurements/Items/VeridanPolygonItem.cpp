#include "Measurements/Items/VeridanPolygonItem.h"

#include "Measurements/Items/StandInGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QTransform>

#include <limits>

VeridanPolygonItem::VeridanPolygonItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene,
                                       int index)
    : VeridanFreeFormItem(pen, font, brush, scene, index)
    , rubberBand(new QGraphicsLineItem(this))
{
    itemToolId = POLYGON_ACTION;
    name = tr("P") + QString::number(index);
    rubberBand->setPen(this->pen);
}

void VeridanPolygonItem::renderScene(QPointF point)
{
    if (finished || !rubberBand)
        return;
    rubberBand->setLine(QLineF(lastVertex, point));
}

void VeridanPolygonItem::finishRendering(QPointF point)
{
    if (finished)
        return;
    if (!started) {
        initiateRendering(point);
        started = true;
    } else {
        addPoint(point);
    }
    lastVertex = point;
}

bool VeridanPolygonItem::isComplete()
{
    return finished;
}

void VeridanPolygonItem::closestPoint(QPointF &point, double &distance)
{
    distance = std::numeric_limits<int>::max();
    const int count = curve.elementCount();
    // While drawing, the edge to the newest vertex is no snap target.
    const int edges = finished ? count - 1 : count - 2;
    QPointF best = point;
    for (int i = 0; i < edges; ++i) {
        QPointF candidate = point;
        const QPointF a = curve.elementAt(i);
        const QPointF b = curve.elementAt(i + 1);
        const double length = StandInGeometry::distance(a, b);
        if (length > 1e-9) {
            const double t = qBound(0.0,
                                    ((point.x() - a.x()) * (b.x() - a.x())
                                     + (point.y() - a.y()) * (b.y() - a.y())) / (length * length),
                                    1.0);
            candidate = a + t * (b - a);
        } else {
            candidate = a;
        }
        const double d = StandInGeometry::distance(candidate, point);
        if (d < distance) {
            distance = d;
            best = candidate;
        }
    }
    point = best;
}

QList<MeasurementRow> VeridanPolygonItem::getData()
{
    MeasurementRow row;
    row.tool = areaName();
    row.parameter = tr("Area");
    scaleUnit(toUnits(toUnits(area())), 2, row.value, row.unit);
    if (!row.unit.isEmpty())
        row.unit += QStringLiteral("\u00B2");
    return {row};
}

void VeridanPolygonItem::finalDraw(QPointF)
{
    close();
}

void VeridanPolygonItem::finishDrawing()
{
    close();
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

void VeridanPolygonItem::close()
{
    if (finished)
        return;
    finished = true;
    closeShape();
    delete rubberBand;
    rubberBand = nullptr;
    keepLabelInScene(label);
}
