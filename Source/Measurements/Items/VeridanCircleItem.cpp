#include "Measurements/Items/VeridanCircleItem.h"

#include "Measurements/Items/StandInGeometry.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

VeridanCircleItem::VeridanCircleItem(QPen pen, QFont font, QBrush brush, int index,
                                     QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , circle(new QGraphicsEllipseItem(this))
    , crossH(new QGraphicsLineItem(this))
    , crossV(new QGraphicsLineItem(this))
{
    circle->setPen(this->pen);
    crossH->setPen(this->pen);
    crossV->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    name = QStringLiteral("\u00D8") + QString::number(index);
}

void VeridanCircleItem::mousePress(QPointF point)
{
    const double d = StandInGeometry::distance(center, point);
    dragAnchor = point;
    if (label->contains(label->mapFromScene(point)))
        dragMode = LabelDrag;
    else if (std::abs(d - radius) <= 15.0)
        dragMode = RimDrag;
    else
        dragMode = WholeDrag;
}

void VeridanCircleItem::mouseMove(QPointF point)
{
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - dragAnchor.x(), point.y() - dragAnchor.y());
        dragAnchor = point;
        break;
    case RimDrag:
        radius = StandInGeometry::distance(center, point);
        placeCircle(center);
        break;
    case WholeDrag:
        if (completed)
            break; // a concentric member moves only with its group
        placeCircle(center + (point - dragAnchor));
        dragAnchor = point;
        break;
    default:
        break;
    }
}

void VeridanCircleItem::mouseRelease(QPointF)
{
    keepLabelInScene(label);
}

void VeridanCircleItem::setCenter(QPointF point)
{
    placeCircle(point);
}

bool VeridanCircleItem::checkNearestPoint(QPointF &point)
{
    const double d = StandInGeometry::distance(center, point);
    if (std::abs(d - radius) < 16.0 && d > 0.0) {
        QPointF onRim = center + (point - center) * (radius / d);
        const bool snapped = StandInGeometry::snapToSegment(onRim, onRim, point);
        snappedToPoint = false;
        return snapped;
    }
    return StandInGeometry::snapToPoint(center, point);
}

QList<MeasurementRow> VeridanCircleItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = tr("Diameter");
    scaleUnit(toUnits(radius), 1, row.value, row.unit);
    row.value *= 2;
    return {row};
}

bool VeridanCircleItem::isComplete()
{
    return complete;
}

void VeridanCircleItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    updateLabel();
}

void VeridanCircleItem::moveCenter(QPointF, QPointF current, double cx, double cy)
{
    dragAnchor = current;
    placeCircle(QPointF(cx, cy));
}

void VeridanCircleItem::placeCircle(QPointF middle)
{
    center = middle;
    circle->setRect(middle.x() - radius, middle.y() - radius, 2 * radius, 2 * radius);
    crossH->setLine(middle.x() - 10, middle.y(), middle.x() + 10, middle.y());
    crossV->setLine(middle.x(), middle.y() - 10, middle.x(), middle.y() + 10);
    label->setPos(middle.x() - 35, middle.y() - radius - 28);
    updateLabel();
}

void VeridanCircleItem::updateLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(radius), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(2 * value, valueUnit));
}
