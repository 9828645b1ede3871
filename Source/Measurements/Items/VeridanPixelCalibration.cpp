/*
 * Turns the calibration line into a ruler over a known distance. startLine lays it, drawing or
 * dragging changes its ends, and scaleFor divides the known distance by the resulting pixel
 * length. The label carries a fixed word instead of a measurement.
 */
#include "Measurements/Items/VeridanPixelCalibration.h"

#include "App/Logger.h"

#include <QGraphicsTextItem>

VeridanPixelCalibration::VeridanPixelCalibration(QPen pen, QFont font, QBrush brush, int index,
                                                 QGraphicsScene *scene)
    : VeridanCalibrationLineItem(pen, font, brush, index, scene)
{
    itemToolId = CALIBRATE_ACTION;
    writeCalibrationLabel();
    label->hide();
}

void VeridanPixelCalibration::writeCalibrationLabel()
{
    label->setHtml(labelHtml(QStringLiteral("Calibration")));
}

void VeridanPixelCalibration::startLine(QPointF first, QPointF second)
{
    initiateRendering(first);
    setLinePoints(first, second);
}

double VeridanPixelCalibration::scaleFor(double knownLength) const
{
    const double pixels = lineLength();
    // A line of 200 pixels over a length of 10 gives 0.05. Callers must take 0 as "no scale", not
    // as a usable factor.
    return pixels == 0.0 ? 0.0 : knownLength / pixels;
}

QList<MeasurementRow> VeridanPixelCalibration::getData()
{
    return {};
}

void VeridanPixelCalibration::mouseMove(QPointF point)
{
    VeridanCalibrationLineItem::mouseMove(point);
    // Comes after the base class's move, so the fixed word stands whatever text that move leaves.
    writeCalibrationLabel();
}

void VeridanPixelCalibration::renderScene(QPointF point)
{
    Logger::getInstance().Log(QStringLiteral("VeridanPixelCalibration::renderScene %1 %2 %3 %4")
                                  .arg(firstEnd().x())
                                  .arg(firstEnd().y())
                                  .arg(point.x())
                                  .arg(point.y()),
                              "VeridanPixelCalibration::renderScene", __LINE__);
    setLinePoints(firstEnd(), point);
}

void VeridanPixelCalibration::setCalibration(QString unit, double unitsPerPixel)
{
    VeridanItemsGroup::setCalibration(unit, unitsPerPixel);
}
