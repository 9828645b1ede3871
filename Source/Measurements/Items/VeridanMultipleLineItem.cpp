/*
 * Implements one segment of a line chain: a line with a tick at each end and a length label,
 * numbered by its chain and its index. Drawing runs through initiateRendering, renderScene and
 * finishRendering; editing runs through mousePress, which picks the drag mode, then mouseMove and
 * mouseRelease. Changes of the end points go through setPoints, which derives direction, tick
 * offset and length before it redraws the three lines. The length is kept in picture units and
 * converted when the label or the table rows are made.
 */
#include "Measurements/Items/VeridanMultipleLineItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

// Read once by the constructor, so a change applies to segments made afterwards and existing ones
// keep their chain.
int VeridanMultipleLineItem::multipleLineGroup = 1;

VeridanMultipleLineItem::VeridanMultipleLineItem(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , group(multipleLineGroup)
{
    // The chain number is part of the tool id: a segment of chain 1 gets 101.
    itemToolId = MULTIPLE_LINE_ACTION + group;
    // The name has to be built before the log call below reads it.
    updateName();
    Logger::getInstance().Log(name, "VeridanMultipleLineItem::VeridanMultipleLineItem", __LINE__);
    const auto makeLine = [this]() {
        auto *line = new QGraphicsLineItem(this);
        // The member pen is used because the base constructor has made it cosmetic, which the
        // parameter need not be.
        line->setPen(this->pen);
        return line;
    };
    // The children belong to this item and are deleted with it. Siblings of equal Z value stack in
    // the order they are made, so the label comes out above the lines.
    startTick = makeLine();
    segment = makeLine();
    endTick = makeLine();
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
}

VeridanMultipleLineItem::~VeridanMultipleLineItem()
{
    Logger::getInstance().Log("VeridanMultipleLineItem::~VeridanMultipleLineItem",
                              "VeridanMultipleLineItem::~VeridanMultipleLineItem", __LINE__);
}

void VeridanMultipleLineItem::initiateRendering(QPointF point)
{
    // Both ends start at the pressed point, which gives a length of 0 until the first move.
    setPoints(point, point);
    label->setPos(point.x(), point.y() - 30);
}

// Only the end follows the pointer. The label's text changes, but it stays above the start until
// finishRendering centres it.
void VeridanMultipleLineItem::renderScene(QPointF point)
{
    setPoints(start, constrained(point));
    updateLengthLabel();
}

void VeridanMultipleLineItem::finishRendering(QPointF point)
{
    const QPointF last = constrained(point);
    setPoints(start, last);
    updateLengthLabel();
    // The label goes to the middle of the segment and 30 units up: for (10, 100) to (110, 100)
    // that is (60, 70).
    label->setPos((start.x() + last.x()) / 2, (start.y() + last.y()) / 2 - 30);
    if (!isLabelVisible())
        showTicks(false, false);
    // Has to follow setPos: near the upper border the 30 units can lift the label out of the
    // picture.
    keepLabelInScene(label);
}

// The axis lock is one flag for all items and works relative to start. It is applied while
// drawing; the drags in mouseMove take the pointer as it is.
QPointF VeridanMultipleLineItem::constrained(QPointF point) const
{
    return axisLockHeld ? SegmentGeometry::axisLocked(start, point) : point;
}

void VeridanMultipleLineItem::setPoints(QPointF a, QPointF b)
{
    start = a;
    end = b;
    dx = b.x() - a.x();
    dy = b.y() - a.y();
    if (!isLabelVisible()) {
        // A hidden label keeps the last offset and length: only the points move.
        showTicks(false, false);
    } else {
        tickOffset = SegmentGeometry::tickOffset(dx, dy);
        // For a segment 30 across and 40 down this gives 50.
        length = std::hypot(dx, dy);
    }
    updateSegmentLines(start, end);
}

// Reads dx, dy and tickOffset from the fields, so setPoints must have updated them before the
// call.
void VeridanMultipleLineItem::updateSegmentLines(QPointF a, QPointF b)
{
    segment->setLine(QLineF(a, b));
    startTick->setLine(SegmentGeometry::tickAt(a, dx, dy, tickOffset));
    endTick->setLine(SegmentGeometry::tickAt(b, dx, dy, tickOffset));
}

void VeridanMultipleLineItem::updateLengthLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}

void VeridanMultipleLineItem::updateName()
{
    // Segment 5 of chain 2 is called MD2-5 where MD is not translated.
    name = VeridanMeasurementsSegment::tr("MD") + QString::number(group) + QLatin1Char('-') + QString::number(index);
}

void VeridanMultipleLineItem::showTicks(bool atStart, bool atEnd)
{
    startTick->setVisible(atStart);
    endTick->setVisible(atEnd);
}

