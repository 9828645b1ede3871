#include "Measurements/Items/VeridanCurveItem.h"

#include "Measurements/Items/StandInGeometry.h"

#include <QGraphicsPathItem>
#include <QGraphicsTextItem>

#include <limits>

VeridanCurveItem::VeridanCurveItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene,
                                   int index)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , pathItem(new QGraphicsPathItem(this))
{
    itemToolId = CURVE_ACTION;
    pathItem->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    label->setPos(-1, -1);
    name = tr("C");
}

void VeridanCurveItem::initiateRendering(QPointF point)
{
    curve = QPainterPath(point);
    showPath();
    label->setPos(point.x() - 25, point.y() - 140);
}

void VeridanCurveItem::renderScene(QPointF point)
{
    addPoint(point);
}

void VeridanCurveItem::finishRendering(QPointF point)
{
    addPoint(point);
}

bool VeridanCurveItem::checkNearestPoint(QPointF &point)
{
    if (curve.elementCount() <= 1)
        return false;
    QPointF snapped = point;
    double distance = 0.0;
    closestPoint(snapped, distance);
    if (distance >= 16.0) {
        snappedToPoint = false;
        showNearestPointMarker(false, 0.0, 0.0);
        return false;
    }
    return StandInGeometry::snapToPoint(snapped, point);
}

QList<MeasurementRow> VeridanCurveItem::getData()
{
    MeasurementRow row;
    row.tool = name + QString::number(index);
    row.parameter = tr("Length");
    scaleUnit(toUnits(pathLength()), 1, row.value, row.unit);
    return {row};
}

void VeridanCurveItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    updateLabel();
}

void VeridanCurveItem::closestPoint(QPointF &point, double &distance)
{
    distance = std::numeric_limits<int>::max();
    QPointF best = point;
    for (int i = 0; i < curve.elementCount(); ++i) {
        const QPointF element = curve.elementAt(i);
        const double d = StandInGeometry::distance(element, point);
        if (d < distance) {
            distance = d;
            best = element;
        }
    }
    point = best;
}

void VeridanCurveItem::addPoint(QPointF point)
{
    curve.lineTo(point);
    showPath();
    updateLabel();
}

void VeridanCurveItem::showPath()
{
    pathItem->setPath(curve);
}

void VeridanCurveItem::updateLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(pathLength()), 1, value, valueUnit);
    label->setHtml(labelHtml(name + QString::number(index) + QLatin1Char('=') + valueText(value)
                             + valueUnit));
}

double VeridanCurveItem::pathLength() const
{
    double length = 0.0;
    for (int i = 1; i < curve.elementCount(); ++i)
        length += StandInGeometry::distance(curve.elementAt(i - 1), curve.elementAt(i));
    return length;
}
