/*
 * Adds a diameter label and a resize prompt to the circle. calibratedDiameter turns scene size
 * into a measured value, and resizeByDialog runs the same conversion backwards. Resizing does not
 * call updateLabel, so the caller has to refresh the text.
 */
#include "Compare/Dxf/QDXFCircleItem.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfItemGeometry.h"
#include "Compare/Dxf/DxfPrompts.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QApplication>

QDXFCircleItem::QDXFCircleItem(QGraphicsItem *parent)
    : QCircleItem(parent)
{
}

void QDXFCircleItem::setCircle(QPointF anchorPoint, QPointF centre)
{
    const double radius = QLineF(anchorPoint, centre).length();
    setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (label) {
        label->setText(QString::number(2 * radius, 'f', 2) + DxfCalibration::unitText);
        label->update();
    }
}

double QDXFCircleItem::calibratedDiameter() const
{
    // The rectangle without the pen: the bounds would grow with its width.
    const double diameter = mapRectToScene(rect()).width();
    // A scene width of 40 with scale 0.5 and factor 0.1 gives 2.
    return diameter * DxfCalibration::drawingScale * DxfCalibration::calibrationFactor;
}

void QDXFCircleItem::updateLabel()
{
    if (label) {
        label->setText(DxfCalibration::valueText(calibratedDiameter()));
        label->setScale(1);
        label->update();
    }
    // The line is shrunk to no length at the centre instead of being deleted, so the pointer stays
    // usable. It is a child item, hence the centre in item coordinates.
    if (radiusLine) {
        const QPointF centre = rect().center();
        radiusLine->setLine(QLineF(centre, centre));
    }
    update();
}

void QDXFCircleItem::resizeByDialog()
{
    const double current = calibratedDiameter();
    double wanted = current;
    const QString label = QCoreApplication::translate("QDXFCircleItem", "Diameter: ")
                          + DxfCalibration::unitText;
    // The limits follow the present size: at diameter 20 they are 2 and 2000. A refused prompt
    // leaves the circle untouched.
    if (!DxfPrompts::current()->getDouble(QApplication::activeWindow(),
                                          QCoreApplication::translate("QDXFCircleItem", "Resize"),
                                          label, current, 0.1 * current, 100 * current, 2,
                                          &wanted))
        return;
    const double radius =
        wanted * 0.5 / DxfCalibration::drawingScale / DxfCalibration::calibrationFactor;
    // The pen widens the bounds evenly on all sides, so their centre is still that of the circle.
    const QPointF centre = mapRectToScene(boundingRect()).center();
    DxfItemGeometry::rebase(this);
    setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}
