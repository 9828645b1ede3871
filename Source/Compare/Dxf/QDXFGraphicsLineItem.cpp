/*
 * Writes a line's calibrated length into its label: the base class supplies the number, and
 * without a label nothing happens.
 */
#include "Compare/Dxf/QDXFGraphicsLineItem.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

QDXFGraphicsLineItem::QDXFGraphicsLineItem(const QLineF &line, QGraphicsItem *parent)
    : QLineItem(line, parent)
{
}

void QDXFGraphicsLineItem::updateLabel()
{
    if (!label)
        return;
    label->setText(DxfCalibration::valueText(calibratedLength()));
    label->setScale(1);
    label->update();
}
