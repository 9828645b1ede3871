/*
 * Draws a line with a tick across each end and reports its length. Drawing and end drags both go
 * through setLinePoints, which keeps the ends, the ticks and the length in step. The press chooses
 * which part is dragged and the moves act on that choice; dragging the whole line shifts the item
 * and leaves its ends unchanged in item coordinates.
 */
#include "Measurements/Items/VeridanCalibrationLineItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

namespace {

// Long ticks, so that the ends can be laid exactly over the edges of a known distance.
constexpr double tickHalfLength = 180.0;

} // namespace

VeridanCalibrationLineItem::VeridanCalibrationLineItem(QPen pen, QFont font, QBrush brush,
                                                       int index, QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    itemToolId = LINE_ACTION;
    name = VeridanMeasurementsSegment::tr("D") + QString::number(index);
    const auto makeLine = [this]() {
        auto *line = new QGraphicsLineItem(this);
        line->setPen(this->pen);
        return line;
    };
    firstTick = makeLine();
    mainLine = makeLine();
    secondTick = makeLine();
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    Logger::getInstance().Log(name, "VeridanCalibrationLineItem::VeridanCalibrationLineItem",
                              __LINE__);
}

VeridanCalibrationLineItem::~VeridanCalibrationLineItem()
{
    Logger::getInstance().Log("VeridanCalibrationLineItem::~VeridanCalibrationLineItem",
                              "VeridanCalibrationLineItem::~VeridanCalibrationLineItem", __LINE__);
}

// Everything derived from the ends is renewed here, so they should not be changed elsewhere: (0,
// 0) to (30, 40) gives dx 30, dy 40 and length 50. Both ticks use the same offset and so stay
// parallel. The label is not rewritten.
void VeridanCalibrationLineItem::setLinePoints(QPointF first, QPointF second)
{
    this->first = first;
    this->second = second;
    dx = second.x() - first.x();
    dy = second.y() - first.y();
    tickOffset = SegmentGeometry::tickOffset(dx, dy, tickHalfLength);
    mainLine->setLine(QLineF(first, second));
    firstTick->setLine(SegmentGeometry::tickAt(first, dx, dy, tickOffset));
    secondTick->setLine(SegmentGeometry::tickAt(second, dx, dy, tickOffset));
    length = std::hypot(dx, dy);
}

void VeridanCalibrationLineItem::initiateRendering(QPointF point)
{
    // Both ends start on the click, so the length is 0 until the pointer moves.
    setLinePoints(point, point);
}

void VeridanCalibrationLineItem::renderScene(QPointF point)
{
    setLinePoints(first, point);
}

void VeridanCalibrationLineItem::finishRendering(QPointF point)
{
    setLinePoints(first, point);
}

// Ends are compared in item coordinates, because the line may have been moved. A press on neither
// the label nor an end takes the whole line.
void VeridanCalibrationLineItem::mousePress(QPointF point)
{
    const QPointF q = mapFromScene(point);
    if (label->contains(label->mapFromParent(q))) {
        dragMode = LabelDrag;
        lastScenePoint = point;
    } else if (SegmentGeometry::withinGrab(second, q)) {
        // The second end first: on a short line both ends are in reach.
        dragMode = SecondEndDrag;
    } else if (SegmentGeometry::withinGrab(first, q)) {
        dragMode = FirstEndDrag;
    } else {
        dragMode = WholeDrag;
        lastScenePoint = point;
    }
}

// An end takes the pointer's place in item coordinates, while the label and the whole line are
// shifted by the distance covered in the scene since the last move.
void VeridanCalibrationLineItem::mouseMove(QPointF point)
{
    const QPointF q = mapFromScene(point);
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - lastScenePoint.x(), point.y() - lastScenePoint.y());
        break;
    case FirstEndDrag:
        setLinePoints(q, second);
        // A tick switched off by hideEndTick comes back once its end is dragged; dragging the
        // whole line brings back both.
        firstTick->show();
        break;
    case SecondEndDrag:
        setLinePoints(first, q);
        secondTick->show();
        break;
    case WholeDrag:
        moveBy(static_cast<float>(point.x() - lastScenePoint.x()),
               static_cast<float>(point.y() - lastScenePoint.y()));
        firstTick->show();
        secondTick->show();
        break;
    default:
        break;
    }
    // Renewed in every mode, so each shift covers only the step since the last move.
    lastScenePoint = point;
}

// Each move has already applied its change, so there is nothing left to finish.
void VeridanCalibrationLineItem::mouseRelease(QPointF)
{
}

bool VeridanCalibrationLineItem::checkNearestPoint(QPointF &point)
{
    return snapToOwnSegment(first, second, point);
}

QList<MeasurementRow> VeridanCalibrationLineItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = VeridanMeasurementsSegment::tr("Length");
    // The 1 is the power of the unit: a length here, where an area would pass 2.
    scaleUnit(toUnits(length), 1, row.value, row.unit);
    return {row};
}

void VeridanCalibrationLineItem::setCalibration(QString unit, double unitsPerPixel)
{
    // The base goes first, so that the label is written with the new scale. A line not yet drawn
    // has length 0 and gets no label.
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    if (length != 0.0)
        updateLabel();
}

void VeridanCalibrationLineItem::decrementIndex()
{
    // The base goes first, since the name takes the index.
    VeridanItemsGroup::decrementIndex();
    name = VeridanMeasurementsSegment::tr("Distance") + QLatin1Char(' ') + QString::number(index);
    updateLabel();
}

void VeridanCalibrationLineItem::updateLabel()
{
    // scaleUnit fills both variables: the number and the unit to show with it.
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    label->setHtml(valueLabelHtml(value, valueUnit));
}

// The tick is hidden and not deleted, so its geometry stays up to date and can still be read.
void VeridanCalibrationLineItem::hideEndTick(bool first)
{
    if (first)
        firstTick->hide();
    else
        secondTick->hide();
}

QLineF VeridanCalibrationLineItem::mainLineF() const
{
    return mainLine->line();
}

QLineF VeridanCalibrationLineItem::firstTickLine() const
{
    return firstTick->line();
}

QLineF VeridanCalibrationLineItem::secondTickLine() const
{
    return secondTick->line();
}

bool VeridanCalibrationLineItem::isFirstTickVisible() const
{
    // Also false while the whole item is hidden, as Qt hides children with their parent.
    return firstTick->isVisible();
}

bool VeridanCalibrationLineItem::isSecondTickVisible() const
{
    return secondTick->isVisible();
}

QList<QGraphicsLineItem *> VeridanCalibrationLineItem::childLines() const
{
    return {firstTick, mainLine, secondTick};
}
