#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QLineF>

class QGraphicsLineItem;

// One segment of a chain of distances (tool id 100 + group): a straight line with a
// tick across each end and a label such as "MD1-2=12.35mm". Segments drawn one after
// another until the chain ends share a group number; besides its "Length" row each
// reports a hidden "ML" row by which the table gathers the group's statistics.
class VeridanMultipleLineItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, StartDrag = 2, EndDrag = 3, WholeDrag = 4 };

    VeridanMultipleLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanMultipleLineItem() override;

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
    // Leaves out the tick at a joint with an earlier segment.
    virtual void hideEndTick(bool atStart);

    int groupNumber() const { return group; }
    void setPoints(QPointF a, QPointF b);

    // Read access for the scene and for tests; points in item coordinates.
    QPointF startPoint() const { return start; }
    QPointF endPoint() const { return end; }
    double segmentLength() const { return length; }
    int currentDragMode() const { return dragMode; }
    QLineF segmentLine() const;
    QLineF startTickLine() const;
    QLineF endTickLine() const;
    bool isStartTickVisible() const;
    bool isEndTickVisible() const;
    QList<QGraphicsLineItem *> childLines() const;

    // The group number of the next chain: 1 at start; the measurement scene advances it
    // when a chain ends and sets it back to 1 when it clears its measurements.
    static int multipleLineGroup;

private:
    QPointF constrained(QPointF point) const;
    void updateSegmentLines(QPointF a, QPointF b);
    void updateLengthLabel();
    void updateName();
    void showTicks(bool atStart, bool atEnd);

    int group;
    QPointF start;
    QPointF end;
    double length = 0.0;
    QPointF lastPointer;
    QPointF tickOffset;
    double dx = 0.0;
    double dy = 0.0;
    QGraphicsLineItem *startTick = nullptr;
    QGraphicsLineItem *segment = nullptr;
    QGraphicsLineItem *endTick = nullptr;
    int dragMode = NoDrag;
};
