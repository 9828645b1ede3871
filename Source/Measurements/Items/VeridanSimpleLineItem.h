#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QLineF>

class QGraphicsLineItem;

// The distance item (tool id 3): a straight segment between two measured points with a
// tick across each end and a label such as "D2=12.35mm". With its label hidden it is
// the plain line of the drawing tool 24, which draws no ticks and measures nothing.
class VeridanSimpleLineItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, StartDrag = 2, EndDrag = 3, WholeDrag = 4 };

    VeridanSimpleLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanSimpleLineItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decrementIndex() override;
    // Leaves out the tick at an end that meets another line's end.
    virtual void hideEndTick(bool atStart);

    void setLinePoints(QPointF p1, QPointF p2);

    // Read access for the scene and for tests; points in item coordinates.
    QPointF startPoint() const { return start; }
    QPointF endPoint() const { return end; }
    double lineLength() const { return length; }
    int currentDragMode() const { return dragMode; }
    QLineF mainLineF() const;
    QLineF startTickLine() const;
    QLineF endTickLine() const;
    bool isStartTickVisible() const;
    bool isEndTickVisible() const;
    QList<QGraphicsLineItem *> childLines() const;

private:
    QPointF constrained(QPointF point) const;
    void updateLabel();
    void showTicks(bool atStart, bool atEnd);

    QPointF start;
    QPointF end;
    double length = 0.0;
    QPointF dragAnchor;
    QPointF tickOffset;
    double dx = 0.0;
    double dy = 0.0;
    QGraphicsLineItem *startTick = nullptr;
    QGraphicsLineItem *mainLine = nullptr;
    QGraphicsLineItem *endTick = nullptr;
    int dragMode = NoDrag;
};
