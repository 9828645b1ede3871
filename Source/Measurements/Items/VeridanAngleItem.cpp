#include "Measurements/Items/VeridanAngleItem.h"

#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QPainterPath>

#include <cmath>

VeridanAngleItem::VeridanAngleItem(QPen pen, QFont font, QBrush brush, int index,
                                   QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , arms(new QGraphicsPathItem(this))
{
    arms->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    name = tr("A") + QString::number(index);
}

void VeridanAngleItem::initiateRendering(QPointF point)
{
    if (points.isEmpty())
        points.append(point);
    label->setPos(point.x(), point.y() - 30);
}

void VeridanAngleItem::renderScene(QPointF point)
{
    followCursor(point);
}

void VeridanAngleItem::finishRendering(QPointF point)
{
    if (isComplete())
        return;
    ++releases;
    // The first release of a dragged angle ends the first arm; a clicked one places
    // its first point.
    if (points.isEmpty() || points.last() != point)
        points.append(point);
    updatePath(points);
}

QList<MeasurementRow> VeridanAngleItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = tr("Angle");
    row.value = roundToDecimals(angleDegrees(), 2);
    row.unit = QStringLiteral("\u00B0");
    return {row};
}

bool VeridanAngleItem::isComplete()
{
    return releases >= 3;
}

void VeridanAngleItem::followCursor(QPointF point)
{
    if (isComplete())
        return;
    QList<QPointF> shown = points;
    shown.append(point);
    updatePath(shown);
}

void VeridanAngleItem::updatePath(const QList<QPointF> &shown)
{
    QPainterPath path;
    for (int i = 0; i < shown.size(); ++i) {
        if (i == 0)
            path.moveTo(shown.at(i));
        else
            path.lineTo(shown.at(i));
    }
    arms->setPath(path);
    label->setHtml(labelHtml(name + QLatin1Char('=') + valueText(roundToDecimals(angleDegrees(), 2))
                             + QStringLiteral("\u00B0")));
}

double VeridanAngleItem::angleDegrees() const
{
    if (points.size() < 3)
        return 0.0;
    const QPointF u = points.at(0) - points.at(1);
    const QPointF v = points.at(2) - points.at(1);
    const double a = std::atan2(u.x() * v.y() - u.y() * v.x(), u.x() * v.x() + u.y() * v.y());
    return std::abs(a) * 180.0 / M_PI;
}
