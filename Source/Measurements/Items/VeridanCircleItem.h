#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

class QGraphicsEllipseItem;
class QGraphicsLineItem;

// Stand-in for the circle base, to be replaced by its own issue: centre, radius, the
// circle, a centre cross, one "Diameter" row, moving, and the concentric-group flag.
class VeridanCircleItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, RimDrag = 2, WholeDrag = 3 };

    VeridanCircleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    void setCenter(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;
    void setCalibration(QString unit, double unitsPerPixel) override;

    void setCompleted() { completed = true; }
    bool isCompleted() const { return completed; }
    void moveCenter(QPointF previous, QPointF current, double cx, double cy);
    QPointF centerPoint() const { return center; }
    double radiusLength() const { return radius; }
    int currentDragMode() const { return dragMode; }

protected:
    void placeCircle(QPointF middle);
    void updateLabel();

    QPointF center;
    QPointF dragAnchor;
    int dragMode = NoDrag;
    double radius = 0.0;
    bool completed = false;
    bool complete = false;
    QGraphicsEllipseItem *circle;
    QGraphicsLineItem *crossH;
    QGraphicsLineItem *crossV;
};
