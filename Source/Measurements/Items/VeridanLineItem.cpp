/*
 * Draws a dimension line with two extension ticks, four arrowhead strokes and a length label.
 * While drawing, setLinePoints sets start, end, dx, dy and length and redraws the child lines from
 * them. In a later edit the helpers change the child lines first, and mouseMove then reads the
 * fields back from mainLine and rewrites the label. For a parallel placement, dragParallel moves a
 * preview line and acceptDraggedLine makes it the real one. The length is kept in pixels and
 * converted when it is shown or reported.
 */
#include "Measurements/Items/VeridanLineItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Below this a length counts as zero: no direction can be taken from it.
constexpr double minimumLength = 1e-9;
// How far an extension line reaches past the dimension line, in item units.
constexpr double tickHalfLength = 20.0;
// Half the side of the square around a point in which a press grabs it; the edge itself is
// outside.
constexpr double grabDistance = 15.0;

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

// Makes tick an extension line from f to 20 units past p, on the far side from
// f. With p on f there is no direction, and the tick stays as it is.
void extend(QGraphicsLineItem *tick, QPointF f, QPointF p)
{
    // With f at (0, 0) and p at (0, 50) the span is 50 and the tick ends at (0, 70).
    const double span = distance(f, p);
    if (span < minimumLength)
        return;
    tick->setLine(QLineF(f, p + tickHalfLength * (p - f) / span));
}

// Turns an extension line about its first point so that it reaches past p.
void reAim(QGraphicsLineItem *tick, QPointF p)
{
    // The first point is the anchor on the measured object and stays fixed; the far end alone
    // follows the line.
    extend(tick, tick->line().p1(), p);
}

bool isNear(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < grabDistance && std::abs(a.y() - b.y()) < grabDistance;
}

} // namespace

VeridanLineItem::VeridanLineItem(QPen pen, QFont font, QBrush brush, int index,
                                 QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    Logger::getInstance().Log("VeridanLineItem::VeridanLineItem",
                              "VeridanLineItem::VeridanLineItem", __LINE__);
    itemToolId = LINE_ACTION;
    lineHiddenTicks = 0;
    name = VeridanMeasurementsSegment::tr("L") + QString::number(index);

    const auto makeLine = [this, &pen]() {
        auto *line = new QGraphicsLineItem(this);
        line->setPen(pen);
        return line;
    };
    startTick = makeLine();
    mainLine = makeLine();
    endTick = makeLine();
    temporaryLine()->setPen(pen);
    arrowStart1 = makeLine();
    arrowStart2 = makeLine();
    arrowEnd1 = makeLine();
    arrowEnd2 = makeLine();
    // Created after these lines, so at equal z values Qt paints the label over them.
    label = new QGraphicsTextItem(this);
    label->setFont(font);
}

VeridanLineItem::~VeridanLineItem()
{
    // The child lines and the label go with the group.
    Logger::getInstance().Log("VeridanLineItem::~VeridanLineItem",
                              "VeridanLineItem::~VeridanLineItem", __LINE__);
}

void VeridanLineItem::initiateRendering(QPointF point)
{
    setLinePoints(point, point);
    label->setPos(point.x(), point.y() - 150);
}

void VeridanLineItem::renderScene(QPointF point)
{
    setLinePoints(start, axisLocked(point));
    updateLabel();
}

void VeridanLineItem::finishRendering(QPointF point)
{
    // Locks the axis just as renderScene does; without it the line would jump off the axis on
    // release.
    const QPointF last = axisLocked(point);
    setLinePoints(start, last);
    // acceptDraggedLine copies whatever the preview holds, so it has to match the line even if no
    // parallel drag follows.
    temporaryLine()->setLine(QLineF(start, last));
    updateLabel();
    label->setPos((start.x() + last.x()) / 2, (start.y() + last.y()) / 2 - 40);
    keepLabelInScene(label);
}

