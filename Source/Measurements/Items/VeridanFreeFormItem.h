#pragma once

#include "Measurements/Items/VeridanCurveItem.h"

// Stand-in for the closed free-hand shape (tool id 14), to be replaced by its own issue:
// the curve closed on release, one "Area" row. Base of the polygon and the free line.
class VeridanFreeFormItem : public VeridanCurveItem
{
public:
    VeridanFreeFormItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);

    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override;

protected:
    void closeShape();
    void updateLabel() override;
    // Area enclosed by the path, in square pixels (shoelace formula over its elements).
    double enclosedArea() const;
    QString areaName() const;

    double area = 0.0;
};
