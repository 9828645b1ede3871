/*
 * Keeps a segment between two points as three child lines and a label, in step with the pointer.
 * Drawing and end drags go through setLinePoints, which stores the ends and rebuilds the lines;
 * updateLabel has to come after it, since it writes the length measured there. mousePress decides
 * what the pointer has hold of, and mouseMove acts on that mode. While the label is hidden nothing
 * is measured, so length keeps its earlier value.
 */
#include "Measurements/Items/VeridanSimpleLineItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

namespace {

constexpr double tickHalfLength = 40.0;

} // namespace

VeridanSimpleLineItem::VeridanSimpleLineItem(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    itemToolId = SIMPLE_LINE_ACTION;
    name = VeridanMeasurementsSegment::tr("D") + QString::number(index);
    Logger::getInstance().Log(name, "VeridanSimpleLineItem::VeridanSimpleLineItem", __LINE__);
    // The lambda takes this->pen, the group's own pen, because the bare name would mean the
    // constructor's parameter.
    const auto makeLine = [this]() {
        auto *line = new QGraphicsLineItem(this);
        line->setPen(this->pen);
        return line;
    };
    startTick = makeLine();
    mainLine = makeLine();
    endTick = makeLine();
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
}

VeridanSimpleLineItem::~VeridanSimpleLineItem()
{
    Logger::getInstance().Log("VeridanSimpleLineItem::~VeridanSimpleLineItem",
                              "VeridanSimpleLineItem::~VeridanSimpleLineItem", __LINE__);
}

void VeridanSimpleLineItem::initiateRendering(QPointF point)
{
    // Both ends begin at the press point; renderScene and finishRendering then keep start and move
    // the other end.
    setLinePoints(point, point);
    label->setPos(point.x(), point.y() - 30);
}

void VeridanSimpleLineItem::renderScene(QPointF point)
{
    setLinePoints(start, constrained(point));
    updateLabel();
}

void VeridanSimpleLineItem::finishRendering(QPointF point)
{
    const QPointF last = constrained(point);
    setLinePoints(start, last);
    updateLabel();
    // The middle of the line, 30 higher: ends at (100, 200) and (300, 240) put the label at (200,
    // 190).
    label->setPos((start.x() + last.x()) / 2, (start.y() + last.y()) / 2 - 30);
    if (!isLabelVisible())
        showTicks(false, false);
    // A line along the top edge would put its label above the picture.
    keepLabelInScene(label);
}

QPointF VeridanSimpleLineItem::constrained(QPointF point) const
{
    return axisLockHeld ? SegmentGeometry::axisLocked(start, point) : point;
}

void VeridanSimpleLineItem::setLinePoints(QPointF p1, QPointF p2)
{
    start = p1;
    end = p2;
    dx = p2.x() - p1.x();
    dy = p2.y() - p1.y();
    if (!isLabelVisible()) {
        // The plain line of the drawing tool: no ticks, and nothing measured.
        showTicks(false, false);
    } else {
        // The offset has to be renewed before the ticks are placed below. A run of 30 across and
        // 40 down gives a length of 50.
        tickOffset = SegmentGeometry::tickOffset(dx, dy, tickHalfLength);
        length = std::hypot(dx, dy);
    }
    mainLine->setLine(QLineF(p1, p2));
    startTick->setLine(SegmentGeometry::tickAt(p1, dx, dy, tickOffset));
    endTick->setLine(SegmentGeometry::tickAt(p2, dx, dy, tickOffset));
}

void VeridanSimpleLineItem::updateLabel()
{
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}

void VeridanSimpleLineItem::showTicks(bool atStart, bool atEnd)
{
    startTick->setVisible(atStart);
    endTick->setVisible(atEnd);
}

void VeridanSimpleLineItem::mousePress(QPointF point)
{
    // start and end are in item coordinates, which part from the scene's once the whole line has
    // been moved: after a move by 50 to the right, a press at x = 60 has to be compared with an
    // end stored at x = 10. The label is tested first and so wins over an end beneath it.
    const QPointF q = mapFromScene(point);
    if (label->contains(label->mapFromParent(q))) {
        dragMode = LabelDrag;
        dragAnchor = point;
        label->setOpacity(0.5);
    } else if (SegmentGeometry::withinGrab(end, q)) {
        // The end first: on a very short line both ends are in reach.
        dragMode = EndDrag;
    } else if (SegmentGeometry::withinGrab(start, q)) {
        dragMode = StartDrag;
    } else {
        dragMode = WholeDrag;
        dragAnchor = point;
    }
}

void VeridanSimpleLineItem::mouseMove(QPointF point)
{
    const QPointF q = mapFromScene(point);
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - dragAnchor.x(), point.y() - dragAnchor.y());
        break;
    case StartDrag:
        // The pointer is used as it is, so the axis lock has no effect on an end drag. The label's
        // text follows, but its place does not.
        setLinePoints(q, end);
        updateLabel();
        // A tick that hideEndTick took away comes back once its end is dragged.
        if (isLabelVisible())
            startTick->show();
        break;
    case EndDrag:
        setLinePoints(start, q);
        updateLabel();
        if (isLabelVisible())
            endTick->show();
        break;
    case WholeDrag:
        // Moves the item and leaves start and end as they are. Both ticks return, since the line
        // may have left the neighbour that made one of them superfluous.
        moveBy(point.x() - dragAnchor.x(), point.y() - dragAnchor.y());
        if (isLabelVisible())
            showTicks(true, true);
        break;
    default:
        break;
    }
    // The anchor follows the pointer, so that a step adds just the movement since the last one:
    // positions 100, 103 and 107 move the line by 3 and then by 4.
    dragAnchor = point;
}

void VeridanSimpleLineItem::mouseRelease(QPointF)
{
    // Undoes the fading of a label drag. dragMode keeps its value until the next press sets it.
    label->setOpacity(1);
}

bool VeridanSimpleLineItem::checkNearestPoint(QPointF &point)
{
    return snapToOwnSegment(start, end, point);
}

QList<MeasurementRow> VeridanSimpleLineItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = VeridanMeasurementsSegment::tr("Length");
    // Starts from the same length and conversion as updateLabel, so that row and label report the
    // same measurement.
    scaleUnit(toUnits(length), 1, row.value, row.unit);
    return {row};
}

void VeridanSimpleLineItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    // A length of 0 covers a line not yet drawn and one drawn without a label, neither of which
    // has a text to renew.
    if (length != 0.0)
        updateLabel();
}

void VeridanSimpleLineItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    name = VeridanMeasurementsSegment::tr("Distance") + QLatin1Char(' ') + QString::number(index);
    updateLabel();
}

void VeridanSimpleLineItem::hideEndTick(bool atStart)
{
    if (atStart)
        startTick->hide();
    else
        endTick->hide();
}

QLineF VeridanSimpleLineItem::mainLineF() const
{
    // In item coordinates: a whole drag changes the item's position and not this line.
    return mainLine->line();
}

QLineF VeridanSimpleLineItem::startTickLine() const
{
    return startTick->line();
}

QLineF VeridanSimpleLineItem::endTickLine() const
{
    return endTick->line();
}

bool VeridanSimpleLineItem::isStartTickVisible() const
{
    return startTick->isVisible();
}

bool VeridanSimpleLineItem::isEndTickVisible() const
{
    return endTick->isVisible();
}

QList<QGraphicsLineItem *> VeridanSimpleLineItem::childLines() const
{
    // In the order start tick, line, end tick; the item keeps ownership of them.
    return {startTick, mainLine, endTick};
}
