#include "Measurements/Items/VeridanCurveItem.h"

#include "App/Logger.h"

#include <QGraphicsPathItem>
#include <QGraphicsTextItem>

#include <limits>

namespace {

constexpr double snapDistance = 16.0;
// Lines a piece of a growing stroke holds: a move costs the setting of at most this many.
constexpr int pieceLines = 64;

} // namespace

VeridanCurveItem::VeridanCurveItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene,
                                   int index)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , pathItem(new QGraphicsPathItem(this))
{
    pathItem->setPen(this->pen);
    pathItem->setBrush(Qt::NoBrush);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    label->setPos(-1, -1);
    // The letter alone: rows and labels add the index.
    name = VeridanMeasurementsSegment::tr("C");
    itemToolId = CURVE_ACTION;
    Logger::getInstance().Log("VeridanCurveItem::VeridanCurveItem", "VeridanCurveItem::VeridanCurveItem",
                              __LINE__);
}

VeridanCurveItem::~VeridanCurveItem()
{
    Logger::getInstance().Log("VeridanCurveItem::~VeridanCurveItem",
                              "VeridanCurveItem::~VeridanCurveItem", __LINE__);
}

QString VeridanCurveItem::indexedName(QChar letter) const
{
    return name + letter + QString::number(index);
}

void VeridanCurveItem::initiateRendering(QPointF point)
{
    Logger::getInstance().Log("VeridanCurveItem::initiateRendering",
                              "VeridanCurveItem::initiateRendering", __LINE__);
    curve = QPainterPath(point);
    length = 0.0;
    strokeDecimals = decimalsSetting();
    showPath();
    label->setPos(point.x() - 25, point.y() - 140);
    label->setHtml(labelHtml(indexedName(QLatin1Char('A'))));
}

void VeridanCurveItem::renderScene(QPointF point)
{
    appendPoint(point);
    // The running length, also while a free form or polygon is drawn.
    if (!strokeDecimals) {
        writeLengthLabel();
        return;
    }
    const DecimalsSnapshot decimals(*strokeDecimals);
    writeLengthLabel();
}

void VeridanCurveItem::appendPoint(QPointF point)
{
    // A running sum: the path's own length() walks every element on every move.
    const QPointF from = curve.currentPosition();
    length += QLineF(from, point).length();
    // The path item holds the path of the last showPath; the curve detaches from it once
    // and then grows in place.
    curve.lineTo(point);
    const bool moved = !pos().isNull();
    if (pieces.isEmpty() || piecePath.elementCount() > pieceLines) {
        auto *piece = new QGraphicsPathItem(this);
        piece->setPen(pathItem->pen());
        piece->setBrush(pathItem->brush());
        piece->setZValue(pathItem->zValue());
        pieces.append(piece);
        piecePath = QPainterPath(moved ? mapFromScene(from) : from);
    }
    piecePath.lineTo(moved ? mapFromScene(point) : point);
    pieces.last()->setPath(piecePath);
}

void VeridanCurveItem::addPoint(QPointF point)
{
    appendPoint(point);
    updateLabel();
}

void VeridanCurveItem::showPath()
{
    qDeleteAll(pieces);
    pieces.clear();
    piecePath = QPainterPath();
    // After a whole-item drag the path has moved with the item; the child draws it
    // from the item's own origin.
    pathItem->setPath(pos().isNull() ? curve : mapFromScene(curve));
}

void VeridanCurveItem::finishRendering(QPointF)
{
    strokeDecimals.reset();
    showPath();
    const QPointF first = curve.elementCount() > 0 ? QPointF(curve.elementAt(0)) : QPointF();
    label->setPos(first.x() - 25, first.y() - 70);
    keepLabelInScene(label);
}

void VeridanCurveItem::mousePress(QPointF point)
{
    if (label->contains(label->mapFromScene(point))) {
        dragMode = 1;
        label->setOpacity(0.5);
    } else {
        dragMode = 2;
    }
    lastPoint = point;
}

void VeridanCurveItem::mouseMove(QPointF point)
{
    const QPointF shift = point - lastPoint;
    if (dragMode == 1) {
        label->moveBy(shift.x(), shift.y());
    } else if (dragMode == 2) {
        moveBy(shift.x(), shift.y());
        // The path stays in scene coordinates; the child keeps its drawing.
        curve.translate(shift);
    }
    lastPoint = point;
}

void VeridanCurveItem::mouseRelease(QPointF)
{
    label->setOpacity(1);
}

void VeridanCurveItem::closestPoint(QPointF &point, double &distance)
{
    const int count = isComplete() ? curve.elementCount() : curve.elementCount() - 1;
    distance = std::numeric_limits<int>::max();
    QPointF best = point;
    for (int i = 0; i < count; ++i) {
        const QPointF element = curve.elementAt(i);
        const double d = QLineF(element, point).length();
        // Strictly nearer only: of equal distances the earlier element stays.
        if (d < distance) {
            distance = d;
            best = element;
        }
    }
    if (distance < snapDistance)
        point = best;
}

bool VeridanCurveItem::checkNearestPoint(QPointF &point)
{
    Logger::getInstance().Log("VeridanCurveItem::checkNearestPoint",
                              "VeridanCurveItem::checkNearestPoint", __LINE__);
    const int count = curve.elementCount();
    if (count <= 1)
        return false;
    QPointF snap = point;
    double distance = 0.0;
    closestPoint(snap, distance);
    if (!(distance < snapDistance)) {
        clearSnapPoint();
        return false;
    }
    bool definingPoint = false;
    if (itemToolId == POLYGON_ACTION || itemToolId == FREELINE_ACTION) {
        for (int i = 0; i < count && !definingPoint; ++i)
            definingPoint = snap == QPointF(curve.elementAt(i));
    } else {
        definingPoint = snap == QPointF(curve.elementAt(0)) || snap == QPointF(curve.elementAt(count - 1));
    }
    markSnapPoint(snap, definingPoint);
    point = snap;
    return true;
}

QList<MeasurementRow> VeridanCurveItem::getData()
{
    MeasurementRow row;
    row.tool = name + QString::number(index);
    row.parameter = VeridanMeasurementsSegment::tr("Length");
    scaleUnit(toUnits(length), 1, row.value, row.unit);
    return {row};
}

bool VeridanCurveItem::isComplete()
{
    return true;
}

void VeridanCurveItem::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    updateLabel();
}

void VeridanCurveItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    updateLabel();
}

void VeridanCurveItem::updateLabel()
{
    writeLengthLabel();
}

void VeridanCurveItem::writeLengthLabel()
{
    // One reading of the decimals setting for the value and its text.
    const DecimalsSnapshot decimals;
    double value = 0.0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    writeLabelText(indexedName(QLatin1Char('L')) + QLatin1Char('=') + valueText(value) + valueUnit);
}
