/*
 * Measures the distance between two points in pixels and turns it into units on demand.
 * initiateRendering fixes the first point, renderScene stretches the line and stores the pixel
 * length, and finishRendering repeats that and places the label. Label and table row both start
 * from the stored length, so a new calibration needs no new drawing.
 */
#include "TestLengthItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

TestLengthItem::TestLengthItem(QPen pen, QFont font, QBrush brush, int index,
                               QGraphicsScene *scene, bool withChildren)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    itemToolId = TestToolId;
    name = QStringLiteral("T") + QString::number(index);
    if (!withChildren)
        return;
    segment = new QGraphicsLineItem(this);
    segment->setPen(pen);
    label = new QGraphicsTextItem(this);
    label->setFont(font);
}

void TestLengthItem::initiateRendering(QPointF point)
{
    first = point;
    renderScene(point);
}

void TestLengthItem::renderScene(QPointF point)
{
    // An item built without children has no line, but its length is still stored for getData.
    if (segment)
        segment->setLine(QLineF(first, point));
    pixels = QLineF(first, point).length();
    updateLabel();
}

void TestLengthItem::finishRendering(QPointF point)
{
    renderScene(point);
    if (label) {
        // The position is set first because keepLabelInScene corrects the one the label already
        // has.
        label->setPos(point);
        keepLabelInScene(label);
    }
}

QList<MeasurementRow> TestLengthItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = QStringLiteral("Length");
    scaleUnit(toUnits(pixels), 1, row.value, row.unit);
    return { row };
}

void TestLengthItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    updateLabel();
}

void TestLengthItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    name = QStringLiteral("T") + QString::number(index);
    updateLabel();
}

void TestLengthItem::updateLabel()
{
    if (!label)
        return;
    double value = 0;
    QString valueUnit;
    scaleUnit(toUnits(pixels), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}
