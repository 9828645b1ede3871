#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QPainterPath>

class QGraphicsPathItem;

// Stand-in for the free-hand curve (tool id 13, and the plain curve of tool 25), to be
// replaced by its own issue: the path as one child, one "Length" row, snapping onto
// its recorded points. Base of the free form, the polygon and the free line.
class VeridanCurveItem : public VeridanItemsGroup
{
public:
    VeridanCurveItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    // The nearest point of the item's geometry and its distance.
    virtual void closestPoint(QPointF &point, double &distance);

    QPainterPath &path() { return curve; }

protected:
    void addPoint(QPointF point);
    void showPath();
    virtual void updateLabel();
    double pathLength() const;

    QGraphicsPathItem *pathItem;
    QPainterPath curve;
};
