/*
 * Keeps a length label in step with an outline while it is drawn. Each override lets the base
 * class change the geometry first and then rebuilds the text from it. Closing or finishing the
 * outline does not refresh the label; updateLengthLabel does that.
 */
#include "Compare/Dxf/QDXFCalibratedPolygon.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QCoreApplication>

QString QDXFCalibratedPolygon::lengthText() const
{
    // The base class deletes the rubber band when drawing ends; from then on the path alone
    // counts.
    const double rubberBandLength = rubberBand ? rubberBand->line().length() : 0.0;
    return DxfCalibration::valueText(
        DxfCalibration::calibrated(ownPath.length() + rubberBandLength, scale()));
}

void QDXFCalibratedPolygon::updateLengthLabel()
{
    if (!label)
        return;
    label->setText(lengthText());
    label->setScale(1);
    label->update();
}

void QDXFCalibratedPolygon::previewSegment(QPointF point)
{
    // Must come first, because lengthText reads the rubber band this call moves.
    QDXFPolygonItem::previewSegment(point);
    if (label) {
        label->setText(lengthText());
        label->update();
    }
}

void QDXFCalibratedPolygon::addOutlinePoint(QPointF point)
{
    QDXFPolygonItem::addOutlinePoint(point);
    if (label) {
        label->setText(lengthText());
        label->update();
    }
}

void QDXFCalibratedPolygon::startCalibratedOutline(QPointF point, bool backgroundVisible,
                                                   bool textVisible, const QPen &labelPen,
                                                   const QFont &labelFont)
{
    // A restart replaces the old label; deleting a child item also takes it off this one.
    delete label;
    label = QDXFGraphicsTextItem::createLabel(
        this, point, QCoreApplication::translate("QDXFCalibratedPolygon", "FL"), labelPen,
        labelFont, backgroundVisible, textVisible);
    startOutline(point);
}

bool QDXFCalibratedPolygon::toggleLengthText()
{
    if (!label)
        return false;
    label->showText = !label->showText;
    label->update();
    return label->showText;
}
