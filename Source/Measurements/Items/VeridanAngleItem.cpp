/*
 * Builds an angle from three clicks, then measures it and lets its parts be dragged. Each click
 * enters through takeClick; when the clicks are finished it calls the subclass's renderScene, and
 * complete turns the clicked points into a vertex and two arm ends. In between, followCursorFrom
 * draws the open arm to the cursor. Afterwards snapping, dragging and the label all work from the
 * vertex and the two ends, which are in item coordinates, so scene points are mapped first.
 */
#include "Measurements/Items/VeridanAngleItem.h"

#include "App/Logger.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double snapDistance = 16.0;

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The foot on the line through the arm; an arm without length is its vertex.
QPointF footOnArm(QPointF vertex, QPointF armEnd, QPointF point)
{
    if (vertex == armEnd)
        return vertex;
    return VeridanMeasurementsSegment::projectPointOnLine(vertex.x(), vertex.y(), armEnd.x(),
                                                          armEnd.y(), point.x(), point.y());
}

// Whether a foot on the arm can lie within the snap distance: the arm's line is near, or,
// for an arm without length, its vertex.
bool armWithinReach(QPointF vertex, QPointF armEnd, QPointF point)
{
    if (vertex == armEnd)
        return distance(point, vertex) < snapDistance;
    return SegmentGeometry::nearLine(vertex, armEnd, point, snapDistance);
}

} // namespace

