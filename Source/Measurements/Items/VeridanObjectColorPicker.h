#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QColor>

class QGraphicsEllipseItem;

// Stand-in for the colour picker mark (tool id 30), to be replaced by its own issue: a
// circle follows the drag; no label, no rows; the picked colour stays the neutral grey.
class VeridanObjectColorPicker : public VeridanItemsGroup
{
public:
    VeridanObjectColorPicker(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override { return {}; }

    QColor getColor() const { return picked; }

private:
    QGraphicsEllipseItem *circle;
    QColor picked = QColor(127, 127, 127);
};
