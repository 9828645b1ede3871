/*
 * Turns the stroke recorded by the curve base into a closed shape and reports its perimeter and
 * area. On the release finishRendering calls closeShape, which stores length and area in pixels;
 * the label and the table rows are then worked out from these two on demand. A changed calibration
 * or index therefore needs only a new label, not a new measurement. The area takes its unit from
 * the perimeter, so both appear in matching units.
 */
#include "Measurements/Items/VeridanFreeFormItem.h"

#include "App/Logger.h"

#include <QGraphicsTextItem>
#include <QTransform>

#include <cmath>

VeridanFreeFormItem::VeridanFreeFormItem(QPen pen, QFont font, QBrush brush,
                                         QGraphicsScene *scene, int index)
    : VeridanCurveItem(pen, font, brush, scene, index)
{
    name = VeridanMeasurementsSegment::tr("C");
    itemToolId = FREEFORM_ACTION;
    Logger::getInstance().Log("VeridanFreeFormItem::VeridanFreeFormItem",
                              "VeridanFreeFormItem::VeridanFreeFormItem", __LINE__);
}

VeridanFreeFormItem::~VeridanFreeFormItem()
{
    Logger::getInstance().Log("VeridanFreeFormItem::~VeridanFreeFormItem",
                              "VeridanFreeFormItem::~VeridanFreeFormItem", __LINE__);
}

// For the corners (0,0), (2,0), (2,2), (0,2) the sum is 8 and the area 4. An empty polygon returns
// early because the closing term reads the last point; one or two points give 0.
double VeridanFreeFormItem::polygonArea(const QPolygonF &polygon)
{
    const int count = polygon.size();
    if (count == 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i + 1 < count; ++i)
        sum += polygon.at(i).x() * polygon.at(i + 1).y() - polygon.at(i).y() * polygon.at(i + 1).x();
    sum += polygon.at(count - 1).x() * polygon.at(0).y() - polygon.at(0).x() * polygon.at(count - 1).y();
    return std::abs(sum) / 2.0;
}

void VeridanFreeFormItem::finishRendering(QPointF)
{
    Logger::getInstance().Log("VeridanFreeFormItem::finishRendering",
                              "VeridanFreeFormItem::finishRendering", __LINE__);
    // Ends the use of the decimals setting that was read at the start of the stroke.
    strokeDecimals.reset();
    closeShape();
    const QPointF first = curve.elementCount() > 0 ? QPointF(curve.elementAt(0)) : QPointF();
    label->setPos(first.x() - 25, first.y() - 70);
    keepLabelInScene(label);
}

// The path must be closed before it is shown and measured. A stroke (0,0), (3,0), (3,4) has a
// running length of 7; closing adds 5, so length becomes 12 and the area 6. The label comes last
// because it reads both values.
void VeridanFreeFormItem::closeShape()
{
    curve.closeSubpath();
    showPath();
    const QPolygonF fill = curve.toFillPolygon(QTransform());
    // Taken once, on the release: the perimeter with its closing segment.
    length = curve.length();
    area = polygonArea(fill);
    updateLabel();
}

void VeridanFreeFormItem::perimeterValue(double &value, QString &valueUnit) const
{
    scaleUnit(toUnits(length), 1, value, valueUnit);
}

// In the perimeter's unit, squared: the area never switches unit on its own.
void VeridanFreeFormItem::areaValue(double &value, QString &valueUnit) const
{
    double perimeter = 0.0;
    perimeterValue(perimeter, valueUnit);
    // toUnits is applied once for each of the two dimensions. The unit returned is the plain
    // length unit; callers append the square sign.
    convertToUnit(toUnits(toUnits(area)), 2, value, valueUnit);
}

QString VeridanFreeFormItem::areaName() const
{
    return indexedName(QLatin1Char('A'));
}

QString VeridanFreeFormItem::areaAndPerimeterText() const
{
    // Not used by name, but it has to stay in scope until both values are formatted.
    const DecimalsSnapshot decimals;
    double perimeter = 0.0;
    QString perimeterUnit;
    perimeterValue(perimeter, perimeterUnit);
    double areaInUnit = 0.0;
    QString areaUnit;
    areaValue(areaInUnit, areaUnit);
    return areaName() + QLatin1Char('=') + valueText(areaInUnit) + areaUnit + QStringLiteral("\u00B2,\n")
        + indexedName(QLatin1Char('L')) + QLatin1Char('=') + valueText(perimeter) + perimeterUnit;
}

void VeridanFreeFormItem::updateLabel()
{
    label->setHtml(labelHtml(areaAndPerimeterText()));
}

QList<MeasurementRow> VeridanFreeFormItem::getData()
{
    MeasurementRow perimeter;
    perimeter.tool = indexedName(QLatin1Char('L'));
    perimeter.parameter = VeridanMeasurementsSegment::tr("Perimeter");
    perimeterValue(perimeter.value, perimeter.unit);
    // An open line encloses nothing to report, so it gets the length row alone.
    if (itemToolId == FREELINE_ACTION)
        return {perimeter};

    MeasurementRow areaRow;
    areaRow.tool = areaName();
    areaRow.parameter = VeridanMeasurementsSegment::tr("Area");
    areaValue(areaRow.value, areaRow.unit);
    areaRow.unit += QStringLiteral("\u00B2");
    return {perimeter, areaRow};
}

void VeridanFreeFormItem::setCalibration(QString unit, double unitsPerPixel)
{
    // Goes past the curve's version, which calls the virtual updateLabel itself and would write
    // the label twice.
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
    updateLabel();
}

void VeridanFreeFormItem::decrementIndex()
{
    VeridanItemsGroup::decrementIndex();
    updateLabel();
}
