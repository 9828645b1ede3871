#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

class QGraphicsEllipseItem;
class QGraphicsLineItem;

// Base of the circle items: the centre (in scene coordinates), the radius, the circle
// with a small cross at its centre and the value label. Resizing by the rim, moving,
// dragging the label, snapping onto the rim or the centre, the Diameter and Area rows,
// and the flag of a circle that belongs to a concentric group.
class VeridanCircleItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, RimDrag = 2, WholeDrag = 3 };

    VeridanCircleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanCircleItem() override;

    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    void setCenter(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decrementIndex() override;

    // Resizes the circle through a rim point and writes the full label.
    void reDrawCircle(QPointF point);
    // Marks a member of a concentric group, which moves only with its group.
    void setCompleted() { completed = true; }
    bool isCompleted() const { return completed; }
    void moveCenter(QPointF previous, QPointF current, double cx, double cy);
    QString labelText() const;
    static double distance(double x1, double y1, double x2, double y2);

    QPointF centerPoint() const { return center; }
    double radiusLength() const { return radius; }
    int currentDragMode() const { return dragMode; }

protected:
    void placeCircle(QPointF middle);
    // "name=D unit" with D written by the decimals setting, or in 6 significant digits.
    void writeDiameterLabel(bool automaticDigits);
    void placeLabel();
    // "name=D unit,A=A' unit2" from the radius rounded as a length.
    void writeFullLabel();

    QPointF center;
    QPointF dragAnchor;
    int dragMode = NoDrag;
    double radius = 0.0;
    bool completed = false;
    QGraphicsEllipseItem *circle = nullptr;
    QGraphicsLineItem *crossH = nullptr;
    QGraphicsLineItem *crossV = nullptr;
    bool complete = false;
};
