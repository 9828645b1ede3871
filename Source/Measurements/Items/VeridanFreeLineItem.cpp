#include "Measurements/Items/VeridanFreeLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

VeridanFreeLineItem::VeridanFreeLineItem(QPen pen, QFont font, QBrush brush, int index,
                                         QGraphicsScene *scene)
    : VeridanFreeFormItem(pen, font, brush, scene, index)
    , rubberBand(new QGraphicsLineItem(this))
{
    itemToolId = FREELINE_ACTION;
    name = tr("F");
    rubberBand->setPen(this->pen);
}

void VeridanFreeLineItem::renderScene(QPointF point)
{
    if (finished || !rubberBand)
        return;
    rubberBand->setLine(QLineF(lastVertex, point));
}

void VeridanFreeLineItem::finishRendering(QPointF point)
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

bool VeridanFreeLineItem::isComplete()
{
    return finished;
}

QList<MeasurementRow> VeridanFreeLineItem::getData()
{
    return VeridanCurveItem::getData();
}

void VeridanFreeLineItem::finalDraw(QPointF)
{
    end();
}

void VeridanFreeLineItem::finishDrawing()
{
    end();
}

void VeridanFreeLineItem::updateLabel()
{
    VeridanCurveItem::updateLabel();
}

void VeridanFreeLineItem::end()
{
    if (finished)
        return;
    finished = true;
    delete rubberBand;
    rubberBand = nullptr;
}