void VeridanMultipleLineItem::mousePress(QPointF point)
{
    // The ends and the label's place are kept in item coordinates, which differ from the scene's
    // once the item was moved as a whole.
    const QPointF q = mapFromScene(point);
    if (label->contains(label->mapFromParent(q))) {
        dragMode = LabelDrag;
        lastPointer = point;
        label->setOpacity(0.5);
    } else if (SegmentGeometry::withinGrab(end, q)) {
        // The end first: on a very short segment both ends are in reach.
        dragMode = EndDrag;
    } else if (SegmentGeometry::withinGrab(start, q)) {
        dragMode = StartDrag;
    } else {
        // There is no miss: a press away from the label and both ends moves the whole segment.
        dragMode = WholeDrag;
        lastPointer = point;
    }
}

void VeridanMultipleLineItem::mouseMove(QPointF point)
{
    const QPointF q = mapFromScene(point);
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - lastPointer.x(), point.y() - lastPointer.y());
        break;
    case StartDrag:
        setPoints(q, end);
        updateLengthLabel();
        // An end tick switched off by hideEndTick returns when its end is dragged, provided the
        // label is visible.
        if (isLabelVisible())
            startTick->show();
        break;
    case EndDrag:
        setPoints(start, q);
        updateLengthLabel();
        if (isLabelVisible())
            endTick->show();
        break;
    case WholeDrag:
        // Moves the item's position and leaves start and end alone, so the length and the label's
        // text need no update.
        moveBy(static_cast<float>(point.x() - lastPointer.x()),
               static_cast<float>(point.y() - lastPointer.y()));
        if (isLabelVisible())
            showTicks(true, true);
        break;
    default:
        break;
    }
    // Has to come after the switch, because the label and whole drags use the distance from the
    // previous pointer position.
    lastPointer = point;
}

void VeridanMultipleLineItem::mouseRelease(QPointF)
{
    label->setOpacity(1);
    keepLabelInScene(label);
}

bool VeridanMultipleLineItem::checkNearestPoint(QPointF &point)
{
    return snapToSegment(start, end, point);
}

// Gives two rows for the same length: one under the segment's name in a unit suited to reading,
// and one under ML with the chain number as its parameter.
QList<MeasurementRow> VeridanMultipleLineItem::getData()
{
    MeasurementRow shown;
    shown.tool = name;
    shown.parameter = VeridanMeasurementsSegment::tr("Length");
    scaleUnit(toUnits(length), 1, shown.value, shown.unit);

    // The table's group statistics want one unit per chain: mm or inch.
    MeasurementRow gathered;
    gathered.tool = QStringLiteral("ML");
    gathered.parameter = QString::number(group);
    double value = toUnits(length);
    // A zero length skips conversion and rounding, and the row's unit is not filled in.
    if (value != 0.0) {
        gathered.unit = unit;
        if (unit.contains(QStringLiteral("\u00B5m"))) {
            gathered.unit = QStringLiteral("mm");
            value /= 1000.0;
        } else if (unit.contains(QStringLiteral("mil"))) {
            gathered.unit = QStringLiteral("inch");
            value /= 1000.0;
        }
        value = roundToDecimals(value, value > 15.0 ? 2 : (value > 1.0 ? 3 : 4));
    }
    gathered.value = value;
    return {shown, gathered};
}

void VeridanMultipleLineItem::setCalibration(QString unit, double unitsPerPixel)
{
    // The base class must take the new calibration first, as the label text is computed from it. A
    // segment still without length gets no label text here.
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    if (length != 0.0)
        updateLengthLabel();
}

void VeridanMultipleLineItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    // The name contains the index, so it is rebuilt after the base class has lowered it.
    updateName();
    updateLengthLabel();
}

void VeridanMultipleLineItem::hideEndTick(bool atStart)
{
    if (atStart)
        startTick->hide();
    else
        endTick->hide();
}

// In item coordinates; the item's position has to be added to get the place in the scene.
QLineF VeridanMultipleLineItem::segmentLine() const
{
    return segment->line();
}

QLineF VeridanMultipleLineItem::startTickLine() const
{
    return startTick->line();
}

QLineF VeridanMultipleLineItem::endTickLine() const
{
    return endTick->line();
}

// Also false while the whole item is hidden, since Qt counts a child of a hidden item as not
// visible.
bool VeridanMultipleLineItem::isStartTickVisible() const
{
    return startTick->isVisible();
}

bool VeridanMultipleLineItem::isEndTickVisible() const
{
    return endTick->isVisible();
}

// The order is start tick, segment, end tick; the lines stay owned by this item.
QList<QGraphicsLineItem *> VeridanMultipleLineItem::childLines() const
{
    return {startTick, segment, endTick};
}