VeridanAngleItem::VeridanAngleItem(QPen pen, QFont font, QBrush brush, int index,
                                   QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
{
    // The arms and the label are child items: they move with the angle and are deleted with it.
    firstArm = new QGraphicsLineItem(this);
    firstArm->setPen(this->pen);
    secondArm = new QGraphicsLineItem(this);
    secondArm->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    name = VeridanMeasurementsSegment::tr("\u03B1") + QString::number(index);
}

VeridanAngleItem::~VeridanAngleItem()
{
    Logger::getInstance().Log("VeridanAngleItem::~VeridanAngleItem",
                              "VeridanAngleItem::~VeridanAngleItem", __LINE__);
}

double VeridanAngleItem::angleBetween(QPointF v, QPointF a, QPointF b)
{
    const double l = (a.x() - v.x()) * (a.x() - v.x()) + (a.y() - v.y()) * (a.y() - v.y());
    const double r = (b.x() - v.x()) * (b.x() - v.x()) + (b.y() - v.y()) * (b.y() - v.y());
    const double w = (a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y());
    double d = 2 * std::sqrt(l) * std::sqrt(r);
    // An arm without length also makes r + l - w zero; the tiny divisor turns 0 / 0 into 0, hence
    // 90 degrees.
    if (d == 0)
        d = 1e-7;
    // Collinear points can round a hair beyond ±1, where the arc cosine has no value.
    const double cosine = std::clamp((r + l - w) / d, -1.0, 1.0);
    return std::acos(cosine) * 180 / pi;
}

// Compares the way over the foot with the arm itself. On an arm of 100, a foot 20 past the end
// gives 20 + 120 = 140 and yields armEnd; one 30 behind the vertex gives 130 + 30 = 160 and yields
// the vertex. A foot 0.3 past the end gives 100.6, which truncates to 100, and is kept.
QPointF VeridanAngleItem::clampToSegment(QPointF armEnd, QPointF vertex, QPointF foot)
{
    const double s = distance(armEnd, vertex);
    const double a = distance(armEnd, foot);
    const double b = distance(foot, vertex);
    // Truncated sums differ only when the foot lies beyond an end.
    if (static_cast<int>(s) == static_cast<int>(a + b))
        return foot;
    return b <= a ? vertex : armEnd;
}

void VeridanAngleItem::takeClick(const char *source, QPointF point, bool showCrosses)
{
    // A finished angle takes no more clicks, so its points stay as complete left them.
    if (finished)
        return;
    Logger::getInstance().Log(QString::fromLatin1(source) + QStringLiteral(" %1 %2")
                                                                 .arg(point.x())
                                                                 .arg(point.y()),
                              source, __LINE__);
    addCrossMarker(point);
    if (!showCrosses)
        hideCrossMarkers();
    if (crossLinesFinished()) {
        // This is the overload without arguments, supplied by the subclass; the one taking a point
        // does nothing here.
        renderScene();
        keepLabelInScene(label);
    }
}

// vertexClick must be 0 or 1, because 1 - vertexClick picks the other click as the end of the
// fixed arm. After one click only the first arm follows the cursor; after two the second arm does,
// and the angle is measured live.
void VeridanAngleItem::followCursorFrom(int vertexClick, QPointF cursor)
{
    if (crossPoints.size() == 1) {
        firstArm->setLine(QLineF(crossPoints.at(0), cursor));
    } else if (crossPoints.size() == 2) {
        const QPointF v = crossPoints.at(vertexClick);
        const QPointF a = crossPoints.at(1 - vertexClick);
        secondArm->setLine(QLineF(v, cursor));
        secondEnd = cursor;
        label->setPos(v.x(), v.y() - 20);
        angle = angleBetween(v, a, cursor);
        updateAngleLabel(angle);
        keepLabelInScene(label);
    }
}

// The three indices give each click its role, so the subclasses can differ in which click is the
// vertex. With any number of points other than three nothing changes.
void VeridanAngleItem::complete(const char *source, int vertexClick, int firstClick, int secondClick)
{
    if (crossPoints.size() != 3)
        return;
    Logger::getInstance().Log(source, source, __LINE__);
    vertex = crossPoints.at(vertexClick);
    firstEnd = crossPoints.at(firstClick);
    secondEnd = crossPoints.at(secondClick);
    redrawArms();
    label->setPos(vertex.x(), vertex.y() - 20);
    angle = angleBetween(vertex, firstEnd, secondEnd);
    updateAngleLabel(angle);
    keepLabelInScene(label);
    // From here on takeClick ignores clicks and checkNearestPoint begins to offer the arms.
    finished = true;
    itemToolId = ANGLE_ACTION;
    clearCrossMarkers();
}

void VeridanAngleItem::redrawArms()
{
    firstArm->setLine(QLineF(vertex, firstEnd));
    secondArm->setLine(QLineF(vertex, secondEnd));
}

double VeridanAngleItem::shownAngle() const
{
    // Degrees pass through no unit; only the automatic precision looks at the unit.
    const int setting = decimalsSetting();
    // Setting 0 means automatic, any other is one more than the number of decimals: setting 3
    // shows 45.2567 as 45.26. The label and the row both use this value, so they agree.
    const int decimals = setting != 0 ? setting - 1 : automaticDecimals(angle, unit);
    return roundToDecimals(angle, decimals);
}

void VeridanAngleItem::updateAngleLabel(double angle)
{
    // Stored first, because shownAngle reads the member and not the parameter.
    this->angle = angle;
    // Lives to the end of the method, so that shownAngle and valueText work from one reading of
    // the decimals setting.
    const DecimalsSnapshot decimals;
    label->setHtml(labelHtml(name + QLatin1Char('=') + valueText(shownAngle())
                             + QStringLiteral("\u00B0")));
}

QList<MeasurementRow> VeridanAngleItem::getData()
{
    MeasurementRow row;
    row.tool = name;
    row.parameter = VeridanMeasurementsSegment::tr("Angle");
    row.value = shownAngle();
    row.unit = QStringLiteral("\u00B0");
    return {row};
}

bool VeridanAngleItem::isComplete()
{
    return finished;
}

void VeridanAngleItem::decrementIndex()
{
    // The base goes first, as the name is built from the index.
    VeridanItemsGroup::decrementIndex();
    name = VeridanMeasurementsSegment::tr("\u03B1") + QLatin1Char(' ') + QString::number(index);
    updateAngleLabel(angle);
}

bool VeridanAngleItem::checkNearestPoint(QPointF &point)
{
    // The vertex and the first end get their values only in complete, so an unfinished angle has
    // no arms to offer.
    if (!finished) {
        clearSnapPoint();
        return false;
    }
    // The arms are in item coordinates, the point in the scene's: they differ once the
    // whole angle was dragged.
    const QPointF q = itemPointOf(point);
    // Most hovers are far from both arms: no foot on an arm is nearer than its line.
    if (!armWithinReach(vertex, firstEnd, q) && !armWithinReach(vertex, secondEnd, q)) {
        clearSnapPoint();
        return false;
    }
    const QPointF f1 = footOnArm(vertex, firstEnd, q);
    const QPointF f2 = footOnArm(vertex, secondEnd, q);
    // On equal distances, as when both feet fall on the vertex, the second arm wins.
    const bool second = distance(q, f2) <= distance(q, f1);
    const QPointF foot = clampToSegment(second ? secondEnd : firstEnd, vertex, second ? f2 : f1);
    // An angle offers its arms near them only, as every other item does: without this
    // a finished angle would pull every hover in the picture onto itself.
    if (!(distance(q, foot) < snapDistance)) {
        // Exactly 16 away is already too far, and the negated test also turns away a distance that
        // is not a number.
        clearSnapPoint();
        return false;
    }
    point = scenePointOf(foot);
    // clampToSegment returns the end itself for a foot beyond it, so these comparisons recognise a
    // snap onto a corner.
    markSnapPoint(point, foot == vertex || foot == secondEnd || foot == firstEnd);
    return true;
}

// The order decides where grab areas overlap: the label, then the vertex, then the first and the
// second end; a press anywhere else takes the whole angle. The vertex and the ends jump to the
// pointer, so only the label and the whole need a starting point.
void VeridanAngleItem::mousePress(QPointF point)
{
    const QPointF q = mapFromScene(point);
    if (label->contains(label->mapFromParent(q))) {
        dragMode = LabelDrag;
        lastDragPoint = point;
        label->setOpacity(0.5);
    } else if (SegmentGeometry::withinGrab(vertex, q)) {
        dragMode = VertexDrag;
    } else if (SegmentGeometry::withinGrab(firstEnd, q)) {
        dragMode = FirstArmDrag;
    } else if (SegmentGeometry::withinGrab(secondEnd, q)) {
        dragMode = SecondArmDrag;
    } else {
        dragMode = WholeDrag;
        lastDragPoint = point;
    }
}

void VeridanAngleItem::mouseMove(QPointF point)
{
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - lastDragPoint.x(), point.y() - lastDragPoint.y());
        lastDragPoint = point;
        break;
    case VertexDrag:
        // The ends stay where they are, so both arms turn and the angle changes; the label goes
        // back to its place above the vertex.
        vertex = mapFromScene(point);
        redrawArms();
        label->setPos(vertex.x(), vertex.y() - 20);
        break;
    case FirstArmDrag:
        firstEnd = mapFromScene(point);
        redrawArms();
        break;
    case SecondArmDrag:
        secondEnd = mapFromScene(point);
        redrawArms();
        break;
    case WholeDrag:
        // Only the item's position changes. The shift is measured in the scene, since the item's
        // own coordinates travel with it.
        moveBy(point.x() - lastDragPoint.x(), point.y() - lastDragPoint.y());
        lastDragPoint = point;
        break;
    default:
        break;
    }
    // Run for every mode; dragging the label or the whole gives the same angle again.
    updateAngleLabel(angleBetween(vertex, firstEnd, secondEnd));
}

void VeridanAngleItem::mouseRelease(QPointF)
{
    // Undoes the fading of a label drag and has no effect after the other drags. The label is
    // brought back into the scene only now, so it can leave it during the drag.
    label->setOpacity(1);
    keepLabelInScene(label);
}

QLineF VeridanAngleItem::firstArmLine() const
{
    return firstArm->line();
}

QLineF VeridanAngleItem::secondArmLine() const
{
    return secondArm->line();
}

QList<QGraphicsLineItem *> VeridanAngleItem::childLines() const
{
    QList<QGraphicsLineItem *> lines{firstArm, secondArm};
    lines.append(crossLines);
    return lines;
}

int VeridanAngleItem::visibleCrossMarkers() const
{
    int shown = 0;
    for (const QGraphicsLineItem *line : crossLines)
        shown += line->isVisible() ? 1 : 0;
    // Two lines make one cross: six visible lines count as three. Lines of a hidden angle count as
    // hidden too.
    return shown / 2;
}
