/*
 * Shows a circle with a small cross at its centre and a label above it, and lets the label, the
 * rim or the whole be dragged. The centre is held in scene coordinates: redrawing puts the item
 * back at the origin, while a whole drag shifts item and centre by the same amount. The radius in
 * pixels is the one source for diameter and area, which are converted when the label or the rows
 * are written. A redraw writes both values into the label, calibration and renumbering the
 * diameter alone.
 */
#include "Measurements/Items/VeridanCircleItem.h"

#include "App/Logger.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double rimGrab = 15.0;
constexpr double snapDistance = 16.0;

void trace(const QString &text, int line)
{
    Logger::getInstance().Log(text, "VeridanCircleItem", line);
}

QString pointText(QPointF p)
{
    return QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
}

} // namespace

VeridanCircleItem::VeridanCircleItem(QPen pen, QFont font, QBrush brush, int index,
                                     QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , circle(new QGraphicsEllipseItem(this))
{
    circle->setPen(this->pen);
    // Left unfilled, so that the picture shows through the circle.
    circle->setBrush(Qt::NoBrush);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    crossH = new QGraphicsLineItem(this);
    crossV = new QGraphicsLineItem(this);
    crossH->setPen(this->pen);
    crossV->setPen(this->pen);
    // The diameter sign is a symbol, not a word: it is not translated.
    name = QStringLiteral("\u00D8") + QString::number(index);
}

VeridanCircleItem::~VeridanCircleItem()
{
    trace(QStringLiteral("VeridanCircleItem::~VeridanCircleItem"), __LINE__);
}

double VeridanCircleItem::distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The label comes first, then a band of 15 on both sides of the rim: for radius 50, distances 35
// to 65 from the centre. With a radius of 15 or less the band covers the centre too, so a press
// there resizes the circle.
void VeridanCircleItem::mousePress(QPointF point)
{
    trace(QStringLiteral("VeridanCircleItem::mousePress ") + pointText(center), __LINE__);
    const double d = distance(center.x(), center.y(), point.x(), point.y());
    if (label->contains(label->mapFromScene(point))) {
        dragMode = LabelDrag;
        dragAnchor = point;
        label->setOpacity(0.5);
    } else if (std::abs(d - radius) <= rimGrab) {
        dragMode = RimDrag;
    } else {
        dragMode = WholeDrag;
        dragAnchor = point;
        trace(QStringLiteral("move"), __LINE__);
    }
}

void VeridanCircleItem::mouseMove(QPointF point)
{
    trace(QStringLiteral("VeridanCircleItem::mouseMove ") + pointText(center), __LINE__);
    switch (dragMode) {
    case LabelDrag:
        label->moveBy(point.x() - dragAnchor.x(), point.y() - dragAnchor.y());
        dragAnchor = point;
        break;
    case RimDrag:
        // The centre stays, and the pointer's distance from it becomes the radius.
        reDrawCircle(point);
        break;
    case WholeDrag: {
        // A concentric member moves only with its group.
        if (completed)
            break;
        const QPointF shift = point - dragAnchor;
        // The centre and the item must move together, because presses and snapping measure from
        // the centre: a drag by (5, 0) takes (100, 100) to (105, 100).
        center += shift;
        moveBy(shift.x(), shift.y());
        dragAnchor = point;
        break;
    }
    default:
        break;
    }
}

void VeridanCircleItem::mouseRelease(QPointF)
{
    trace(QStringLiteral("VeridanCircleItem::mouseRelease %1 ").arg(dragMode) + pointText(center),
          __LINE__);
    label->setOpacity(1);
    keepLabelInScene(label);
}

void VeridanCircleItem::setCenter(QPointF point)
{
    placeCircle(point);
}

// The first point is not used. The anchor is renewed so that a following drag measures from the
// current pointer and does not jump.
void VeridanCircleItem::moveCenter(QPointF, QPointF current, double cx, double cy)
{
    dragAnchor = current;
    placeCircle(QPointF(cx, cy));
}

// Uses the radius as it stands and leaves the label's text alone, so a new radius must be set
// before.
void VeridanCircleItem::placeCircle(QPointF middle)
{
    center = middle;
    // The centre is in scene coordinates: the circle is drawn there only from the origin.
    setPos(0, 0);
    // The rectangle starts at the top left corner: centre (100, 80) and radius 30 give (70, 50)
    // with sides of 60.
    circle->setRect(middle.x() - radius, middle.y() - radius, 2 * radius, 2 * radius);
    crossH->setLine(middle.x() - 10, middle.y(), middle.x() + 10, middle.y());
    crossV->setLine(middle.x(), middle.y() - 10, middle.x(), middle.y() + 10);
    placeLabel();
}

void VeridanCircleItem::placeLabel()
{
    // 28 above the top of the rim: centre (100, 80) and radius 30 put the label at (65, 22).
    label->setPos(center.x() - 35, center.y() - radius - 28);
}

void VeridanCircleItem::reDrawCircle(QPointF point)
{
    trace(QStringLiteral("VeridanCircleItem::reDrawCircle"), __LINE__);
    radius = distance(center.x(), center.y(), point.x(), point.y());
    // Clears the shift left by a whole drag, which the centre already contains; otherwise it would
    // count twice.
    setPos(0, 0);
    circle->setRect(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    // Written before the label is fitted into the scene, as new text can change its size.
    writeFullLabel();
    crossH->setLine(center.x() - 10, center.y(), center.x() + 10, center.y());
    crossV->setLine(center.x(), center.y() - 10, center.x(), center.y() + 10);
    placeLabel();
    keepLabelInScene(label);
}

void VeridanCircleItem::writeFullLabel()
{
    // One reading of the decimals setting for the whole label.
    const DecimalsSnapshot decimals;
    double v = 0.0;
    QString lengthUnit;
    scaleUnit(toUnits(radius), 1, v, lengthUnit);
    // Taken from the radius already switched to its shown unit, so both numbers in the label use
    // the same unit: v = 5 gives a diameter of 10 and an area of 78.54.
    const double area = pi * v * v;
    // A circle without radius has no unit: a "2" after its area's 0 would read "02".
    const QString areaUnit = lengthUnit.isEmpty() ? QString() : lengthUnit + QLatin1Char('2');
    writeLabelText(name + QLatin1Char('=') + valueText(2 * v) + lengthUnit + QStringLiteral(",A=")
                   + valueText(area) + areaUnit);
}

// The rim is tried before the centre. With radius 20 the rim takes every distance above 4, leaving
// the centre only the innermost 4; from radius 32 on, the centre has its full reach of 16.
bool VeridanCircleItem::checkNearestPoint(QPointF &point)
{
    const double d = distance(center.x(), center.y(), point.x(), point.y());
    // On the very centre of a small circle there is no direction to the rim: the
    // centre is then the one defined point, and it is taken below.
    if (std::abs(d - radius) < snapDistance && d > 0.0) {
        // Stretches the way from the centre to the point to the length of the radius: with centre
        // (0, 0) and radius 50, the point (60, 0) moves to (50, 0).
        const QPointF onRim = center + (point - center) * (radius / d);
        markSnapPoint(onRim, false);
        point = onRim;
        return true;
    }
    if (d < snapDistance) {
        QGraphicsEllipseItem *marker = snapMarkerCircle();
        QPen markerPen = marker->pen();
        markerPen.setColor(QColor(237, 71, 71, 255));
        marker->setPen(markerPen);
        // Set by hand, because the centre's marker is drawn here and not by markSnapPoint.
        snappedToPoint = true;
        marker->setRect(center.x() - 10, center.y() - 10, 20, 20);
        marker->show();
        point = center;
        return true;
    }
    clearSnapPoint();
    return false;
}

QList<MeasurementRow> VeridanCircleItem::getData()
{
    MeasurementRow diameter;
    diameter.tool = name;
    diameter.parameter = VeridanMeasurementsSegment::tr("Diameter");
    double v = 0.0;
    // The unit is chosen from the radius and the value doubled afterwards, as in the label, so
    // both change units at the same size.
    scaleUnit(toUnits(radius), 1, v, diameter.unit);
    diameter.value = 2 * v;

    // The area from the length in the item's own unit: scaleUnit switches against
    // that unit, so it must not be handed a length it has already switched.
    MeasurementRow area;
    area.tool = name + QLatin1Char('A');
    area.parameter = VeridanMeasurementsSegment::tr("Area");
    const double r = toUnits(radius);
    // Power 2 makes scaleUnit treat the value as an area; r = 10 hands over 314.16.
    scaleUnit(pi * r * r, 2, area.value, area.unit);
    area.unit += QStringLiteral("\u00B2");
    return {diameter, area};
}

bool VeridanCircleItem::isComplete()
{
    return complete;
}

void VeridanCircleItem::setCalibration(QString unit, double unitsPerPixel)
{
    // The base goes first, so the label uses the new scale. Without a radius there is nothing to
    // write yet.
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    if (radius != 0.0)
        writeDiameterLabel(false);
}

void VeridanCircleItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    name = VeridanMeasurementsSegment::tr("R") + QLatin1Char(' ') + QString::number(index);
    // Passing true writes up to six significant digits, whatever the decimals setting.
    writeDiameterLabel(true);
}

void VeridanCircleItem::writeDiameterLabel(bool automaticDigits)
{
    const DecimalsSnapshot decimals;
    double v = 0.0;
    QString lengthUnit;
    scaleUnit(toUnits(radius), 1, v, lengthUnit);
    // With automatic digits 12.345678 reads 12.3457; otherwise valueText formats the number.
    const QString diameter = automaticDigits ? QString::number(2 * v, 'g', 6) : valueText(2 * v);
    label->setHtml(labelHtml(name + QLatin1Char('=') + diameter + lengthUnit));
}

QString VeridanCircleItem::labelText() const
{
    // The text as read on screen, without the markup put in by setHtml.
    return label->toPlainText();
}