QPointF VeridanLineItem::axisLocked(QPointF point) const
{
    // The lock is relative to start, so start must already be set by initiateRendering.
    return axisLockHeld ? SegmentGeometry::axisLocked(start, point) : point;
}

void VeridanLineItem::setLinePoints(QPointF p1, QPointF p2)
{
    start = p1;
    end = p2;
    dx = p2.x() - p1.x();
    dy = p2.y() - p1.y();
    // dx, dy and the tick offset must be set before drawEndTicks, which reads them, and mainLine
    // before drawArrowHeads, which takes its direction from it.
    const QPointF offset = SegmentGeometry::tickOffset(dx, dy);
    tickX = offset.x();
    tickY = offset.y();
    mainLine->setLine(QLineF(p1, p2));
    drawEndTicks(p1, p2);
    length = std::sqrt(dx * dx + dy * dy);
    drawArrowHeads();
}

void VeridanLineItem::drawEndTicks(QPointF a, QPointF b)
{
    const QPointF offset(tickX, tickY);
    startTick->setLine(SegmentGeometry::tickAt(a, dx, dy, offset));
    endTick->setLine(SegmentGeometry::tickAt(b, dx, dy, offset));
}

void VeridanLineItem::drawArrowHeads()
{
    const QLineF line = mainLine->line();
    // The y difference is negated because scene y grows downwards, while the angle counts
    // anticlockwise.
    const double theta = std::atan2(-(line.y2() - line.y1()), line.x2() - line.x1());
    // About 66.7°, which leaves each stroke some 23.3° off the line. For a line pointing right, u1
    // is about (18.4, 7.9) and u2 about (18.4, -7.9), so at the start they run into the line and
    // at the end, subtracted, back into it.
    const double alpha = M_PI / 2.7;
    const QPointF u1 = 20.0 * QPointF(std::sin(theta + alpha), std::cos(theta + alpha));
    const QPointF u2 = 20.0 * QPointF(std::sin(theta + M_PI - alpha), std::cos(theta + M_PI - alpha));
    // Short lines get their arrowheads outside the ends, pointing inward.
    const double side = line.length() < 50 ? -1.0 : 1.0;
    arrowStart1->setLine(QLineF(line.p1(), line.p1() + side * u1));
    arrowStart2->setLine(QLineF(line.p1(), line.p1() + side * u2));
    arrowEnd1->setLine(QLineF(line.p2(), line.p2() - side * u1));
    arrowEnd2->setLine(QLineF(line.p2(), line.p2() - side * u2));
}

void VeridanLineItem::updateLabel()
{
    double value = 0;
    QString valueUnit;
    // Needs an up-to-date length. A length of zero gives a label with 0 and no unit.
    scaleUnit(toUnits(length), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}

bool VeridanLineItem::hasLength() const
{
    return distance(start, end) >= minimumLength;
}

void VeridanLineItem::shiftLineThrough(QPointF point)
{
    // A line without length has no direction to shift along.
    if (!hasLength())
        return;
    // The foot is the point's projection on the line, so the shift is perpendicular and keeps
    // length and direction. For a line from (0, 0) to (100, 0) and a point at (30, 40) the foot is
    // (30, 0) and the line moves by (0, 40). start and end are left alone here; mouseMove updates
    // them.
    const QPointF foot = projectPointOnLine(start.x(), start.y(), end.x(), end.y(),
                                            point.x(), point.y());
    mainLine->setLine(QLineF(start, end).translated(point - foot));
    reAim(startTick, mainLine->line().p1());
    reAim(endTick, mainLine->line().p2());
    drawArrowHeads();
}

void VeridanLineItem::moveStartAnchor(QPointF point)
{
    QLineF tick = endTick->line();
    // The sign tells on which side of the end tick the new anchor lies, so that the quarter turn
    // below keeps the dimension line on its side instead of flipping it over.
    const double cross = (tick.y2() - tick.y1()) * (point.x() - tick.x1())
        - (point.y() - tick.y1()) * (tick.x2() - tick.x1());
    const double towards = QLineF(point, tick.p1()).angle();
    // Turns the tick about its anchor, keeping its length, until it is square to the line between
    // the two anchors.
    tick.setAngle(cross < 0 ? towards - 90 : towards + 90);
    endTick->setLine(tick);
    // The same tick vector from both anchors makes a rectangle, so the dimension line is as long
    // as the anchors are apart. With the end tick from (100, 0) to (100, -50) and the point at (0,
    // 0), the corner is (0, -50) and the line measures 100.
    const QPointF corner = point + (tick.p2() - tick.p1());
    mainLine->setLine(QLineF(corner, tick.p2()));
    startTick->setLine(QLineF(point, corner));
    drawArrowHeads();
}

void VeridanLineItem::moveEndAnchor(QPointF point)
{
    QLineF tick = startTick->line();
    // Mirror of moveStartAnchor: the start tick turns and the end is rebuilt. The operands are
    // swapped because the direction is now taken from the fixed anchor to the point.
    const double cross = (point.y() - tick.y1()) * (tick.x2() - tick.x1())
        - (tick.y2() - tick.y1()) * (point.x() - tick.x1());
    const double towards = QLineF(tick.p1(), point).angle();
    tick.setAngle(cross < 0 ? towards - 90 : towards + 90);
    startTick->setLine(tick);
    const QPointF corner = point + (tick.p2() - tick.p1());
    mainLine->setLine(QLineF(tick.p2(), corner));
    endTick->setLine(QLineF(point, corner));
    drawArrowHeads();
}

void VeridanLineItem::mousePress(QPointF point)
{
    const QPointF q = mapFromScene(point);
    dragAnchor = point;
    // The order decides overlaps: the label wins over the line's ends, these win over the anchors
    // at the ticks' first points, and a press elsewhere moves the whole item.
    if (label->contains(label->mapFromParent(q))) {
        dragMode = 1;
        label->setOpacity(0.5);
    } else if (isNear(q, start)) {
        dragMode = 2;
    } else if (isNear(q, end)) {
        dragMode = 3;
    } else if (isNear(q, startTick->line().p1())) {
        dragMode = 5;
    } else if (isNear(q, endTick->line().p1())) {
        dragMode = 6;
    } else {
        dragMode = 4;
    }
}

void VeridanLineItem::mouseMove(QPointF point)
{
    const QPointF q = mapFromScene(point);
    switch (dragMode) {
    case 1:
        // Steps for the label and the whole item come from scene positions; the item's own
        // coordinates would shift under the pointer as moveBy runs.
        label->moveBy(point.x() - dragAnchor.x(), point.y() - dragAnchor.y());
        break;
    case 4:
        moveBy(point.x() - dragAnchor.x(), point.y() - dragAnchor.y());
        startTick->show();
        endTick->show();
        break;
    case 2:
    case 3:
        shiftLineThrough(q);
        break;
    case 5:
        moveStartAnchor(q);
        break;
    case 6:
        moveEndAnchor(q);
        break;
    default:
        break;
    }
    dragAnchor = point;
    // The shift and anchor helpers change the child lines but not these fields. The next shift
    // starts from start and end, and the label needs the new length, so both are refreshed before
    // updateLabel.
    start = mainLine->line().p1();
    end = mainLine->line().p2();
    dx = end.x() - start.x();
    dy = end.y() - start.y();
    length = std::sqrt(dx * dx + dy * dy);
    updateLabel();
}

void VeridanLineItem::mouseRelease(QPointF)
{
    // An anchor drag leaves the ticks ending right on the dimension line; this gives them back
    // their 20 units beyond it.
    reAim(startTick, mainLine->line().p1());
    reAim(endTick, mainLine->line().p2());
    label->setOpacity(1);
    keepLabelInScene(label);
}

void VeridanLineItem::dragParallel(QPointF point)
{
    QGraphicsLineItem *preview = temporaryLine();
    // A click without a drag has no direction: keep the line where it is.
    if (!hasLength()) {
        preview->setLine(QLineF(start, end));
        return;
    }
    const QPointF foot = projectPointOnLine(start.x(), start.y(), end.x(), end.y(),
                                            point.x(), point.y());
    // Placed from start and end, which stay unchanged during the drag, so steps do not add up from
    // move to move.
    const QLineF placed = QLineF(start, end).translated(point - foot);
    preview->setLine(placed);
    // mainLine is hidden but still holds the measured place, from which the ticks reach to the
    // preview.
    const QLineF measured = mainLine->line();
    extend(startTick, measured.p1(), placed.p1());
    extend(endTick, measured.p2(), placed.p2());
    startTick->show();
    endTick->show();
    mainLine->hide();
    preview->show();
}

void VeridanLineItem::acceptDraggedLine()
{
    QGraphicsLineItem *preview = temporaryLine();
    const QLineF placed = preview->line();
    // The shift was parallel, so dx, dy, length and the label's text remain valid and just the
    // position changes.
    start = placed.p1();
    end = placed.p2();
    mainLine->setLine(placed);
    label->setPos((start.x() + end.x()) / 2, (start.y() + end.y()) / 2 - 30);
    mainLine->show();
    preview->hide();
    drawArrowHeads();
}

void VeridanLineItem::redrawFromPoints()
{
    // Sets the ticks' geometry without showing them. In lineHiddenTicks, 1 stands for the start
    // tick hidden, 2 for the end tick and 3 for both.
    drawEndTicks(start, end);
    mainLine->show();
    if (lineHiddenTicks == 1 || lineHiddenTicks == 3)
        startTick->hide();
    if (lineHiddenTicks == 2 || lineHiddenTicks == 3)
        endTick->hide();
    drawArrowHeads();
}

bool VeridanLineItem::checkNearestPoint(QPointF &point)
{
    // The dimension line is tried first, and the ticks are tried only when it does not catch the
    // point.
    return snapToSegment(start, end, point)
        || snapToSegment(startTick->line().p1(), startTick->line().p2(), point)
        || snapToSegment(endTick->line().p1(), endTick->line().p2(), point);
}

QList<MeasurementRow> VeridanLineItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = VeridanMeasurementsSegment::tr("Length");
    // Uses the same scaling as updateLabel, so the table row and the label give the same value and
    // unit.
    scaleUnit(toUnits(length), 1, row.value, row.unit);
    return { row };
}

void VeridanLineItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    // A line without length has no measured value to convert yet, so its label is left as it is.
    if (length != 0)
        updateLabel();
}

void VeridanLineItem::decrementIndex()
{
    // Must come first, because the name is built from the lowered number.
    VeridanItemsGroup::decrementIndex();
    name = VeridanMeasurementsSegment::tr("L") + QLatin1Char(' ') + QString::number(index);
    updateLabel();
}

void VeridanLineItem::hideEndTick(bool atStart)
{
    if (atStart) {
        startTick->hide();
        lineHiddenTicks = 1;
    } else {
        endTick->hide();
        lineHiddenTicks = lineHiddenTicks == 1 ? 3 : 2;
    }
}

QLineF VeridanLineItem::dimensionLine() const
{
    return mainLine->line();
}

QLineF VeridanLineItem::startTickLine() const
{
    return startTick->line();
}

QLineF VeridanLineItem::endTickLine() const
{
    return endTick->line();
}

QList<QGraphicsLineItem *> VeridanLineItem::childLines() const
{
    // The preview line is not part of this list.
    return { startTick, mainLine, endTick, arrowStart1, arrowStart2, arrowEnd1, arrowEnd2 };
}
